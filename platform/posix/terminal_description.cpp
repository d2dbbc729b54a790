/*
 * Builds the flags and strings that Terminal works with from the terminfo entry that TERM names.
 * The entry is loaded once and each lookup reads from it, so all of them must come between
 * setupterm and del_curterm. Cursor shapes and private modes are written out here instead, chosen
 * by the kind of terminal.
 */
#include "platform/posix/terminal_description.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/posix/key_sequences.h"

namespace suite::posix {
namespace {

struct KeyCapability {
  const char* name;
  Scan scan;
};

constexpr KeyCapability KEY_CAPABILITIES[] = {
    {"kcuu1", Scan::up},    {"kcud1", Scan::down},     {"kcub1", Scan::left},
    {"kcuf1", Scan::right}, {"khome", Scan::home},     {"kend", Scan::end},
    {"kpp", Scan::page_up}, {"knp", Scan::page_down},  {"kich1", Scan::insert},
    {"kdch1", Scan::del},   {"kcbt", Scan::shift_tab},
};
constexpr int FUNCTION_KEY_COUNT = 12;

/// The numbers of xterm's private modes.
constexpr std::string_view MOUSE_BUTTONS = "1000";
constexpr std::string_view MOUSE_IN_DECIMAL = "1006";
constexpr std::string_view ALT_SENDS_ESCAPE = "1036";  // Without it, Alt+R comes as an accented o.
constexpr std::string_view MARKED_PASTES = "2004";

/// A string of the terminal's description without its padding; empty if it has none such.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  std::string text = value ? value : "";
  // Padding such as "$<5>" is a delay for curses to carry out. These strings are written out or
  // compared as they are, so it would count as text.
  for (std::size_t pad = text.find("$<"); pad != std::string::npos; pad = text.find("$<")) {
    text.erase(pad, text.find('>', pad) - pad + 1);
  }
  return text;
}

std::map<std::string, Scan> described_keys() {
  std::map<std::string, Scan> keys;
  // Keys that the entry lacks all land on the empty string, and where two keys share a sequence
  // the later one wins.
  for (const auto& [name, scan] : KEY_CAPABILITIES) keys[capability(name)] = scan;
  for (int number = 1; number <= FUNCTION_KEY_COUNT; ++number) {
    keys[capability(("kf" + std::to_string(number)).c_str())] = function_key(number);
  }
  return keys;
}

// With "2004" and 'h' this gives ESC [?2004h. The actions are h for on, l for off, s to save and r
// to restore.
std::string private_mode(std::string_view number, char action) {
  return std::string("\033[?").append(number) + action;
}

/// Switched off before they are restored, for a terminal that cannot note how they were.
void describe_modes(TerminalDescription& terminal) {
  // The mouse modes are only saved at the start, as capture_mouse switches them later; the other
  // two are switched on at once.
  for (const std::string_view mode : {MOUSE_BUTTONS, MOUSE_IN_DECIMAL}) {
    terminal.set_modes += private_mode(mode, 's');
    terminal.mouse_on += private_mode(mode, 'h');
    terminal.mouse_off += private_mode(mode, 'l');
    terminal.restore_modes += private_mode(mode, 'l') + private_mode(mode, 'r');
  }
  for (const std::string_view mode : {ALT_SENDS_ESCAPE, MARKED_PASTES}) {
    terminal.set_modes += private_mode(mode, 's') + private_mode(mode, 'h');
    terminal.restore_modes += private_mode(mode, 'l') + private_mode(mode, 'r');
  }
}

}  // namespace

TerminalDescription describe_terminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("needs a terminal for its input and output");
  }
  const char* variable = std::getenv("TERM");
  const std::string type = variable ? variable : "";
  int verdict = 0;
  // With a place for its verdict, setupterm returns an error instead of printing a message and
  // ending the process. The lookup of "cup" runs only once an entry is loaded.
  if (setupterm(type.c_str(), STDOUT_FILENO, &verdict) != OK || capability("cup").empty()) {
    throw std::runtime_error("cannot draw on a terminal of type TERM=" + type +
                             "; try \"export TERM=xterm-256color\" first");
  }

  TerminalDescription terminal;
  terminal.is_linux_console = type.starts_with("linux");
  terminal.alt_doubles_escape = type.starts_with("rxvt") || type.starts_with("putty");
  terminal.keys = described_keys();
  // The Linux console has cursor sequences of its own, and its mode and mouse strings stay empty.
  if (terminal.is_linux_console) {
    terminal.underline_cursor = "\033[?2c";
    terminal.block_cursor = "\033[?4c";
    terminal.usual_cursor = "\033[?0c";
  } else if (capability("cup").starts_with("\033[")) {
    // Descriptions often omit these, and a terminal of this family skips what it does not know.
    terminal.underline_cursor = "\033[3 q";
    terminal.block_cursor = "\033[1 q";
    terminal.usual_cursor = "\033[0 q";
    describe_modes(terminal);
  }
  terminal.reset = terminal.restore_modes + terminal.usual_cursor;
  // Looked up now, so that sending the reset later needs no terminfo. "rmcup" comes last: the rest
  // is undone before the terminal leaves the alternate screen.
  for (const char* name : {"sgr0", "op", "smam", "cnorm", "rmkx", "rmcup"}) {
    terminal.reset += capability(name);
  }
  del_curterm(cur_term);
  return terminal;
}

}  // namespace suite::posix
