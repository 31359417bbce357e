#pragma once
// What the paper tape prints, collected on the run's thread: one line per executed code,
// its step, code, mnemonic (and operand) and X, as a printer beside the calculator would
// print them. It keeps the newest kMostLines lines and counts the ones it let go.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "calculator/run_request.h"

namespace mk61x::ui {

class TapeFeed {
 public:
  static constexpr std::size_t kMostLines = 10'000;

  // From the run's thread.
  void add(const TracedCode& code);

  struct Shown {
    std::vector<std::string> lines;  // cp1251, oldest first
    std::size_t dropped = 0;         // lines let go before them
  };
  Shown shown() const;

  // «004  5D  FL0 2         3»: the line of one code.
  static std::string line_of(const TracedCode& code);

 private:
  mutable std::mutex lock_;
  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
};

}  // namespace mk61x::ui
