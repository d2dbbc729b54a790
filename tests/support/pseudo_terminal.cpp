/*
 * Runs a command on a pseudo-terminal and feeds what it writes to a libvterm emulator, so that a
 * test can ask what a user would see. Bytes move only in wait_until: it reads the master side,
 * keeps them in `output` and passes them to the emulator, whose callbacks set the public flags.
 * Text, colours, cursor and flags are therefore as of the last wait, and a test must wait before
 * it looks. The constructor forks the program, and wait_for_exit or the destructor reaps it.
 */
#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/code_page.h"

namespace suite::test {
namespace {

// Limits only a wait that fails; a condition that comes true ends the wait at once.
constexpr std::chrono::seconds PATIENCE{60};
constexpr int LOOK_AGAIN_MS = 20;

// `user` is the PseudoTerminal that start_emulator registered. The result 1 tells libvterm that
// the change was accepted; it stores a new value only then.
int note_property(VTermProp property, VTermValue* value, void* user) {
  auto& terminal = *static_cast<PseudoTerminal*>(user);
  switch (property) {
    case VTERM_PROP_CURSORVISIBLE: terminal.cursor_visible = value->boolean; break;
    case VTERM_PROP_ALTSCREEN: terminal.on_alternate_screen = value->boolean; break;
    case VTERM_PROP_MOUSE: terminal.mouse_captured = value->number != VTERM_PROP_MOUSE_NONE; break;
    case VTERM_PROP_CURSORSHAPE:
      terminal.block_cursor = value->number == VTERM_PROP_CURSORSHAPE_BLOCK;
      break;
    default: break;
  }
  return 1;
}

int note_bell(void* user) {
  return ++static_cast<PseudoTerminal*>(user)->bells;
}

// Runs in the child after the fork and must not return into the test's code. insert leaves
// existing names alone, so a TERM from the options wins over the default here, while LPT1 replaces
// even a PATH from the options. The "exec" puts the command in the shell's place, so process_ is
// the command itself and gets its signals and status. 127 is also the shell's status for a command
// not found.
[[noreturn]] void become(const Folder& folder, const std::string& command,
                         const TerminalOptions& options) {
  std::map<std::string, std::string> environment = options.environment;
  environment.insert({{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"PATH", "/usr/bin:/bin"}});
  if (environment.contains("LPT1")) environment["PATH"] = ".";
  clearenv();
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  // An ignored signal stays ignored across exec, so the test's own settings would otherwise reach
  // the program.
  for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
  // This also closes the child's copy of the master; with that open, hang_up would not be the last
  // close, and the program would notice nothing.
  closefrom(STDERR_FILENO + 1);
  if (chdir(folder.path().c_str()) == 0) {
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
  }
  _exit(127);
}

winsize size_of(int rows, int columns) {
  return {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
}

}  // namespace

// The order matters: the first settings are read before the program can change them, and the keys
// typed ahead are queued before it exists.
PseudoTerminal::PseudoTerminal(const Folder& folder, const std::string& command,
                               const TerminalOptions& options) {
  start_emulator(options.rows, options.columns);
  const winsize size = size_of(options.rows, options.columns);
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("no pty");
  tcgetattr(master_, &first_settings_);
  type(options.typed_ahead);
  process_ = fork();
  if (process_ == 0) {
    login_tty(slave);
    become(folder, command, options);
  }
  // If the parent kept this open, reading the master would not fail when the program ends, and
  // drained_ would stay false.
  close(slave);
  if (process_ < 0) throw std::runtime_error("cannot start " + command);
}

// process_ is 0 once wait_for_exit has reaped the child, so a number that may belong to another
// process by then is not killed.
PseudoTerminal::~PseudoTerminal() {
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
  hang_up();
}

// libvterm keeps pointers to the table and to this object, hence the static table. The callbacks
// are set before the reset so that they hear of the properties it sets.
void PseudoTerminal::start_emulator(int rows, int columns) {
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks table{};
    table.settermprop = note_property;
    table.bell = note_bell;
    return table;
  }();
  emulator_.reset(vterm_new(rows, columns));
  vterm_set_utf8(emulator_.get(), 1);
  VTermScreen* screen = vterm_obtain_screen(emulator_.get());
  vterm_screen_set_callbacks(screen, &callbacks, this);
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
}

// A write of only some of the bytes counts as a failure too, and so does typing after hang_up.
void PseudoTerminal::type(std::string_view bytes) const {
  if (write(master_, bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw std::runtime_error("the terminal did not take the keys");
  }
}

void PseudoTerminal::paste(std::string_view text) const {
  type(paste_mark(vterm_keyboard_start_paste).append(text) + paste_mark(vterm_keyboard_end_paste));
}

// The emulator and the kernel each hold a size, and both must change. On a new size the kernel
// sends SIGWINCH to the program in the foreground.
void PseudoTerminal::resize(int rows, int columns) {
  vterm_set_size(emulator_.get(), rows, columns);
  const winsize size = size_of(rows, columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

// The exchange makes a second call harmless, as when the destructor follows a test's own hang_up.
void PseudoTerminal::hang_up() {
  if (master_ >= 0) close(std::exchange(master_, -1));
}

// Asks the condition before each read, so one that already holds leaves further output unread.
// Without output it is asked again about every 20 ms, which serves conditions that don't depend on
// the screen.
bool PseudoTerminal::wait_until(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // After hang_up the descriptor is -1, which poll passes over, so the call is then just a short
    // sleep.
    pollfd readable = {.fd = master_, .events = POLLIN, .revents = 0};
    if (poll(&readable, 1, LOOK_AGAIN_MS) <= 0) continue;
    std::array<char, 65536> bytes;
    const ssize_t count = read(master_, bytes.data(), bytes.size());
    // On Linux the read fails once no process has the other side open. Nothing more can come, so
    // the condition is asked one last time, with drained_ already set for wait_for_exit.
    drained_ = count <= 0;
    if (drained_) return condition();
    output.append(bytes.data(), count);
    vterm_input_write(emulator_.get(), bytes.data(), count);
  }
  return true;
}

// Searches the whole screen with its line ends, so words that run over two rows are not found
// unless they include the line end.
bool PseudoTerminal::wait_for(std::string_view words) {
  return wait_until([&] { return text().find(words) != std::string::npos; });
}

// With the master open, waits for the end of the output, so that text() shows the program's last
// screen. After hang_up there is none to read, and the process itself is watched. If patience runs
// out, SIGKILL makes the result 128 + 9 = 137.
int PseudoTerminal::wait_for_exit() {
  const auto has_ended = [&] {
    siginfo_t ended{};
    // WNOWAIT leaves the child unreaped for the waitpid below; si_pid stays 0 while it still runs.
    waitid(P_PID, process_, &ended, WEXITED | WNOHANG | WNOWAIT);
    return ended.si_pid != 0;
  };
  if (!wait_until([&] { return master_ >= 0 ? drained_ : has_ended(); })) kill(process_, SIGKILL);
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string PseudoTerminal::text() const {
  Area all;
  vterm_get_size(emulator_.get(), &all.height, &all.width);
  return text(all);
}

std::string PseudoTerminal::text(Area area) const {
  std::string text;
  for (int row = area.row; row < area.row + area.height; ++row) {
    for (int column = area.column; column < area.column + area.width; ++column) {
      const char32_t glyph = cell({row, column}).chars[0];
      // The emulator gives 0 for a cell never written. Rows keep their full width, trailing blanks
      // included.
      text += to_utf8(glyph == 0 ? U' ' : glyph);
    }
    text += '\n';
  }
  return text;
}

std::string PseudoTerminal::colours(Position position) const {
  const VTermScreenCell shown = cell(position);
  return std::to_string(shown.fg.indexed.idx) + "/" + std::to_string(shown.bg.indexed.idx);
}

Position PseudoTerminal::cursor() const {
  VTermPos place{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_.get()), &place);
  // libvterm counts from 0 and Position from 1, so its 0,0 is 1,1 here; cell() goes the other way.
  return {place.row + 1, place.col + 1};
}

bool PseudoTerminal::all_keys_read() const {
  pollfd keys = {
      .fd = ioctl(master_, TIOCGPTPEER, O_RDONLY | O_NOCTTY), .events = POLLIN, .revents = 0};
  const bool none_waiting = poll(&keys, 1, 0) == 0;
  close(keys.fd);
  return none_waiting;
}

// With ISIG off, Ctrl+C reaches the program as byte 3 instead of raising SIGINT.
bool PseudoTerminal::sends_ctrl_c_as_byte() const {
  termios now{};
  return tcgetattr(master_, &now) == 0 && (now.c_lflag & ISIG) == 0;
}

// The modes come from the kernel at once, but the flags and the paste mode only from output
// already read, so wait for the exit first.
bool PseudoTerminal::is_as_found() const {
  termios now{};
  tcgetattr(master_, &now);
  const bool same_modes = now.c_iflag == first_settings_.c_iflag &&
                          now.c_oflag == first_settings_.c_oflag &&
                          now.c_lflag == first_settings_.c_lflag &&
                          std::memcmp(now.c_cc, first_settings_.c_cc, sizeof now.c_cc) == 0;
  return same_modes && cursor_visible && block_cursor && !mouse_captured && !on_alternate_screen &&
         paste_mark(vterm_keyboard_start_paste).empty();
}

VTermScreenCell PseudoTerminal::cell(Position position) const {
  VTermScreenCell shown{};
  vterm_screen_get_cell(vterm_obtain_screen(emulator_.get()),
                        {position.row - 1, position.column - 1}, &shown);
  return shown;
}

// The emulator puts a mark in its output buffer only while the program has paste marks on;
// otherwise nothing is read and the result is empty. Reading also takes the mark out again.
std::string PseudoTerminal::paste_mark(void (*start_or_end)(VTerm*)) const {
  start_or_end(emulator_.get());
  std::array<char, 16> mark{};
  return {mark.data(), vterm_output_read(emulator_.get(), mark.data(), mark.size())};
}

}  // namespace suite::test
