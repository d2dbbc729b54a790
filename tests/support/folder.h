#pragma once

#include <filesystem>
#include <string>

namespace suite::test {

/// A real, temporary inventory folder: the starter files, and links to the programs as built.
class Folder {
 public:
  /// Makes it within `parent`.
  explicit Folder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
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
