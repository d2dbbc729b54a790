/*
 * Stores inventory records by number in a file of fixed 920-byte slots. offset_of turns a number
 * into a byte position for both reading and writing, and refuses numbers below 1.
 */
#include "common/record_file.h"

#include <limits>

#include "platform/failure.h"

namespace suite {
namespace {

std::int64_t offset_of(const File& file, RecordNumber number) {
  if (number < 1) throw Failure(ERR_BAD_RECORD_NUMBER, file.name());
  // Record 3 starts at byte 1840. The product is formed in 64 bits because large record numbers
  // would overflow 32.
  return std::int64_t{number - 1} * RECORD_SIZE;
}

}  // namespace

File& open_record_file(Files& files, std::string_view name, FileNumber number) {
  return files.open(name, number, OpenMode::update);
}

RecordNumber record_count(File& file) {
  // The division drops an incomplete last record: 1900 bytes count as 2.
  const std::int64_t count = file.size() / RECORD_SIZE;
  // The largest number itself is refused, so count + 1 still fits in a RecordNumber.
  if (count >= std::numeric_limits<RecordNumber>::max()) throw Failure(ERR_OVERFLOW, file.name());
  return static_cast<RecordNumber>(count);
}

void read_record(File& file, RecordNumber number, InventoryRecord& record) {
  file.read(offset_of(file, number), record.bytes);
}

void write_record(File& file, RecordNumber number, const InventoryRecord& record) {
  file.write(offset_of(file, number), {record.bytes.data(), record.bytes.size()});
}

}  // namespace suite
