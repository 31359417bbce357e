#pragma once
// Tells, line by line through the walk, whether a line is a code or the operand of the code
// before it: after БП, ПП, the conditional jumps and the loops comes a step address (which
// may name a label); after x-П and П-x with no register symbol comes a register number.
#include <string>
#include <string_view>

namespace mk61x {

class OperandClassifier {
 public:
  enum class Outcome {
    Code,               // a code that takes no operand
    CodeTakingOperand,  // a code whose operand is the next line
    JumpOperand,        // a step address, to be resolved against the labels
    RegisterOperand,    // a register number, kept as written
  };

  // `text` is the line's key, or for an operand line its text as written.
  Outcome classify(std::string_view text);
  void reset() { pending_ = register_ = false; }

 private:
  bool pending_ = false;   // the last code takes an operand
  bool register_ = false;  // ... and that operand is a register number
};

}  // namespace mk61x
