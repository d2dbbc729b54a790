#include "forms/list_box.h"

#include <algorithm>

#include "platform/box.h"
#include "platform/case_folding.h"
#include "platform/text.h"

namespace suite::forms {
namespace {

constexpr char UP_ARROW = '\x1E';
constexpr char DOWN_ARROW = '\x1F';
constexpr char THUMB = '\xDB';

}  // namespace

void ListBox::draw(Screen& cells, const ScreenSettings& settings, bool focused) const {
  draw_edge(cells, focused);
  for (int row = 0; row < page() && first_shown_ + row < count(); ++row) {
    if (first_shown_ + row == selection_) {
      cells.set_colours(settings.colour(SETTING_SELECTION_FOREGROUND),
                        settings.colour(SETTING_SELECTION_BACKGROUND));
    } else {
      cells.set_colours(foreground, background);
    }
    cells.put({row + 2, 2}, fitted(items_[first_shown_ + row], bounds.width - 2));
  }
  draw_bar(cells, settings);
}

void ListBox::take_key(const KeyStroke& stroke) {
  switch (stroke.code) {
    case KeyCode::up:
    case KeyCode::left: return select(selection_ - 1);
    case KeyCode::down:
    case KeyCode::right: return select(selection_ + 1);
    case KeyCode::page_up: return select(selection_ - page());
    case KeyCode::page_down: return select(selection_ + page());
    case KeyCode::home: return select(0);
    case KeyCode::end: return select(count());
    default: return select_next_beginning_with(stroke.character);
  }
}

void ListBox::take_click(const Click& click) {
  if (click.x < 1 || click.y < 1 || click.y > page()) return;
  if (click.x == bounds.width - 1) return click_on_bar(click.y);

  const int index = first_shown_ + click.y - 1;
  if (index >= count()) return;
  select(index);
  if (click.is_double) raise({EventKind::choose});
}

void ListBox::append(const std::vector<std::string>& items) {
  if (has(SORTED)) {
    // One stable sort with the latest in front does what inserting one by one would do slowly.
    items_.insert(items_.begin(), items.rbegin(), items.rend());
    std::stable_sort(items_.begin(), items_.end(), less_ignoring_case);
  } else {
    items_.insert(items_.end(), items.begin(), items.end());
  }
}

void ListBox::select(int index) {
  selection_ = std::max(std::min(index, count() - 1), 0);
  first_shown_ = std::clamp(first_shown_, selection_ - page() + 1, selection_);
}

int ListBox::thumb_row() const {
  const int travel = page() - 3;  // The bar without its two arrows and the thumb.
  return 2 + selection_ * travel / std::max(count() - 1, 1);
}

void ListBox::select_next_beginning_with(char letter) {
  for (int step = 1; step <= count(); ++step) {
    const int index = (selection_ + step) % count();
    const std::string& item = items_[index];
    if (!item.empty() && fold_case(item[0]) == fold_case(letter)) return select(index);
  }
}

void ListBox::click_on_bar(int row) {
  if (row == 1) return select(selection_ - 1);
  if (row == page()) return select(selection_ + 1);
  if (row < thumb_row()) return select(selection_ - page());
  if (row > thumb_row()) return select(selection_ + page());
}

void ListBox::draw_bar(Screen& cells, const ScreenSettings& settings) const {
  std::string bar(page(), LIGHT_SHADE);
  bar.front() = UP_ARROW;
  bar.back() = DOWN_ARROW;
  bar[thumb_row() - 1] = THUMB;
  cells.set_colours(settings.colour(SETTING_SCROLL_BAR_FOREGROUND),
                    settings.colour(SETTING_SCROLL_BAR_BACKGROUND));
  int row = 1;
  for (const char glyph : bar) cells.put({++row, bounds.width}, {&glyph, 1});
}

}  // namespace suite::forms
