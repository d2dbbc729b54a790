/*
 * Checks the calendar program from its date arithmetic up to the finished print job. The first
 * test compares weekdays and month lengths with the standard library. The others run calendar_main
 * with scripted keys: a year, then a printer, then a number of copies. They look at the boxes on
 * the screen, the tones for refused numbers and the bytes that reach the printer.
 */
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include "calendar/page.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite::calendar {
namespace {

using namespace test;

/// A ~ stands for a blank at the end of a line.
constexpr std::string_view PAGE_OF_2000 = R"(
                                   2 0 0 0~

        J A N U A R Y          F E B R U A R Y            M A R C H~~~~~

     Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa
                        1           1  2  3  4  5              1  2  3  4
      2  3  4  5  6  7  8     6  7  8  9 10 11 12     5  6  7  8  9 10 11
      9 10 11 12 13 14 15    13 14 15 16 17 18 19    12 13 14 15 16 17 18
     16 17 18 19 20 21 22    20 21 22 23 24 25 26    19 20 21 22 23 24 25
     23 24 25 26 27 28 29    27 28 29                26 27 28 29 30 31
     30 31



          A P R I L                 M A Y                  J U N E~~~~~~

     Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa
                        1        1  2  3  4  5  6                 1  2  3
      2  3  4  5  6  7  8     7  8  9 10 11 12 13     4  5  6  7  8  9 10
      9 10 11 12 13 14 15    14 15 16 17 18 19 20    11 12 13 14 15 16 17
     16 17 18 19 20 21 22    21 22 23 24 25 26 27    18 19 20 21 22 23 24
     23 24 25 26 27 28 29    28 29 30 31             25 26 27 28 29 30
     30



           J U L Y               A U G U S T          S E P T E M B E R~

     Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa
                        1           1  2  3  4  5                    1  2
      2  3  4  5  6  7  8     6  7  8  9 10 11 12     3  4  5  6  7  8  9
      9 10 11 12 13 14 15    13 14 15 16 17 18 19    10 11 12 13 14 15 16
     16 17 18 19 20 21 22    20 21 22 23 24 25 26    17 18 19 20 21 22 23
     23 24 25 26 27 28 29    27 28 29 30 31          24 25 26 27 28 29 30
     30 31



        O C T O B E R          N O V E M B E R         D E C E M B E R~~

     Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa    Su Mo Tu We Th Fr Sa
      1  2  3  4  5  6  7              1  2  3  4                    1  2
      8  9 10 11 12 13 14     5  6  7  8  9 10 11     3  4  5  6  7  8  9
     15 16 17 18 19 20 21    12 13 14 15 16 17 18    10 11 12 13 14 15 16
     22 23 24 25 26 27 28    19 20 21 22 23 24 25    17 18 19 20 21 22 23
     29 30 31                26 27 28 29 30          24 25 26 27 28 29 30
                                                     31



)";

TEST(Calendar, KnowsEveryMonthFrom1584To9999) {
  using namespace std::chrono;
  for (int y = 1584; y <= 9999; ++y) {
    const CalendarJob job(y, 1);
    for (int m = 1; m <= 12; ++m) {
      // Both sides count the weekdays from Sunday as 0, which is how c_encoding numbers them.
      ASSERT_EQ(day_of_week(m, 1, y), weekday(sys_days(year(y) / m / 1)).c_encoding()) << y;
      // The year alone is added to the message, and the assertion stops at the first mismatch
      // instead of going on through the 8416 years.
      ASSERT_EQ(day(job.month_table.at(m - 1).day_count), (year(y) / m / last).day()) << y;
    }
  }
}

TEST(Calendar, AsksInBoxesAndPrintsAllCopiesAsOneJob) {
  ScriptedPc pc;
  pc.actions = {[&] {
    // Rows 16 and 17 of the printer box have to be checked at this point, because the box for the
    // copies covers them later on.
    EXPECT_EQ(picture(pc.screen, {16, 24, 2, 34}), R"(
│      Select a number:          │
└────────────────────────────────┘
)");
  }};
  // After the year, the 5, the a and the <Enter> are no valid printers and leave the box open. The
  // 3 is taken at once, without <Enter>, so the 2 is already the number of copies.
  EXPECT_EQ(pc.run(calendar_main, "2000<Enter>5a<Enter><Do>32<Enter>"), "qmn");
  EXPECT_EQ(picture(pc.screen, {1, 6, 23, 70}), R"(
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔══════════════════════════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║         PRINT CALENDAR           ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚══════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒┌────────────────────────────────┐▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒┌───────────────│        SELECT PRINTER          │───────────────┐▒▒
▒▒│     To print c│                                │000            │▒▒
▒▒└───────────────│ 1 = Hewlett Packard and compat.│───────────────┘▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒│ 2 = Epson and compat.          │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒│ 3 = IBM and compat.            │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒│ 4 = Others                     │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒│                                │▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒┌──────────── MAKE SURE THE PRINTER IS ONLINE ──────────┐▒▒▒▒▒▒▒
▒▒▒▒▒▒│  How many copies do you want to print (up to 50): 2   │▒▒▒▒▒▒▒
▒▒▒▒▒▒└───────────────────────────────────────────────────────┘▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔════════════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║    PRINTING ...    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)");
  EXPECT_EQ(row_colours(pc.screen, 3), "1-22 2/1, 23-32 0/7, 33-46 4/7, 47-58 0/7, 59-80 2/1");
  EXPECT_EQ(row_colours(pc.screen, 10), "1-7 2/1, 8-23 0/7, 24-57 0/2, 58-73 0/7, 74-80 2/1");
  EXPECT_EQ(row_colours(pc.screen, 17), "1-11 2/1, 12-68 0/3, 69-80 2/1");
  EXPECT_EQ(row_colours(pc.screen, 21), "1-29 2/1, 30-51 2/4, 52-80 2/1");
  // The wrong keys in the printer box are passed over without a tone, unlike a refused number.
  EXPECT_EQ(pc.sounds, "");

  std::string page;
  for (const char c : PAGE_OF_2000) {
    // The printer needs CR LF where the literal has a line feed, and each ~ becomes the blank it
    // stands for. The line break that opens the literal belongs to the page.
    page += c == '\n' ? "\r\n" : std::string(1, c == '~' ? ' ' : c);
  }
  // Every copy ends with a form feed, the last one too, and both go out as a single job.
  EXPECT_EQ(pc.print_jobs, std::vector{repeated(page + "\f", 2)});
}

TEST(Calendar, TakesDigitsAndAsksAgainAfterARefusedNumber) {
  struct Case {
    std::string keys;
    // Part of the final screen. The blank after a number matters: it shows that no further digit
    // was taken.
    const char* shown;
    // The number of long tones, one for each number refused on <Enter>.
    int refusals;
  };
  // Leading zeros and other keys are passed over, and a fifth digit is ignored: 0012x345 leaves
  // 1234. A zero after a digit counts, as in 105. An empty entry, 98, 100 and 1583 are refused,
  // and each refusal empties the field. Line ends in pasted text do not act as <Enter>: 2026 is
  // still in full view, where the printer box would cover it. In the last case the 1 picks a
  // printer, the empty entry and 51 are refused, and 507 stops at 50.
  const Case cases[] = {
      {"0012x<Esc><Left>345", "1584): 1234 ", 0},
      {"<Backspace>19<Backspace>", "1584): 1 ", 0},
      {"19<Backspace>05", "1584): 105 ", 0},
      {"<Enter>98<Enter>100<Enter>1583<Enter>", "1584):      ", 4},
      {"<Paste 2026\r1\r>", "1584): 2026 ", 0},
      {"1584<Enter>", "SELECT PRINTER", 0},
      {"1584<Enter>054", "(up to 50):  ", 0},
      {"9999<Enter>1<Enter>51<Enter>507", "(up to 50): 50 ", 2},
  };
  for (const Case& c : cases) {
    ScriptedPc pc;
    // The scripts end in the middle of an entry, so the program is left waiting for a key with its
    // fields on the screen.
    EXPECT_EQ(pc.run(calendar_main, c.keys), "waiting");
    EXPECT_TRUE(shows(pc.screen, c.shown)) << c.keys;
    EXPECT_EQ(pc.sounds, repeated(LONG_TONE, c.refusals)) << c.keys;
  }
}

TEST(Calendar, LeavesOn99AndReportsAPrinterFailure) {
  ScriptedPc pc;
  // With its leading zeros dropped the entry is 99, which leaves the program although it is below
  // the first valid year.
  EXPECT_EQ(pc.run(calendar_main, "0099<Enter>"), "qmn");
  EXPECT_TRUE(shows(pc.screen, "▒  99 to exit  ▒"));
  EXPECT_TRUE(pc.print_jobs.empty());

  pc.printer_failure_on_finish = ERR_DEVICE_ERROR;
  // The keys 150 are printer 1 and then 50 copies, the highest number allowed. The failure comes
  // only when the job is finished, and it still has to be reported.
  EXPECT_EQ(pc.run(calendar_main, "2026<Enter>150<Enter>x"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "DEVICE ERROR");
}

}  // namespace
}  // namespace suite::calendar
