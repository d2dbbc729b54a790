#include "entry/entry.h"
#include "platform/posix/launch.h"

int main() {
  return suite::posix::launch("3QK$ADD", suite::entry::entry_main);
}
