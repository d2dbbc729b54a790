#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace suite {

/// The printer on the first parallel port.
constexpr std::string_view FIRST_PRINTER = "LPT1:";
constexpr std::string_view FORM_FEED = "\f";

/// A text stream to a printer, sent line by line. The port gets every byte unchanged.
class Printer {
 public:
  /// The line width that turns the automatic line break off.
  static constexpr int ENDLESS_LINE = 255;

  /// A line is broken after `line_width` printable characters.
  Printer(std::unique_ptr<PrintJob> job, int line_width);

  void write(std::string_view text);
  /// Writes `text` and ends the line with CR LF.
  void write_line(std::string_view text = {});
  /// Writes blanks up to print column `column`, counted from 1.
  void move_to_column(int column);

  /// Sends the rest, and returns once the printer has taken everything.
  void close();

 private:
  void end_line();

  std::unique_ptr<PrintJob> job_;
  int line_width_;
  std::string line_;
  int column_ = 1;
};

}  // namespace suite
