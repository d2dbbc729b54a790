/*
 * Keeps files in memory and tells what was written from what would outlast a power cut. Names and
 * bytes are synced apart: a file's `sync` keeps its bytes, and `sync_directory` keeps the names.
 * Both maps share the contents, so a name in either leads to the same bytes. The hook `at_call`
 * runs before the effect of a call, apart from a write, and an exception from it leaves the call
 * undone.
 */
#include "tests/support/memory_disk.h"

#include <algorithm>
#include <utility>

#include "platform/failure.h"

namespace suite::test {

class MemoryDisk::OpenFile final : public RawFile {
 public:
  // Shares the contents, so an open file stays usable after its name is replaced or removed.
  OpenFile(MemoryDisk& disk, std::shared_ptr<Contents> contents)
      : disk_(disk), contents_(std::move(contents)) {}

  std::int64_t size() override {
    disk_.at_call("size");
    return std::ssize(contents_->bytes);
  }

  std::size_t read(std::int64_t offset, std::span<char> buffer) override {
    disk_.at_call("read");
    if (offset >= std::ssize(contents_->bytes)) return 0;
    return contents_->bytes.copy(buffer.data(), buffer.size(), offset);
  }

  void write(std::int64_t offset, std::string_view bytes) override {
    // An exception from the hook leaves a torn write: of 10 bytes, the first 5 are stored.
    store(offset, bytes.substr(0, bytes.size() / 2));
    disk_.at_call("write");
    store(offset, bytes);
  }

  void cut_to(std::int64_t size) override {
    disk_.at_call("cut_to");
    contents_->bytes.resize(size);
  }

  void sync() override {
    disk_.at_call("sync");
    contents_->synced = contents_->bytes;
  }

  void close() override { disk_.at_call("close"); }

 private:
  void store(std::size_t offset, std::string_view bytes) {
    std::string& stored = contents_->bytes;
    // Only ever grows the file. Four bytes at offset 10 of a 6-byte file make it 14 long, with
    // bytes 6 to 9 zero.
    stored.resize(std::max(stored.size(), offset + bytes.size()));
    stored.replace(offset, bytes.size(), bytes);
  }

  MemoryDisk& disk_;
  std::shared_ptr<Contents> contents_;
};

void MemoryDisk::put(const std::string& name, const std::string& bytes) {
  if (!exists(name)) files_[name] = std::make_shared<Contents>();
  *files_[name] = {bytes, bytes};
  // Counts as synced at once, name and bytes, so a test starts from a settled disk.
  synced_files_[name] = files_[name];
}

std::string MemoryDisk::synced(const std::string& name) const {
  return synced_files_.contains(name) ? synced_files_.at(name)->synced : "(no file)";
}

void MemoryDisk::cut_power(bool names_kept) {
  // Must come before the loop, which then also resets files whose removal or replacement is undone
  // here.
  if (!names_kept) files_ = synced_files_;
  for (const auto& [name, contents] : files_) contents->bytes = contents->synced;
}

std::unique_ptr<RawFile> MemoryDisk::open(const std::string& path, OpenMode mode) {
  at_call("open");
  if (mode == OpenMode::read && !exists(path)) throw Failure(ERR_FILE_NOT_FOUND, path);
  if (mode == OpenMode::scratch || !exists(path)) {
    // New contents instead of emptied ones: the old ones may still belong to a synced name and
    // must survive a power cut.
    files_[name_of(path)] = std::make_shared<Contents>();
  }
  return std::make_unique<OpenFile>(*this, files_.at(name_of(path)));
}

void MemoryDisk::replace(const std::string& from, const std::string& to) {
  at_call("replace");
  files_[to] = files_.at(from);
  files_.erase(from);
}

void MemoryDisk::sync_directory() {
  at_call("sync_directory");
  // Copies the names alone; bytes that were not synced are still lost in a power cut.
  synced_files_ = files_;
}

std::vector<std::string> MemoryDisk::names_in(const std::string& /*directory*/) {
  std::vector<std::string> names;
  names.reserve(files_.size());
  for (const auto& [name, contents] : files_) names.push_back(name);
  return names;
}

}  // namespace suite::test
