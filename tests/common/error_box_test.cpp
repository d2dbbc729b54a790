/*
 * Makes programs fail inside the error trap on a scripted PC, then checks the box, its tone and
 * where the next key leads: to the menu, or, when the menu cannot be started or Break is pressed,
 * to a report that ends the program.
 */
#include "common/error_box.h"

#include <gtest/gtest.h>

#include "common/hand_off.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

// Takes the exception by its own type, because a throw goes by the static type and a bad_alloc
// passed as a base class would no longer be one. The program holds a copy, so it can run after
// this call has returned.
Program failing_with(const auto& exception) {
  return [=](Machine& machine) { with_error_trap(machine, {}, [&] { throw exception; }); };
}

TEST(ErrorBox, IsDrawnWithTwoTonesAndLeadsToTheMenu) {
  ScriptedPc pc;
  EXPECT_EQ(pc.run(failing_with(Failure(ERR_FILE_NOT_FOUND)), "<F1>"), "qmn");
  EXPECT_EQ(picture(pc.screen, {18, 1, 3, 80}), R"(
              ╔═══════════════ We've got a problem ══════════════╗
              ║                  FILE NOT FOUND                  ║
              ╚════════════ Press any key to re-start ═══════════╝
)");
  EXPECT_EQ(row_colours(pc.screen, 19), "1-14 7/0, 15-18 4/7, 19-64 10/6, 65-66 4/7, 67-80 7/0");
  EXPECT_EQ(pc.screen.position(), (Position{20, 1}));
  EXPECT_EQ(pc.sounds, SHORT_TONE);
}

TEST(ErrorBox, NamesTheFailure) {
  const std::pair<Program, const char*> cases[] = {
      {failing_with(std::bad_alloc()), "OUT OF MEMORY"},
      {failing_with(std::invalid_argument("")), "ILLEGAL FUNCTION CALL"},
      {failing_with(std::out_of_range("")), "OUT OF RANGE"},
      {failing_with(Failure(ErrorCode{25})), "DEVICE FAULT"},
      {failing_with(Failure(ErrorCode{27})), "OUT OF PAPER"},
      {failing_with(Failure(ErrorCode{57})), "DEVICE ERROR"},
      {failing_with(Failure(ErrorCode{62})), "ERROR HAS OCCURED"},
  };
  for (const auto& [program, message] : cases) {
    ScriptedPc pc;
    // With no key in the script the run stops at the box, which is still on the screen to be read.
    EXPECT_EQ(pc.run(program), "waiting");
    EXPECT_EQ(error_message(pc.screen), message);
  }
}

TEST(ErrorBox, ComesOnceForAMissingMenuAndThenTheReportEndsTheProgram) {
  ScriptedPc pc;
  pc.disk.remove("qmn");
  const auto program = [](Machine& machine) {
    with_error_trap(machine, {}, [&] { start_menu_program(machine); });
  };
  // The first x answers the box. The menu then fails to start a second time, which brings a report
  // in place of another box, and the other x ends that.
  EXPECT_EQ(pc.run(program, "xx"), "exit 255");
  EXPECT_EQ(error_message(pc.screen), "FILE NOT FOUND");
  EXPECT_TRUE(shows(pc.screen, "program: File not found: qmn"));
  EXPECT_EQ(pc.sounds, SHORT_TONE);
}

TEST(ErrorBox, GivesWayToABreak) {
  ScriptedPc pc;
  EXPECT_EQ(pc.run(failing_with(Failure(ERR_OVERFLOW)), "<Break>x"), "exit 0");
  EXPECT_TRUE(shows(pc.screen, "program: Break"));
}

}  // namespace
}  // namespace suite
