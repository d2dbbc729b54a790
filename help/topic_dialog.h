#pragma once

#include <string>
#include <vector>

#include "forms/desktop.h"
#include "forms/form.h"

namespace suite::help {

/// The modal dialog in which the user picks a topic. Each use starts from its design.
class TopicDialog {
 public:
  explicit TopicDialog(forms::Desktop& desktop);

  /// Offers the names sorted, with the first selected. Returns the choice, or nothing for Cancel.
  std::string search(const std::vector<std::string>& names);
  /// Offers the names as they come, with the second selected. Returns as `search` does.
  std::string history(const std::vector<std::string>& newest_first);

  Colour DialogBackground = Colour::light_grey;
  Colour DialogForeground = Colour::black;

 private:
  std::vector<forms::Binding> event_bindings();
  std::string ask();

  void UtilsDialogOpened();
  void OkButtonPressed();
  void CancelButtonPressed();
  void TopicListChosen() { OkButtonPressed(); }
  void HistoryListChosen() { OkButtonPressed(); }

  forms::Form frmHelpUtils;
};

}  // namespace suite::help
