#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace suite {

/// An open file, read and written in blocks. Offsets count from 0.
///
/// A write may fail as late as `sync` or `close`. A file destroyed without either is abandoned,
/// and what it still held is not written.
class File {
 public:
  static constexpr std::size_t BLOCK_SIZE = std::size_t{128} * 1024;

  File(std::string name, std::unique_ptr<RawFile> raw);

  const std::string& name() const { return name_; }
  std::int64_t size();

  /// Some of the bytes from `offset` on, valid until the next call; none at the end of the file.
  std::string_view bytes_at(std::int64_t offset);
  /// Fills `buffer` from `offset` on, with zeros where the file has ended.
  void read(std::int64_t offset, std::span<char> buffer);
  void write(std::int64_t offset, std::string_view bytes);
  /// Drops what lies beyond the first `size` bytes, once all that was written is in the file.
  void cut_to(std::int64_t size);

  /// Returns once everything written is on the disk.
  void sync();
  /// Syncs and closes.
  void close();

 private:
  void flush();
  std::int64_t block_end() const { return block_offset_ + static_cast<std::int64_t>(filled_); }

  std::string name_;
  std::unique_ptr<RawFile> raw_;
  /// Holds either bytes that were read ahead or, while `unwritten_`, bytes on their way out.
  std::unique_ptr<std::array<char, BLOCK_SIZE>> block_;
  std::int64_t block_offset_ = 0;
  std::size_t filled_ = 0;
  bool unwritten_ = false;
  bool unsynced_ = false;
};

}  // namespace suite
