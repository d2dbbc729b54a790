#include "platform/posix/system_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/failure.h"
#include "platform/posix/descriptor.h"

namespace suite::posix {
namespace {

ErrorCode code_of(int error) {
  switch (error) {
    case ENOENT: return ERR_FILE_NOT_FOUND;
    case ENOMEM: return ERR_OUT_OF_MEMORY;
    case EIO: return ERR_DEVICE_ERROR;
    case ENOSPC:
    case EDQUOT: return ERR_DISK_FULL;
    default: return ERR_FILE_ACCESS;
  }
}

[[noreturn]] void fail(std::string_view path, int error = errno) {
  throw Failure(code_of(error), path, std::strerror(error));
}

/// Makes a system call, again if a signal interrupts it, and returns its result or fails.
auto checked(std::string_view path, auto call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) fail(path);
  }
}

class SystemFile final : public RawFile {
 public:
  // O_NONBLOCK, or a pipe under the file's name would hang the open.
  SystemFile(const std::string& path, int flags, mode_t permissions)
      : path_(path), descriptor_(checked(path, [&] {
          return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, permissions);
        })) {}

  struct stat status() const {
    struct stat status {};
    checked(path_, [&] { return fstat(descriptor_.number(), &status); });
    return status;
  }

  std::int64_t size() override { return status().st_size; }

  std::size_t read(std::int64_t offset, std::span<char> buffer) override {
    return checked(
        path_, [&] { return pread(descriptor_.number(), buffer.data(), buffer.size(), offset); });
  }

  void write(std::int64_t offset, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count = checked(
          path_, [&] { return pwrite(descriptor_.number(), bytes.data(), bytes.size(), offset); });
      if (count == 0) fail(path_, EIO);
      offset += count;
      bytes.remove_prefix(count);
    }
  }

  void cut_to(std::int64_t size) override {
    checked(path_, [&] { return ftruncate(descriptor_.number(), size); });
  }

  void sync() override {
    checked(path_, [&] { return descriptor_.sync() ? 0 : -1; });
  }

  void close() override {
    if (!descriptor_.close()) fail(path_);
  }

 private:
  std::string path_;
  Descriptor descriptor_;
};

/// As far as the file system and the user's rights allow: a memory stick may know no owners.
void copy_permissions(const struct stat& model, const std::string& path) {
  constexpr auto SAME_OWNER = static_cast<uid_t>(-1);
  if (lchown(path.c_str(), model.st_uid, model.st_gid) != 0) {
    [[maybe_unused]] const int ignored = lchown(path.c_str(), SAME_OWNER, model.st_gid);
  }
  if (chmod(path.c_str(), model.st_mode & ALLPERMS) != 0 && errno != EPERM && errno != ENOTSUP &&
      errno != ENOSYS) {
    fail(path);
  }
}

}  // namespace

std::unique_ptr<RawFile> SystemDisk::open(const std::string& path, OpenMode mode) {
  if (mode == OpenMode::update) return std::make_unique<SystemFile>(path, O_RDWR | O_CREAT, 0666);
  if (mode == OpenMode::scratch) {
    // Made anew instead of cut to length 0, which would reach through a link into another file.
    // Private, until it gets the permissions of the file that it replaces.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) fail(path);
    return std::make_unique<SystemFile>(path, O_RDWR | O_CREAT | O_EXCL, 0600);
  }
  auto file = std::make_unique<SystemFile>(path, O_RDONLY, 0);
  if (S_ISDIR(file->status().st_mode)) fail(path, EISDIR);
  return file;
}

void SystemDisk::replace(const std::string& from, const std::string& to) {
  struct stat replaced {};
  if (stat(to.c_str(), &replaced) == 0) copy_permissions(replaced, from);
  checked(to, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void SystemDisk::sync_directory() {
  SystemFile(".", O_RDONLY | O_DIRECTORY, 0).sync();
}

bool SystemDisk::exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

bool SystemDisk::is_program(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> SystemDisk::names_in(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  // Reported, since a name that was overlooked would get an empty twin.
  if (error) fail(directory, error.value());
  return names;
}

std::string SystemDisk::current_directory() {
  std::error_code error;
  std::string directory = std::filesystem::current_path(error);
  if (error) fail(".", error.value());
  return directory;
}

}  // namespace suite::posix
