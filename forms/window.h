#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "platform/host.h"

namespace suite::forms {

/// A loaded window: its properties and controls, its look, and what it makes of input.
class Window {
 public:
  /// What an input leaves for the window's owner to do.
  enum class Request { none, close };

  Window(const WindowDesign& design, const EventSink& sink);

  template <typename ControlClass>
  ControlClass& operator[](ControlId<ControlClass> id) {
    return static_cast<ControlClass&>(control(id));
  }
  Control& control(ControlRef id);
  void give_focus(ControlRef id) { focus_ = &control(id); }

  int inner_width() const { return bounds_.width - 2; }
  int inner_height() const { return bounds_.height - 2; }
  /// Moves the window to the middle of the screen, or up and left of it by half a cell.
  void centre();
  /// Changes the size, which must leave room for the frame, and raises the resize event.
  void resize(int width, int height);

  void draw(Screen& screen, const ScreenSettings& settings, bool active) const;
  Request take(Key key);
  /// `time` tells a double click from two single ones.
  Request take(const Pointer& pointer, Duration time);

  std::string title;
  std::string attached_text;
  Colour foreground;
  Colour background;
  bool minimized = false;  ///< Only the title row shows, and only the close command works.

 private:
  struct PastClick {
    Position position;
    Duration time;
  };

  std::vector<Control*> tab_stops() const;
  Control* focused() const;
  Control* control_at(Position position) const;
  Area close_box() const;
  /// Presses the first usable button that `matches`, and tells whether there was one.
  bool press_button(const std::function<bool(const Control&)>& matches);
  void dispatch(Key key);
  Request release(const Pointer& pointer, Duration time);
  Request close_command();

  Screen inner_area(const ScreenSettings& settings, bool active) const;
  void draw_title_row(Screen& cells, const ScreenSettings& settings, bool active) const;

  EventSink sink_;
  Bounds bounds_;  ///< On the screen, with the frame.
  std::vector<std::unique_ptr<Control>> controls_;
  Control* focus_ = nullptr;
  std::optional<Position> pressed_at_;
  std::optional<PastClick> last_click_;
};

}  // namespace suite::forms
