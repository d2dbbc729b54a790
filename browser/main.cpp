/*
 * Starts the record browser through the shared launcher, under its program name.
 */
#include "browser/browser.h"
#include "platform/posix/launch.h"

int main() {
  return suite::posix::launch("2QK$BRW", suite::browser::browser_main);
}
