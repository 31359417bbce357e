#pragma once
// The exchange of a running program with the terminal: "Input" reads the input field as
// the options and the prompt fill it, "Output" prints its line as the run goes on (or
// keeps it for the JSON object).
#include <functional>
#include <string>
#include <vector>

#include "calculator/run_request.h"
#include "cli/input_field.h"

namespace mk61x::cli {

class TerminalIo final : public RunIo {
 public:
  // `on_output` gets the Output label's new text as the run produces it (cp1251); every text
  // is also kept, in order.
  TerminalIo(InputField& input_field, std::function<void(const std::string&)> on_output);

  std::string input_text() override { return input_field_.read(); }
  void output(double x) override;

  const std::vector<std::string>& outputs() const { return outputs_; }

 private:
  InputField& input_field_;
  std::function<void(const std::string&)> on_output_;
  std::vector<std::string> outputs_;
};

}  // namespace mk61x::cli
