#pragma once

#include "platform/host.h"

namespace suite::posix {

/// Leads "LPT1:" to where the environment variable LPT1 says:
///
///     unset         appended to lpt1.prn in the current directory
///     a path        appended to that device, pipe or file
///     queue:NAME    one job of UTF-8 text for lp; without a name, on the default queue
class SystemPrinter final : public PrinterPort {
 public:
  /// A printer that is not ready is waited for on `console`, so that Ctrl+C gets through.
  SystemPrinter(Console& console, Disk& disk) : console_(console), disk_(disk) {}

  std::unique_ptr<PrintJob> open(std::string_view device) override;

 private:
  Console& console_;
  Disk& disk_;
};

}  // namespace suite::posix
