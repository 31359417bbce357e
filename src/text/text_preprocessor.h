#pragma once
// Cleans the program editor's lines for the assembler: blank lines and comments go, and a
// number line («A! -2.5E-3») becomes one line per key in the order the MK-61 keyboard
// enters it: mantissa digits and ".", "/-/" for a negative mantissa, "ВП", exponent digits,
// "/-/" for a negative exponent. Every other line passes through unchanged.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/list_object.h"
#include "text/hiOrvPos.h"

namespace mk61x {

// A number line as the user wrote it, for the warnings about the source text.
struct NumberLine {
  std::size_t source_line;  // 0-based, in the source lines
  std::string number;       // the text after the "!", trimmed
};

// No program can use more: the program memory holds 12000 steps, and a text that carries
// comments, blank lines and labels of its own around them stays far below this.
inline constexpr std::size_t kMaxPreparedLines = 200'000;

class TextPreprocessor {
 public:
  // Empties the prepared line list, then prepares every source line from item 0 until an
  // item is missing. A text that would make more than kMaxPreparedLines lines (number lines
  // make one per key) is too long: it leaves no prepared line at all.
  void run(const ListObject& source);
  bool too_long() const { return too_long_; }

  // The prepared lines: the assembler reads them and rewrites operand lines in place, and
  // the listing may append to them. They stay until the next run.
  StringList& prepared_lines() { return prepared_; }
  const StringList& prepared_lines() const { return prepared_; }
  int line_count() const { return static_cast<int>(prepared_.count()); }

  // Where each prepared line comes from: item i is the 0-based index of the source line
  // that gave prepared line i (every key of a number line names the number line). Lines the
  // listing appends later have none.
  const std::vector<std::size_t>& source_lines() const { return source_lines_; }
  // The number lines of the last run, in order.
  const std::vector<NumberLine>& number_lines() const { return number_lines_; }

 private:
  void prepare_line(const std::string& line, std::size_t index);
  void expand_number(std::string_view label, std::string_view number, std::size_t index);
  void append(std::string line, std::size_t index);

  StringList prepared_;
  bool too_long_ = false;
  std::vector<std::size_t> source_lines_;
  std::vector<NumberLine> number_lines_;
  const THIOrvPos comment_test_{"", ";"};
  const THIOrvPos number_test_{"", "!"};
};

}  // namespace mk61x
