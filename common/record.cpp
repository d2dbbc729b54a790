/*
 * Writes fields into a record's fixed block of bytes and makes blank records.
 */
#include "common/record.h"

#include "platform/text.h"

namespace suite {

void InventoryRecord::set_field(int number, std::string_view text) {
  // Numbers start at 1, so field 2 begins at byte 40. at() throws for 0 or 24 before a byte is
  // written.
  fitted(text, FIELD_WIDTH).copy(&bytes.at((number - 1) * FIELD_WIDTH), FIELD_WIDTH);
}

InventoryRecord InventoryRecord::blank() {
  InventoryRecord record;
  record.bytes.fill(' ');
  return record;
}

}  // namespace suite
