#include <gtest/gtest.h>

#include "browser/browser.h"
#include "entry/entry.h"
#include "sorter/sorter.h"
#include "tests/support/pictures.h"
#include "tests/support/records.h"
#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

// Each job that writes is disturbed at its first file call, then at its second, and so on until a
// run gets through undisturbed.

enum class Disturbance { one_failure, lasting_failure, break_key, power_cut };

struct Job {
  const char* name;
  Program program;
  const char* keys;
  std::vector<std::string> result;
  /// The records that must come through whatever happens, in any order.
  std::vector<std::string> untouched;
};

const std::string BEFORE = records({"c", "b", "a"});

const Job JOBS[] = {
    {"sort", sorter::sorter_main, "", {"a", "b", "c"}, {"a", "b", "c"}},
    {"save", entry::entry_main, "d<Esc>yn", {"c", "b", "a", "d"}, {"a", "b", "c"}},
    {"edit", browser::browser_main, "<Down><Enter>ex<Esc>y", {"c", "x", "a"}, {"a", "c"}},
};

int times_stored(const std::string& file, const std::string& category) {
  int times = 0;
  for (std::size_t at = 0; at < file.size(); at += 920) {
    times += file.substr(at, 920) == records({category});
  }
  return times;
}

void disturb(ScriptedPc& pc, Disturbance disturbance) {
  if (disturbance == Disturbance::power_cut) {
    pc.disk.cut_power();
    throw Ending{};
  }
  if (disturbance != Disturbance::break_key) throw Failure(ERR_DEVICE_ERROR);
  pc.break_pressed = true;
}

void expect_told(const ScriptedPc& pc, Disturbance disturbance, const std::string& outcome) {
  if (disturbance == Disturbance::break_key) {
    EXPECT_EQ(outcome, "exit 0");
    EXPECT_TRUE(shows(pc.screen, "Break"));
  } else if (disturbance != Disturbance::power_cut) {
    EXPECT_EQ(error_message(pc.screen), "DEVICE ERROR");
    // A disk that stays broken may also fail the hand-off, which the report then tells of.
    EXPECT_TRUE(outcome == "qmn" || disturbance == Disturbance::lasting_failure) << outcome;
  }
}

void expect_nothing_lost(ScriptedPc& pc, const Job& job) {
  const std::string file = pc.disk.get("invdata.dat");
  for (const std::string& category : job.untouched) EXPECT_EQ(times_stored(file, category), 1);
  EXPECT_GE(file.size(), BEFORE.size());
  EXPECT_LE(file.size(), records(job.result).size());
  const std::string counter = pc.disk.get("invdata.idx");
  EXPECT_TRUE(counter == " 3 \r\n" || (counter == " 4 \r\n" && file.size() == 4 * 920)) << counter;

  // The next run works. A record that was saved after all is simply there twice.
  pc.disk.at_call = [](std::string_view) {};
  EXPECT_EQ(pc.run(job.program, job.keys), "qmn");
  EXPECT_EQ(error_message(pc.screen), "");
  EXPECT_TRUE(pc.disk.synced("invdata.dat").starts_with(records(job.result)));
}

/// Tells whether the job made as many as `nth` file calls.
bool disturb_call(const Job& job, Disturbance disturbance, int nth) {
  ScriptedPc pc;
  pc.disk.put("invdata.dat", BEFORE);
  pc.disk.put("invdata.idx", " 3 \r\n");
  int calls = 0;
  pc.disk.at_call = [&](std::string_view) {
    ++calls;
    if (calls == nth || (calls > nth && disturbance == Disturbance::lasting_failure)) {
      disturb(pc, disturbance);
    }
  };
  const std::string outcome = pc.run(job.program, std::string(job.keys) + "??");
  if (calls < nth) {
    EXPECT_EQ(outcome, "qmn");
    EXPECT_EQ(pc.disk.synced("invdata.dat"), records(job.result));
    return false;
  }
  expect_told(pc, disturbance, outcome);
  expect_nothing_lost(pc, job);
  return true;
}

TEST(NoRecordLost, WhateverHappensAtWhicheverFileCall) {
  using enum Disturbance;
  for (const Job& job : JOBS) {
    for (const Disturbance disturbance : {one_failure, lasting_failure, break_key, power_cut}) {
      int nth = 1;
      for (bool reached = true; reached && !HasFailure(); ++nth) {
        SCOPED_TRACE(testing::Message() << job.name << ", disturbance "
                                        << static_cast<int>(disturbance) << " at call " << nth);
        reached = disturb_call(job, disturbance, nth);
      }
      EXPECT_GT(nth, 10);
    }
  }
}

}  // namespace
}  // namespace suite
