/*
 * Starts the calendar program through the shared launcher, under its program name.
 */
#include "calendar/calendar.h"
#include "platform/posix/launch.h"

int main() {
  return suite::posix::launch("5QK$KAL", suite::calendar::calendar_main);
}
