/*
 * Supplies local time, elapsed time and country settings, keeping the last after their first use.
 */
#pragma once

#include <optional>

#include "platform/host.h"

namespace suite::posix {

class SystemClock final : public Clock {
 public:
  LocalTime now() override;
  Duration elapsed() override;
  CountrySettings country() override;

 private:
  std::optional<CountrySettings> country_;
};

}  // namespace suite::posix
