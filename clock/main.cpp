/*
 * Passes monitor_main to the POSIX launcher and returns its result as the exit code.
 */
#include "clock/monitor.h"
#include "platform/posix/launch.h"

int main() {
  return suite::posix::launch("monitor", suite::clock::monitor_main);
}
