#pragma once

#include "platform/display.h"
#include "platform/host.h"

namespace suite {

class Speaker {
 public:
  Speaker(Console& console, Clock& clock, Display& display)
      : console_(console), clock_(clock), display_(display) {}

  /// Waits for the last tone to end, then starts one of `ticks` times 1/18.2 s and returns.
  /// Where that would keep input waiting the tone is left out, so a held key builds no backlog.
  void sound(int hertz, float ticks);
  /// The short beep.
  void beep() { console_.beep(); }

 private:
  Console& console_;
  Clock& clock_;
  Display& display_;
  Duration silent_from_{};
};

}  // namespace suite
