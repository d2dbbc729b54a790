/*
 * Gathers text into a line and passes it to the job when the line ends. close must come last, or
 * an unfinished line is never sent.
 */
#include "platform/printer.h"

#include <utility>

#include "platform/text.h"

namespace suite {

Printer::Printer(std::unique_ptr<PrintJob> job, int line_width)
    : job_(std::move(job)), line_width_(line_width) {}

void Printer::write(std::string_view text) {
  for (const char byte : text) {
    if (static_cast<unsigned char>(byte) >= ' ') {
      // Checked before the byte is added: at width 80 a full line stays open until an 81st
      // printable byte comes.
      if (line_width_ != ENDLESS_LINE && column_ > line_width_) end_line();
      ++column_;
    }
    line_ += byte;
  }
}

void Printer::write_line(std::string_view text) {
  write(text);
  end_line();
}

void Printer::move_to_column(int column) {
  write(blanks(column - column_));
}

void Printer::close() {
  job_->send(line_);
  job_->finish();
}

void Printer::end_line() {
  job_->send(std::exchange(line_, {}) + "\r\n");
  column_ = 1;
}

}  // namespace suite
