#include "forms/events.h"

namespace suite::forms {
namespace {

struct CursorKey {
  KeyCode code;
  Scan alone;
  Scan with_ctrl;
};

constexpr CursorKey CURSOR_KEYS[] = {
    {KeyCode::page_up, Scan::page_up, Scan::ctrl_page_up},
    {KeyCode::page_down, Scan::page_down, Scan::ctrl_page_down},
    {KeyCode::end, Scan::end, Scan::ctrl_end},
    {KeyCode::home, Scan::home, Scan::ctrl_home},
    {KeyCode::left, Scan::left, Scan::ctrl_left},
    {KeyCode::up, Scan::up, Scan::ctrl_up},
    {KeyCode::right, Scan::right, Scan::ctrl_right},
    {KeyCode::down, Scan::down, Scan::ctrl_down},
};

}  // namespace

KeyStroke stroke_of(Key key) {
  if (key.character == TAB) return {TAB, KeyCode::tab};
  if (key.scan == Scan::shift_tab) return {.code = KeyCode::tab, .shift = SHIFT_HELD};
  for (const auto& [code, alone, with_ctrl] : CURSOR_KEYS) {
    if (key.scan == alone) return {.code = code};
    if (key.scan == with_ctrl) return {.code = code, .shift = CTRL_HELD};
  }
  return {key.character};
}

}  // namespace suite::forms
