#pragma once

#include "platform/machine.h"

namespace suite::sorter {

/// Puts the record file into the order of the field that sortby.idx chooses, and starts the menu.
void sorter_main(Machine& machine);

}  // namespace suite::sorter
