#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace suite {

/// The number by which a failure is known.
enum ErrorCode : std::int16_t {
  ERR_ILLEGAL_FUNCTION_CALL = 5,
  ERR_OVERFLOW = 6,
  ERR_OUT_OF_MEMORY = 7,
  ERR_OUT_OF_RANGE = 9,
  ERR_DEVICE_FAULT = 25,
  ERR_OUT_OF_PAPER = 27,
  ERR_FILE_NOT_FOUND = 53,
  ERR_DEVICE_ERROR = 57,
  ERR_DISK_FULL = 61,
  ERR_INPUT_PAST_END = 62,
  ERR_BAD_RECORD_NUMBER = 63,
  ERR_FILE_ACCESS = 75,
};

/// A run-time failure. `what()` names it, with the file and the system's reason where known.
class Failure : public std::runtime_error {
 public:
  explicit Failure(ErrorCode code, std::string_view file = {}, std::string_view reason = {});

  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

/// The failure that an exception stands for, those of the standard library included.
Failure as_failure(const std::exception& exception);

/// `value` as a 16-bit integer; ERR_OVERFLOW if it does not fit.
std::int16_t to_int16(std::int64_t value);

}  // namespace suite
