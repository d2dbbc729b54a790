#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/program.h"
#include "tests/support/memory_disk.h"
#include "tests/support/script.h"

namespace suite::test {

/// The sounds of a short and of a long warning tone, as `ScriptedPc::sounds` has them.
inline const std::string SHORT_TONE = "400Hz 55ms; 200Hz 55ms; ";
inline const std::string LONG_TONE = "400Hz 165ms; 200Hz 165ms; ";

LocalTime local_time(std::chrono::year_month_day date, Duration time_of_day);

/// A whole computer that follows a script. Its disk begins as a new inventory folder with a menu.
class ScriptedPc final : Console, Clock, PrinterPort, VideoAdapter {
 public:
  ScriptedPc();

  /// Runs a program and tells how it ended: the next program's name, "exit N", or "waiting" when
  /// it asked for more input than the script has.
  std::string run(const Program& program, std::string_view script = {});
  std::string run(const Program& program, std::deque<Step> steps);

  MemoryDisk disk;
  Disk* disk_in_use = &disk;
  std::deque<std::function<void()>> actions;  ///< One for each <Do>.
  bool break_pressed = false;
  LocalTime time = local_time(std::chrono::March / 1 / 2026, std::chrono::hours(10));
  CountrySettings country_settings;
  bool has_vga = true;
  std::optional<ErrorCode> printer_failure_on_send;
  std::optional<ErrorCode> printer_failure_on_finish;

  Screen screen;                     ///< As last shown.
  std::optional<Graphics> graphics;  ///< As last shown, while in the graphics mode.
  std::string sounds;
  std::vector<std::string> print_jobs;
  std::string last_words;
  bool mouse_captured = false;

 private:
  class Job;

  void show(const Screen& shown) override;
  void show(const Graphics& shown) override { graphics = shown; }
  std::optional<Input> next_input(std::optional<Duration> limit) override;
  /// The script's user is patient, and presses a key only when one is waited for.
  bool has_input() override { return false; }
  void pause(Duration length) override;
  void notice_break() override;
  void capture_mouse(bool on) override { mouse_captured = on; }
  void beep() override { sounds += "beep; "; }
  void start_tone(int hertz, Duration length) override;

  LocalTime now() override { return time; }
  Duration elapsed() override { return time.time_since_epoch(); }
  CountrySettings country() override { return country_settings; }

  std::unique_ptr<PrintJob> open(std::string_view device) override;

  std::uint8_t read_bios_data(std::uint16_t /*offset*/) override { return has_vga ? 0xD4 : 0xB4; }
  std::uint8_t read_port(std::uint16_t /*port*/) override { return 0; }
  Registers call_bios(Registers /*registers*/) override { return {.ax = 0x1A}; }

  std::deque<Step> steps_;
};

}  // namespace suite::test
