#pragma once

#include <functional>
#include <string_view>

namespace suite::test {

/// While one exists, the system calls of this process on files can be made to fail, and a write
/// takes only part of a record at a time. The linker leads the calls here: see CMakeLists.txt.
class FaultySystemCalls {
 public:
  /// `fails` is asked before each call, by its name; where it says so, the call gives EIO.
  explicit FaultySystemCalls(std::function<bool(std::string_view call)> fails);
  FaultySystemCalls(const FaultySystemCalls&) = delete;
  FaultySystemCalls& operator=(const FaultySystemCalls&) = delete;
  ~FaultySystemCalls();
};

}  // namespace suite::test
