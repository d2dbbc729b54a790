#include "forms/control.h"

#include <utility>

#include "platform/box.h"

namespace suite::forms {
namespace {

constexpr char ACCESS_MARK = '&';

}  // namespace

Control::Control(const ControlDesign& design, EventSink sink)
    : bounds(design.bounds),
      visible((design.flags & INVISIBLE) == 0),
      enabled((design.flags & DISABLED) == 0),
      design_(design),
      sink_(std::move(sink)) {}

char Control::access_letter() const {
  const std::size_t mark = design_.text.find(ACCESS_MARK);
  return mark == std::string_view::npos ? '\0' : design_.text.at(mark + 1);
}

std::string Control::caption() const {
  std::string text(design_.text);
  std::erase(text, ACCESS_MARK);
  return text;
}

void Control::draw_caption(Screen& cells, Position position, const ScreenSettings& settings) const {
  cells.put(position, caption());
  const char letter = access_letter();
  if (letter == 0 || !enabled) return;
  position.column += static_cast<int>(design_.text.find(ACCESS_MARK));
  cells.set_colours(settings.colour(SETTING_ACCESS_LETTER_COLOUR), cells.at(position).background);
  cells.put(position, {&letter, 1});
}

void Control::draw_edge(Screen& cells, bool focused) {
  draw_frame(cells, {.height = cells.rows(), .width = cells.columns()},
             focused ? DOUBLE_LINE : SINGLE_LINE);
}

}  // namespace suite::forms
