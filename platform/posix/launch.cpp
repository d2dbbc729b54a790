/*
 * Runs one program on the real terminal and then hands over to the next. run_on_terminal() builds
 * the devices, lends them to run_program() and destroys them on return, so launch() prints the
 * last words and replaces the process only when the Terminal object is gone. An exception becomes
 * an ending with a failure status and its message.
 */
#include "platform/posix/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/posix/signals.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/system_disk.h"
#include "platform/posix/system_printer.h"
#include "platform/posix/terminal.h"

namespace suite::posix {
namespace {

/// A colour terminal answers as a VGA, any other as a monochrome adapter.
class TerminalAdapter final : public VideoAdapter {
 public:
  std::uint8_t read_bios_data(std::uint16_t offset) override {
    if (offset != CONTROLLER_PORT_OFFSET) return 0;
    return colour_ ? COLOUR_CONTROLLER : MONOCHROME_CONTROLLER;
  }

  std::uint8_t read_port(std::uint16_t /*port*/) override { return 0; }

  Registers call_bios(Registers registers) override {
    // Only this question is answered; for others the registers go back unchanged.
    if (colour_ && registers.ax == ASK_FOR_VGA.ax) registers.ax = VGA_ANSWER;
    return registers;
  }

 private:
  static constexpr std::uint8_t COLOUR_CONTROLLER = 0xD4;

  bool colour_ = Terminal::has_colour();
};

Ending run_on_terminal(const char* name, const Program& program) {
  try {
    Terminal terminal;
    SystemClock clock;
    SystemDisk disk;
    SystemPrinter printer(terminal, disk);
    TerminalAdapter adapter;
    Ending ending = run_program({terminal, clock, disk, printer, adapter}, name, program);
    // With a program to follow, keys typed ahead are left for it.
    if (ending.next_program.empty()) discard_input();
    return ending;
  } catch (const std::exception& exception) {
    return {.status = FAILURE_STATUS, .last_words = exception.what()};
  }
}

}  // namespace

int launch(const char* name, const Program& program) {
  const Ending ending = run_on_terminal(name, program);
  if (!ending.last_words.empty()) std::fprintf(stderr, "%s: %s\n", name, ending.last_words.c_str());
  if (ending.next_program.empty()) return ending.status;

  const std::string path = "./" + ending.next_program;
  // Returns only if it fails, so what follows handles just that case.
  execl(path.c_str(), path.c_str(), nullptr);
  std::fprintf(stderr, "%s: cannot start %s: %s\n", name, path.c_str(), std::strerror(errno));
  discard_input();
  return FAILURE_STATUS;
}

}  // namespace suite::posix
