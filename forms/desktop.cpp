#include "forms/desktop.h"

#include <algorithm>

#include "forms/form.h"
#include "platform/message_box.h"

namespace suite::forms {

void Desktop::run() {
  run_while([this] { return !visible_.empty(); });
}

void Desktop::repaint() {
  Screen& screen = machine_.screen;
  screen.set_colours(settings.colour(SETTING_DESKTOP_FOREGROUND),
                     settings.colour(SETTING_DESKTOP_BACKGROUND));
  screen.clear(static_cast<char>(settings[SETTING_DESKTOP_FILL]));
  for (Form* form : visible_) (*form)->draw(screen, settings, form == visible_.back());
}

void Desktop::show_message(std::string_view text, std::string_view title) {
  repaint();
  show_message_box(machine_, text, Buttons::ok, title);
}

bool Desktop::shows(const Form& form) const {
  return std::ranges::find(visible_, &form) != visible_.end();
}

void Desktop::add(Form& form) {
  if (!shows(form)) visible_.push_back(&form);
}

void Desktop::remove(Form& form) {
  std::erase(visible_, &form);
}

void Desktop::run_while(const std::function<bool()>& going_on) {
  const MouseCapture mouse(machine_.keyboard);
  while (going_on()) {
    repaint();
    const Input input = machine_.keyboard.next_input();
    visible_.back()->take(input, machine_.clock.elapsed());
  }
}

}  // namespace suite::forms
