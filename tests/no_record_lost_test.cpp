/*
 * Disturbs the sorting, saving and editing of records at one file call after another and checks
 * that no stored record disappears. The first test uses the in-memory disk, where a hook before
 * the calls can throw, press Break or cut the power. The second runs the same jobs in a real
 * folder and lets one system call fail. Both raise the number of the disturbed call until a run no
 * longer reaches it. That last run must give the job's full result.
 */
#include <gtest/gtest.h>

#include "browser/browser.h"
#include "entry/entry.h"
#include "platform/posix/system_disk.h"
#include "sorter/sorter.h"
#include "tests/support/folder.h"
#include "tests/support/pictures.h"
#include "tests/support/records.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/system_calls.h"

namespace suite {
namespace {

using namespace test;

// Each job that writes is disturbed at its first file call, then at its second, and so on until a
// run gets through undisturbed.

enum class Disturbance {
  one_failure,
  lasting_failure,
  break_key,
  power_cut,
  power_cut_undoing_names
};

struct Job {
  const char* name;
  Program program;
  const char* keys;
  std::vector<std::string> result;
  /// The records that must come through whatever happens, in any order.
  std::vector<std::string> untouched;
  /// The system calls that it cannot do without, besides those of every job.
  std::vector<std::string> own_calls;
};

const std::string BEFORE = records({"c", "b", "a"});

const Job JOBS[] = {
    {"sort",
     sorter::sorter_main,
     "",
     {"a", "b", "c"},
     {"a", "b", "c"},
     {"unlink", "rename", "fsync of the folder"}},
    {"save",
     entry::entry_main,
     "d<Esc>yn",
     {"c", "b", "a", "d"},
     {"a", "b", "c"},
     {"ftruncate", "fsync of the folder"}},
    {"edit", browser::browser_main, "<Down><Enter>ex<Esc>y", {"c", "x", "a"}, {"a", "c"}, {}},
};
const std::vector<std::string> CALLS_OF_EVERY_JOB = {"open",   "fstat", "pread",
                                                     "pwrite", "fsync", "close"};

int times_stored(const std::string& file, const std::string& category) {
  int times = 0;
  // Records are 920 bytes long and are compared only at multiples of that, so a record that is
  // shifted or cut short does not count.
  for (std::size_t at = 0; at < file.size(); at += 920) {
    times += file.substr(at, 920) == records({category});
  }
  return times;
}

void disturb(ScriptedPc& pc, Disturbance disturbance) {
  if (disturbance >= Disturbance::power_cut) {
    // The exception ends the program at this call, so nothing it would do afterwards can reach the
    // disk.
    pc.disk.cut_power(disturbance == Disturbance::power_cut);
    throw Ending{};
  }
  if (disturbance != Disturbance::break_key) throw Failure(ERR_DEVICE_ERROR);
  // Break throws nothing. The current call goes on, and the program notices the key later.
  pc.break_pressed = true;
}

void expect_told(const ScriptedPc& pc, Disturbance disturbance, const std::string& outcome) {
  if (disturbance == Disturbance::break_key) {
    EXPECT_EQ(outcome, "exit 0");
    EXPECT_TRUE(shows(pc.screen, "Break"));
  } else if (disturbance < Disturbance::power_cut) {
    EXPECT_EQ(error_message(pc.screen), "DEVICE ERROR");
    // A disk that stays broken may also fail the hand-off, which the report then tells of.
    EXPECT_TRUE(outcome == "qmn" || disturbance == Disturbance::lasting_failure) << outcome;
  }
}

void expect_nothing_lost(const Job& job, const std::string& file, const std::string& counter) {
  for (const std::string& category : job.untouched) EXPECT_EQ(times_stored(file, category), 1);
  // The file may hold the old three records (2,760 bytes) or anything up to the size of the
  // finished result, but never less.
  EXPECT_GE(file.size(), BEFORE.size());
  EXPECT_LE(file.size(), records(job.result).size());
  // The counter may lag behind the file but not run ahead of it: 4 is accepted only once the file
  // has 4 * 920 = 3,680 bytes.
  EXPECT_TRUE(counter == " 3 \r\n" || (counter == " 4 \r\n" && file.size() == 4 * 920)) << counter;
}

/// A record that was saved after all is then simply there twice.
void expect_next_run_to_work(ScriptedPc& pc, const Job& job) {
  // The hook is replaced first, as it would otherwise go on counting and disturbing during this
  // run.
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
  // The two extra keys can answer messages that a disturbance brings up. An undisturbed run ends
  // before it needs them.
  const std::string outcome = pc.run(job.program, std::string(job.keys) + "??");
  // The run made fewer calls than nth, so nothing was disturbed. The result is then compared in
  // full, and only as far as it was synced.
  if (calls < nth) {
    EXPECT_EQ(outcome, "qmn");
    EXPECT_EQ(pc.disk.synced("invdata.dat"), records(job.result));
    return false;
  }
  expect_told(pc, disturbance, outcome);
  expect_nothing_lost(job, pc.disk.get("invdata.dat"), pc.disk.get("invdata.idx"));
  expect_next_run_to_work(pc, job);
  return true;
}

TEST(NoRecordLost, WhateverHappensAtWhicheverFileCall) {
  using enum Disturbance;
  for (const Job& job : JOBS) {
    for (const Disturbance disturbance :
         {one_failure, lasting_failure, break_key, power_cut, power_cut_undoing_names}) {
      int nth = 1;
      for (bool reached = true; reached && !HasFailure(); ++nth) {
        SCOPED_TRACE(testing::Message() << job.name << ", disturbance "
                                        << static_cast<int>(disturbance) << " at call " << nth);
        reached = disturb_call(job, disturbance, nth);
      }
      // Guards against a hook that never fires. If call k is the first one not reached, nth ends
      // as k + 1, so at least nine calls were disturbed.
      EXPECT_GT(nth, 10);
    }
  }
}

/// On the real disk. Tells whether the job made `call` as often as `nth`.
bool fail_system_call(const Job& job, std::string_view call, int nth) {
  const Folder folder;
  folder.put("invdata.dat", BEFORE);
  folder.put("invdata.idx", " 3 \r\n");
  posix::SystemDisk disk;
  ScriptedPc pc;
  pc.disk_in_use = &disk;
  int calls = 0;
  {
    // Only calls of the given name are counted, and just the nth of them fails. The block ends the
    // faults before the checks below read the folder.
    const FaultySystemCalls faults(
        [&](std::string_view name) { return name == call && ++calls == nth; });
    const std::filesystem::path before = std::filesystem::current_path();
    // The programs open their files by bare name, so the run has to take place inside the folder.
    std::filesystem::current_path(folder.path());
    EXPECT_EQ(pc.run(job.program, std::string(job.keys) + "?"), "qmn");
    std::filesystem::current_path(before);
  }
  const bool reached = calls >= nth;
  EXPECT_EQ(error_message(pc.screen), reached ? "DEVICE ERROR" : "");
  expect_nothing_lost(job, folder.get("invdata.dat"), folder.get("invdata.idx"));
  EXPECT_TRUE(reached || folder.get("invdata.dat") == records(job.result));
  return reached;
}

TEST(NoRecordLost, WhicheverSystemCallFailsOnTheRealDisk) {
  for (const Job& job : JOBS) {
    for (const auto& calls : {CALLS_OF_EVERY_JOB, job.own_calls}) {
      for (const std::string& call : calls) {
        int nth = 1;
        for (;; ++nth) {
          SCOPED_TRACE(testing::Message() << job.name << ", " << call << " number " << nth);
          // Leaving here skips the increment. If nth is still 1, the job never makes this call and
          // its list of calls is wrong.
          if (!fail_system_call(job, call, nth)) break;
        }
        EXPECT_GT(nth, 1) << job.name << " makes no " << call;
      }
    }
  }
}

}  // namespace
}  // namespace suite
