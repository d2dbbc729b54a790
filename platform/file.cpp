#include "platform/file.h"

#include <algorithm>
#include <utility>

namespace suite {
namespace {

/// Enough for a screenful of records. Whole blocks are for those who read on.
constexpr std::size_t FIRST_READ = std::size_t{16} * 1024;

}  // namespace

File::File(std::string name, std::unique_ptr<RawFile> raw)
    : name_(std::move(name)),
      raw_(std::move(raw)),
      block_(std::make_unique_for_overwrite<std::array<char, BLOCK_SIZE>>()) {}

std::int64_t File::size() {
  flush();
  return raw_->size();
}

std::string_view File::bytes_at(std::int64_t offset) {
  flush();
  if (offset < block_offset_ || offset >= block_end()) {
    const bool reading_on = filled_ > 0 && offset == block_end();
    block_offset_ = offset;
    filled_ = 0;  // In case the read fails.
    filled_ = raw_->read(offset, std::span(*block_).first(reading_on ? BLOCK_SIZE : FIRST_READ));
  }
  return std::string_view(block_->data(), filled_).substr(offset - block_offset_);
}

void File::read(std::int64_t offset, std::span<char> buffer) {
  while (!buffer.empty()) {
    const std::size_t count = bytes_at(offset).copy(buffer.data(), buffer.size());
    if (count == 0) break;
    offset += static_cast<std::int64_t>(count);
    buffer = buffer.subspan(count);
  }
  std::ranges::fill(buffer, '\0');
}

void File::write(std::int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    if (!unwritten_ || offset != block_end() || filled_ == BLOCK_SIZE) {
      flush();
      block_offset_ = offset;
      filled_ = 0;
      unwritten_ = true;
    }
    const std::size_t count = bytes.copy(block_->data() + filled_, BLOCK_SIZE - filled_);
    filled_ += count;
    offset += static_cast<std::int64_t>(count);
    bytes.remove_prefix(count);
  }
}

void File::cut_to(std::int64_t size) {
  flush();
  filled_ = 0;
  raw_->cut_to(size);
  unsynced_ = true;
}

void File::sync() {
  flush();
  if (unsynced_) raw_->sync();
  unsynced_ = false;
}

void File::close() {
  sync();
  raw_->close();
}

void File::flush() {
  if (!unwritten_) return;
  raw_->write(block_offset_, {block_->data(), filled_});
  unwritten_ = false;
  unsynced_ = true;
}

}  // namespace suite
