/*
 * Keeps the name of the program to hand over to in one place.
 */
#include "common/hand_off.h"

#include "platform/program.h"

namespace suite {

void start_menu_program(Machine& machine) {
  start_program(machine, "qmn");
}

}  // namespace suite
