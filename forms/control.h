#pragma once

#include <string>

#include "forms/design.h"
#include "forms/events.h"
#include "forms/screen_settings.h"
#include "platform/screen.h"

namespace suite::forms {

/// A mouse button went down and up over a control, in column `x` and row `y` of it.
struct Click {
  int x;
  int y;
  int button;
  int shift;
  bool is_double;
};

class Control {
 public:
  Control(const ControlDesign& design, EventSink sink);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  ControlRef id() const { return design_.id; }
  bool has(ControlFlag flag) const { return (design_.flags & flag) != 0; }
  bool is_usable() const { return visible && enabled; }
  /// The letter after the & of the control's text, or 0.
  char access_letter() const;

  /// Draws into `cells`, which have the control's size and are blank in its colours.
  virtual void draw(Screen& cells, const ScreenSettings& settings, bool focused) const = 0;
  virtual void take_key(const KeyStroke& /*stroke*/) {}
  virtual void take_click(const Click& /*click*/) {}

  Bounds bounds;
  bool visible;
  bool enabled;
  Colour foreground = Colour::black;
  Colour background = Colour::light_grey;

 protected:
  void raise(Event event) const { sink_(design_.id.number, event); }

  /// The control's text without its &.
  std::string caption() const;
  /// Puts the caption at `position`, and over it the access letter in its own colour.
  void draw_caption(Screen& cells, Position position, const ScreenSettings& settings) const;
  /// Draws a frame along the edge of `cells`, a double one for the control that has the focus.
  static void draw_edge(Screen& cells, bool focused);

 private:
  const ControlDesign& design_;
  EventSink sink_;
};

}  // namespace suite::forms
