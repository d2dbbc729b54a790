#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace suite::test {

/// One directory in memory, which knows what has been synced and can fail at any call.
class MemoryDisk final : public Disk {
 public:
  void put(const std::string& name, const std::string& bytes);
  void remove(const std::string& name) { files_.erase(name); }
  /// What a reader of the file would get.
  const std::string& get(const std::string& name) const { return files_.at(name)->bytes; }
  /// What is sure to be left of the file after a power cut.
  std::string synced(const std::string& name) const;
  /// Drops the bytes that were not synced. Names that were not may be kept or undone, as on a disk.
  void cut_power(bool names_kept);

  /// Runs at every call that could fail, and may throw. A write is half done by then.
  std::function<void(std::string_view call)> at_call = [](std::string_view) {};
  std::string directory = "/srv/inventory";

  std::unique_ptr<RawFile> open(const std::string& path, OpenMode mode) override;
  void replace(const std::string& from, const std::string& to) override;
  void sync_directory() override;
  bool exists(const std::string& path) override { return files_.contains(name_of(path)); }
  bool is_program(const std::string& path) override { return exists(path); }
  std::vector<std::string> names_in(const std::string& /*directory*/) override;
  std::string current_directory() override { return directory; }

 private:
  class OpenFile;
  struct Contents {
    std::string bytes;
    std::string synced;
  };

  static std::string name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

  std::map<std::string, std::shared_ptr<Contents>> files_;
  std::map<std::string, std::shared_ptr<Contents>> synced_files_;
};

}  // namespace suite::test
