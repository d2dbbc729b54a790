#pragma once

#include <functional>

#include "platform/input.h"

namespace suite::forms {

enum class EventKind {
  scroll = 1,            ///< A scroll position has changed, by whatever hand.
  press = 2,             ///< With `index`.
  choose = 4,            ///< A double click on a list item.
  character = 10,        ///< With `character`.
  key_release = 11,      ///< With `key_code` and `shift`.
  open = 12,             ///< The window has been loaded.
  pointer_release = 16,  ///< With `button`, `shift`, `x` and `y`.
  resize = 20,           ///< Also when the window is first displayed.
  closing = 22,          ///< Setting `cancel` keeps the window loaded.
};

enum class KeyCode {
  none = 0,
  tab = 9,
  page_up = 33,
  page_down = 34,
  end = 35,
  home = 36,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
};

struct Event {
  EventKind kind;
  int index = 0;
  char character = 0;
  KeyCode key_code = KeyCode::none;
  int button = 0;
  int shift = 0;
  int x = 0;
  int y = 0;
  bool cancel = false;
};

/// The control number that stands for the window itself.
constexpr int WINDOW = 0;

/// One row of a window's event binding table.
struct Binding {
  int control;
  EventKind kind;
  std::function<void(Event&)> procedure;
};

/// Hands an event of the numbered control to the procedure that is bound to it, if any.
using EventSink = std::function<void(int control, Event&)>;

/// A key as the forms see it: a character, a key code, or both.
struct KeyStroke {
  char character = 0;
  KeyCode code = KeyCode::none;
  int shift = 0;
};

KeyStroke stroke_of(Key key);

}  // namespace suite::forms
