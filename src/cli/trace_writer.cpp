#include "cli/trace_writer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "calculator/unicode.h"
#include "calculator/value_texts.h"

namespace mk61x::cli {
namespace {

// A line of the text trace, put together in place: a traced run writes one for every code.
class Line {
 public:
  void add(std::string_view text) {
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
  }
  void add(char c, std::size_t count = 1) {
    std::memset(end_, c, count);
    end_ += count;
  }
  // At least `width` digits, zeros in front: the step as the listing numbers it ("005"),
  // the code in two hexadecimal digits ("5F").
  void add_number(unsigned value, int base, std::size_t width) {
    char digits[8];
    const char* digits_end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    const auto length = static_cast<std::size_t>(digits_end - digits);
    if (length < width) add('0', width - length);
    for (const char* d = digits; d != digits_end; ++d) add(base == 16 ? static_cast<char>(std::toupper(*d)) : *d);
  }
  void add_register_text(long double value) {
    char text[kRegisterTextLength];
    add(std::string_view(text, machine_register_text(value, text)));
  }
  std::size_t size() const { return static_cast<std::size_t>(end_ - text_); }
  std::string_view text() const { return {text_, size()}; }

 private:
  char text_[160];
  char* end_ = text_;
};

}  // namespace

std::string_view TraceWriter::mnemonic_utf8(const TracedCode& code) {
  if (code.code >= mnemonics_.size()) {
    above_ff_ = unicode::utf8_of(code.mnemonic);
    return above_ff_;
  }
  std::string& utf8 = mnemonics_[code.code];
  if (utf8.empty()) utf8 = unicode::utf8_of(code.mnemonic);
  return utf8;
}

void TraceWriter::write(const TracedCode& code) {
  const std::string_view mnemonic = mnemonic_utf8(code);
  if (json_) {
    nlohmann::ordered_json line;
    line["step"] = code.step;
    line["code"] = code_text(code.code);
    if (code.operand) line["operand"] = *code.operand;
    line["mnemonic"] = mnemonic;
    line["x"] = machine_register_text(code.x);
    line["y"] = machine_register_text(code.y);
    out_.write_line(line.dump());
  } else {
    // «012:  51  10     БП       X  1.00000000000000E+0000  Y -2.50000000000000E-0001»: the
    // columns stay in place whatever the operand and the mnemonic.
    Line line;
    line.add_number(code.step, 10, 3);
    line.add(":  ");
    line.add_number(code.code, 16, 2);
    line.add("  ");
    const std::size_t operand_start = line.size();
    if (code.operand) line.add_number(*code.operand, 10, 0);
    line.add(' ', std::max<std::size_t>(operand_start + 5, line.size()) - line.size() + 2);
    line.add(mnemonic);
    // The mnemonic's letters, not its bytes, set the padding: Cyrillic takes two in UTF-8.
    for (std::size_t letters = code.mnemonic.size(); letters < 7; ++letters) line.add(' ');
    line.add("  X ");
    line.add_register_text(code.x);
    line.add("  Y ");
    line.add_register_text(code.y);
    out_.write_line(line.text());
  }
  out_.flush_if_watched();
}

}  // namespace mk61x::cli
