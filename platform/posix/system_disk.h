/*
 * Declares the POSIX version of the Disk interface: opening and replacing files, syncing the
 * directory, and answering questions about names and paths, with no state of its own.
 */
#pragma once

#include "platform/host.h"

namespace suite::posix {

class SystemDisk final : public Disk {
 public:
  std::unique_ptr<RawFile> open(const std::string& path, OpenMode mode) override;
  void replace(const std::string& from, const std::string& to) override;
  void sync_directory() override;

  bool exists(const std::string& path) override;
  bool is_program(const std::string& path) override;
  std::vector<std::string> names_in(const std::string& directory) override;
  std::string current_directory() override;
};

}  // namespace suite::posix
