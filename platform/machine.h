/*
 * Wires the parts of one program's computer to the host it runs on, so that they work on one
 * shared screen and display.
 */
#pragma once

#include "platform/display.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace suite {

/// The computer as a program sees it.
struct Machine {
  explicit Machine(const Host& host)
      : display(host.console, screen),
        keyboard(host.console, display),
        speaker(host.console, host.clock, display),
        files(host.disk, host.printer_port),
        clock(host.clock),
        video_adapter(host.video_adapter) {}
  // A copy's keyboard would still show the display of the original.
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Screen screen;
  Display display;
  Keyboard keyboard;
  Speaker speaker;
  Files files;
  Clock& clock;
  VideoAdapter& video_adapter;
};

}  // namespace suite
