#include "cli/commands.h"

#include <iostream>
#include <optional>

#include "cli/exit_codes.h"
#include "cli/interrupt_signal.h"
#include "cli/result_output.h"
#include "cli/source_file.h"
#include "cli/transfers.h"
#include "cli/window_run.h"
#include "base/cp1251.h"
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

// FILE into the engine's program list: a program list as it is (--hex), or program text
// through the window's program transfer.
bool load_program(EngineContainer& engine, const CliOptions& options) {
  std::optional<std::vector<std::string>> lines = read_lines(options.file);
  if (!lines) return false;
  if (options.hex) store_program_list(engine, *lines);
  else store_program_text(engine, editor_lines_after_loading(std::move(*lines)));
  return true;
}

bool load_registers(EngineContainer& engine, const std::string& name) {
  std::optional<std::vector<std::string>> lines = read_lines(name);
  if (!lines) return false;
  store_registers(engine, editor_lines_after_loading(std::move(*lines)));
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

RunRequest run_request_of(const CliOptions& options) {
  RunRequest request;
  request.box_texts[0] = cp1251::from_utf8(options.step_text).text;
  for (std::size_t k = 0; k < kStackBoxes; ++k) request.box_texts[k + 1] = cp1251::from_utf8(options.stack_texts[k]).text;
  request.angle_mode = options.angle_mode;
  if (options.max_steps) request.step_budget = *options.max_steps;
  return request;
}

}  // namespace

int run_asm_command(const CliOptions& options) {
  EngineContainer engine;
  if (!load_program(engine, options)) return kExitUsage;
  print_lines(std::cout, engine.program_list().items());
  return kExitStopped;
}

int run_list_command(const CliOptions& options) {
  EngineContainer engine;
  if (!load_program(engine, options)) return kExitUsage;
  ListingBuilder listing;
  listing.build(
      engine.program_list(), options.listing,
      [](const std::string& line) { std::cout << cp1251::to_utf8(line) << '\n'; }, [](const std::string&) {});
  return kExitStopped;
}

int run_run_command(const CliOptions& options) {
  EngineContainer engine;
  if (!load_program(engine, options)) return kExitUsage;
  if (options.regs_file && !load_registers(engine, *options.regs_file)) return kExitUsage;

  InputField input_field(options.inputs,
                         options.interactive ? terminal_prompt(options.file == kStandardInput) : InputField::Prompt());
  RunRequest request = run_request_of(options);
  request.input_field = &input_field;
  if (!options.json) request.on_output = [](const std::string& value) { print_output_line(std::cout, value); };

  InterruptSignal interrupt;
  request.interrupt_requested = [&interrupt] { return interrupt.raised(); };
  const RunOutcome outcome = run_as_window(engine, request);

  if (options.json) print_run_json(std::cout, outcome);
  else print_run_text(std::cout, outcome, options.normalised);
  return exit_code_of(outcome.end);
}

}  // namespace mk61x::cli
