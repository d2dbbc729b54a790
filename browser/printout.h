#pragma once

#include "common/record.h"
#include "platform/machine.h"

namespace suite::browser {

/// Prints a record as 25 lines if the user says that the printer is ready, and starts the menu.
[[noreturn]] void print_record(Machine& machine, const InventoryRecord& record_buffer);

}  // namespace suite::browser
