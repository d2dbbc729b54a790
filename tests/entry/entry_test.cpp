/*
 * Plays keys into the entry form and checks the screen, the records in invdata.dat and their
 * counter in invdata.idx. A record goes from the form through the Y/N prompt to the end of the
 * data file, the counter is rewritten to match, and only then comes the question about the next
 * record. The data file decides where a record goes: a counter that lags is put right, one that is
 * ahead ends the program, and one that cannot be used stops the saving.
 */
#include "entry/entry.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"
#include "tests/support/records.h"
#include "tests/support/scripted_pc.h"

namespace suite::entry {
namespace {

using namespace test;

TEST(Entry, DrawsTheFormTheDateAndTheSavePrompt) {
  ScriptedPc pc;
  // <PgDn> goes to the last line, where <Enter> opens the prompt. The four keys after that are
  // neither Y nor N, so they bring four tones and the prompt stays.
  pc.run(entry_main, "Tools<PgDn>last<Enter>x<Enter><Esc><Up>");
  EXPECT_EQ(picture(pc.screen), R"(
                                                    ADD NEW RECORD
                             CATEGORY ║ Tools
                                 ITEM ║
                          DESCRIPTION ║
                                      ║
                                MODEL ║
                             SERIAL # ║
                             LOCATION ║
                     DATE OF PURCHASE ║
                        PURCHASE FROM ║
                    PURCHASE QUANTITY ║
                       PURCHASE PRICE ║
                 TOTAL PURCHASE PRICE ║
                         DEPRECIATION ║
                     WAR╔═════════════════════════╗
                       I║  Save the record ? Y/N  ║
                        ╚═════════════════════════╝
                                 NOTE ║
                                      ║
                                      ║
                                      ║
    CURRENT DATE                      ║
    Sunday, 1 March, 2026             ║
                                      ║ last
                                                     END OF FILE.
)");
  EXPECT_EQ(row_colours(pc.screen, 1), "1-40 0/7, 41-80 1/2");
  EXPECT_EQ(row_colours(pc.screen, 16), "1-24 0/7, 25-51 4/7, 52-80 0/7");
  EXPECT_EQ(row_colours(pc.screen, 23), "1-4 0/7, 5-25 1/7, 26-80 0/7");
  EXPECT_EQ(row_colours(pc.screen, 25), "1-40 0/7, 41-80 1/2");
  EXPECT_EQ(pc.sounds, repeated(LONG_TONE, 4));
}

TEST(Entry, PutsTheMonthFirstOnlyForExactlyTwo) {
  // Rounded to a whole number, 1.5 would be 2 as well, so it shows that the setting is compared
  // unrounded.
  const std::pair<const char*, const char*> cases[] = {{"2.0", "Sunday, March 1, 2026"},
                                                       {"1.5", "Sunday, 1 March, 2026"}};
  for (const auto& [choice, date] : cases) {
    ScriptedPc pc;
    pc.disk.put("datform.idx", choice);
    pc.run(entry_main);
    EXPECT_TRUE(shows(pc.screen, date)) << choice;
  }
}

TEST(Entry, HasEachRecordOnTheDiskBeforeItAsksForTheNext) {
  ScriptedPc pc;
  const std::string first = record({{1, "Tools"}, {2, "Saw"}});
  // Runs at <Do>, while the question is on the screen, and looks at what has been synced, not at
  // what has merely been written.
  pc.actions = {[&] {
    EXPECT_TRUE(shows(pc.screen, "    NEXT RECORD ?"));
    EXPECT_EQ(pc.disk.synced("invdata.dat"), first);
    EXPECT_EQ(pc.disk.synced("invdata.idx"), " 1 \r\n");
  }};
  EXPECT_EQ(pc.run(entry_main, "Tools<Enter>Saw<Ctrl+F10>y<Do>y<Esc>Yydropped<Esc>N"), "qmn");
  EXPECT_EQ(pc.disk.get("invdata.dat"), first + record({}));
  EXPECT_EQ(pc.disk.get("invdata.idx"), " 2 \r\n");
}

TEST(Entry, AppendsWhateverALaggingCounterSays) {
  for (const char* counter : {"2", "0", "word", "1.5", "-0.7", "2 and a long tail"}) {
    ScriptedPc pc;
    // Two whole records make the new one the third, and it takes the place of the partial one. The
    // counter -0.7 still passes, though -1 does not.
    pc.disk.put("invdata.dat", records({"a", "b"}) + "partial");
    pc.disk.put("invdata.idx", counter);
    EXPECT_EQ(pc.run(entry_main, "c<Esc>yn"), "qmn");
    EXPECT_EQ(pc.disk.get("invdata.dat"), records({"a", "b", "c"})) << counter;
    EXPECT_EQ(pc.disk.get("invdata.idx"), " 3 \r\n");
  }
}

TEST(Entry, CountsTheRecordsAtTheMomentOfSaving) {
  ScriptedPc pc;
  // The data file was empty when the form came up, so a position worked out then would overwrite
  // the restored record.
  pc.actions = {[&] { pc.disk.put("invdata.dat", records({"restored"})); }};
  pc.run(entry_main, "new<Esc><Do>yn");
  EXPECT_EQ(pc.disk.get("invdata.dat"), records({"restored", "new"}));
}

TEST(Entry, EndsWithAdviceWhenTheCounterIsAhead) {
  ScriptedPc pc;
  pc.disk.put("invdata.dat", records({"a", "b", "c"}));
  pc.disk.put("invdata.idx", "4");
  EXPECT_EQ(pc.run(entry_main), "exit 0");
  EXPECT_EQ(picture(pc.screen), picture(Screen()));
  EXPECT_EQ(row_colours(pc.screen, 1), "1-80 1/7");
  EXPECT_EQ(pc.last_words,
            "invdata.idx says 4, but the record count of invdata.dat is 3; to go on, put 3 in "
            "invdata.idx");
  EXPECT_EQ(pc.disk.get("invdata.idx"), "4");
}

TEST(Entry, WritesNothingWithAnUnusableCounter) {
  ScriptedPc pc;
  pc.disk.put("invdata.idx", "-1");
  EXPECT_EQ(pc.run(entry_main, "a<Esc>yx"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "ERROR HAS OCCURED");
  EXPECT_EQ(pc.disk.get("invdata.idx"), "-1");

  // One that can be read, but not opened again for writing.
  pc.disk.put("invdata.idx", "0");
  // Set from within the script, because the program needs the counter at its start too; from the
  // prompt on, opening a file fails.
  pc.actions = {[&] {
    pc.disk.at_call = [](std::string_view call) {
      if (call == "open") throw Failure(ERR_FILE_ACCESS);
    };
  }};
  EXPECT_EQ(pc.run(entry_main, "a<Esc><Do>yx"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "ERROR HAS OCCURED");
  // With the hook still in place the last run would be refused its files before it could find the
  // counter missing.
  pc.disk.at_call = [](std::string_view) {};

  pc.disk.remove("invdata.idx");
  EXPECT_EQ(pc.run(entry_main, "x"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "FILE NOT FOUND");
  EXPECT_EQ(pc.disk.get("invdata.dat"), "");
}

}  // namespace
}  // namespace suite::entry
