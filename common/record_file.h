#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"
#include "platform/files.h"

// A record file is a plain sequence of records, numbered from 1, with no header and no index.

namespace suite {

constexpr std::string_view RECORD_FILE_NAME = "invdata.dat";

using RecordNumber = std::int32_t;

/// Opens a record file for reading and writing; a missing one is created empty.
File& open_record_file(Files& files, std::string_view name, FileNumber number);

/// The number of whole records that the file holds now.
RecordNumber record_count(File& file);

/// Whatever lies past the end of the file reads as zeros. ERR_BAD_RECORD_NUMBER below 1.
void read_record(File& file, RecordNumber number, InventoryRecord& record);

/// The record is on the disk once the file is synced or closed. ERR_BAD_RECORD_NUMBER below 1.
void write_record(File& file, RecordNumber number, const InventoryRecord& record);

}  // namespace suite
