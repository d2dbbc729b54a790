#pragma once

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "tests/support/folder.h"

namespace suite::test {

struct TerminalOptions {
  int rows = 25;
  int columns = 80;
  /// Laid over TERM=xterm-256color and LANG=C.UTF-8. With LPT1, programs are looked for in the
  /// folder alone, so that no test can reach the real lp.
  std::map<std::string, std::string> environment{};
  std::string typed_ahead{};
};

/// Runs a shell command in a folder, on a pseudo-terminal that a real terminal emulator reads.
/// Every wait is for something to happen, and gives up only after a generous time.
class PseudoTerminal {
 public:
  PseudoTerminal(const Folder& folder, const std::string& command,
                 const TerminalOptions& options = {});
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  void type(std::string_view bytes) const;
  /// Types `text` between the marks of a paste, if the program has asked for those.
  void paste(std::string_view text) const;
  void resize(int rows, int columns);
  /// Takes the terminal away.
  void hang_up();
  pid_t process() const { return process_; }

  bool wait_until(const std::function<bool()>& condition);
  bool wait_for(std::string_view words);
  /// The exit status, or 128 and the number of the signal that ended the process.
  int wait_for_exit();

  /// All rows in UTF-8, each with a line end.
  std::string text() const;
  std::string text(Area area) const;
  /// The palette numbers of a cell, as in "16/248".
  std::string colours(Position position) const;
  Position cursor() const;
  bool all_keys_read() const;
  bool sends_ctrl_c_as_byte() const;
  /// Whether modes, screen, cursor and mouse are all as they were at the start.
  bool is_as_found() const;

  bool cursor_visible = true;
  bool block_cursor = true;
  bool mouse_captured = false;
  bool on_alternate_screen = false;
  int bells = 0;
  std::string output;  ///< All bytes so far, for what the emulator takes no notice of.

 private:
  void start_emulator(int rows, int columns);
  VTermScreenCell cell(Position position) const;
  /// What the emulator sends for the start or the end of a paste.
  std::string paste_mark(void (*start_or_end)(VTerm*)) const;

  std::unique_ptr<VTerm, void (*)(VTerm*)> emulator_{nullptr, vterm_free};
  int master_ = -1;
  pid_t process_ = 0;
  bool drained_ = false;  ///< The program has gone, and all its output has been read.
  termios first_settings_{};
};

}  // namespace suite::test
