#pragma once
// Cleans the program editor's lines for the assembler: blank lines and comments go, and a
// number line («A! -2.5E-3») becomes one line per key in the order the MK-61 keyboard
// enters it: mantissa digits and ".", "/-/" for a negative mantissa, "ВП", exponent digits,
// "/-/" for a negative exponent. Every other line passes through unchanged.
#include <string>
#include <string_view>

#include "base/list_object.h"
#include "text/hiOrvPos.h"

namespace mk61x {

class TextPreprocessor {
 public:
  // Empties the prepared line list, then prepares every source line from item 0 until an
  // item is missing.
  void run(const ListObject& source);

  // The prepared lines: the assembler reads them and rewrites operand lines in place, and
  // the listing may append to them. They stay until the next run.
  StringList& prepared_lines() { return prepared_; }
  const StringList& prepared_lines() const { return prepared_; }
  int line_count() const { return static_cast<int>(prepared_.count()); }

 private:
  void prepare_line(const std::string& line);
  void expand_number(std::string_view label, std::string_view number);

  StringList prepared_;
  const THIOrvPos comment_test_{"", ";"};
  const THIOrvPos number_test_{"", "!"};
};

}  // namespace mk61x
