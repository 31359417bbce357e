// mk61x-cli keys: the calculator's keys pressed one after another, as on its front panel.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "calculator/key_machine.h"
#include "calculator/unicode.h"
#include "cli/command_parts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/interrupt_signal.h"
#include "cli/key_words.h"
#include "cli/result_output.h"
#include "cli/run_io.h"
#include "cli/source_file.h"

namespace mk61x::cli {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The text of a keys file as UTF-8, read and refused as every file of mk61x-cli is: a UTF-8
// file as its bytes are, so that its words are matched as written; any other through the
// codec. Nothing when it cannot be read (the message is on stderr then).
std::optional<std::string> keys_file_text(const std::string& name) {
  BytesRead raw = name == kStandardInput ? read_stream_bytes(std::cin) : read_file_bytes(name);
  FileRead read;
  if (raw.bytes) {
    read = read_byte_lines(*raw.bytes);
  } else {
    read.error = raw.error;
  }
  if (!read.ok) {
    std::cerr << read_failure_message(name, read) << '\n';
    return std::nullopt;
  }
  if (read.text.encoding == FileEncoding::Utf8) {
    std::string& bytes = *raw.bytes;
    if (read.text.nul) bytes.resize(read.text.nul->offset);
    if (bytes.starts_with(kUtf8Mark)) bytes.erase(0, kUtf8Mark.size());
    return bytes;
  }
  std::string text;
  for (const std::string& line : read.text.lines) text += unicode::utf8_of(line) + '\n';
  return text;
}

// The keys of TEXT or of the keys file, every word checked before any key is pressed.
std::optional<std::vector<Key>> keys_of(const CliOptions& options) {
  std::optional<std::string> text = options.keys_text;
  if (!text) text = keys_file_text(*options.keys_file);
  if (!text) return std::nullopt;
  KeysOfText keys = keys_of_text(*text);
  if (keys.error) {
    const std::string where = options.keys_text ? std::string() : shown_name(*options.keys_file) + ": ";
    std::cerr << "mk61x-cli: " << where << *keys.error << "; the key words are in mk61x-cli --help\n";
    return std::nullopt;
  }
  return std::move(keys.keys);
}

}  // namespace

int run_keys_command(const CliOptions& options, CheckedOutput& out) {
  Calculator calculator;
  std::vector<FileWarnings> warnings;
  if (options.program_file) {
    std::optional<std::vector<Warning>> program = load_program(calculator, *options.program_file, options);
    if (!program) return kExitUsage;
    warnings.push_back({shown_name(*options.program_file), std::move(*program)});
  }
  if (options.regs_file) {
    std::optional<std::vector<Warning>> registers = load_registers(calculator, *options.regs_file, options);
    if (!registers) return kExitUsage;
    warnings.push_back({shown_name(*options.regs_file), std::move(*registers)});
  }
  const std::optional<std::vector<Key>> keys = keys_of(options);
  if (!keys) return kExitUsage;

  out.on_failure = [&calculator] { calculator.interrupt(); };
  const std::unique_ptr<RunResultWriter> results =
      options.json ? json_result_writer(out, options.no_warnings ? std::vector<FileWarnings>() : warnings)
                   : text_result_writer(out, options.normalised);
  const bool keys_from_standard_input = options.keys_file == kStandardInput || options.program_file == kStandardInput;
  InputField input_field(options.inputs,
                         options.interactive ? terminal_prompt(keys_from_standard_input) : InputField::Prompt());
  TerminalIo io(input_field, *results, nullptr);
  const InterruptSignal interrupt(calculator);

  KeyMachine machine(calculator);
  RunRequest boxes = run_request_of(options);
  KeyResult result = machine.now(boxes);
  std::uint64_t steps = 0;
  for (const Key key : *keys) {
    result = machine.press_and_run(key, boxes, io);
    steps += result.outcome.steps_executed;
    boxes.start = result.boxes;
    // Only Ctrl-C halts a run here: the keys after it are not pressed.
    if (result.outcome.status == RunStatus::Interrupted) break;
  }
  result.outcome.steps_executed = steps;
  results->results(result.outcome);
  out.on_failure = nullptr;
  out.flush();  // while Ctrl-C is still caught
  return exit_code_of(result.outcome.status);
}

}  // namespace mk61x::cli
