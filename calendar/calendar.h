#pragma once

#include "platform/machine.h"

namespace suite::calendar {

/// Asks for a year and a number of copies, prints that many pages, and starts the menu.
void calendar_main(Machine& machine);

}  // namespace suite::calendar
