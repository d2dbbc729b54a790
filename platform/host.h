#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/screen.h"

// The seam: all that differs between a real run and a test. Whatever fails throws a Failure.

namespace suite {

using Duration = std::chrono::milliseconds;

/// A part of the host. It has an identity, so it is never copied.
class Device {
 public:
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;
};

/// Where the user sits. Its waits throw Break, or an Ending when the user is out of reach.
class Console : public Device {
 public:
  virtual void show(const Screen& screen) = 0;
  virtual void show(const Graphics& graphics) = 0;

  /// Sleeps until the next input; nothing if `limit` passes first.
  virtual std::optional<Input> next_input(std::optional<Duration> limit) = 0;
  /// Whether more has been typed than was taken so far.
  virtual bool has_input() = 0;
  /// Sleeps for `time`, and leaves what is typed meanwhile waiting.
  virtual void pause(Duration time) = 0;
  /// Throws Break if one is due. Cheap enough for an inner loop.
  virtual void notice_break() = 0;
  virtual void capture_mouse(bool on) = 0;

  virtual void beep() = 0;
  /// Starts a tone and returns at once.
  virtual void start_tone(int hertz, Duration time) = 0;
};

class Clock : public Device {
 public:
  virtual LocalTime now() = 0;
  /// The time since some fixed moment; it never jumps.
  virtual Duration elapsed() = 0;
  virtual CountrySettings country() = 0;
};

/// An open file, unbuffered. Destroying it closes it without a word.
class RawFile : public Device {
 public:
  virtual std::int64_t size() = 0;
  /// Reads into `buffer` and returns the count, 0 at the end of the file.
  virtual std::size_t read(std::int64_t offset, std::span<char> buffer) = 0;
  virtual void write(std::int64_t offset, std::string_view bytes) = 0;
  virtual void cut_to(std::int64_t size) = 0;
  virtual void sync() = 0;
  virtual void close() = 0;
};

enum class OpenMode {
  read,     ///< The file must exist.
  update,   ///< For reading and writing; a missing file is created empty.
  scratch,  ///< An empty file of its own, whatever had the name, meant to replace another.
};

/// Files by their exact names.
class Disk : public Device {
 public:
  virtual std::unique_ptr<RawFile> open(const std::string& path, OpenMode mode) = 0;
  /// Gives `from` the permissions and, in one step, the name of `to`.
  virtual void replace(const std::string& from, const std::string& to) = 0;
  /// Makes the names in the current directory outlast a power cut.
  virtual void sync_directory() = 0;

  virtual bool exists(const std::string& path) = 0;
  virtual bool is_program(const std::string& path) = 0;
  virtual std::vector<std::string> names_in(const std::string& directory) = 0;
  virtual std::string current_directory() = 0;
};

/// One job on its way to the printer. Destroying it unfinished gives it up.
class PrintJob : public Device {
 public:
  virtual void send(std::string_view bytes) = 0;
  /// Returns once the printer has taken everything.
  virtual void finish() = 0;
};

class PrinterPort : public Device {
 public:
  /// Opens a printer by its device name, such as "LPT1:".
  virtual std::unique_ptr<PrintJob> open(std::string_view device) = 0;
};

/// What a PC lets a program find out about its display adapter.
class VideoAdapter : public Device {
 public:
  struct Registers {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
  };

  /// In the BIOS data area: the low byte of the video controller's port address.
  static constexpr std::uint16_t CONTROLLER_PORT_OFFSET = 0x63;
  static constexpr std::uint8_t MONOCHROME_CONTROLLER = 0xB4;
  static constexpr std::uint16_t MONOCHROME_STATUS_PORT = 0x3BA;
  /// The function that only a VGA knows; it answers with the function's own number in AL.
  static constexpr Registers ASK_FOR_VGA = {.ax = 0x1A00, .bx = 0};
  static constexpr std::uint8_t VGA_ANSWER = 0x1A;
  /// The function that an EGA knows; an older adapter leaves BL as it is.
  static constexpr Registers ASK_FOR_EGA = {.ax = 0x1200, .bx = 0x0010};

  virtual std::uint8_t read_bios_data(std::uint16_t offset) = 0;
  virtual std::uint8_t read_port(std::uint16_t port) = 0;
  virtual Registers call_bios(Registers registers) = 0;
};

struct Host {
  Console& console;
  Clock& clock;
  Disk& disk;
  PrinterPort& printer_port;
  VideoAdapter& video_adapter;
};

}  // namespace suite
