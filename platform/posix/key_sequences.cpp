#include "platform/posix/key_sequences.h"

#include <array>
#include <charconv>

namespace suite::posix {
namespace {

/// The bits of xterm's modifier parameter, once 1 is taken off it.
constexpr int SHIFT = 1;
constexpr int ALT = 2;
constexpr int CTRL = 4;

constexpr Scan CTRL_INSERT{146};
constexpr Scan CTRL_DELETE{147};

/// A key is named by the sequence's last letter or, before a tilde, by one of two numbers.
struct EditingKey {
  char letter;
  std::array<int, 2> numbers;
  Scan alone;
  Scan with_ctrl;
};

constexpr EditingKey EDITING_KEYS[] = {
    {'A', {}, Scan::up, Scan::ctrl_up},
    {'B', {}, Scan::down, Scan::ctrl_down},
    {'C', {}, Scan::right, Scan::ctrl_right},
    {'D', {}, Scan::left, Scan::ctrl_left},
    {'H', {1, 7}, Scan::home, Scan::ctrl_home},
    {'F', {4, 8}, Scan::end, Scan::ctrl_end},
    {'Z', {}, Scan::shift_tab, Scan::shift_tab},
    {'E', {}, Scan::other, Scan::other},  // Keypad 5 without NumLock,
    {'G', {}, Scan::other, Scan::other},  // and the same on the Linux console.
    {0, {2}, Scan::insert, CTRL_INSERT},
    {0, {3}, Scan::del, CTRL_DELETE},
    {0, {5}, Scan::page_up, Scan::ctrl_page_up},
    {0, {6}, Scan::page_down, Scan::ctrl_page_down},
};

constexpr std::string_view FUNCTION_KEY_LETTERS = "PQRS";
constexpr std::array FUNCTION_KEY_NUMBERS = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};

/// The numeric keypad in application mode: the letters from 'j' on, in order.
constexpr std::string_view KEYPAD_CHARACTERS = "*+,-./0123456789";

Scan function_scan(int number, int modifiers) {
  // F11 and F12 came later than the others, and have runs of scan codes of their own.
  struct Run {
    int f1;
    int f11;
  };
  const Run run = modifiers & ALT     ? Run{104, 139}
                  : modifiers & CTRL  ? Run{94, 137}
                  : modifiers & SHIFT ? Run{84, 135}
                                      : Run{59, 133};
  return static_cast<Scan>(number <= 10 ? run.f1 + number - 1 : run.f11 + number - 11);
}

/// Up to three numbers between semicolons, 0 where one is left out; nothing for any other text.
std::optional<std::array<int, 3>> parameters_of(std::string_view text) {
  std::array<int, 3> numbers{};
  for (int& number : numbers) {
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    text.remove_prefix(end - text.data());
    if (text.empty()) return numbers;
    if (text[0] != ';') break;
    text.remove_prefix(1);
  }
  return std::nullopt;
}

std::optional<Input> pointer_report(int code, Position position, bool released) {
  constexpr int BUTTON_BITS = 3;
  constexpr int SHIFT_BIT = 4;
  constexpr int CTRL_BIT = 16;
  constexpr int MOTION_BIT = 32;
  constexpr int WHEEL_BIT = 64;
  constexpr int FURTHER_BUTTONS = 128;
  using enum Pointer::Action;
  constexpr std::array WHEEL_TURNS = {wheel_up, wheel_down, wheel_left, wheel_right};

  if (code < 0 || code >= FURTHER_BUTTONS || code & MOTION_BIT) return std::nullopt;
  if (position.row < 1 || position.column < 1) return std::nullopt;
  const int button = code & BUTTON_BITS;
  if (code & WHEEL_BIT) {
    if (released) return std::nullopt;
    return Pointer{.action = WHEEL_TURNS.at(button), .position = position};
  }
  // The older form has a fourth button that stands for the release of any.
  const bool any_released = button == BUTTON_BITS;
  return Pointer{.action = released || any_released ? release : press,
                 .position = position,
                 .button = any_released ? 1 : button + 1,
                 .shift = (code & SHIFT_BIT ? SHIFT_HELD : 0) | (code & CTRL_BIT ? CTRL_HELD : 0)};
}

/// The key that has `letter` or, when that is 0, `number`.
std::optional<Input> named_key(char letter, int number, int modifiers) {
  if (letter == 0 && number == 0) return std::nullopt;
  for (std::size_t i = 0; i < FUNCTION_KEY_NUMBERS.size(); ++i) {
    if (letter ? FUNCTION_KEY_LETTERS.find(letter) == i : FUNCTION_KEY_NUMBERS.at(i) == number) {
      return Key{.scan = function_scan(static_cast<int>(i) + 1, modifiers)};
    }
  }
  for (const EditingKey& key : EDITING_KEYS) {
    if (letter ? key.letter == letter : key.numbers[0] == number || key.numbers[1] == number) {
      if (modifiers & ALT) return Key{.scan = Scan::other};
      return Key{.scan = modifiers & CTRL ? key.with_ctrl : key.alone};
    }
  }
  return std::nullopt;
}

int modifiers_of(int parameter) {
  return parameter > 0 ? parameter - 1 : 0;
}

/// What follows ESC [.
std::optional<Input> control_sequence(std::string_view body) {
  if (body.size() == 4 && body[0] == 'M') {
    const auto value = [&](int i) { return static_cast<unsigned char>(body[i]) - ' '; };
    return pointer_report(value(1), {value(3), value(2)}, false);
  }
  const char last = body.back();
  body.remove_suffix(1);
  const bool from_mouse = body.starts_with('<') && (last == 'M' || last == 'm');
  const auto parameters = parameters_of(body.substr(from_mouse ? 1 : 0));
  if (!parameters) return std::nullopt;

  const auto [first, second, third] = *parameters;
  if (from_mouse) return pointer_report(first, {third, second}, last == 'm');
  if (last == '~') return named_key(0, first, modifiers_of(second));
  if (last == '^') return named_key(0, first, CTRL);
  // With another first number this is a report, such as the cursor's position.
  if (first <= 1) return named_key(last, 0, modifiers_of(second));
  return std::nullopt;
}

/// What follows ESC O.
std::optional<Input> single_shift(std::string_view body) {
  const char last = body.back();
  if (last == 'M') return Key{ENTER};
  if (last >= 'j' && last <= 'y') return Key{KEYPAD_CHARACTERS[last - 'j']};
  const auto parameters = parameters_of(body.substr(0, body.size() - 1));
  if (!parameters) return std::nullopt;
  const auto [first, second, third] = *parameters;
  return named_key(last, 0, modifiers_of(second != 0 ? second : first));
}

}  // namespace

Scan function_key(int number) {
  return function_scan(number, 0);
}

std::optional<Input> meaning_of(std::string_view sequence) {
  if (sequence.size() == 1) return Key{ESCAPE};
  if (sequence.size() == 2) {
    const Scan scan = alt_scan(sequence[1]);
    return Key{.scan = scan == Scan::none ? Scan::other : scan};
  }
  if (sequence[1] == '[') return control_sequence(sequence.substr(2));
  if (sequence[1] == 'O') return single_shift(sequence.substr(2));
  if (sequence[1] == ESCAPE) {  // How rxvt and PuTTY say that Alt is held.
    const std::optional<Input> input = meaning_of(sequence.substr(1));
    if (input && std::holds_alternative<Key>(*input)) return Key{.scan = Scan::other};
  }
  return std::nullopt;
}

}  // namespace suite::posix
