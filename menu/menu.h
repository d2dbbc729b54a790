#pragma once

#include "platform/machine.h"

namespace suite::menu {

/// A stand-in for the menu: it starts the chosen program in its own place, and does nothing else.
void menu_main(Machine& machine);

}  // namespace suite::menu
