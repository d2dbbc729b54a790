#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/file.h"
#include "platform/host.h"
#include "platform/printer.h"

namespace suite {

/// The number, from 1, under which a program holds a file open.
using FileNumber = int;

constexpr char PATH_SEPARATOR = '/';

/// A program's open files, by number. A name with no exact match matches regardless of case.
class Files {
 public:
  Files(Disk& disk, PrinterPort& printer_port) : disk_(disk), printer_port_(printer_port) {}

  /// Opens a file, closing first what was open under `number`.
  File& open(std::string_view name, FileNumber number, OpenMode mode);
  /// Opens a printer, closing first what was open under `number`.
  Printer& open_printer(std::string_view device, FileNumber number, int line_width);

  /// The file that is open under `number`.
  File& operator[](FileNumber number);
  FileNumber lowest_free_number() const;

  /// Brings what was written to the disk or the printer, and closes. Passes over a free number.
  void close(FileNumber number);
  void close(std::span<const FileNumber> numbers);
  void close_all();
  /// Closes after a failure: nothing more is written, and so nothing can fail again.
  void abandon(std::span<const FileNumber> numbers);

  /// Puts the closed file `from` in the place of `to`, in one step.
  void replace(std::string_view from, std::string_view to);
  /// Makes the files created and replaced so far outlast a power cut.
  void sync_directory() { disk_.sync_directory(); }

  /// The exact name of an executable file; ERR_FILE_NOT_FOUND if there is none.
  std::string find_program(std::string_view name);
  std::string current_directory() { return disk_.current_directory(); }

 private:
  Disk& disk_;
  PrinterPort& printer_port_;
  std::map<FileNumber, std::variant<File, Printer>> open_;
};

/// `path` as the disk spells it, where only the case of its last name differs.
std::string exact_name(Disk& disk, std::string_view path);

}  // namespace suite
