#pragma once

#include <string_view>

#include "forms/control.h"

// The simple controls. The list has a file of its own.

namespace suite::forms {

class Label final : public Control {
 public:
  static constexpr ControlKind KIND = ControlKind::label;
  using Control::Control;

  void draw(Screen& cells, const ScreenSettings& settings, bool focused) const override;
};

/// Shows its text in a frame. No window of the suite lets the user type into one.
class TextBox final : public Control {
 public:
  static constexpr ControlKind KIND = ControlKind::text_box;
  using Control::Control;

  void draw(Screen& cells, const ScreenSettings& settings, bool focused) const override;
};

class Button final : public Control {
 public:
  static constexpr ControlKind KIND = ControlKind::button;
  using Control::Control;

  void draw(Screen& cells, const ScreenSettings& settings, bool focused) const override;
  void take_key(const KeyStroke& stroke) override;
  void take_click(const Click& /*click*/) override { press(); }

  void press() const { raise({.kind = EventKind::press, .index = id().element}); }
};

/// An area without a frame that the program prints into. It passes its input on as events.
class Picture final : public Control {
 public:
  static constexpr ControlKind KIND = ControlKind::picture;
  using Control::Control;

  void draw(Screen& cells, const ScreenSettings& settings, bool focused) const override;
  void take_key(const KeyStroke& stroke) override;
  void take_click(const Click& click) override;

  /// Moves and sizes the area in one step, which blanks it.
  void place(int left, int top, int width, int height);

  /// The print position may lie outside the area.
  void set_print_position(int column, int row) { print_position_ = {row + 1, column + 1}; }
  /// Writes what falls inside the area, and moves on to column 0 of the next row. Never scrolls.
  void write_line(std::string_view text);

 private:
  Screen printed_{bounds.height, bounds.width};
  Position print_position_;
};

/// A position that is always within its range. The program works it; the user never sees it.
class ScrollBar final : public Control {
 public:
  static constexpr ControlKind KIND = ControlKind::scroll_bar;
  ScrollBar(const ControlDesign& design, EventSink sink);

  void draw(Screen& /*cells*/, const ScreenSettings& /*settings*/,
            bool /*focused*/) const override {}

  int position() const { return range_.position; }
  int maximum() const { return range_.maximum; }
  int page_step() const { return range_.page_step; }

  /// Each of these three raises the scroll event if it changes the position.
  void set_position(int position);
  void set_minimum(int minimum);
  void set_maximum(int maximum);
  void set_page_step(int page_step) { range_.page_step = page_step; }

 private:
  ScrollRange range_;
};

}  // namespace suite::forms
