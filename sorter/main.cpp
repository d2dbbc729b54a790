/*
 * Hands the sorter to the POSIX launcher and returns its result.
 */
#include "platform/posix/launch.h"
#include "sorter/sorter.h"

int main() {
  return suite::posix::launch("1QK$SORT", suite::sorter::sorter_main);
}
