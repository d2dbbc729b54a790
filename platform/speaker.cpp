/*
 * Plays tones in turn by remembering when the last one ends: a new one is dropped if input is
 * waiting by then, or else held back.
 */
#include "platform/speaker.h"

namespace suite {
namespace {

using ClockTicks = std::chrono::duration<float, std::ratio<10, 182>>;

}  // namespace

void Speaker::sound(int hertz, float ticks) {
  if (clock_.elapsed() < silent_from_ && console_.has_input()) return;

  display_.show();
  // Measured after show, so time spent there shortens the pause.
  const Duration rest_of_last_tone = silent_from_ - clock_.elapsed();
  if (rest_of_last_tone > Duration::zero()) console_.pause(rest_of_last_tone);

  const auto time = std::chrono::round<Duration>(ClockTicks(ticks));
  console_.start_tone(hertz, time);
  silent_from_ = clock_.elapsed() + time;
}

}  // namespace suite
