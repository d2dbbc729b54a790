#include "platform/posix/signals.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace suite::posix {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGHUP, SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                 SIGSYS, SIGSEGV, SIGUSR1, SIGUSR2, SIGALRM, SIGTERM, SIGXCPU};

/// All that the handlers share with the program, which is why it is global.
struct SignalState {
  std::atomic<bool> break_pressed = false;
  std::atomic<bool> resized = false;
  std::atomic<bool> rescue_armed = false;
  termios rescue_settings{};
  std::array<char, 512> rescue_sequence{};
  std::size_t rescue_length = 0;
  std::array<char, std::size_t{64} * 1024>
      stack{};  // A handler needs one when the real one is full.
};
constinit SignalState state;

void note_signal(int signal) {
  if (signal == SIGINT) state.break_pressed = true;
  if (signal == SIGWINCH) state.resized = true;
}

void rescue_terminal_and_die(int signal) {
  if (state.rescue_armed.exchange(false)) {
    discard_input();
    tcsetattr(STDIN_FILENO, TCSANOW, &state.rescue_settings);
    [[maybe_unused]] const ssize_t written =
        write(STDOUT_FILENO, state.rescue_sequence.data(), state.rescue_length);
  }
  raise(signal);
}

void handle(int signal, void (*handler)(int), unsigned flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = static_cast<int>(flags);
  sigaction(signal, &action, nullptr);
}

bool is_ignored(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler == SIG_IGN;
}

bool take(std::atomic<bool>& flag) {
  return flag && flag.exchange(false);
}

}  // namespace

void catch_signals() {
  // Handled, not ignored, since the next program would inherit being deaf to them. Without
  // SA_RESTART, so that a write to a printer that hangs is interrupted.
  for (const int signal : {SIGINT, SIGWINCH, SIGPIPE, SIGXFSZ}) handle(signal, note_signal, 0);
  // Whoever started us may have left it ignored, and then the spooler's status would be lost.
  handle(SIGCHLD, SIG_DFL, 0);

  const stack_t stack = {.ss_sp = state.stack.data(), .ss_flags = 0, .ss_size = state.stack.size()};
  sigaltstack(&stack, nullptr);
  for (const int signal : FATAL_SIGNALS) {
    if (!is_ignored(signal)) handle(signal, rescue_terminal_and_die, SA_RESETHAND | SA_ONSTACK);
  }
}

bool take_break_signal() {
  return take(state.break_pressed);
}

bool take_resize_signal() {
  return take(state.resized);
}

void discard_input() {
  // One flush is not enough: the rest of a long paste is sent only as room is made for it.
  constexpr int SILENCE_MS = 100;
  pollfd input = {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  while (tcflush(STDIN_FILENO, TCIFLUSH) == 0) {
    const int ready = poll(&input, 1, SILENCE_MS);
    if (ready < 0 ? errno != EINTR : input.revents != POLLIN) return;
  }
}

void arm_terminal_rescue(const termios& settings, std::string_view sequence) {
  state.rescue_settings = settings;
  state.rescue_length = sequence.copy(state.rescue_sequence.data(), state.rescue_sequence.size());
  state.rescue_armed = true;
}

void disarm_terminal_rescue() {
  state.rescue_armed = false;
}

void sleep_on(pollfd& watched, std::optional<Duration> limit) {
  timespec timeout{};
  if (limit) timeout = {limit->count() / 1000, limit->count() % 1000 * 1'000'000};

  // Held back from the test to the sleep, or a signal between the two would be slept through.
  sigset_t noted;
  sigset_t before;
  sigemptyset(&noted);
  sigaddset(&noted, SIGINT);
  sigaddset(&noted, SIGWINCH);
  sigprocmask(SIG_BLOCK, &noted, &before);
  watched.revents = 0;
  if (!state.break_pressed && !state.resized) {
    ppoll(&watched, 1, limit ? &timeout : nullptr, &before);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace suite::posix
