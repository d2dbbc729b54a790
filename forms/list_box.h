#pragma once

#include <string>
#include <vector>

#include "forms/control.h"

namespace suite::forms {

/// A framed list with one selected item, and a bar in its right edge that shows where that stands.
class ListBox final : public Control {
 public:
  static constexpr ControlKind KIND = ControlKind::list;
  using Control::Control;

  void draw(Screen& cells, const ScreenSettings& settings, bool focused) const override;
  void take_key(const KeyStroke& stroke) override;
  void take_click(const Click& click) override;

  /// Appends the items in turn. In a sorted list each goes before the first that is not smaller,
  /// regardless of case.
  void append(const std::vector<std::string>& items);
  /// Selects the item nearest to `index`, counted from 0, and scrolls it into view.
  void select(int index);
  /// The selected item; empty for an empty list.
  std::string current_text() const { return items_.empty() ? std::string() : items_[selection_]; }

 private:
  int count() const { return static_cast<int>(items_.size()); }
  int page() const { return bounds.height - 2; }
  /// The row of the control in which the bar's thumb stands.
  int thumb_row() const;
  void select_next_beginning_with(char letter);
  void click_on_bar(int row);
  void draw_bar(Screen& cells, const ScreenSettings& settings) const;

  std::vector<std::string> items_;
  int selection_ = 0;
  int first_shown_ = 0;
};

}  // namespace suite::forms
