#pragma once
// The exchange of a running program with the terminal: "Input" reads the input field as
// the options and the prompt fill it, "Output" goes to the result writer as the run goes on.
#include <string>

#include "calculator/run_request.h"
#include "cli/input_field.h"
#include "cli/result_output.h"
#include "cli/trace_writer.h"

namespace mk61x::cli {

class TerminalIo final : public RunIo {
 public:
  // `trace` may be null: the run is then not traced.
  TerminalIo(InputField& input_field, RunResultWriter& results, TraceWriter* trace)
      : input_field_(input_field), results_(results), trace_(trace) {}

  std::string input_text() override { return input_field_.read(); }
  void output(double x) override;
  void code_executed(const TracedCode& code) override { trace_->write(code); }

 private:
  InputField& input_field_;
  RunResultWriter& results_;
  TraceWriter* trace_;
};

}  // namespace mk61x::cli
