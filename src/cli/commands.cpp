/*
 * Carries out the asm, list and run commands, each on a calculator of its own. The loaders read a
 * file, let the calculator convert and store it, and tell its warnings; they report failure as an
 * empty optional once the message is on stderr, so a command only has to return kExitUsage. asm
 * and list then write what the calculator holds. run loads its inputs and opens the trace first,
 * then joins result writer, input field and Ctrl-C handling around a single Calculator::run, and
 * ends with the flushes, the error message and the saved state.
 */
#include "cli/commands.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <optional>

#include "calculator/calculator.h"
#include "calculator/unicode.h"
#include "calculator/value_texts.h"
#include "cli/command_parts.h"
#include "cli/exit_codes.h"
#include "cli/interrupt_signal.h"
#include "cli/result_output.h"
#include "cli/run_io.h"
#include "cli/source_file.h"
#include "cli/state_run.h"
#include "cli/trace_file.h"
#include "cli/trace_writer.h"

namespace mk61x::cli {
namespace {

// A file's text, or nothing after its message is on stderr.
std::optional<FileLines> read_file(const std::string& name) {
  FileRead result = read_source(name);
  if (!result.ok) {
    std::cerr << read_failure_message(name, result) << '\n';
    return std::nullopt;
  }
  return std::move(result.text);
}

// "FILE:LINE: warning: TEXT", the form editors jump to the line by.
void print_warning(const std::string& name, std::size_t line, const std::string& cp1251_text) {
  std::cerr << shown_name(name) << ':' << line << ": warning: " << unicode::utf8_of(cp1251_text) << '\n';
}

// Tells the warnings of a file (unless silenced); false when --strict allows none.
bool accept_warnings(const std::string& name, const std::vector<Warning>& warnings, const CliOptions& options) {
  // --no-warnings silences only these lines; the --strict test below still sees the whole list.
  // With both options and one warning, stderr gets just the total and the file is refused.
  if (!options.no_warnings)
    for (const Warning& warning : warnings) print_warning(name, warning.line, warning.text);
  if (!options.strict || warnings.empty()) return true;
  const std::size_t total = warning_total(warnings);
  std::cerr << "mk61x-cli: " << shown_name(name) << ": " << total << (total == 1 ? " warning" : " warnings")
            << ", and --strict allows none\n";
  return false;
}

}  // namespace

std::optional<std::vector<Warning>> load_program(Calculator& calculator, const std::string& name,
                                                 const CliOptions& options) {
  std::optional<FileLines> text = read_file(name);
  if (!text) return std::nullopt;
  std::vector<Warning> warnings;
  if (options.hex) {
    warnings = calculator.store_program_list(std::move(text->lines), text->unmapped_by_line);
  } else {
    // lines and unmapped_by_line are separate members, so moving the first leaves the second
    // intact whichever argument is evaluated first. Of the two branches only this one can refuse a
    // program, for its size.
    Calculator::StoredText stored =
        calculator.store_program_text(editor_lines_after_loading(std::move(text->lines)), text->unmapped_by_line);
    if (!stored.stored) {
      std::cerr << "mk61x-cli: " << shown_name(name) << ": makes more than " << Calculator::kMostPreparedLines
                << " steps: more than a program of this calculator can use\n";
      return std::nullopt;
    }
    warnings = std::move(stored.warnings);
  }
  warnings = with_nul_byte_warning(std::move(warnings), *text);
  // The program is already in the calculator when --strict refuses it, so a caller that gets
  // nothing back must give that calculator up, as the commands here do by returning.
  if (!accept_warnings(name, warnings, options)) return std::nullopt;
  return warnings;
}

std::optional<std::vector<Warning>> load_registers(Calculator& calculator, const std::string& name,
                                                   const CliOptions& options) {
  std::optional<FileLines> text = read_file(name);
  if (!text) return std::nullopt;
  std::vector<Warning> warnings = with_nul_byte_warning(
      calculator.store_registers(editor_lines_after_loading(std::move(text->lines)), text->unmapped_by_line), *text);
  if (!accept_warnings(name, warnings, options)) return std::nullopt;
  return warnings;
}

int exit_code_of(RunStatus status) {
  switch (status) {
    case RunStatus::Stop: return kExitStopped;
    case RunStatus::Error: return kExitError;
    case RunStatus::Interrupted: return kExitInterrupted;
  }
  // Reached only by a value that is none of the enumerators. With no default in the switch, a
  // compiler can warn when a new status lacks its case.
  return kExitError;
}

namespace {

// Where --trace writes: standard error, or the file --trace=FILE names; -1 when that file
// cannot be taken (the message is on stderr then).
int trace_descriptor(const CliOptions& options) {
  // Not opened here, which is why run closes the descriptor only when a trace file was named.
  if (!options.trace_file) return STDERR_FILENO;
  std::vector<RunInput> inputs;
  if (!options.file.empty()) inputs.push_back({"the program file", options.file});
  if (options.regs_file) inputs.push_back({"the register file", *options.regs_file});
  if (options.state_file) inputs.push_back({"the state file", *options.state_file});
  const TraceFile trace = open_trace_file(*options.trace_file, inputs);
  if (trace.fd < 0) std::cerr << "mk61x-cli: " << trace.error << '\n';
  return trace.fd;
}

}  // namespace

RunRequest run_request_of(const CliOptions& options) {
  RunRequest request;
  // Each row holds a pointer to member, applied to both sides, so a box added to the table is
  // converted to cp1251 without a change here.
  for (const StartValueRow& row : kStartValueRows)
    request.start.*row.text = unicode::cp1251_of(options.start.*row.text).text;
  request.angle = options.angle;
  if (options.max_steps) request.step_budget = *options.max_steps;
  request.trace = options.trace;
  request.breakpoints.insert(options.breaks.begin(), options.breaks.end());
  request.conditional_breaks = options.break_ifs;
  request.watches = options.watches;
  request.run_to = options.run_to;
  request.until_return = options.until_return;
  return request;
}

namespace {

// "FILE:LINE: error: CAUSE (step N, code C)", the form editors jump to the line by.
void print_run_error(const std::string& name, const RunError& e) {
  std::cerr << shown_name(name) << ':' << e.line.value_or(0) << ": error: " << e.cause_text << " (step " << e.step
            << ", code " << code_text(e.code) << ")\n";
}

}  // namespace

int run_asm_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  if (!load_program(calculator, options.file, options)) return kExitUsage;
  write_lines(out, calculator.program_list());
  return kExitStopped;
}

int run_list_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  if (!load_program(calculator, options.file, options)) return kExitUsage;
  write_lines(out, calculator.listing(options.listing).lines);
  return kExitStopped;
}

int run_run_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  std::optional<StartingState> state;
  // The state goes in before the files below, so that they overwrite its program or registers and
  // not the reverse.
  if (options.state_file && !(state = load_state(calculator, *options.state_file))) return kExitUsage;
  // A program FILE and a --regs file given take the place of the state's.
  std::vector<FileWarnings> warnings;
  if (!options.file.empty()) {
    std::optional<std::vector<Warning>> program = load_program(calculator, options.file, options);
    if (!program) return kExitUsage;
    warnings.push_back({shown_name(options.file), std::move(*program)});
  }
  if (options.regs_file) {
    std::optional<std::vector<Warning>> registers = load_registers(calculator, *options.regs_file, options);
    if (!registers) return kExitUsage;
    warnings.push_back({shown_name(*options.regs_file), std::move(*registers)});
  }

  std::optional<CheckedOutput> trace_out;
  if (options.trace) {
    // Opened after the inputs are loaded, so a run refused for one of them never touches the trace
    // file.
    const int fd = trace_descriptor(options);
    if (fd < 0) return kExitUsage;
    trace_out.emplace(fd, options.trace_file ? *options.trace_file : std::string("standard error"));
  }
  // No trace counts as written. Flushing comes before closing because the buffered text needs the
  // descriptor; standard error stays open for the messages that follow.
  const auto close_trace = [&] {
    if (!trace_out) return true;
    const bool written = trace_out->flush();
    if (options.trace_file) close(trace_out->fd());
    return written;
  };

  // Results nobody can take any more end the run.
  out.on_failure = [&calculator] { calculator.interrupt(); };
  if (trace_out) trace_out->on_failure = [&calculator] { calculator.interrupt(); };
  const StopTelling stops{options.debugging(), options.break_if_texts};
  // JSON results carry the warnings too, unless silenced; the text writer is given none, as the
  // loaders have dealt with them on stderr.
  const std::unique_ptr<RunResultWriter> results =
      options.json ? json_result_writer(out, options.no_warnings ? std::vector<FileWarnings>() : warnings, stops)
                   : text_result_writer(out, options.normalised, stops);
  std::optional<TraceWriter> trace;
  if (trace_out) trace.emplace(*trace_out, options.json);
  InputField input_field(options.inputs,
                         options.interactive ? terminal_prompt(options.file == kStandardInput) : InputField::Prompt());
  TerminalIo io(input_field, *results, trace ? &*trace : nullptr);
  // Declared after calculator, so it is destroyed first: its destructor takes the handler's
  // pointer away while the calculator still exists.
  const InterruptSignal interrupt(calculator);
  RunRequest request = run_request_of(options);
  if (state && !options.angle_given) request.angle = state->angle;
  const RunOutcome outcome = calculator.run(request, io);
  results->results(outcome);
  // out belongs to the caller and outlives the calculator this hook refers to. trace_out needs no
  // such reset: it is destroyed before the calculator.
  out.on_failure = nullptr;
  out.flush();  // while Ctrl-C is still caught
  if (!close_trace()) {
    std::cerr << trace_out->failure_message() << '\n';
    return kExitOutputFailed;
  }
  // After the trace, which may go to standard error too.
  if (outcome.error) print_run_error(options.file, *outcome.error);
  // The state is saved after a run that ended in an error or was interrupted as well; a failed
  // save replaces the run's own exit code with 4.
  if (options.save_state_file &&
      !save_state(calculator, *options.save_state_file, state ? state->sections : StateSections()))
    return kExitOutputFailed;
  return exit_code_of(outcome.status);
}

}  // namespace mk61x::cli
