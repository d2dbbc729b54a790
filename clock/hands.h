#pragma once

#include "platform/graphics.h"

// Angles are radians, counter-clockwise from 3 o'clock. Half a turn is taken as 3.14.

namespace suite::clock {

/// The radii of an ellipse that looks round: a logical unit is wider than it is high.
struct Radii {
  float across;
  float up;
};

Point point_at(float angle, Radii radii);

float angle_of_second_hand(int second);
float angle_of_minute_hand(int minute, int second);
/// `hour` runs from 0 to 23.
float angle_of_hour_hand(int hour, int minute);

}  // namespace suite::clock
