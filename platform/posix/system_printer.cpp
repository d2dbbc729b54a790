#include "platform/posix/system_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/posix/descriptor.h"

namespace suite::posix {
namespace {

constexpr std::string_view DEFAULT_FILE = "lpt1.prn";
constexpr std::string_view QUEUE_PREFIX = "queue:";
constexpr const char* SPOOLER = "lp";
constexpr Duration RETRY_DELAY{50};

[[noreturn]] void fail_to_open(std::string_view name, int error = errno) {
  throw Failure(ERR_DEVICE_FAULT, name, std::strerror(error));
}

[[noreturn]] void fail_to_print(std::string_view name, int error = errno) {
  const ErrorCode code = error == ENOSPC || error == EDQUOT ? ERR_OUT_OF_PAPER
                         : error == EIO                     ? ERR_DEVICE_ERROR
                                                            : ERR_DEVICE_FAULT;
  throw Failure(code, name, std::strerror(error));
}

/// A job that is written to a descriptor which never blocks.
class DirectJob : public PrintJob {
 public:
  DirectJob(Console& console, std::string name, Descriptor descriptor)
      : console_(console), name_(std::move(name)), descriptor_(std::move(descriptor)) {}

  void send(std::string_view bytes) override {
    while (!bytes.empty()) {
      console_.notice_break();
      const ssize_t count = write(descriptor_.number(), bytes.data(), bytes.size());
      if (count < 0 && errno != EAGAIN && errno != EINTR) fail_to_print(name_);
      if (count > 0) {
        bytes.remove_prefix(count);
      } else {
        wait_a_little();
      }
    }
  }

  void finish() override {
    // A USB printer drops its last write when closed too soon; it turns writable once that is done.
    pollfd printer = {.fd = descriptor_.number(), .events = POLLOUT, .revents = 0};
    while (poll(&printer, 1, 0) <= 0) wait_a_little();
    if (!descriptor_.sync() || !descriptor_.close()) fail_to_print(name_);
  }

 protected:
  void wait_a_little() { console_.pause(RETRY_DELAY); }

 private:
  Console& console_;
  std::string name_;
  Descriptor descriptor_;
};

/// A job that is piped into the spooler's process.
class SpooledJob final : public DirectJob {
 public:
  SpooledJob(Console& console, Descriptor pipe, pid_t spooler)
      : DirectJob(console, SPOOLER, std::move(pipe)), spooler_(spooler) {}

  // Killed while its pipe is still open, or it would print half a job as if it were whole.
  ~SpooledJob() override {
    if (spooler_ == 0) return;
    kill(-spooler_, SIGKILL);
    waitpid(spooler_, nullptr, 0);
  }

  /// A spooler reads UTF-8, and takes a job with other control bytes for no text at all.
  void send(std::string_view bytes) override {
    std::string text;
    for (const char byte : bytes) {
      const bool moves_paper = byte == '\r' || byte == '\n' || byte == '\f';
      text += to_utf8(moves_paper ? byte : glyph_of(byte));
    }
    DirectJob::send(text);
  }

  void finish() override {
    DirectJob::finish();
    int status = -1;
    while (waitpid(spooler_, &status, WNOHANG) == 0) wait_a_little();
    spooler_ = 0;
    if (status != 0) throw Failure(ERR_DEVICE_FAULT, SPOOLER, "the job was refused");
  }

 private:
  pid_t spooler_;
};

/// Starts the spooler on `input`, in a process group of its own and with nothing else of ours.
pid_t start_spooler(const std::string& queue, const Descriptor& input) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input.number(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

  const std::array<const char*, 4> arguments = {SPOOLER, queue.empty() ? nullptr : "-d",
                                                queue.c_str(), nullptr};
  pid_t spooler = 0;
  const int error = posix_spawnp(&spooler, SPOOLER, &files, &attributes,
                                 const_cast<char* const*>(arguments.data()), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) fail_to_open(SPOOLER, error);
  return spooler;
}

std::unique_ptr<PrintJob> open_queue(Console& console, const std::string& queue) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) fail_to_open(SPOOLER);
  const Descriptor reading_end(ends[0]);
  Descriptor writing_end(ends[1]);
  fcntl(writing_end.number(), F_SETFL, O_NONBLOCK);
  const pid_t spooler = start_spooler(queue, reading_end);
  return std::make_unique<SpooledJob>(console, std::move(writing_end), spooler);
}

/// A serial line would otherwise put a second CR before every LF.
void pass_bytes_unchanged(const Descriptor& descriptor) {
  termios settings{};
  if (tcgetattr(descriptor.number(), &settings) != 0) return;
  settings.c_oflag &= ~OPOST;
  tcsetattr(descriptor.number(), TCSANOW, &settings);
}

std::unique_ptr<PrintJob> open_path(Console& console, const std::string& path) {
  // A printer that is unplugged must not come back as a plain file.
  const int create = path.starts_with("/dev/") && !path.starts_with("/dev/shm/") ? 0 : O_CREAT;
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create;
  for (;;) {
    Descriptor descriptor(::open(path.c_str(), flags, 0666));
    if (descriptor) {
      pass_bytes_unchanged(descriptor);
      return std::make_unique<DirectJob>(console, path, std::move(descriptor));
    }
    const int error = errno;
    const bool reader_to_come = error == ENXIO && std::filesystem::is_fifo(path);
    if (!reader_to_come && error != EINTR) fail_to_open(path, error);
    console.pause(RETRY_DELAY);
  }
}

}  // namespace

std::unique_ptr<PrintJob> SystemPrinter::open(std::string_view device) {
  const std::string variable(device.substr(0, device.find(':')));
  const char* setting = std::getenv(variable.c_str());
  const std::string target = setting && *setting ? setting : exact_name(disk_, DEFAULT_FILE);
  return target.starts_with(QUEUE_PREFIX) ? open_queue(console_, target.substr(QUEUE_PREFIX.size()))
                                          : open_path(console_, target);
}

}  // namespace suite::posix
