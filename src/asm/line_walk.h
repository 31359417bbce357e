#pragma once
// How the two passes read the prepared lines. The walk reads them one after another and
// tells a code from the operand of the code before it; the code pass turns each line into
// its code text. The assembler paces the walk on its timers; the text check walks the same
// lines at once with the same reading, so both see every line alike.
#include <string>
#include <string_view>

#include "asm/alias_table.h"
#include "asm/operand_classifier.h"

namespace mk61x {

class LineWalk {
 public:
  enum class Role {
    Empty,            // an empty line: nothing happens for it
    Division,         // a line starting with ":", the division key: the next line is looked up
    Code,             // a code that takes no operand
    CodeWithOperand,  // a code whose operand is the next line read
    JumpOperand,      // a step address, to be resolved against the labels
    RegisterOperand,  // a register number, kept as written
  };
  struct Reading {
    Role role = Role::Empty;
    // The text the line was classified by: for a line looked up, its key (or the text itself
    // in upper case when no alias matches); for an operand line, its text after the label.
    std::string key;
  };

  explicit LineWalk(const AliasTable& table) : table_(&table) {}

  // Reads the next line of the walk.
  Reading read(std::string_view line);
  // Back to the first line of a text: the next line is looked up, no operand is pending.
  void restart();

 private:
  const AliasTable* table_;
  OperandClassifier classifier_;
  bool operand_next_ = false;  // the next line is the operand of the last code, not looked up
};

// The code text of a text after its label: the key Lookup gives, or else the hexadecimal
// reading of the text ("00" when it starts with no hexadecimal digit).
std::string code_of_text(const AliasTable& table, std::string_view text);

// The code pass's code for a non-empty prepared line: the division key ":" written alone (or
// ":x") is looked up whole, any other line loses the label in front of its first ":".
std::string code_of_line(const AliasTable& table, std::string_view line);

}  // namespace mk61x
