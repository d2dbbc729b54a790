#include "tests/support/folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace suite::test {

namespace fs = std::filesystem;

namespace {

/// Numbered, not named at random: the menu shows the name, where a test could take it for its cue.
fs::path make_first_free_folder() {
  fs::create_directories(FOLDER_DIRECTORY);
  for (int number = 1;; ++number) {
    const std::string path = FOLDER_DIRECTORY "/inventory " + std::to_string(number);
    if (mkdir(path.c_str(), S_IRWXU) == 0) return path;
    if (errno != EEXIST) throw std::runtime_error("cannot make " + path);
  }
}

}  // namespace

Folder::Folder() : path_(make_first_free_folder()) {
  for (const auto& file : fs::directory_iterator(STARTER_DIRECTORY)) {
    fs::copy_file(file, path_ / file.path().filename());
  }
  for (const auto& program : fs::directory_iterator(PROGRAM_DIRECTORY)) {
    fs::create_symlink(program, path_ / program.path().filename());
  }
}

Folder::~Folder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void Folder::put(const std::string& name, const std::string& bytes) const {
  // Renamed into place: a running program never sees half of it, and a link is not written through.
  std::ofstream(path_ / "incoming", std::ios::binary) << bytes;
  fs::rename(path_ / "incoming", path_ / name);
}

std::string Folder::get(const std::string& name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return bytes.str();
}

void Folder::put_script(const std::string& name, const std::string& commands) const {
  put(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + commands + "\n");
  fs::permissions(path_ / name, fs::perms::owner_exec, fs::perm_options::add);
}

}  // namespace suite::test
