/*
 * Checks file access across block borders, the lookup of file names, the splitting of text into
 * lines and the line width of the printer. The first three work directly on an in-memory disk,
 * while the printer is opened through the Machine of a scripted run.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/text_reader.h"
#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

using namespace std::string_literals;

TEST(File, ReadsWhatWasWrittenAcrossBlocks) {
  MemoryDisk disk;
  disk.put("data", "");
  File file("data", disk.open("data", OpenMode::update));
  std::string expected;
  // The fixed seed repeats the same reads and writes in each run, so a failure can be reproduced.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    // The offset is at most the current size, so writes overwrite or append but leave no gap.
    const std::size_t offset =
        random() % 3 == 0 ? expected.size() : random() % (expected.size() + 1);
    std::string bytes(random() % 2 == 0 ? 920 : random() % (File::BLOCK_SIZE + 9000),
                      static_cast<char>(round));
    if (random() % 2 == 0) {
      file.write(offset, bytes);
      expected.replace(offset, bytes.size(), bytes);
    } else {
      file.read(offset, bytes);
      // Bytes asked for beyond the end of the file must come back as zeros.
      ASSERT_TRUE(bytes == (expected + std::string(bytes.size(), 0)).substr(offset, bytes.size()));
    }
  }
  file.close();
  EXPECT_TRUE(disk.synced("data") == expected);
}

TEST(Files, MatchRegardlessOfCaseOnlyWithoutAnExactMatch) {
  MemoryDisk disk;
  for (const char* name : {"ONE.DAT", "TWO.DAT", "two.dat"}) disk.put(name, "");
  // An exact match wins over one that differs in case, a directory in front is kept, and a name
  // that is not found comes back unchanged.
  EXPECT_EQ(exact_name(disk, "one.dat"), "ONE.DAT");
  EXPECT_EQ(exact_name(disk, "/srv/inventory/one.dat"), "/srv/inventory/ONE.DAT");
  EXPECT_EQ(exact_name(disk, "two.dat"), "two.dat");
  EXPECT_EQ(exact_name(disk, "three.dat"), "three.dat");
}

TEST(TextReader, SplitsLines) {
  const std::string long_line(File::BLOCK_SIZE + 1, 'x');
  // Wherever a block ends, one of these line ends lies across it.
  const int many = File::BLOCK_SIZE * 2;
  // \r and \r\n end a line, but a lone \n belongs to the text. Zero bytes are dropped, \032 ends
  // the text even in mid-line, and a line end at the very end adds no empty line.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\r\n\nc", {"a\nb", "\nc"}},
      {"\0a\0b\r\n\0"s, {"ab"}},
      {"a\r\nb\032c\r\nd", {"a", "b"}},
      {long_line + "\r\n" + long_line + "yz", {long_line, long_line + "yz"}},
      {repeated("x\r\n", many), std::vector(many, "x"s)},
  };
  for (const auto& [bytes, expected] : cases) {
    MemoryDisk disk;
    disk.put("text", bytes);
    File file("text", disk.open("text", OpenMode::read));
    std::vector<std::string> lines;
    for (TextReader reader(file); !reader.at_end();) reader.read_line(lines.emplace_back());
    EXPECT_EQ(lines, expected);
  }
}

TEST(Printer, BreaksALineAfterItsWidthInPrintableCharacters) {
  ScriptedPc pc;
  pc.run([](Machine& machine) {
    Printer& printer = machine.files.open_printer(FIRST_PRINTER, 1, 3);
    // \0 and \033 take no width, so this line has exactly three characters and gets no extra
    // break. "defg" is broken after its third.
    printer.write_line("a\0b\033c"s);
    printer.write("defg");
  });
  EXPECT_EQ(pc.print_jobs, std::vector{"a\0b\033c\r\ndef\r\ng"s});
}

}  // namespace
}  // namespace suite
