/*
 * Filters the console's input for callers that want only keys, and keeps the mouse captured for as
 * long as any `MouseCapture` exists.
 */
#include "platform/keyboard.h"

namespace suite {

Key Keyboard::next_key() {
  for (;;) {
    const Input input = next_input();
    if (const auto* key = std::get_if<Key>(&input)) return *key;
  }
}

std::optional<Key> Keyboard::poll_key(Duration limit) {
  display_.show();
  const std::optional<Input> input = console_.next_input(limit);
  // Other input ends the wait early and is lost.
  if (input && std::holds_alternative<Key>(*input)) return std::get<Key>(*input);
  return std::nullopt;
}

Input Keyboard::next_input() {
  display_.show();
  return console_.next_input(std::nullopt).value();
}

MouseCapture::MouseCapture(Keyboard& keyboard) : keyboard_(keyboard) {
  // Captures may nest, so only the first one switches the mouse on.
  if (++keyboard_.mouse_captures_ == 1) keyboard_.console_.capture_mouse(true);
}

MouseCapture::~MouseCapture() {
  if (--keyboard_.mouse_captures_ == 0) keyboard_.console_.capture_mouse(false);
}

}  // namespace suite
