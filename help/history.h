#pragma once

#include <string>
#include <utility>
#include <vector>

namespace suite::help {

constexpr int HISTORY_MAX = 20;

/// The names of the topics shown last, up to and including the one on display.
class History {
 public:
  int HistoryCount() const { return static_cast<int>(HistoryTopics.size()); }

  void add(const std::string& name) {
    if (HistoryCount() == HISTORY_MAX) HistoryTopics.erase(HistoryTopics.begin());
    HistoryTopics.push_back(name);
  }

  /// Drops the topic on display and takes out the one before it, which showing adds again.
  std::string step_back() {
    std::string previous = std::move(HistoryTopics.at(HistoryCount() - 2));
    HistoryTopics.resize(HistoryCount() - 2);
    return previous;
  }

  std::vector<std::string> newest_first() const {
    return {HistoryTopics.rbegin(), HistoryTopics.rend()};
  }

 private:
  std::vector<std::string> HistoryTopics;
};

}  // namespace suite::help
