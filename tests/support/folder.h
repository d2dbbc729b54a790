#pragma once

#include <filesystem>
#include <string>

namespace suite::test {

/// A real, temporary inventory folder: the starter files, and links to the programs as built.
///
/// It lies in the build folder, as /tmp may let no script run, or be memory where a sync is free.
class Folder {
 public:
  Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void put(const std::string& name, const std::string& bytes) const;
  std::string get(const std::string& name) const;
  /// Puts an executable shell script in the place of `name`.
  void put_script(const std::string& name, const std::string& commands) const;

 private:
  std::filesystem::path path_;
};

}  // namespace suite::test
