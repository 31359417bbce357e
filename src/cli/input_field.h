#pragma once
// The window's input field (InputBox) as the terminal fills it: the text every "Input"
// of the running program reads.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mk61x::cli {

class InputField {
 public:
  // Asks the user for the field's text, showing the text it holds now (UTF-8). Nothing
  // back, or an empty answer, keeps the text.
  using Prompt = std::function<std::optional<std::string>(const std::string& current)>;

  // `texts` (UTF-8) are the field's texts for the first, second, ... "Input"; after the
  // last one the field keeps its text. With none it holds "0", as the window's does at
  // start. With a prompt, every "Input" asks first.
  explicit InputField(const std::vector<std::string>& texts, Prompt prompt = {});

  // The field's text (cp1251) at this "Input".
  std::string read();

 private:
  std::vector<std::string> texts_;  // cp1251
  std::size_t reads_ = 0;
  std::string text_ = "0";
  Prompt prompt_;
};

// The terminal's prompt: "Input [text]: " on stderr, the answer read from standard input,
// or from the terminal itself when standard input holds the program.
InputField::Prompt terminal_prompt(bool standard_input_taken);

}  // namespace mk61x::cli
