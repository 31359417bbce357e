#pragma once
// The trace of a run, one line per executed code: the step, the code, its operand where it
// takes one, the mnemonic, and X and Y after the code in the register-text form; or, for
// --json, one JSON object per line with the keys step, code, operand (only where the code
// takes one), mnemonic, x and y.
#include <array>
#include <string>
#include <string_view>

#include "calculator/run_request.h"
#include "cli/checked_output.h"

namespace mk61x::cli {

class TraceWriter {
 public:
  TraceWriter(CheckedOutput& out, bool json) : out_(out), json_(json) {}

  void write(const TracedCode& code);

 private:
  // The mnemonic of the code in UTF-8, converted once per code.
  std::string_view mnemonic_utf8(const TracedCode& code);

  CheckedOutput& out_;
  bool json_;
  std::array<std::string, 0x100> mnemonics_;  // by code
  std::string above_ff_;
};

}  // namespace mk61x::cli
