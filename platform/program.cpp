#include "platform/program.h"

#include <utility>

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace suite {
namespace {

[[noreturn]] void leave(Machine& machine, Ending ending) {
  machine.files.close_all();
  machine.display.show();
  machine.keyboard.attend();
  throw std::move(ending);
}

/// Blanks the rest of the row, so that the text does not run into whatever it is written over.
void write_report_line(Screen& screen, std::string_view text) {
  screen.write(text);
  screen.put(screen.position(), blanks(SCREEN_COLUMNS));
}

Ending report(Machine& machine, std::string_view name, std::string_view event, int status) {
  machine.display.leave_graphics_mode();
  Screen& screen = machine.screen;
  screen.set_colours(Colour::white, Colour::black);
  if (screen.position().column > 1) screen.write_line("");
  write_report_line(screen, std::string(name) + ": " + from_utf8(event));
  screen.write_line("");
  write_report_line(screen, "Press any key to exit.");
  try {
    machine.keyboard.next_key();
  } catch (...) {
    // A further break or the loss of the terminal does as well as a key.
  }
  return {.status = status};
}

}  // namespace

Ending run_program(const Host& host, std::string_view name, const Program& program) {
  Machine machine(host);
  try {
    program(machine);
    end_program(machine);
  } catch (const Ending& ending) {
    return ending;
  } catch (const Break&) {
    return report(machine, name, "Break", 0);
  } catch (const std::exception& exception) {
    return report(machine, name, as_failure(exception).what(), FAILURE_STATUS);
  }
}

void end_program(Machine& machine, std::string last_words) {
  leave(machine, {.last_words = std::move(last_words)});
}

void start_program(Machine& machine, std::string_view name) {
  leave(machine, {.next_program = machine.files.find_program(name)});
}

}  // namespace suite
