// Runs the real executables on a pseudo-terminal.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <list>
#include <stdexcept>
#include <thread>

#include "platform/file.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/records.h"
#include "tests/support/script.h"

namespace suite::test {
namespace {

namespace fs = std::filesystem;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Measurement = std::function<double()>;

// The inner quotes belong to the command: a shell would otherwise expand the dollar sign and what
// follows it as a variable.
constexpr const char* SORTER = "'./1QK$SORT'";
constexpr const char* BROWSER = "'./2QK$BRW'";

// Throwing ends the whole benchmark, so a run that went wrong never gets as far as a printed
// figure.
void require(bool condition) {
  if (!condition) throw std::runtime_error("a program did not do what was to be measured");
}

// The steady clock is used because it never jumps when the system time is set.
double milliseconds_for(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

std::ifstream process_file(const PseudoTerminal& terminal, const std::string& name) {
  return std::ifstream("/proc/" + std::to_string(terminal.process()) + "/" + name);
}

// The first number in schedstat is the time spent on the processor, in nanoseconds. The file
// disappears with the process, so the program must still be running.
double processor_milliseconds(const PseudoTerminal& terminal) {
  double nanoseconds = 0;
  require(!(process_file(terminal, "schedstat") >> nanoseconds).fail());
  return nanoseconds / 1e6;
}

// VmHWM is the peak resident size. If the word is missing, the loop runs to the end of the file
// and the read after it fails, which throws.
double peak_megabytes(const PseudoTerminal& terminal) {
  std::ifstream status = process_file(terminal, "status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kibibytes = 0;
  require(!(status >> kibibytes).fail());
  // The kernel's kB are 1024 bytes, but the result is in decimal megabytes: 6000 becomes 6.144.
  return kibibytes * 1024 / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. With 7
// values index 3 is the true middle; an even count would give the upper of the two middle values.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The ratio decides: a figure of 11 against a reference of 10 is 1.10, which meets a goal of 1.15.
void print_row(const std::string& work, double figure, double reference, const char* unit,
               double goal) {
  std::printf("%-52s %9.3f %9.3f %-2s %6.2f %6.2f  %s\n", work.c_str(), figure, reference, unit,
              figure / reference, goal, figure / reference <= goal ? "met" : "MISSED");
  // Flushed row by row, so that finished results show even when the output is a pipe and a later
  // measurement is slow or throws.
  std::fflush(stdout);
}

/// Takes the two in turn, so that a busy moment falls on both, and prints their medians.
void compare(const std::string& work, const char* unit, double goal, int rounds,
             const Measurement& figure, const Measurement& reference) {
  std::vector<double> figures;
  std::vector<double> references;
  for (int round = 0; round < rounds; ++round) {
    figures.push_back(figure());
    references.push_back(reference());
  }
  print_row(work, median(figures), median(references), unit, goal);
}

// Adding 1,000,000 and dropping the first digit pads with zeros: 7 becomes 1000007 and then
// 000007. Text order therefore equals number order, which holds up to a count of 999,999.
std::string numbered_records(int count, bool descending = false) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) {
    const std::string key = std::to_string(1'000'000 + (descending ? count + 1 - i : i)).substr(1);
    bytes += record({{1, "Item " + key}, {3, "Description of " + key}});
  }
  return bytes;
}

// The data is synced before the rename, so the old file is replaced only by one that is already on
// the disk. A failed open of the source shows up at the end, where closing it fails too.
void copy_sync_and_rename(const fs::path& file, const fs::path& scratch) {
  std::array<char, File::BLOCK_SIZE> block;
  const int from = open(file.c_str(), O_RDONLY);
  const int to = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  for (ssize_t count = 0; (count = read(from, block.data(), block.size())) > 0;) {
    require(write(to, block.data(), count) == count);
  }
  require(close(from) == 0 && fsync(to) == 0 && close(to) == 0);
  fs::rename(scratch, file);
}

void measure_sorting() {
  constexpr int COUNT = 1000;
  const Folder folder;
  // An empty script takes the place of the program that the sorter starts when it is done, so the
  // wait for the exit can end.
  folder.put_script("qmn", "");
  const auto sort = [&] {
    // Each round needs the descending order again, because the round before left the file sorted.
    // Writing and checking the file stay outside the timed part.
    folder.put("invdata.dat", numbered_records(COUNT, true));
    const double time =
        milliseconds_for([&] { require(PseudoTerminal(folder, SORTER).wait_for_exit() == 0); });
    require(folder.get("invdata.dat") == numbered_records(COUNT));
    return time;
  };
  // The yardstick is one full synced copy per record. It copies the file that the sort has left
  // behind, so the sort must run first, as it does in compare.
  const auto copy = [&] {
    return milliseconds_for([&] {
      for (int pass = 0; pass < COUNT; ++pass) {
        copy_sync_and_rename(folder / "invdata.dat", folder / "temp.dat");
      }
    });
  };
  compare("sort 1,000 descending records / bare copy loop", "ms", 1.15, 7, sort, copy);
}

double sorter_memory(int count) {
  const Folder folder;
  folder.put("invdata.dat", numbered_records(count));
  fs::remove(folder / "qmn");  // So that the sorter stays to be looked at when it is done.
  PseudoTerminal terminal(folder, SORTER);
  // The message tells that sorting is over while the process still lives, which is when its peak
  // can be read.
  require(terminal.wait_for("FILE NOT FOUND"));
  return peak_megabytes(terminal);
}

/// Scrolls down a page from the middle of the file, key by key, again and again.
double down_key_milliseconds(int count) {
  constexpr int WALKS = 50;
  // Must equal the number of rows in the browser's list, because the row positions below are
  // worked out from it.
  constexpr int PAGE = 13;
  const Folder folder;
  folder.put("invdata.dat", numbered_records(count));
  PseudoTerminal terminal(folder, BROWSER);
  // Waits until the bottom row of the list, screen row 19, shows the expected record number. Each
  // key is thus fully drawn before the next one is typed.
  const auto scroll_to = [&](const std::string& keys, int last_number) {
    terminal.type(keys);
    const std::string number = fitted(std::to_string(last_number), 5) + "\n";
    require(terminal.wait_until([&] { return terminal.text({19, 26, 1, 5}) == number; }));
  };

  // The record number in the bottom row. For 32,000 records paging stops at 16,003, the first
  // multiple of 13 not below 16,000; for 13 records it does not page at all.
  int number = PAGE;
  scroll_to("", number);
  while (number < count / 2) scroll_to("\033[6~", number += PAGE);
  const std::string highlight = terminal.colours({7, 33});
  // Twelve steps take the highlight from the first row to the last. Only from there does every
  // further Down scroll the list, which is the work to be measured.
  terminal.type(repeated("\033[B", PAGE - 1));
  require(terminal.wait_until([&] { return terminal.colours({19, 33}) == highlight; }));

  double time = 0;
  for (int walk = 0; walk < WALKS; ++walk) {
    const double before = processor_milliseconds(terminal);
    for (int step = 1; step <= PAGE; ++step) scroll_to("\033[B", number + step);
    time += processor_milliseconds(terminal) - before;
    // Page Up undoes the thirteen steps outside the timed part, and the highlight stays on the
    // last row.
    scroll_to("\033[5~", number);
  }
  return time / (WALKS * PAGE);
}

// Forty lines of 50 bytes make about 2 kB a topic, and 5,000 topics about 10 MB. Contents comes
// last, so a search from the start has to pass all the others.
void measure_help() {
  const Folder folder;
  const std::string text = repeated(std::string(48, 'x') + "\r\n", 40);
  std::string file;
  for (int topic = 1; topic < 5000; ++topic) {
    file.append(".TOPIC:\r\nTopic ").append(std::to_string(topic)).append("\r\n").append(text);
  }
  folder.put("HELP.TXT", file + ".TOPIC:\r\nContents\r\n" + text);
  const auto time_until = [&](const char* command, const char* words) {
    // The two pointers are captured by value because the returned function outlives the
    // parameters. Timing starts once the terminal has been constructed, for both commands alike.
    return [&, command, words] {
      PseudoTerminal terminal(folder, command);
      return milliseconds_for([&] { require(terminal.wait_for(words)); });
    };
  };
  compare("open 10 MB of help, 5,000 topics / grep -c", "ms", 10, 15,
          time_until("./help", "Help: Contents"),
          time_until("grep -c -F .TOPIC: HELP.TXT", "5000"));
}

void measure_waiting() {
  constexpr std::chrono::seconds SPAN{10};
  struct Waiting {
    std::string program;
    const char* sign;
  };
  // Each sign is a text that shows that the program has finished starting and is waiting.
  const Waiting programs[] = {
      {"3QK$ADD", "END OF FILE."}, {"2QK$BRW", "FULL REPORT"}, {"1QK$SORT", "FILE NOT FOUND"},
      {"5QK$KAL", "99 to exit"},   {"monitor", "⣀6⣀"},         {"help", "Press L"}};
  const Folder folder;
  // Without this file the sorter stops at its error message instead of handing over and ending.
  fs::remove(folder / "qmn");
  // A list never moves its elements, so running terminals stay where they are as more are added.
  std::list<PseudoTerminal> terminals;
  std::vector<double> before;
  for (const auto& [program, sign] : programs) {
    require(terminals.emplace_back(folder, "'./" + program + "'").wait_for(sign));
    before.push_back(processor_milliseconds(terminals.back()));
  }
  std::this_thread::sleep_for(SPAN);
  for (int i = 0; const PseudoTerminal& terminal : terminals) {
    // 50 ms of processor time in the 10,000 ms span is a share of 0.005, printed as 0.5 %, which
    // is just the limit.
    const double share =
        (processor_milliseconds(terminal) - before[i]) / Milliseconds(SPAN).count();
    print_row(programs[i].program + " waiting: share of processor time / limit", 100 * share, 0.5,
              "%", 1);
    print_row(programs[i].program + " waiting: resident / limit", peak_megabytes(terminal), 6, "MB",
              1);
    ++i;
  }
}

void measure_all() {
  std::printf("%-52s %9s %9s %-2s %6s %6s\n", "work / reference", "figure", "reference", "",
              "ratio", "goal");
  measure_sorting();
  // Both sides run the same program on files of different size, so the ratio shows how the cost
  // grows with the file.
  compare("sorter's peak memory, 100,000 records / 100", "MB", 1.1, 3,
          std::bind_front(sorter_memory, 100'000), std::bind_front(sorter_memory, 100));
  compare("processor time to scroll a row, 32,000 records / 13", "ms", 1.2, 7,
          std::bind_front(down_key_milliseconds, 32'000),
          std::bind_front(down_key_milliseconds, 13));
  measure_help();
  measure_waiting();
}

}  // namespace
}  // namespace suite::test

// Only an exception gives status 1. A missed goal is printed in its row and leaves the status at
// 0.
int main() {
  try {
    suite::test::measure_all();
  } catch (const std::exception& exception) {
    std::fprintf(stderr, "benchmark: %s\n", exception.what());
    return 1;
  }
}
