#include "forms/form.h"

#include <utility>

#include "forms/desktop.h"

namespace suite::forms {

Form::Form(Desktop& desktop, const WindowDesign& design, std::vector<Binding> bindings)
    : desktop_(desktop), design_(design), bindings_(std::move(bindings)) {}

bool Form::is_visible() const {
  return desktop_.shows(*this);
}

void Form::show() {
  load();
  desktop_.add(*this);
  if (std::exchange(displayed_before_, true)) return;
  Event event = {EventKind::resize};
  raise(WINDOW, event);
}

void Form::show_modal() {
  show();
  desktop_.run_while([this] { return is_visible(); });
}

void Form::hide() {
  desktop_.remove(*this);
}

void Form::discard() {
  if (!is_loaded()) return;
  Event event = {EventKind::closing};
  raise(WINDOW, event);
  if (event.cancel) return;
  hide();
  window_.reset();
}

void Form::take(const Input& input, Duration time) {
  if (std::holds_alternative<Paste>(input)) return;
  // Held on to, since a procedure may discard the window whose control is calling it.
  const std::shared_ptr<Window> window = window_;
  const auto* key = std::get_if<Key>(&input);
  const auto request = key ? window->take(*key) : window->take(std::get<Pointer>(input), time);
  if (request == Window::Request::close) discard();
}

Window& Form::load() {
  if (!is_loaded()) {
    window_ = std::make_shared<Window>(design_, [this](int control, Event& event) {
      if (is_loaded()) raise(control, event);
    });
    displayed_before_ = false;
    Event event = {EventKind::open};
    raise(WINDOW, event);
  }
  return *window_;
}

void Form::raise(int control, Event& event) const {
  for (const Binding& binding : bindings_) {
    if (binding.control == control && binding.kind == event.kind) binding.procedure(event);
  }
}

}  // namespace suite::forms
