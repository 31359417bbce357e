#pragma once
// How the two passes read the prepared lines. The walk reads them one after another and
// tells a code from the operand of the code before it; the code pass turns each line into
// its code text. The assembler's walk and the text check read the same lines with the same
// walk, so both see every line alike.
#include <cstdint>
#include <string>
#include <string_view>

#include "asm/alias_table.h"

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
  void restart() { next_ = Next::Code; }
  // The last code read takes an operand that no line has given yet.
  bool operand_pending() const { return next_ != Next::Code; }

 private:
  // What the next line read is: the walk's whole state between two lines. After a code
  // that takes an operand, the next line is that operand, taken as written. A ":" line in
  // between does not give the operand: the line after it is looked up like a code, and is
  // still taken for the operand.
  enum class Next : std::uint8_t {
    Code,                   // a line to look up and classify
    Address,                // the address operand, as written
    Register,               // the register operand, as written
    AddressAfterDivision,   // the address operand, looked up
    RegisterAfterDivision,  // the register operand, looked up
  };

  const AliasTable* table_;
  Next next_ = Next::Code;
};

// The code text of a text after its label: the key Lookup gives, or else the hexadecimal
// reading of the text ("00" when it starts with no hexadecimal digit).
std::string code_of_text(const AliasTable& table, std::string_view text);

// The code pass's code for a non-empty prepared line: the division key ":" written alone (or
// ":x") is looked up whole, any other line loses the label in front of its first ":".
std::string code_of_line(const AliasTable& table, std::string_view line);

}  // namespace mk61x
