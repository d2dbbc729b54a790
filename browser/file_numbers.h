#pragma once

#include "platform/files.h"

namespace suite::browser {

// File 3 belongs to the date line.
constexpr FileNumber RECORD_FILE = 1;
constexpr FileNumber PRINTER_FILE = 2;
constexpr FileNumber SORT_SETTING_FILE = 4;
constexpr FileNumber files_to_close[] = {1, 2, 3, 4};

}  // namespace suite::browser
