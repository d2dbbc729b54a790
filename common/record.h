#pragma once

#include <array>
#include <string_view>

namespace suite {

constexpr int FIELD_WIDTH = 40;
constexpr int FIELD_COUNT = 23;
constexpr int RECORD_SIZE = FIELD_WIDTH * FIELD_COUNT;

/// The fields of a record by their numbers, which are also their order on the disk and the form.
enum Field {
  category = 1,
  item,
  description_1,
  description_2,
  model,
  serial_number,
  location,
  date_of_purchase,
  purchase_from,
  purchase_quantity,
  purchase_price,
  total_purchase_price,
  depreciation,
  warranty_expires,
  inventory_id,
  date_of_entry,
  note_1,
  note_2,
  note_3,
  note_4,
  note_5,
  note_6,
  note_7,
};
static_assert(Field::note_7 == FIELD_COUNT);

/// One possession, byte for byte as it is stored: 23 fields of free text, filled up with blanks.
struct InventoryRecord {
  std::array<char, RECORD_SIZE> bytes{};

  /// All 40 bytes of field `number`.
  std::string_view field(int number) const {
    return {&bytes.at((number - 1) * FIELD_WIDTH), FIELD_WIDTH};
  }

  /// Stores `text`, cut to 40 bytes or filled up to them with blanks.
  void set_field(int number, std::string_view text);

  /// A record of nothing but blanks.
  static InventoryRecord blank();
};

}  // namespace suite
