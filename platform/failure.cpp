#include "platform/failure.h"

#include <new>
#include <string>
#include <utility>

namespace suite {
namespace {

std::string_view name_of(ErrorCode code) {
  switch (code) {
    case ERR_ILLEGAL_FUNCTION_CALL: return "Illegal function call";
    case ERR_OVERFLOW: return "Overflow";
    case ERR_OUT_OF_MEMORY: return "Out of memory";
    case ERR_OUT_OF_RANGE: return "Out of range";
    case ERR_DEVICE_FAULT: return "Device fault";
    case ERR_OUT_OF_PAPER: return "Out of paper";
    case ERR_FILE_NOT_FOUND: return "File not found";
    case ERR_DEVICE_ERROR: return "Device error";
    case ERR_DISK_FULL: return "Disk full";
    case ERR_INPUT_PAST_END: return "Input past end of file";
    case ERR_BAD_RECORD_NUMBER: return "Bad record number";
    case ERR_FILE_ACCESS: return "File cannot be used";
  }
  return "Failure";
}

std::string describe(ErrorCode code, std::string_view file, std::string_view reason) {
  std::string text(name_of(code));
  if (!file.empty()) text.append(": ").append(file);
  if (!reason.empty()) text.append(" (").append(reason).append(")");
  return text;
}

}  // namespace

Failure::Failure(ErrorCode code, std::string_view file, std::string_view reason)
    : std::runtime_error(describe(code, file, reason)), code_(code) {}

Failure as_failure(const std::exception& exception) {
  if (const auto* failure = dynamic_cast<const Failure*>(&exception)) return *failure;
  if (dynamic_cast<const std::bad_alloc*>(&exception)) return Failure(ERR_OUT_OF_MEMORY);
  if (dynamic_cast<const std::out_of_range*>(&exception)) return Failure(ERR_OUT_OF_RANGE);
  return Failure(ERR_ILLEGAL_FUNCTION_CALL, {}, exception.what());
}

std::int16_t to_int16(std::int64_t value) {
  if (!std::in_range<std::int16_t>(value)) throw Failure(ERR_OVERFLOW);
  return static_cast<std::int16_t>(value);
}

}  // namespace suite
