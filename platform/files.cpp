/*
 * Keeps a program's open files and printers in one map, keyed by number, and translates file names
 * to the disk's spelling before using them. Both ways of opening first close what held the number,
 * so a failure in opening leaves that number free. Printers go by device name and skip the
 * translation.
 */
#include "platform/files.h"

#include <algorithm>

#include "platform/case_folding.h"
#include "platform/failure.h"

namespace suite {

File& Files::open(std::string_view name, FileNumber number, OpenMode mode) {
  close(number);
  const std::string path = exact_name(disk_, name);
  // `emplace` would keep an entry that already exists, so the `close` above must have freed the
  // number.
  return std::get<File>(open_.emplace(number, File(path, disk_.open(path, mode))).first->second);
}

Printer& Files::open_printer(std::string_view device, FileNumber number, int line_width) {
  close(number);
  return std::get<Printer>(
      open_.emplace(number, Printer(printer_port_.open(device), line_width)).first->second);
}

File& Files::operator[](FileNumber number) {
  // Throws for a free number, and also for one that holds a printer.
  return std::get<File>(open_.at(number));
}

FileNumber Files::lowest_free_number() const {
  FileNumber number = 1;
  while (open_.contains(number)) ++number;
  return number;
}

void Files::close(FileNumber number) {
  // Taken out first, so that the number is free even if closing fails.
  const auto entry = open_.extract(number);
  if (entry) std::visit([](auto& file) { file.close(); }, entry.mapped());
}

void Files::close(std::span<const FileNumber> numbers) {
  for (const FileNumber number : numbers) close(number);
}

void Files::close_all() {
  while (!open_.empty()) close(open_.begin()->first);
}

void Files::abandon(std::span<const FileNumber> numbers) {
  // Destroys the entry without calling its `close`, so unwritten bytes are dropped. A free number
  // is passed over.
  for (const FileNumber number : numbers) open_.erase(number);
}

void Files::replace(std::string_view from, std::string_view to) {
  disk_.replace(exact_name(disk_, from), exact_name(disk_, to));
}

std::string Files::find_program(std::string_view name) {
  std::string path = exact_name(disk_, name);
  if (!disk_.is_program(path)) throw Failure(ERR_FILE_NOT_FOUND, name, "no such program here");
  return path;
}

std::string exact_name(Disk& disk, std::string_view path) {
  std::string as_given(path);
  if (disk.exists(as_given)) return as_given;

  // Without a separator `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
  // name. For "data/a.txt" it is 5.
  const std::size_t name_start = path.rfind(PATH_SEPARATOR) + 1;
  const std::string directory(path.substr(0, name_start));
  std::vector<std::string> names = disk.names_in(directory.empty() ? "." : directory);
  std::erase_if(names, [&](const std::string& name) {
    return !equal_ignoring_case(name, path.substr(name_start));
  });
  // The least of several, so that every program settles on the same one.
  return names.empty() ? as_given : directory + *std::ranges::min_element(names);
}

}  // namespace suite
