#include "forms/window.h"

#include <algorithm>
#include <utility>

#include "forms/controls.h"
#include "forms/list_box.h"
#include "platform/box.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace suite::forms {
namespace {

constexpr std::string_view CLOSE_BOX = "[\xFE]";
constexpr int CLOSE_BOX_COLUMN = 2;
constexpr Duration DOUBLE_CLICK_TIME{500};

std::unique_ptr<Control> make_control(const ControlDesign& design, const EventSink& sink) {
  switch (design.id.kind) {
    case ControlKind::button: return std::make_unique<Button>(design, sink);
    case ControlKind::label: return std::make_unique<Label>(design, sink);
    case ControlKind::list: return std::make_unique<ListBox>(design, sink);
    case ControlKind::picture: return std::make_unique<Picture>(design, sink);
    case ControlKind::scroll_bar: return std::make_unique<ScrollBar>(design, sink);
    case ControlKind::text_box: return std::make_unique<TextBox>(design, sink);
  }
  throw Failure(ERR_ILLEGAL_FUNCTION_CALL);
}

}  // namespace

Window::Window(const WindowDesign& design, const EventSink& sink)
    : title(design.title),
      foreground(design.foreground),
      background(design.background),
      sink_(sink),
      bounds_(design.bounds) {
  for (const ControlDesign& control_design : design.controls) {
    controls_.push_back(make_control(control_design, sink));
    controls_.back()->foreground = foreground;
    controls_.back()->background = background;
  }
}

Control& Window::control(ControlRef id) {
  for (const auto& control : controls_) {
    if (control->id() == id) return *control;
  }
  throw Failure(ERR_OUT_OF_RANGE);
}

void Window::centre() {
  bounds_.left = (SCREEN_COLUMNS - bounds_.width) / 2;
  bounds_.top = (SCREEN_ROWS - bounds_.height) / 2;
}

void Window::resize(int width, int height) {
  bounds_.width = width;
  bounds_.height = height;
  Event event = {EventKind::resize};
  sink_(WINDOW, event);
}

void Window::draw(Screen& screen, const ScreenSettings& settings, bool active) const {
  Screen cells(minimized ? 1 : bounds_.height, bounds_.width, foreground, background);
  if (!minimized) {
    draw_frame(cells, {.height = bounds_.height, .width = bounds_.width}, SINGLE_LINE);
    cells.paste({2, 2}, inner_area(settings, active));
  }
  draw_title_row(cells, settings, active);

  const Position corner = bounds_.corner();
  if (settings[SETTING_SHADOWS] && active) {
    const Colour shadow = settings.colour(SETTING_SHADOW_COLOUR);
    screen.paste({corner.row + 1, corner.column + 2},
                 Screen(cells.rows(), cells.columns(), shadow, shadow));
  }
  screen.paste(corner, cells);
}

Screen Window::inner_area(const ScreenSettings& settings, bool active) const {
  Screen inner(inner_height(), inner_width(), foreground, background);
  const Control* with_focus = active ? focused() : nullptr;
  for (const auto& control : controls_) {
    if (!control->visible) continue;
    Screen cells(control->bounds.height, control->bounds.width, control->foreground,
                 control->background);
    control->draw(cells, settings, control.get() == with_focus);
    inner.paste(control->bounds.corner(), cells);
  }
  return inner;
}

void Window::draw_title_row(Screen& cells, const ScreenSettings& settings, bool active) const {
  cells.set_colours(
      settings.colour(active ? SETTING_ACTIVE_TITLE_FOREGROUND : SETTING_INACTIVE_TITLE_FOREGROUND),
      settings.colour(active ? SETTING_ACTIVE_TITLE_BACKGROUND
                             : SETTING_INACTIVE_TITLE_BACKGROUND));
  cells.put({1, 1}, blanks(bounds_.width));
  if (settings[SETTING_CLOSE_BOXES]) cells.put({1, CLOSE_BOX_COLUMN}, CLOSE_BOX);
  const int first_free_column = CLOSE_BOX_COLUMN + length(CLOSE_BOX) + 1;
  cells.put({1, std::max(centred_column(length(title), bounds_.width), first_free_column)}, title);
}

Window::Request Window::take(Key key) {
  if (key.scan == Scan::ctrl_f4) return close_command();
  if (!minimized) dispatch(key);
  return Request::none;
}

void Window::dispatch(Key key) {
  Control* const control = focused();
  const bool on_button = control && control->id().kind == ControlKind::button;
  const bool pressed_a_button = press_button([&](const Control& button) {
    if (key.character == ENTER) return button.has(DEFAULT_BUTTON) && !on_button;
    if (key.character == ESCAPE) return button.has(CANCEL_BUTTON);
    return key.is_extended() && key.scan == alt_scan(button.access_letter());
  });
  if (pressed_a_button || !control) return;

  const KeyStroke stroke = stroke_of(key);
  const std::vector<Control*> stops = tab_stops();
  if (stroke.code == KeyCode::tab && stops.size() > 1) {
    const std::size_t place = std::ranges::find(stops, control) - stops.begin();
    focus_ = stops[(place + (stroke.shift & SHIFT_HELD ? stops.size() - 1 : 1)) % stops.size()];
  } else {
    control->take_key(stroke);
  }
}

Window::Request Window::take(const Pointer& pointer, Duration time) {
  switch (pointer.action) {
    case Pointer::Action::press: pressed_at_ = pointer.position; return Request::none;
    case Pointer::Action::release: return release(pointer, time);
    // As a terminal does while the mouse is its own, the wheel works the cursor keys.
    case Pointer::Action::wheel_up: return take(Key{.scan = Scan::up});
    case Pointer::Action::wheel_down: return take(Key{.scan = Scan::down});
    case Pointer::Action::wheel_left: return take(Key{.scan = Scan::left});
    case Pointer::Action::wheel_right: return take(Key{.scan = Scan::right});
  }
  return Request::none;
}

/// A release counts where the press was on the same thing, so a slip can be dragged away.
Window::Request Window::release(const Pointer& pointer, Duration time) {
  const Position at = pointer.position;
  const Position pressed_at = std::exchange(pressed_at_, std::nullopt).value_or(at);
  if (close_box().contains(at) && close_box().contains(pressed_at)) return close_command();

  Control* const control = control_at(at);
  if (!control || control != control_at(pressed_at)) return Request::none;
  const bool is_double = last_click_ && last_click_->position.row == at.row &&
                         control_at(last_click_->position) == control &&
                         time - last_click_->time <= DOUBLE_CLICK_TIME;
  last_click_ = {at, time};
  if (control->has(TAB_STOP)) focus_ = control;
  control->take_click({.x = at.column - bounds_.corner().column - control->bounds.corner().column,
                       .y = at.row - bounds_.corner().row - control->bounds.corner().row,
                       .button = pointer.button,
                       .shift = pointer.shift,
                       .is_double = is_double});
  return Request::none;
}

Window::Request Window::close_command() {
  const bool cancelled =
      press_button([](const Control& button) { return button.has(CANCEL_BUTTON); });
  return cancelled ? Request::none : Request::close;
}

bool Window::press_button(const std::function<bool(const Control&)>& matches) {
  for (const auto& control : controls_) {
    const auto* button = dynamic_cast<const Button*>(control.get());
    if (button && button->is_usable() && matches(*button)) {
      button->press();
      return true;
    }
  }
  return false;
}

std::vector<Control*> Window::tab_stops() const {
  std::vector<Control*> stops;
  for (const auto& control : controls_) {
    if (control->has(TAB_STOP) && control->is_usable()) stops.push_back(control.get());
  }
  return stops;
}

Control* Window::focused() const {
  if (focus_ && focus_->is_usable()) return focus_;
  const std::vector<Control*> stops = tab_stops();
  return stops.empty() ? nullptr : stops.front();
}

Control* Window::control_at(Position position) const {
  const Position inside = {position.row - bounds_.corner().row,
                           position.column - bounds_.corner().column};
  if (minimized || !Area{1, 1, inner_height(), inner_width()}.contains(inside)) return nullptr;
  for (const auto& control : controls_) {
    if (control->is_usable() && control->bounds.area().contains(inside)) return control.get();
  }
  return nullptr;
}

Area Window::close_box() const {
  return {bounds_.top + 1, bounds_.left + CLOSE_BOX_COLUMN, 1, length(CLOSE_BOX)};
}

}  // namespace suite::forms
