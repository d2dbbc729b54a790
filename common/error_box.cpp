/*
 * Turns a failure into a message box and then into a fresh start of the menu. with_error_trap runs
 * the work and maps a caught exception to an error code; show_error_box sounds a tone, names the
 * error, waits for a key, closes the given files and hands over to the menu. After a failure,
 * control therefore does not come back to the code that called with_error_trap.
 */
#include "common/error_box.h"

#include <optional>
#include <string_view>

#include "common/hand_off.h"
#include "common/warnings.h"
#include "platform/box.h"

namespace suite {
namespace {

struct ErrorMessage {
  std::optional<ErrorCode> code;  ///< Without one, it is the message for every other code.
  std::string_view text;
};

// Each text is 46 characters long, so from column 19 it ends at column 64, inside the box's right
// edge at column 66.
constexpr ErrorMessage ERROR_MESSAGES[] = {
    // clang-format off
    {ERR_FILE_NOT_FOUND,        "               FILE NOT FOUND                 "},
    {ERR_OUT_OF_MEMORY,         "               OUT OF MEMORY                  "},
    {ERR_ILLEGAL_FUNCTION_CALL, "           ILLEGAL FUNCTION CALL              "},
    {ERR_OUT_OF_RANGE,          "               OUT OF RANGE                   "},
    {ERR_DEVICE_FAULT,          "               DEVICE FAULT                   "},
    {ERR_OUT_OF_PAPER,          "               OUT OF PAPER                   "},
    {ERR_DEVICE_ERROR,          "               DEVICE ERROR                   "},
    {std::nullopt,              "             ERROR HAS OCCURED                "},
    // clang-format on
};

// Searches in table order. The entry without a code ends the loop, so it must stay last: entries
// behind it would never be found, and without it the search would run off the table.
std::string_view message_for(ErrorCode err_code) {
  const ErrorMessage* message = ERROR_MESSAGES;
  while (message->code && message->code != err_code) ++message;
  return message->text;
}

}  // namespace

void with_error_trap(Machine& machine, std::span<const FileNumber> files_to_close,
                     const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& exception) {
    show_error_box(machine, as_failure(exception).code(), files_to_close);
  }
}

void show_error_box(Machine& machine, ErrorCode err_code,
                    std::span<const FileNumber> files_to_close) {
  warning_tone(machine, NOTICE_TICKS);

  Screen& screen = machine.screen;
  screen.set_colours(Colour::red, Colour::light_grey);
  draw_box(screen, {.row = 18, .column = 15, .height = 3, .width = 52}, DOUBLE_LINE);
  // The title and the prompt are written over the box's top and bottom edges, rows 18 and 20, so
  // they must follow draw_box. Row 19 is the only one inside.
  screen.write_at({18, 31}, " We've got a problem ");
  screen.write_at({20, 28}, " Press any key to re-start ");
  screen.set_colours(Colour::light_green, Colour::brown);
  screen.move_to({19, 19});
  screen.write_line(message_for(err_code));

  wait_for_key(machine);
  // Comes before the hand-off, which would leave the files open if the menu program were missing.
  machine.files.abandon(files_to_close);
  start_menu_program(machine);
}

}  // namespace suite
