#pragma once
// The trace of a run, one line per executed code: the step, the code, its operand where it
// takes one, the mnemonic, and X and Y after the code in the register-text form; or, for
// --json, one JSON object per line with the keys step, code, operand (only where the code
// takes one), mnemonic, x, y and line (the source line, where the step has one). Both are
// put together in place, without building an object per line, and a value the line before
// has formatted already (Y is often the X before it) is not formatted again.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calculator/run_request.h"
#include "calculator/value_texts.h"
#include "cli/checked_output.h"

namespace mk61x::cli {

class TraceWriter {
 public:
  TraceWriter(CheckedOutput& out, bool json) : out_(out), json_(json) {}

  void write(const TracedCode& code);

 private:
  // A value and its register text, as the last line wrote it.
  struct Formatted {
    std::array<unsigned char, 16> bits{};
    char text[kRegisterTextLength];
    std::size_t length = 0;
  };
  // The register text of `value`, into `slot`: a text kept already when the bits are the same.
  std::string_view register_text_of(long double value, Formatted& slot);
  // The mnemonic of the code in UTF-8, converted once per code; JSON-escaped for --json.
  std::string_view mnemonic_utf8(const TracedCode& code);
  void write_text(const TracedCode& code, std::string_view mnemonic);
  void write_json(const TracedCode& code, std::string_view mnemonic);

  CheckedOutput& out_;
  bool json_;
  std::array<std::string, 0x100> mnemonics_;  // by code
  std::string above_ff_;
  Formatted last_x_, last_y_, next_x_, next_y_;
};

}  // namespace mk61x::cli
