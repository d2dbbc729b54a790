/*
 * Runs help_main under the POSIX launcher, whose result becomes the exit status.
 */
#include "help/help_viewer.h"
#include "platform/posix/launch.h"

int main() {
  return suite::posix::launch("help", suite::help::help_main);
}
