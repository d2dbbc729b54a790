/*
 * Checks how bytes from a terminal become keys, mouse events and pasted text, and how a time
 * format yields country settings. The helper feeds a KeyDecoder one byte at a time and collects
 * its input as steps, which the tests compare with a parsed script.
 */
#include "platform/posix/key_decoder.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/posix/user_locale.h"
#include "tests/support/script.h"

namespace suite::posix {
namespace {

using namespace test;

/// Decodes all of `bytes`, in which | stands for a silence longer than any wait.
std::deque<Step> decode(std::string_view bytes, bool alt_doubles_escape = false) {
  KeyDecoder decoder(
      [&](std::optional<Duration>) -> std::optional<char> {
        // Running out of bytes looks like silence too, so an unfinished sequence at the end is
        // settled and not waited for.
        if (bytes.empty()) return std::nullopt;
        const char byte = bytes[0];
        bytes.remove_prefix(1);
        return byte == '|' ? std::nullopt : std::optional(byte);
      },
      {.described_keys = {{"\033[[A", Scan{59}}}, .alt_doubles_escape = alt_doubles_escape});
  std::deque<Step> steps;
  // Each input takes at least one byte, so as many turns as there are bytes are enough. Turns that
  // yield nothing add no step.
  for (std::size_t turns = bytes.size(); turns > 0; --turns) {
    if (const auto input = decoder.decode(Duration::zero())) steps.emplace_back(*input);
  }
  return steps;
}

TEST(KeyDecoder, TurnsBytesIntoKeys) {
  // Characters without a byte of their own become \xFE. Mouse reports give the column first: in
  // "\033[M ,%" the comma is 44 - 32 = 12 and the percent sign 37 - 32 = 5, hence <Click 5,12>. A
  // paste drops control keys and sequences inside it and turns each line end into one \r. If its
  // end marker does not come, silence delivers what has arrived, while \003 discards it and comes
  // through as a key.
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\177\b\023", "a<Enter><Backspace><Backspace><Ctrl+S>"},
      {"é€a",
       "\x82\xFE"
       "a"},
      {"\xC3"
       "a",
       "\xFE"
       "a"},
      {"\033|r", "<Esc>r"},
      {"\033r\033R\033O|", "<Alt+R><Alt+R><Alt+O>"},
      {"\033\033|\033\r", "<Esc><Esc><Esc><Enter>"},
      {"\033\033[B", "<Esc><Down>"},
      {"\033[A\033OA\033[1;2A", "<Up><Up><Up>"},
      {"\033[H\033OH\033[1~\033[7~", "<Home><Home><Home><Home>"},
      {"\033[F\033OF\033[4~\033[8~", "<End><End><End><End>"},
      {"\033[2~\033[3~\033[5~\033[6~\033[Z", "<Ins><Del><PgUp><PgDn><Shift+Tab>"},
      {"\033[1;5H\033[1;5F\033[7^\033[4;5~", "<Ctrl+Home><Ctrl+End><Ctrl+Home><Ctrl+End>"},
      {"\033[1;5R\033O5R\033[13;5~\033[13^", "<Ctrl+F3><Ctrl+F3><Ctrl+F3><Ctrl+F3>"},
      {"\033[1;5S\033[15;5~\033[17;5~\033[21;5~", "<Ctrl+F4><Ctrl+F5><Ctrl+F6><Ctrl+F10>"},
      {"\033OP\033[11~\033[[A", "<F1><F1><F1>"},
      {"\033[1;3A\033[3;3~\033.\033\177", "<Other><Other><Other><Other>"},
      {"\033é\033[E\033OE\033[G", "<Other><Other><Other><Other>"},
      {"\033Oq\033OM", "1<Enter>"},
      {"\033[<0;12;5M\033[<0;12;5m\033[<65;1;2M", "<Click 5,12><WheelDown 2,1>"},
      {"\033[M ,%\033[M#,%", "<Click 5,12>"},
      {"\033[200~a\rb\nc\r\n\r\né\033[201~y", "<Paste a\rb\rc\r\r\x82>y"},
      {"\033[200~a\003\t\177\030\033[21;5~\033[200~\033]0;title\nb\033[M\033[201~y",
       "<Paste a\rb>y"},
      {"\033[200~no end|y\033[201~", "<Paste no end>y"},
      {"\033[200~no end\003|\033]no end\003", "\003\003"},
  };
  for (const auto& [bytes, script] : cases) {
    EXPECT_TRUE(decode(bytes) == parse_script(script)) << script;
  }
  // With this setting a doubled escape belongs to one key with Alt, where it otherwise gives <Esc>
  // and a second key.
  EXPECT_TRUE(decode("\033\033[A", true) == parse_script("<Other>"));
}

TEST(KeyDecoder, SwallowsAnUnknownSequenceWhole) {
  for (const std::string sequence :
       {"\033[99;9~", "\033[?1;2c", "\033[24;80R", "\033[99999999999999~", "\033[[E", "\033[7$",
        "\033[?25;1$y", "\033[1;|", "\033[<32;1;1M", "\033OX", "\033\033[?1;2c",
        "\033[<0;-2147483648;1m", "\033[<0;1;-2147483648m", "\033]11;rgb:0/0/0\a",
        "\033P1$r0m\033\\"}) {
    // The x must be the only input. A sequence given up too early would leave its remaining bytes
    // behind as typed characters.
    EXPECT_TRUE(decode(sequence + "x", true) == parse_script("x")) << sequence.substr(1);
  }
}

TEST(UserLocale, FindsTheCountrySettingsInATimeFormat) {
  // The separator is the character between the hour and the minute, and a separator that is not a
  // single ASCII character falls back to a colon. %r and %p stand for a 12-hour clock.
  const std::pair<const char*, CountrySettings> cases[] = {
      {"%r", {':', true}},           {"%T", {':', false}},           {"%H.%M.%S", {'.', false}},
      {"%p %-I:%M:%S", {':', true}}, {"kl. %H.%M %z", {'.', false}}, {"%H時%M分%S秒", {':', false}},
  };
  for (const auto& [format, country] : cases) {
    EXPECT_EQ(country_of_time_format(format), country) << format;
  }
}

}  // namespace
}  // namespace suite::posix
