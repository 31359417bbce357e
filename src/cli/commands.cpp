#include "cli/commands.h"

#include <iostream>
#include <memory>
#include <optional>

#include "base/cp1251.h"
#include "calculator/calculator.h"
#include "calculator/editor_lines.h"
#include "cli/exit_codes.h"
#include "cli/interrupt_signal.h"
#include "cli/result_output.h"
#include "cli/run_io.h"
#include "cli/source_file.h"
#include "text/listing_builder.h"

namespace mk61x::cli {
namespace {

// The lines of a file, or nothing after its message is on stderr.
std::optional<std::vector<std::string>> read_lines(const std::string& name) {
  FileReadResult result = read_source(name);
  if (!result.ok) {
    std::cerr << read_failure_message(name, result) << '\n';
    return std::nullopt;
  }
  if (const std::string warning = read_warning_message(name, result); !warning.empty()) std::cerr << warning << '\n';
  return std::move(result.text.lines);
}

// FILE into the calculator's program: a program list as it is (--hex), or program text
// through the window's program transfer.
bool load_program(Calculator& calculator, const CliOptions& options) {
  std::optional<std::vector<std::string>> lines = read_lines(options.file);
  if (!lines) return false;
  if (options.hex) calculator.store_program_list(std::move(*lines));
  else calculator.store_program_text(editor_lines_after_loading(std::move(*lines)));
  return true;
}

bool load_registers(Calculator& calculator, const std::string& name) {
  std::optional<std::vector<std::string>> lines = read_lines(name);
  if (!lines) return false;
  calculator.store_registers(editor_lines_after_loading(std::move(*lines)));
  return true;
}

int exit_code_of(RunEnd end) {
  switch (end) {
    case RunEnd::Stop: return kExitStopped;
    case RunEnd::Error: return kExitError;
    case RunEnd::Interrupted: return kExitInterrupted;
  }
  return kExitError;
}

// The run button's request: the boxes as the options fill them, no value of its own.
RunRequest run_request_of(const CliOptions& options) {
  RunRequest request;
  const auto box = [](const std::string& utf8) { return cp1251::from_utf8(utf8).text; };
  request.boxes = {box(options.step_text),      box(options.stack_texts[0]), box(options.stack_texts[1]),
                   box(options.stack_texts[2]), box(options.stack_texts[3]), box(options.stack_texts[4])};
  request.angle = static_cast<AngleMode>(options.angle_mode);
  if (options.max_steps) request.step_budget = *options.max_steps;
  return request;
}

}  // namespace

int run_asm_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  if (!load_program(calculator, options)) return kExitUsage;
  write_lines(out, calculator.program_list());
  return kExitStopped;
}

int run_list_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  if (!load_program(calculator, options)) return kExitUsage;
  ListingBuilder listing;
  listing.build(
      StringList(calculator.program_list()), options.listing,
      [&out](const std::string& line) { out.write_line(cp1251::to_utf8(line)); }, [](const std::string&) {});
  return kExitStopped;
}

int run_run_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  if (!load_program(calculator, options)) return kExitUsage;
  if (options.regs_file && !load_registers(calculator, *options.regs_file)) return kExitUsage;

  // Results nobody can take any more end the run.
  out.on_failure = [&calculator] { calculator.interrupt(); };
  const std::unique_ptr<RunResultWriter> results =
      options.json ? json_result_writer(out) : text_result_writer(out, options.normalised);
  InputField input_field(options.inputs,
                         options.interactive ? terminal_prompt(options.file == kStandardInput) : InputField::Prompt());
  TerminalIo io(input_field, *results);
  const InterruptSignal interrupt(calculator);
  const RunOutcome outcome = calculator.run(run_request_of(options), io);
  results->results(outcome);
  out.on_failure = nullptr;
  return exit_code_of(outcome.end);
}

}  // namespace mk61x::cli
