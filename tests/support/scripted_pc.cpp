/*
 * Plays a computer's devices for a program under test. run passes this object as console, clock,
 * printer port and video adapter, beside the disk in use, and next_input feeds the program from
 * the queued steps. No real time passes: the clock moves on only in pause and at a wait cue. A
 * break and the end of the script both leave the program as exceptions.
 */
#include "tests/support/scripted_pc.h"

#include <utility>

namespace suite::test {
namespace {

// Thrown as the status when the steps run out; run turns it into "waiting", so a program must not
// use it as its own.
constexpr int STILL_WAITING = -1;

}  // namespace

LocalTime local_time(std::chrono::year_month_day date, Duration time_of_day) {
  return std::chrono::local_days(date) + time_of_day;
}

// Each job opened adds an entry to print_jobs, and send appends to the last one, so two jobs must
// not overlap. A send that fails adds nothing.
class ScriptedPc::Job final : public PrintJob {
 public:
  explicit Job(ScriptedPc& pc) : pc_(pc) { pc_.print_jobs.emplace_back(); }

  void send(std::string_view bytes) override {
    if (pc_.printer_failure_on_send) throw Failure(*pc_.printer_failure_on_send);
    pc_.print_jobs.back() += bytes;
  }

  void finish() override {
    if (pc_.printer_failure_on_finish) throw Failure(*pc_.printer_failure_on_finish);
  }

 private:
  ScriptedPc& pc_;
};

ScriptedPc::ScriptedPc() {
  for (const char* name : {"sortby.idx", "datform.idx", "casform.idx"}) disk.put(name, "1\r\n");
  disk.put("invdata.idx", " 0 \r\n");
  disk.put("qmn", "");
}

std::string ScriptedPc::run(const Program& program, std::string_view script) {
  return run(program, parse_script(script));
}

// Only the steps and sounds start afresh; disk, time, screen and print jobs carry over, so a test
// can run one program after another.
std::string ScriptedPc::run(const Program& program, std::deque<Step> steps) {
  steps_ = std::move(steps);
  sounds.clear();
  const Ending ending = run_program({*this, *this, *disk_in_use, *this, *this}, "program", program);
  last_words = ending.last_words;
  if (ending.status == STILL_WAITING) return "waiting";
  if (!ending.next_program.empty()) return ending.next_program;
  return "exit " + std::to_string(ending.status);
}

void ScriptedPc::show(const Screen& shown) {
  screen = shown;
  graphics.reset();
}

// A limit of zero only asks whether input is there: it gets none and uses up no step. Cues are
// carried out here until an input turns up.
std::optional<Input> ScriptedPc::next_input(std::optional<Duration> limit) {
  notice_break();
  if (limit == Duration::zero()) return std::nullopt;
  while (!steps_.empty()) {
    const Step step = steps_.front();
    steps_.pop_front();
    if (const auto* input = std::get_if<Input>(&step)) return *input;
    switch (std::get<Cue>(step)) {
      case Cue::press_break: throw Break{};
      case Cue::act:
        // at() throws if the test has supplied fewer actions than the script has cues for them.
        actions.at(0)();
        actions.pop_front();
        break;
      case Cue::wait:
        // With a limit of 500 ms, time moves 500 ms and the wait ends without input; with no
        // limit, a second passes and the next step is taken.
        time += limit.value_or(std::chrono::seconds(1));
        if (limit) return std::nullopt;
    }
  }
  throw Ending{.status = STILL_WAITING};
}

void ScriptedPc::pause(Duration length) {
  notice_break();
  time += length;
}

void ScriptedPc::notice_break() {
  // Clears the flag as it reads it, so one press gives one Break.
  if (std::exchange(break_pressed, false)) throw Break{};
}

void ScriptedPc::start_tone(int hertz, Duration length) {
  sounds += std::to_string(hertz) + "Hz " + std::to_string(length.count()) + "ms; ";
}

std::unique_ptr<PrintJob> ScriptedPc::open(std::string_view device) {
  if (device != "LPT1:") throw Failure(ERR_DEVICE_FAULT, device);
  return std::make_unique<Job>(*this);
}

}  // namespace suite::test
