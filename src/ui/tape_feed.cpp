/*
 * Formats each executed code as a line of fixed columns and keeps the newest lines in a queue
 * under a mutex, so that one thread can add while another copies.
 */
#include "ui/tape_feed.h"

#include <cstdio>

#include "calculator/value_texts.h"

namespace mk61x::ui {

std::string TapeFeed::line_of(const TracedCode& code) {
  std::string what(code.mnemonic);
  if (code.operand) what += ' ' + std::to_string(*code.operand);
  char head[48];
  std::snprintf(head, sizeof head, "%03u  %s  ", static_cast<unsigned>(code.step), code_text(code.code).c_str());
  std::string line = head;
  line += what;
  // "FL0 2" has 5 characters and gets 5 spaces; a text of 10 or more gets none and pushes X to the
  // right.
  if (what.size() < 10) line.append(10 - what.size(), ' ');
  const std::string x = box_text(static_cast<double>(code.x));
  if (x.size() < 18) line.append(18 - x.size(), ' ');
  line += x;
  return line;
}

void TapeFeed::add(const TracedCode& code) {
  // Formatted before the lock is taken, so a reader waits only for the queue's change.
  std::string line = line_of(code);
  const std::lock_guard guard(lock_);
  lines_.push_back(std::move(line));
  if (lines_.size() > kMostLines) {
    lines_.pop_front();
    ++dropped_;
  }
}

TapeFeed::Shown TapeFeed::shown() const {
  const std::lock_guard guard(lock_);
  return {{lines_.begin(), lines_.end()}, dropped_};
}

}  // namespace mk61x::ui
