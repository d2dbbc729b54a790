#pragma once

#include "platform/machine.h"

namespace suite::entry {

/// Appends records as the user types them, one after the other, and then starts the menu.
void entry_main(Machine& machine);

}  // namespace suite::entry
