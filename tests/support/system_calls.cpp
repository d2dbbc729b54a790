/*
 * Stands between file calls and the C library, so that a test can make chosen calls fail. Each
 * wrapper asks fails(), which consults the one predicate shared by the whole process, and
 * otherwise goes on to the real call. FaultySystemCalls sets the predicate and its destructor
 * clears it, so two must not exist at once.
 */
#include "tests/support/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace suite::test {

// With --wrap=NAME, a call of NAME goes to __wrap_NAME, and one of __real_NAME to the C library.
#define WRAP(call, symbol)                            \
  decltype(::call) real_##call asm("__real_" symbol); \
  decltype(::call) faulty_##call asm("__wrap_" symbol)

// The symbol must be the name the callers are linked with, which glibc changes to the 64 form for
// calls with large-file offsets.
WRAP(open, "open64");
WRAP(fstat, "fstat64");
WRAP(pread, "pread64");
WRAP(pwrite, "pwrite64");
WRAP(ftruncate, "ftruncate64");
WRAP(fsync, "fsync");
WRAP(close, "close");
WRAP(rename, "rename");
WRAP(unlink, "unlink");

namespace {

// Shorter than a record of 920 bytes, which thus takes two writes, 500 and 420, and tests that the
// caller goes on after a partial one.
constexpr std::size_t LONGEST_WRITE = 500;

std::function<bool(std::string_view)> should_fail;

bool fails(std::string_view call) {
  if (!should_fail || !should_fail(call)) return false;
  // Set after the predicate has run, so that nothing it does can change the errno the caller sees.
  errno = EIO;
  return true;
}

// Uses the real call, so this check can't fail by the test's wish or be counted by its predicate.
bool is_folder(int descriptor) {
  struct stat status {};
  return real_fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

FaultySystemCalls::FaultySystemCalls(std::function<bool(std::string_view call)> fails) {
  should_fail = std::move(fails);
}

FaultySystemCalls::~FaultySystemCalls() {
  should_fail = nullptr;
}

int faulty_open(const char* path, int flags, ...) {
  std::va_list rest;
  va_start(rest, flags);
  // The third argument may be read only if the caller passed one, which O_CREAT requires.
  const mode_t permissions = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return fails("open") ? -1 : real_open(path, flags, permissions);
}

int faulty_fstat(int descriptor, struct stat* status) noexcept {
  return fails("fstat") ? -1 : real_fstat(descriptor, status);
}

ssize_t faulty_pread(int descriptor, void* buffer, std::size_t size, off_t offset) {
  return fails("pread") ? -1 : real_pread(descriptor, buffer, size, offset);
}

ssize_t faulty_pwrite(int descriptor, const void* bytes, std::size_t size, off_t offset) {
  // Applies while a predicate is set, even if it fails no call.
  if (should_fail) size = std::min(size, LONGEST_WRITE);
  return fails("pwrite") ? -1 : real_pwrite(descriptor, bytes, size, offset);
}

int faulty_ftruncate(int descriptor, off_t size) noexcept {
  return fails("ftruncate") ? -1 : real_ftruncate(descriptor, size);
}

int faulty_fsync(int descriptor) {
  // The folder has a name of its own, so a test can fail that sync and let the file's succeed.
  return fails(is_folder(descriptor) ? "fsync of the folder" : "fsync") ? -1
                                                                        : real_fsync(descriptor);
}

/// As on Linux, the descriptor is gone even if this fails.
int faulty_close(int descriptor) {
  // Must be asked before the close, while the descriptor still refers to something.
  const bool is_file = !is_folder(descriptor);
  const int result = real_close(descriptor);
  // The predicate is not asked about closing a folder.
  return is_file && fails("close") ? -1 : result;
}

int faulty_rename(const char* from, const char* to) noexcept {
  return fails("rename") ? -1 : real_rename(from, to);
}

int faulty_unlink(const char* path) noexcept {
  return fails("unlink") ? -1 : real_unlink(path);
}

}  // namespace suite::test
