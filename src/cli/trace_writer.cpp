#include "cli/trace_writer.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "base/cp1251.h"
#include "engine/register_text.h"

namespace mk61x::cli {
namespace {

// "05F": at least three digits, as the listing numbers its steps; "5F": two hexadecimal digits.
std::string step_text(unsigned step) {
  char text[8];
  std::snprintf(text, sizeof text, "%03u", step);
  return text;
}

std::string code_text(unsigned code) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", code);
  return text;
}

}  // namespace

void TraceWriter::write(const TracedCode& code) {
  const std::string mnemonic = cp1251::to_utf8(code.mnemonic);
  if (json_) {
    nlohmann::ordered_json line;
    line["step"] = code.step;
    line["code"] = code_text(code.code);
    if (code.operand) line["operand"] = *code.operand;
    line["mnemonic"] = mnemonic;
    line["x"] = register_text(code.x);
    line["y"] = register_text(code.y);
    out_.write_line(line.dump());
  } else {
    // «012:  51  10     БП       X  1.00000000000000E+0000  Y -2.50000000000000E-0001»: the
    // columns stay in place whatever the operand and the mnemonic.
    std::string line = step_text(code.step);
    line += ":  ";
    line += code_text(code.code);
    char operand[8] = "";
    if (code.operand) std::snprintf(operand, sizeof operand, "%u", *code.operand);
    char padded[12];
    std::snprintf(padded, sizeof padded, "  %-5s  ", operand);
    line += padded;
    line += mnemonic;
    // The mnemonic's letters, not its bytes, set the padding: Cyrillic takes two in UTF-8.
    for (std::size_t letters = code.mnemonic.size(); letters < 7; ++letters) line += ' ';
    line += "  X ";
    line += register_text(code.x);
    line += "  Y ";
    line += register_text(code.y);
    out_.write_line(line);
  }
  out_.flush_if_watched();
}

}  // namespace mk61x::cli
