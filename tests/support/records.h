#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/text.h"

namespace suite::test {

/// The stored bytes of a record that has these fields, by number, and blanks in the others.
inline std::string record(const std::map<int, std::string>& fields) {
  std::string bytes(920, ' ');
  for (const auto& [number, text] : fields) bytes.replace((number - 1) * 40, 40, fitted(text, 40));
  return bytes;
}

/// A record file with one record for each category.
inline std::string records(const std::vector<std::string>& categories) {
  std::string bytes;
  for (const std::string& category : categories) bytes += record({{1, category}});
  return bytes;
}

}  // namespace suite::test
