#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace suite::posix {

/// Owns a file descriptor; a negative one is none.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() { close(); }

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  /// False, with errno set, on a failure. What cannot be synced, such as a pipe, needs no sync.
  bool sync() const { return fsync(number_) == 0 || errno == EINVAL; }
  /// False, with errno set, on a failure; the descriptor is gone either way.
  bool close() { return number_ < 0 || ::close(std::exchange(number_, -1)) == 0 || errno == EINTR; }

 private:
  int number_;
};

}  // namespace suite::posix
