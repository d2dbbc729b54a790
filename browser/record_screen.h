#pragma once

#include "common/record_file.h"
#include "platform/machine.h"

namespace suite::browser {

/// Shows a record in full. Returns for the way back to the list; editing and printing end in the
/// menu. The record file must be open.
void show_record_screen(Machine& machine, RecordNumber current_record,
                        const InventoryRecord& record_buffer);

}  // namespace suite::browser
