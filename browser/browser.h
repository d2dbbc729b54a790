#pragma once

#include "platform/machine.h"

namespace suite::browser {

/// Lists the records and shows any of them in full, until one is edited or printed or Esc leaves.
void browser_main(Machine& machine);

}  // namespace suite::browser
