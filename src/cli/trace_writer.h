#pragma once
// The trace of a run, one line per executed code: the step, the code, its operand where it
// takes one, the mnemonic, and X and Y after the code in the register-text form; or, for
// --json, one JSON object per line with the keys step, code, operand (only where the code
// takes one), mnemonic, x and y.
#include "calculator/run_request.h"
#include "cli/checked_output.h"

namespace mk61x::cli {

class TraceWriter {
 public:
  TraceWriter(CheckedOutput& out, bool json) : out_(out), json_(json) {}

  void write(const TracedCode& code);

 private:
  CheckedOutput& out_;
  bool json_;
};

}  // namespace mk61x::cli
