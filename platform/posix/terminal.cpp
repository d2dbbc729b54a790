#include "platform/posix/terminal.h"

#include <curses.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/ending.h"
#include "platform/posix/painter.h"
#include "platform/posix/signals.h"
#include "platform/posix/user_locale.h"

namespace suite::posix {
namespace {

/// The console's tones are given as periods of the PC's timer.
constexpr unsigned long TIMER_HERTZ = 1'193'180;

/// Counts a limit down, if there is one.
class Deadline {
 public:
  explicit Deadline(std::optional<Duration> limit) : limit_(limit) {}

  std::optional<Duration> time_left() const {
    if (!limit_) return std::nullopt;
    const auto spent = std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start_);
    return std::max(*limit_ - spent, Duration::zero());
  }
  bool has_passed() const { return time_left() == Duration::zero(); }

 private:
  std::optional<Duration> limit_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// While one exists Ctrl+C is no signal but a byte, which shows whether it was part of a paste.
class CtrlCAsByte {
 public:
  CtrlCAsByte() {
    tcgetattr(STDIN_FILENO, &settings_before_);
    termios settings = settings_before_;
    settings.c_lflag &= ~ISIG;
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  }
  CtrlCAsByte(const CtrlCAsByte&) = delete;
  CtrlCAsByte& operator=(const CtrlCAsByte&) = delete;
  ~CtrlCAsByte() { tcsetattr(STDIN_FILENO, TCSANOW, &settings_before_); }

 private:
  termios settings_before_{};
};

KeyDecoder::Options decoder_options(const TerminalDescription& description, bool utf8) {
  KeyDecoder::Options options = {.described_keys = description.keys,
                                 .utf8 = utf8,
                                 .alt_doubles_escape = description.alt_doubles_escape};
  if (const char* setting = std::getenv("ESCDELAY")) {
    char* end = nullptr;
    const long delay = std::strtol(setting, &end, 10);
    if (end != setting && delay >= 0) options.escape_delay = Duration(delay);
  }
  return options;
}

/// Sends what curses knows nothing of.
void send(std::string_view sequence) {
  while (!sequence.empty()) {
    const ssize_t count = write(STDOUT_FILENO, sequence.data(), sequence.size());
    if (count < 0 && errno != EINTR) return;  // The next wait finds the terminal gone.
    if (count > 0) sequence.remove_prefix(count);
  }
}

void adopt_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  clearok(curscr, true);
}

bool is_large_enough() {
  return LINES >= SCREEN_ROWS && COLS >= SCREEN_COLUMNS;
}

[[noreturn]] void end_without_terminal() {
  throw Ending{.status = FAILURE_STATUS};
}

[[noreturn]] void break_off() {
  // With no room for the break notice, nobody could read it or answer it.
  if (!is_large_enough()) throw Ending{};
  // As a signal, Ctrl+C drops output that was on its way, so curses no longer knows what is shown.
  clearok(curscr, true);
  throw Break{};
}

}  // namespace

Terminal::Terminal()
    : utf8_(adopt_character_set()),
      decoder_([this](std::optional<Duration> limit) { return read_byte(limit); },
               decoder_options(description_, utf8_)) {
  tcgetattr(STDIN_FILENO, &settings_as_found_);
  catch_signals();  // Before curses starts, or it would put in handlers of its own.
  arm_terminal_rescue(settings_as_found_, description_.reset);
  curses_ = newterm(nullptr, stdout, stdin);
  if (!curses_) throw std::runtime_error("cannot take over the terminal");

  take_keys_raw();
  send(description_.set_modes);
  if (has_colour()) {
    start_color();
    use_default_colors();
  }
  adopt_size();
}

Terminal::~Terminal() {
  send(description_.restore_modes);
  if (cursor_reshaped_) send(description_.usual_cursor);
  endwin();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &settings_as_found_);
  disarm_terminal_rescue();
  delscreen(curses_);
}

bool Terminal::has_colour() {
  return has_colors();
}

void Terminal::show(const Screen& screen) {
  // A refused key changes nothing, and thousands of them may be waiting.
  const auto* shown = std::get_if<Screen>(&picture_);
  if (shown && *shown == screen) return;
  picture_ = screen;
  redraw();
}

void Terminal::show(const Graphics& graphics) {
  picture_ = graphics;
  redraw();
}

std::optional<Input> Terminal::next_input(std::optional<Duration> limit) {
  const CtrlCAsByte while_waiting;
  bytes_waiting_ = 0;  // As a signal, Ctrl+C may have dropped them since.
  const Deadline deadline(limit);
  do {
    std::optional<Input> input = decoder_.decode(deadline.time_left());
    if (input == Input(Key{CTRL_C})) break_off();
    if (input && is_large_enough()) return input;
  } while (!deadline.has_passed());
  return std::nullopt;
}

bool Terminal::has_input() {
  return decoder_.has_read_ahead() || wait_for(POLLIN, Duration::zero());
}

void Terminal::pause(Duration time) {
  wait_for(0, time);
}

void Terminal::notice_break() {
  if (take_break_signal()) break_off();
}

void Terminal::capture_mouse(bool on) {
  send(on ? description_.mouse_on : description_.mouse_off);
}

void Terminal::beep() {
  send("\a");
}

void Terminal::start_tone(int hertz, Duration time) {
  const unsigned long tone = static_cast<unsigned long>(time.count()) << 16 | TIMER_HERTZ / hertz;
  if (!description_.is_linux_console || ioctl(STDOUT_FILENO, KDMKTONE, tone) != 0) beep();
}

/// Every key arrives as it is typed, and only Ctrl+C is a signal.
void Terminal::take_keys_raw() {
  raw();
  noecho();
  nonl();
  keypad(stdscr, true);
  typeahead(-1);

  termios settings{};
  tcgetattr(STDIN_FILENO, &settings);
  settings.c_lflag = (settings.c_lflag | ISIG) & ~NOFLSH;
  settings.c_cc[VINTR] = CTRL_C;
  settings.c_cc[VQUIT] = _POSIX_VDISABLE;
  settings.c_cc[VSUSP] = _POSIX_VDISABLE;
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  def_prog_mode();
  ioctl(STDIN_FILENO, FIONREAD, &bytes_typed_before_start_);
}

void Terminal::redraw() {
  Cursor cursor = Cursor::hidden;
  if (!is_large_enough()) {
    paint_size_notice();
  } else if (const auto* screen = std::get_if<Screen>(&picture_)) {
    paint_screen(*screen, utf8_);
    cursor = screen->cursor();
  } else if (const auto* graphics = std::get_if<Graphics>(&picture_)) {
    const bool has_braille = utf8_ && !description_.is_linux_console;
    paint_graphics(*graphics, has_braille ? DotStyle::braille : DotStyle::plain);
  }
  refresh();
  set_cursor(cursor);
}

void Terminal::set_cursor(Cursor cursor) {
  if (cursor_ == cursor) return;
  cursor_ = cursor;
  curs_set(cursor == Cursor::hidden ? 0 : 1);
  if (cursor == Cursor::hidden) return;
  send(cursor == Cursor::underline ? description_.underline_cursor : description_.block_cursor);
  cursor_reshaped_ = true;
}

bool Terminal::wait_for(short events, std::optional<Duration> limit) {
  const Deadline deadline(limit);
  pollfd input = {.fd = STDIN_FILENO, .events = events, .revents = 0};
  do {
    sleep_on(input, deadline.time_left());
    if (take_resize_signal()) {
      adopt_size();
      redraw();
    }
    notice_break();
    if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) end_without_terminal();
  } while (input.revents == 0 && !deadline.has_passed());
  return input.revents != 0;
}

std::optional<char> Terminal::read_byte(std::optional<Duration> limit) {
  while (bytes_waiting_ > 0 || wait_for(POLLIN, limit)) {
    if (bytes_waiting_ <= 0) ioctl(STDIN_FILENO, FIONREAD, &bytes_waiting_);
    --bytes_waiting_;
    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) end_without_terminal();
    if (bytes_typed_before_start_ > 0) {
      // Until we took the terminal over, it turned Enter into a line feed.
      --bytes_typed_before_start_;
      if (byte == '\n') byte = ENTER;
    }
    return byte;
  }
  return std::nullopt;
}

}  // namespace suite::posix
