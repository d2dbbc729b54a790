#include "platform/display.h"

namespace suite {

Graphics& Display::enter_graphics_mode() {
  graphics_ = Graphics();
  return *graphics_;
}

void Display::leave_graphics_mode() {
  if (!graphics_) return;
  graphics_.reset();
  screen_ = Screen();
}

void Display::show() {
  if (graphics_) {
    console_.show(*graphics_);
  } else {
    console_.show(screen_);
  }
}

}  // namespace suite
