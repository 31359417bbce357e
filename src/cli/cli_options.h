#pragma once
// The command line of mk61x-cli: a command, one FILE ("-" for standard input, which also
// stands for a FILE not named when standard input is a pipe or a file) and options that may
// stand before or after it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"

namespace mk61x::cli {

enum class Command { Asm, List, Run, Keys, Help, Version };

struct CliOptions {
  Command command = Command::Help;
  std::string file;  // "-" is standard input; empty for none (a run from --state)
  bool hex = false;  // FILE (keys: the --program file) is a program list, one item per line

  // keys: the key words of TEXT, or of the file --keys-file names ("-" is standard input);
  // the program --program stores first.
  std::optional<std::string> keys_text;
  std::optional<std::string> keys_file;
  std::optional<std::string> program_file;

  // list: the window's three listing check boxes all start checked.
  ListingColumns listing{.numbers = true, .mnemonics = true, .codes = true};

  // run. Texts are as typed on the terminal (UTF-8). A stack box that is not given stays
  // empty, as the window's boxes start: the run then takes the engine's 0 for it. StepBox
  // starts with "0".
  StartValues start{.step = "0", .x = {}, .y = {}, .z = {}, .t = {}, .bx = {}};
  AngleUnit angle = AngleUnit::Radians;  // "Р" is the checked radio button at start
  bool step_given = false;
  bool angle_given = false;
  // A state file to start from, and one to write at the end (state_run.h). From a state,
  // FILE is optional, the step box starts empty (the machine's step is taken) and the angle
  // unit is the state's, unless --step and --angle say otherwise.
  std::optional<std::string> state_file;
  std::optional<std::string> save_state_file;
  std::optional<std::string> regs_file;
  std::vector<std::string> inputs;  // InputBox texts, one per "Input" in turn
  bool interactive = false;
  std::optional<std::uint64_t> max_steps;
  bool normalised = false;  // SCI unchecked
  bool json = false;

  // asm, list, run: the text check's warnings on stderr unless silenced; with strict, any
  // warning ends the program (exit code 2) before anything is printed or run.
  bool no_warnings = false;
  bool strict = false;

  // run: every executed code on stderr (trace without a file) or into trace_file, one line a
  // code; and the steps the run halts before, as С/П would.
  bool trace = false;
  std::optional<std::string> trace_file;
  std::vector<unsigned> breaks;

  // run: what a debugger halts a run for besides --break. The conditions as typed (UTF-8)
  // beside the request's cp1251 texts.
  std::vector<ConditionalBreak> break_ifs;
  std::vector<std::string> break_if_texts;
  std::vector<unsigned> watches;
  std::optional<unsigned> run_to;
  bool until_return = false;
  // Any of them given: every halt they make is told ("Stopped:", "stopped_by"), a --break
  // one too.
  bool debugging() const { return !break_ifs.empty() || !watches.empty() || run_to || until_return; }
};

struct ParseResult {
  std::optional<CliOptions> options;  // set when the command line is valid
  std::string error;                  // otherwise: what is wrong, in one line
};

// What stands for FILE when the command line names none: nothing (FILE is missing), or
// standard input, when it holds a text to read (standard_input.h).
enum class UnnamedFile { Missing, StandardInput };

// The arguments after the program name.
ParseResult parse_command_line(std::span<const std::string_view> args, UnnamedFile unnamed_file = UnnamedFile::Missing);

// What --help tells of each command and each option, in the order the parser's tables hold
// them, so that a row added there is documented by the same stroke.
struct CommandHelp {
  std::string_view name;
  std::string_view operand;  // what the command reads: "FILE", "TEXT"
  std::string_view help;
};

struct OptionHelp {
  std::string_view name;  // without the leading "--"
  // Empty when the option takes no value; "[=FILE]" when the value may follow an "=".
  std::string_view value_name;
  std::vector<std::string_view> commands;  // the commands it serves, in table order
  std::string_view help;
};

std::vector<CommandHelp> command_help();
std::vector<OptionHelp> option_help();

}  // namespace mk61x::cli
