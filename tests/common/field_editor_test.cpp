/*
 * Types scripted keys into the line editor and compares the three texts that it leaves with the
 * expected ones. The tests also look at the screen, at the beeps and at the cursor that is left
 * behind. Ctrl+F10, or Enter on the last line, finishes and tidies the texts, while Esc leaves
 * them as they are in their cells.
 */
#include "common/field_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

using namespace std::string_literals;

/// Edits three lines that are eight wide, of which the first is `first`. Returns them joined by |.
std::string edit(ScriptedPc& pc, const EditorField& first, const std::string& keys) {
  std::vector<EditorField> fields = {first, {}, {}};
  for (int row = 23; EditorField & field : fields) {
    field.field_row = row++;
    field.field_column = 73;
    field.field_width = 8;
  }
  const EditorColours colours = {Colour::white, Colour::red, Colour::yellow, Colour::blue};
  pc.run([&](Machine& machine) { edit_fields(machine, fields, colours); }, keys);
  return fields[0].field_text + "|" + fields[1].field_text + "|" + fields[2].field_text;
}

TEST(FieldEditor, EditsLines) {
  struct Case {
    std::string text;
    std::string keys;
    std::string result;
  };
  // Typing overwrites until <Ins>, and nothing goes past the eighth cell: in the third row the 9
  // replaces the 8. In the fourth, the inserted x pushes the h out, and after the second <Ins> the
  // y replaces the a, which leaves xybcdefg.
  const Case cases[] = {
      {"drll", "<Right><Right><Ins>i", "drill||"},
      {"saw", "<End><Backspace>g", "sag||"},
      {"", "123456789", "12345679||"},
      {"abcdefgh", "<Ins>x<Ins>y", "xybcdefg||"},
      {"abcdefgh", "<End><Ins>xy", "abcdefgy||"},
      {"abcdefgh", "<Backspace><Left><Del>", "bcdefgh||"},
      {"abcdefgh", "<Ctrl+End><Del>", "abcdefg||"},
      {"", "<End>z<Ctrl+Home>a", "a      z||"},
      {"  ab", "<Home>x", "  xb||"},
      {"", "<Right><Home>x", "x||"},
      {"abc", "<Ctrl+D><Ctrl+D><Ctrl+S>x<Alt+R>y", "ayc||"},
      {"abc", "<Right><Ctrl+F3>x", "x||"},
      {" abc", "<Ctrl+F6>x", "  abc|x|"},
      {" abc", "<Ctrl+F4><Down><Right><Ctrl+F5>x", " abc| xbc|"},
      {"abc", "<Ctrl+F5>", "||"},
      {"", "a<Up>b<Enter>c<Ctrl+X>d<Down>e", "b|c|e"},
      {"", "<PgDn>a<Ctrl+E>b<PgUp>c<Alt+O><Right>d", "c|bd|a"},
      {"abc", "<Tab><F1><Alt+S>\n\177\x82", "abc||"},
      {"far too long", "", "far too||"},
      {"a\0b\0"s, "", "a b||"},
      {"a\0"s, "<End>x", "a x||"},
  };
  for (const Case& c : cases) {
    ScriptedPc pc;
    EXPECT_EQ(edit(pc, {.field_text = c.text}, c.keys + "<Ctrl+F10>"), c.result) << c.keys;
    std::string lines = "\n" + c.result + "\n";
    std::ranges::replace(lines, '|', '\n');
    EXPECT_EQ(picture(pc.screen, {23, 73, 3, 8}), lines) << c.keys;
    EXPECT_EQ(pc.sounds, "");
  }
}

TEST(FieldEditor, BeepsAtWhatALineRefuses) {
  const std::pair<FieldKind, std::string> cases[] = {
      {FIELD_KIND_DIGITS, "1 2"},
      {FIELD_KIND_DECIMAL, "1 -.2"},
      {FIELD_KIND_DIGITS_PUNCT, "1 -.(/2"},
      {FieldKind{9}, "1 -.(/a2"},
  };
  for (const auto& [kind, result] : cases) {
    ScriptedPc pc;
    EXPECT_EQ(edit(pc, {.field_kind = kind}, "1 -.(/a2<Ctrl+F10>"), result + "||");
    // The script types eight characters, and one that the line refuses beeps once: digits keep the
    // 1, the blank and the 2, which leaves 5 beeps.
    EXPECT_EQ(pc.sounds, repeated("beep; ", 8 - static_cast<int>(result.size())));
  }
}

TEST(FieldEditor, FinishesOnTheLastLineAndLeavesUntidiedOnEsc) {
  ScriptedPc pc;
  EXPECT_EQ(edit(pc, {}, "a<Enter>b<Enter>c<Enter>d"), "a|b|c");
  EXPECT_EQ(pc.screen.cursor(), Cursor::hidden);
  EXPECT_EQ(row_colours(pc.screen, 25), "1-72 7/0, 73-80 14/1");

  const EditorField guarded = {.field_escape_refused = true, .field_text = "a\0"s};
  // The first <Esc> is refused with a beep, the second leaves from the second line. The texts come
  // back padded to eight cells with the zero byte in place, whereas finishing would turn it into a
  // blank and cut the blanks at the end.
  EXPECT_EQ(edit(pc, guarded, "<Esc><Down><Ins>b<Esc>c"), "a\0      |b       |        "s);
  EXPECT_EQ(pc.sounds, "beep; ");
  EXPECT_EQ(pc.screen.cursor(), Cursor::half_block);
  EXPECT_EQ(pc.screen.position(), (Position{24, 74}));
}

}  // namespace
}  // namespace suite
