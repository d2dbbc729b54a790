#pragma once

#include <optional>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input.h"

namespace suite {

/// Keys, clicks and pastes, in the order in which they came. Every wait shows the display first.
class Keyboard {
 public:
  Keyboard(Console& console, Display& display) : console_(console), display_(display) {}

  /// Passes over pastes, which must never answer a question.
  Key next_key();
  /// The next key, or nothing once `limit` has passed. It may give up sooner.
  std::optional<Key> poll_key(Duration limit);
  /// The next key or paste or, under a MouseCapture, the next report of the mouse.
  Input next_input();

  /// Lets Ctrl+Break through in work that waits for nothing. Cheap enough for an inner loop.
  void notice_break() { console_.notice_break(); }
  /// As `notice_break`, and also follows a resized or lost terminal. For a program's outer loop.
  void attend() { console_.pause(Duration::zero()); }

 private:
  friend class MouseCapture;

  Console& console_;
  Display& display_;
  int mouse_captures_ = 0;
};

/// While one exists the mouse reports to the program; otherwise it is the terminal's.
class MouseCapture {
 public:
  explicit MouseCapture(Keyboard& keyboard);
  MouseCapture(const MouseCapture&) = delete;
  MouseCapture& operator=(const MouseCapture&) = delete;
  ~MouseCapture();

 private:
  Keyboard& keyboard_;
};

}  // namespace suite
