#include "menu/menu.h"
#include "platform/posix/launch.h"

int main() {
  return suite::posix::launch("qmn", suite::menu::menu_main);
}
