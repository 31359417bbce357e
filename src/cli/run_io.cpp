#include "cli/run_io.h"

#include "base/number_text.h"

namespace mk61x::cli {

TerminalIo::TerminalIo(InputField& input_field, std::function<void(const std::string&)> on_output)
    : input_field_(input_field), on_output_(std::move(on_output)) {}

void TerminalIo::output(double x) {
  std::string text = number_to_text(x);
  if (on_output_) on_output_(text);
  outputs_.push_back(std::move(text));
}

}  // namespace mk61x::cli
