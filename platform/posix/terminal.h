#pragma once

#include <termios.h>

#include <optional>
#include <string_view>
#include <variant>

#include "platform/host.h"
#include "platform/posix/key_decoder.h"
#include "platform/posix/terminal_description.h"

struct screen;

namespace suite::posix {

/// The user's terminal, taken over for as long as this object lives.
///
/// While it is smaller than the text screen, a notice stands for the picture and input is dropped.
class Terminal final : public Console {
 public:
  /// Throws std::runtime_error, with a line for the user, if there is no terminal to work on.
  Terminal();
  ~Terminal() override;

  static bool has_colour();

  void show(const Screen& screen) override;
  void show(const Graphics& graphics) override;

  std::optional<Input> next_input(std::optional<Duration> limit) override;
  bool has_input() override;
  void pause(Duration time) override;
  void notice_break() override;
  void capture_mouse(bool on) override;

  void beep() override;
  void start_tone(int hertz, Duration time) override;

 private:
  void take_keys_raw();
  void redraw();
  void set_cursor(Cursor cursor);
  /// Sleeps until one of the poll `events` comes (true) or `limit` has passed (false).
  bool wait_for(short events, std::optional<Duration> limit);
  std::optional<char> read_byte(std::optional<Duration> limit);

  TerminalDescription description_ = describe_terminal();
  bool utf8_;
  KeyDecoder decoder_;
  termios settings_as_found_{};
  ::screen* curses_ = nullptr;

  std::variant<std::monostate, Screen, Graphics> picture_;
  std::optional<Cursor> cursor_;
  bool cursor_reshaped_ = false;
  int bytes_typed_before_start_ = 0;
  int bytes_waiting_ =
      0;  ///< These are read without a wait for each, which speeds up a long paste.
};

}  // namespace suite::posix
