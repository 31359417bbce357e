#include "text/text_preprocessor.h"

#include "base/string_rules.h"

namespace mk61x {
namespace {

constexpr std::string_view kSignKey = "/-/";
constexpr std::string_view kExponentKey = "\xC2\xCF";  // ВП

// "E", "e" and the Cyrillic "Е", "е" all stand for the exponent key.
bool is_exponent_marker(char c) {
  const char u = upper_char(c);
  return u == 'E' || u == '\xC5';
}

}  // namespace

void TextPreprocessor::run(const ListObject& source) {
  prepared_.clear();
  source_lines_.clear();
  number_lines_.clear();
  too_long_ = false;
  for (std::size_t i = 0; !too_long_; ++i) {
    const std::string* line = source.get(i);
    if (line == nullptr) break;
    prepare_line(*line, i);
  }
  if (too_long_) {
    prepared_.clear();
    source_lines_ = {};
    number_lines_ = {};
  }
}

void TextPreprocessor::append(std::string line, std::size_t index) {
  if (prepared_.count() == kMaxPreparedLines) {
    too_long_ = true;
    return;
  }
  prepared_.append(std::move(line));
  source_lines_.push_back(index);
}

void TextPreprocessor::prepare_line(const std::string& line, std::size_t index) {
  if (trim(line).empty()) return;
  std::string_view working = line;
  if (const std::size_t comment = comment_test_.do_position(line); comment != 0) {
    working = trim(working.substr(0, comment - 1));
    if (working.empty()) return;
  }
  const std::string_view trimmed = trim(working);
  const std::size_t bang = number_test_.do_position(trimmed);
  if (bang == 0) {
    // An ordinary line keeps its spaces when it had no comment.
    append(std::string(working), index);
    return;
  }
  expand_number(trim(trimmed.substr(0, bang - 1)), trim(trimmed.substr(bang)), index);
}

void TextPreprocessor::expand_number(std::string_view label, std::string_view number, std::size_t index) {
  number_lines_.push_back({index, std::string(number)});
  // The step label written before "!" goes on the line of the first key, whichever key that
  // is, so that a jump to it lands on the number («A!-5» gives «A5» and "/-/").
  bool label_placed = false;
  const auto emit = [&](std::string_view key) {
    std::string line;
    if (!label_placed) {
      line = label;
      label_placed = true;
    }
    line += key;
    append(std::move(line), index);
  };

  bool mantissa_negative = false;
  bool exponent_negative = false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '-') {
      (i == 0 ? mantissa_negative : exponent_negative) = true;
    } else if (is_exponent_marker(c)) {
      // The mantissa's sign key comes before "ВП", as on the keyboard.
      if (mantissa_negative) emit(kSignKey);
      mantissa_negative = false;
      emit(kExponentKey);
    } else if (c != '+') {
      emit(std::string_view(&number[i], 1));
    }
  }
  if (mantissa_negative || exponent_negative) emit(kSignKey);
}

}  // namespace mk61x
