#include "cli/trace_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "calculator/unicode.h"

namespace mk61x::cli {
namespace {

// A line of the trace, put together in place: a traced run writes one for every code.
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
  void add_number(std::size_t value, int base, std::size_t width) {
    char digits[24];
    const char* digits_end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    const auto length = static_cast<std::size_t>(digits_end - digits);
    if (length < width) add('0', width - length);
    for (const char* d = digits; d != digits_end; ++d) add(base == 16 ? static_cast<char>(std::toupper(*d)) : *d);
  }
  std::size_t size() const { return static_cast<std::size_t>(end_ - text_); }
  std::string_view text() const { return {text_, size()}; }

 private:
  char text_[256];
  char* end_ = text_;
};

// A JSON string's body, as the JSON writer of the results escapes it; UTF-8 as it is.
std::string json_escaped(const std::string& text) {
  const std::string quoted = nlohmann::json(text).dump();
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

std::string_view TraceWriter::register_text_of(long double value, Formatted& slot) {
  std::array<unsigned char, 16> bits{};
  std::memcpy(bits.data(), &value, std::min(sizeof value, bits.size()));
  // Every pair kept is a value with its text: the line before's X and Y, and this line's X.
  for (const Formatted* known : {&last_x_, &last_y_, &next_x_, &next_y_}) {
    if (known->length != 0 && known->bits == bits) {
      if (known != &slot) slot = *known;
      return {slot.text, slot.length};
    }
  }
  slot.bits = bits;
  slot.length = machine_register_text(value, slot.text);
  return {slot.text, slot.length};
}

std::string_view TraceWriter::mnemonic_utf8(const TracedCode& code) {
  const auto shown = [this](std::string_view cp1251) {
    const std::string utf8 = unicode::utf8_of(cp1251);
    return json_ ? json_escaped(utf8) : utf8;
  };
  if (code.code >= mnemonics_.size()) {
    above_ff_ = shown(code.mnemonic);
    return above_ff_;
  }
  std::string& utf8 = mnemonics_[code.code];
  if (utf8.empty()) utf8 = shown(code.mnemonic);
  return utf8;
}

void TraceWriter::write(const TracedCode& code) {
  const std::string_view mnemonic = mnemonic_utf8(code);
  if (json_) write_json(code, mnemonic);
  else write_text(code, mnemonic);
  std::swap(last_x_, next_x_);
  std::swap(last_y_, next_y_);
  out_.flush_if_watched();
}

void TraceWriter::write_text(const TracedCode& code, std::string_view mnemonic) {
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
  line.add(register_text_of(code.x, next_x_));
  line.add("  Y ");
  line.add(register_text_of(code.y, next_y_));
  out_.write_line(line.text());
}

void TraceWriter::write_json(const TracedCode& code, std::string_view mnemonic) {
  Line line;
  line.add("{\"step\":");
  line.add_number(code.step, 10, 0);
  line.add(",\"code\":\"");
  line.add_number(code.code, 16, 2);
  line.add('"');
  if (code.operand) {
    line.add(",\"operand\":");
    line.add_number(*code.operand, 10, 0);
  }
  line.add(",\"mnemonic\":\"");
  line.add(mnemonic);
  line.add("\",\"x\":\"");
  line.add(register_text_of(code.x, next_x_));
  line.add("\",\"y\":\"");
  line.add(register_text_of(code.y, next_y_));
  line.add('"');
  if (code.line) {
    line.add(",\"line\":");
    line.add_number(*code.line, 10, 0);
  }
  line.add('}');
  out_.write_line(line.text());
}

}  // namespace mk61x::cli
