#include "clock/hands.h"

#include <cmath>

namespace suite::clock {
namespace {

constexpr float HALF_TURN = 3.14F;
constexpr float MINUTE_HAND_PER_SECOND = 0.0017F;
constexpr float HOUR_HAND_PER_MINUTE = 0.0087F;

/// The angle of one of the face's minute marks; mark 15 is at 3 o'clock.
float angle_of_mark(int mark) {
  return static_cast<float>(mark - 15) * HALF_TURN / -30;
}

}  // namespace

Point point_at(float angle, Radii radii) {
  return {std::cos(angle) * radii.across, std::sin(angle) * radii.up};
}

float angle_of_second_hand(int second) {
  return angle_of_mark(second);
}

float angle_of_minute_hand(int minute, int second) {
  return angle_of_mark(minute) - static_cast<float>(second) * MINUTE_HAND_PER_SECOND;
}

float angle_of_hour_hand(int hour, int minute) {
  return angle_of_mark(5 * hour) - static_cast<float>(minute) * HOUR_HAND_PER_MINUTE;
}

}  // namespace suite::clock
