#include "cli/input_field.h"

#include <fstream>
#include <iostream>

#include "calculator/unicode.h"

namespace mk61x::cli {

InputField::InputField(const std::vector<std::string>& texts, Prompt prompt) : prompt_(std::move(prompt)) {
  for (const std::string& text : texts) texts_.push_back(unicode::cp1251_of(text).text);
}

std::string InputField::read() {
  // The user gives the field its next text before each further "Input".
  if (reads_ < texts_.size()) text_ = texts_[reads_];
  ++reads_;
  if (prompt_) {
    if (std::optional<std::string> answer = prompt_(unicode::utf8_of(text_)); answer && !answer->empty())
      text_ = unicode::cp1251_of(*answer).text;
  }
  return text_;
}

InputField::Prompt terminal_prompt(bool standard_input_taken) {
  return [standard_input_taken](const std::string& current) -> std::optional<std::string> {
    std::cerr << "Input [" << current << "]: " << std::flush;
    std::ifstream terminal;
    if (standard_input_taken) {
      terminal.open("/dev/tty");
      if (!terminal) return std::nullopt;
    }
    std::istream& in = standard_input_taken ? static_cast<std::istream&>(terminal) : std::cin;
    std::string line;
    if (!std::getline(in, line)) {
      // End of input or Ctrl-C: the field keeps its text; the run goes on or halts.
      in.clear();
      std::cerr << '\n';
      return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  };
}

}  // namespace mk61x::cli
