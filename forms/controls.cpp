#include "forms/controls.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace suite::forms {

void Label::draw(Screen& cells, const ScreenSettings& settings, bool /*focused*/) const {
  draw_caption(cells, {1, 1}, settings);
}

void TextBox::draw(Screen& cells, const ScreenSettings& /*settings*/, bool focused) const {
  cells.put({2, 2}, caption());
  draw_edge(cells, focused);
}

void Button::draw(Screen& cells, const ScreenSettings& settings, bool focused) const {
  if (!enabled) cells.set_colours(settings.colour(SETTING_DISABLED_COLOUR), background);
  draw_edge(cells, focused);
  const int middle_row = (cells.rows() + 1) / 2;
  if (focused) {
    cells.set_colours(settings.colour(SETTING_FOCUS_FOREGROUND),
                      settings.colour(SETTING_FOCUS_BACKGROUND));
    cells.put({middle_row, 2}, blanks(cells.columns() - 2));
  }
  draw_caption(cells, {middle_row, centred_column(length(caption()), cells.columns())}, settings);
}

void Button::take_key(const KeyStroke& stroke) {
  if (stroke.character == ' ' || stroke.character == ENTER) press();
}

void Picture::draw(Screen& cells, const ScreenSettings& /*settings*/, bool /*focused*/) const {
  cells.paste({1, 1}, printed_);
}

// A terminal reports no key releases, so the key's press stands for both.
void Picture::take_key(const KeyStroke& stroke) {
  if (stroke.character != 0) raise({.kind = EventKind::character, .character = stroke.character});
  if (stroke.code != KeyCode::none) {
    raise({.kind = EventKind::key_release, .key_code = stroke.code, .shift = stroke.shift});
  }
}

void Picture::take_click(const Click& click) {
  raise({.kind = EventKind::pointer_release,
         .button = click.button,
         .shift = click.shift,
         .x = click.x,
         .y = click.y});
}

void Picture::place(int left, int top, int width, int height) {
  bounds = {top, left, height, width};
  printed_ = Screen(height, width, foreground, background);
}

void Picture::write_line(std::string_view text) {
  printed_.set_colours(foreground, background);
  printed_.put(print_position_, text);
  print_position_ = {print_position_.row + 1, 1};
}

ScrollBar::ScrollBar(const ControlDesign& design, EventSink sink)
    : Control(design, std::move(sink)), range_(design.scroll) {
  visible = false;
}

void ScrollBar::set_position(int position) {
  position = std::max(std::min(position, range_.maximum), range_.minimum);
  if (std::exchange(range_.position, position) != position) raise({EventKind::scroll});
}

void ScrollBar::set_minimum(int minimum) {
  range_.minimum = minimum;
  set_position(position());
}

void ScrollBar::set_maximum(int maximum) {
  range_.maximum = maximum;
  set_position(position());
}

}  // namespace suite::forms
