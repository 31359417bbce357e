/*
 * Parses the words of the command line into CliOptions, or into an error text, driven by two
 * constant tables. parse_command_line finds the command in kCommands and walks the remaining
 * words; an option is looked up in kOptions, checked against the command's mask, and its apply
 * function stores the value or returns an error that ends the parse. Rules that involve several
 * options, such as who may read standard input, are checked after the walk, for keys in
 * keys_options. The help functions read the same tables, so a new row is both accepted and listed.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "calculator/debugging.h"
#include "calculator/unicode.h"

namespace mk61x::cli {
namespace {

// Which commands an option belongs to.
enum CommandMask : unsigned { kAsm = 1, kList = 2, kRun = 4, kKeys = 8, kAll = kAsm | kList | kRun | kKeys };

struct CommandName {
  std::string_view name;
  Command command;
  // One bit, tested against OptionSpec::commands to decide whether an option fits the command.
  CommandMask mask;
  // The word for the operand, used in the help and in the message about a second operand.
  std::string_view operand;
  std::string_view help;
};

constexpr CommandName kCommands[] = {
    {"asm", Command::Asm, kAsm, "FILE", "print the program list, one item per line: codes in hex, operands in decimal"},
    {"list", Command::List, kList, "FILE", "print the listing lines"},
    {"run", Command::Run, kRun, "FILE", "assemble FILE, run it, print the results"},
    {"keys", Command::Keys, kKeys, "TEXT",
     "press the calculator's keys named by the words of TEXT, one after another, and print the results as run "
     "does"},
};

// Returns an error text, or an empty one when the value is taken.
using Apply = std::string (*)(CliOptions&, std::string_view value);

// One row of kOptions. Apply is a plain function pointer, so a row takes a function or a lambda
// without captures, and the table can stay constexpr.
struct OptionSpec {
  std::string_view name;
  // An OR of CommandMask bits; it is unsigned because or-ing two enumerators gives an integer, not
  // a CommandMask.
  unsigned commands;
  std::string_view value_name;  // what --help calls the value; empty: the option takes none
  Apply apply;
  std::string_view help;
  // An option without a value of its own may still take one after "=" (--trace=FILE), never
  // as the next word, so that the next word stays FILE.
  bool value_after_equals = false;

  bool takes_value() const { return !value_name.empty(); }
};

// A sign, a blank or an empty text fails, so "+5" and "" are no numbers here.
bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out += text;
  out += '"';
  return out;
}

// The member to set is a template argument, so each stack option gets a function of its own that
// fits Apply. The text is stored as typed; nothing is parsed, so no value is refused.
template <std::string StartValues::*Box>
std::string set_stack_box(CliOptions& o, std::string_view value) {
  o.start.*Box = std::string(value);
  return {};
}

// The digits stay a text and have no upper bound here. step_given lets parse_command_line tell a
// step that was asked for from the default.
std::string set_step(CliOptions& o, std::string_view value) {
  // The window's box takes any text; a command line that means a step says so plainly.
  if (!all_digits(value)) return "--step needs a non-negative whole number, not " + quoted(value);
  o.start.step = std::string(value);
  o.step_given = true;
  return {};
}

std::string set_angle(CliOptions& o, std::string_view value) {
  if (value == "rad") o.angle = AngleUnit::Radians;
  else if (value == "deg") o.angle = AngleUnit::Degrees;
  else if (value == "grad") o.angle = AngleUnit::Grads;
  else return "--angle is rad, grad or deg, not " + quoted(value);
  // Tells an explicit "rad" from the default of the same value.
  o.angle_given = true;
  return {};
}

std::string set_trace(CliOptions& o, std::string_view value) {
  o.trace = true;
  // Empty means plain --trace: parse_command_line has already refused "--trace=". A file named by
  // an earlier --trace=FILE is kept.
  if (value.empty()) return {};
  o.trace_file = std::string(value);
  return {};
}

// A value of decimal digits only that fits a Number; nothing otherwise.
template <typename Number>
std::optional<Number> whole_number(std::string_view value) {
  Number n{};
  // The digit check comes first because from_chars alone would read "12abc" as 12. After it only
  // overflow can fail, such as 4294967296 for a 32-bit unsigned.
  if (!all_digits(value) || std::from_chars(value.data(), value.data() + value.size(), n).ec != std::errc())
    return std::nullopt;
  return n;
}

// Steps collect in the order given, duplicates included. The limit itself is accepted; one above
// it is an error.
std::string add_break(CliOptions& o, std::string_view value) {
  const std::optional<unsigned> step = whole_number<unsigned>(value);
  if (!step || *step > Calculator::kStopStep) return "--break needs a step from 0 to 12000, not " + quoted(value);
  o.breaks.push_back(*step);
  return {};
}

std::string set_run_to(CliOptions& o, std::string_view value) {
  const std::optional<unsigned> step = whole_number<unsigned>(value);
  if (!step || *step > Calculator::kStopStep) return "--run-to needs a step from 0 to 12000, not " + quoted(value);
  // A single value, unlike the breakpoints: a repeated --run-to replaces the earlier step.
  o.run_to = *step;
  return {};
}

// «N:COND», the condition as a breakpoint's (calculator/debugging.h).
std::string add_break_if(CliOptions& o, std::string_view value) {
  // Splits at the first colon: "5:X=0" gives step 5 and the condition "X=0". Without a colon the
  // step stays empty and the check below reports it.
  const std::size_t colon = value.find(':');
  const std::optional<unsigned> step =
      colon == std::string_view::npos ? std::nullopt : whole_number<unsigned>(value.substr(0, colon));
  if (!step || *step > Calculator::kStopStep)
    return "--break-if needs N:CONDITION with a step N from 0 to 12000, not " + quoted(value);
  // `colon` is a real position here, since a missing one has already returned.
  const std::string_view condition = value.substr(colon + 1);
  // The condition is checked and stored in cp1251, while the messages quote the argument as it was
  // typed.
  std::string text = unicode::cp1251_of(condition).text;
  if (!is_condition(text))
    return "--break-if: " + quoted(condition) +
           " is no condition (VALUE OP NUMBER: X, Y or R0-R9, Ra-Re, "
           "R15-R1200; = != ≠ < <= > >=; a number, e.g. X=0, R5>100, Rb<=1E-3)";
  // Both lists grow together, so entry i of break_if_texts is the typed wording of condition i in
  // break_ifs. An addition to one needs its partner in the other.
  o.break_ifs.push_back({*step, std::move(text)});
  o.break_if_texts.emplace_back(condition);
  return {};
}

std::string add_watch(CliOptions& o, std::string_view value) {
  const std::optional<unsigned> reg = register_number_of(value);
  // Tests whether there is a number, not its value, so register 0 passes.
  if (!reg) return "--watch needs a register R0-R9, Ra-Re or R15-R1200, not " + quoted(value);
  o.watches.push_back(*reg);
  return {};
}

// The budget is 64 bits wide: 18446744073709551615 is the largest accepted, and one more is
// refused rather than wrapped.
std::string set_max_steps(CliOptions& o, std::string_view value) {
  const std::optional<std::uint64_t> budget = whole_number<std::uint64_t>(value);
  if (!budget) return "--max-steps needs a non-negative whole number, not " + quoted(value);
  o.max_steps = *budget;
  return {};
}

// A state is a file of its own: standard input holds FILE or the register file.
std::string set_state_file(CliOptions& o, std::string_view value) {
  if (value == "-") return "--state needs a file name, not standard input";
  o.state_file = std::string(value);
  return {};
}

std::string set_save_state_file(CliOptions& o, std::string_view value) {
  if (value == "-") return "--save-state needs a file name, not standard output";
  o.save_state_file = std::string(value);
  return {};
}

// The value is ignored: parse_command_line refuses "--json=1" before this runs. Giving a flag
// twice changes nothing, as there is no way to unset it.
template <bool CliOptions::*Flag>
std::string set_flag(CliOptions& o, std::string_view) {
  o.*Flag = true;
  return {};
}

// The counterpart of set_flag for the --no-... options, which name what to leave out and so clear
// a column.
template <bool ListingColumns::*Column>
std::string clear_column(CliOptions& o, std::string_view) {
  o.listing.*Column = false;
  return {};
}

// Names stand without their "--", and the rows' order is the order of option_help. A row with an
// empty value name takes no next word; the trailing `true` of trace permits "=FILE".
constexpr OptionSpec kOptions[] = {
    {"hex", kAll, "", set_flag<&CliOptions::hex>,
     "FILE (for keys the --program file) is a program list (one code or operand per line) instead of program text"},
    {"keys-file", kKeys, "FILE",
     [](CliOptions& o, std::string_view v) {
       o.keys_file = std::string(v);
       return std::string();
     },
     "the key words of FILE instead of TEXT, separated by spaces or line ends (\"-\" reads standard input, and so "
     "does no TEXT when standard input is a pipe or a file)"},
    {"program", kKeys, "FILE",
     [](CliOptions& o, std::string_view v) {
       o.program_file = std::string(v);
       return std::string();
     },
     "store the program of FILE first, as run reads it (--hex too), so that the keys run it: В/О С/П runs it from "
     "step 0"},
    {"no-numbers", kList, "", clear_column<&ListingColumns::numbers>, "leave out the step numbers"},
    {"no-codes", kList, "", clear_column<&ListingColumns::codes>, "leave out the codes"},
    {"no-mnemonics", kList, "", clear_column<&ListingColumns::mnemonics>, "leave out the mnemonics"},
    {"x", kRun | kKeys, "V", set_stack_box<&StartValues::x>,
     "start value of X, read by the window's text-to-number rule: any text is accepted, \"abc\" gives 0; "
     "a stack box not given stays empty and the run takes 0 for it"},
    {"y", kRun | kKeys, "V", set_stack_box<&StartValues::y>, "start value of Y, as --x"},
    {"z", kRun | kKeys, "V", set_stack_box<&StartValues::z>, "start value of Z, as --x"},
    {"t", kRun | kKeys, "V", set_stack_box<&StartValues::t>, "start value of T, as --x"},
    {"bx", kRun | kKeys, "V", set_stack_box<&StartValues::bx>, "start value of the previous-X register Bx, as --x"},
    {"step", kRun | kKeys, "N", set_step,
     "start step, a non-negative whole number (default 0); above 12000 it behaves as in the window"},
    {"angle", kRun | kKeys, "rad|grad|deg", set_angle, "angle unit (default rad, as the window starts)"},
    {"regs", kRun | kKeys, "FILE",
     [](CliOptions& o, std::string_view v) {
       o.regs_file = std::string(v);
       return std::string();
     },
     "register file: \"name:  value\" lines as the register view shows them, or one value per line "
     "(the register transfer's rule: the text after the first colon counts)"},
    {"input", kRun | kKeys, "V",
     [](CliOptions& o, std::string_view v) {
       o.inputs.emplace_back(v);
       return std::string();
     },
     "the text of the input field that \"Input\" reads; repeat it to give the field a new text before each "
     "further \"Input\" (the first \"Input\" reads the first value, the second the second, ...); after the "
     "last one the field keeps its text, as the window's field does; with none the field holds \"0\", as the "
     "window's does at start. Never blocks on a terminal unless --interactive is given"},
    {"interactive", kRun | kKeys, "", set_flag<&CliOptions::interactive>, "\"Input\" prompts on the terminal"},
    {"max-steps", kRun, "N", set_max_steps,
     "exact step budget (default: none, as in the window); a run that reaches it is interrupted like С/П"},
    {"normalised", kRun | kKeys, "", set_flag<&CliOptions::normalised>,
     "print register values normalised (the window with SCI unchecked); default raw, as the window starts"},
    {"json", kRun | kKeys, "", set_flag<&CliOptions::json>, "print one JSON object instead of text"},
    {"no-warnings", kAll, "", set_flag<&CliOptions::no_warnings>,
     "print none of the text check's warnings (\"FILE:LINE: warning: TEXT\" lines on standard error; the JSON "
     "object's \"warnings\" list stays empty)"},
    {"strict", kAll, "", set_flag<&CliOptions::strict>,
     "when the text check warns, end with exit status 2 before anything is printed or run"},
    {"trace", kRun, "", set_trace,
     "print every executed code on standard error, or into FILE with --trace=FILE: the step, the code, its "
     "operand, the mnemonic, X and Y; with --json one JSON object a line. FILE may be neither the program file "
     "nor the --regs file, under any name, nor a file another run is tracing into",
     true},
    {"state", kRun, "FILE", set_state_file,
     "start from a state file, as --save-state or the window's session writes it: the machine, the program and the "
     "registers as they were, so that a halted run goes on exactly; FILE of the program is then optional (one given "
     "replaces the state's program, --regs its registers) and standard input is not read for it"},
    {"save-state", kRun, "FILE", set_save_state_file,
     "write the state at the end of the run into FILE (it may be the --state file), for --state or the window"},
    {"break", kRun, "N", add_break,
     "halt before executing step N, as С/П would (exit status 3, a \"Break: N\" line); repeat it for more "
     "steps; a run that starts on a breakpoint goes on from it"},
    {"break-if", kRun, "N:COND", add_break_if,
     "halt before executing step N while COND holds: VALUE OP NUMBER, VALUE X, Y or a register (R0-R9, Ra-Re, "
     "R15-R1200), OP one of = != ≠ < <= > >=, NUMBER read as the boxes read numbers (X=0, R5>100, Rb<=1E-3); "
     "repeatable; a halt is told as \"Stopped: condition at step N\" (JSON \"stopped_by\")"},
    {"watch", kRun, "R", add_watch,
     "halt right after a code that changed register R (R0-R9, Ra-Re, R15-R1200; its 80-bit value); repeatable; "
     "told as \"Stopped: watch at step N\""},
    {"run-to", kRun, "N", set_run_to,
     "halt before executing step N (not before the first code), told as \"Stopped: run_to at step N\""},
    {"until-return", kRun, "", set_flag<&CliOptions::until_return>,
     "halt right after the first В/О that returns below the call depth the run starts at (from an empty return "
     "stack, the first В/О), told as \"Stopped: return at step N\""},
};

// Matches whole names only, so "--max" does not stand for --max-steps. The pointer leads into the
// constant table and stays valid for the whole run.
const OptionSpec* find_option(std::string_view name) {
  for (const OptionSpec& spec : kOptions)
    if (spec.name == name) return &spec;
  return nullptr;
}

// A result without options is a failure; the successful returns carry options and an empty error.
ParseResult failure(std::string error) { return {std::nullopt, std::move(error)}; }

// keys: TEXT, or the --keys-file, or standard input when neither is given and it holds a
// text; standard input for one of them at most.
ParseResult keys_options(CliOptions options, bool has_text, UnnamedFile unnamed_file) {
  if (has_text) {
    if (options.keys_file) return failure("TEXT and --keys-file both give keys: one of them only");
    // The walk stores any operand in `file`; for keys it is the TEXT, so it moves over and leaves
    // `file` empty.
    options.keys_text = std::exchange(options.file, {});
  } else if (!options.keys_file) {
    // Standard input becomes the default source only if it may hold a text and neither --program
    // nor --regs has claimed it.
    if (unnamed_file == UnnamedFile::Missing || options.program_file == "-" || options.regs_file == "-")
      return failure("TEXT is missing (or --keys-file FILE; \"-\" reads standard input)");
    options.keys_file = "-";
  }
  // Each comparison adds 0 or 1, and a file that was not given adds 0. "--keys-file - --regs -"
  // makes 2 and is refused.
  const int from_standard_input =
      (options.keys_file == "-") + (options.program_file == "-") + (options.regs_file == "-");
  if (from_standard_input > 1)
    return failure("standard input can hold the keys, the --program file or the --regs file, only one of them");
  return {options, {}};
}

// Starts from fresh options, so whatever was parsed before --help or --version is dropped.
ParseResult only(Command command) {
  CliOptions options;
  options.command = command;
  return {options, {}};
}

}  // namespace

// args[0] is the command, not the program's name. The first error found ends the parse, and it
// alone is reported.
ParseResult parse_command_line(std::span<const std::string_view> args, UnnamedFile unnamed_file) {
  if (args.empty()) return failure("a command is needed: asm, list, run or keys");
  if (args[0] == "--help" || args[0] == "-h") return only(Command::Help);
  if (args[0] == "--version") return only(Command::Version);

  const auto command =
      std::find_if(std::begin(kCommands), std::end(kCommands), [&](const CommandName& c) { return c.name == args[0]; });
  if (command == std::end(kCommands)) return failure("unknown command " + quoted(args[0]));

  CliOptions options;
  options.command = command->command;
  const std::string operand(command->operand);
  bool has_file = false;
  bool options_ended = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A lone "-" is too short to be an option and counts as the operand. After "--" a word such as
    // "-x" does too, and so does a second "--".
    const bool is_option = !options_ended && arg.size() > 1 && arg[0] == '-';
    if (!is_option) {
      // A second operand is an error rather than a replacement, so several key words must arrive
      // as one argument: "1 2" in quotes, not 1 2.
      if (has_file) return failure("one " + operand + " only, but " + quoted(options.file) + " and " + quoted(arg));
      options.file = std::string(arg);
      has_file = true;
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // Options have no single-dash forms; "-h" works only in place of the command.
    if (arg.substr(0, 2) != "--") return failure("unknown option " + quoted(arg));

    // Takes effect when the walk reaches it: an error in an earlier word is reported instead, and
    // after an option that needs a value, as in "--x --help", the word is that value.
    if (arg == "--help") return only(Command::Help);
    if (arg == "--version") return only(Command::Version);
    const std::string_view body = arg.substr(2);
    // Only the first "=" separates: "--break-if=5:X=0" gives the name "break-if" and the value
    // "5:X=0". Without one, substr(0, npos) takes the whole body as the name.
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const OptionSpec* spec = find_option(name);
    if (!spec) return failure("unknown option " + quoted("--" + std::string(name)));
    // For --step the bits are 4 | 8 = 12; with asm, whose bit is 1, the AND is 0 and the option is
    // refused.
    if (!(spec->commands & command->mask))
      return failure("option --" + std::string(name) + " is not for " + std::string(command->name));

    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!spec->takes_value() && !spec->value_after_equals)
        return failure("option --" + std::string(name) + " takes no value");
      value = body.substr(equals + 1);
      // The apply function sees an empty value for the bare option as well, so a forgotten file
      // name has to be caught here. Options that take a value do accept an empty one: "--x="
      // stores an empty text.
      if (value.empty() && spec->value_after_equals)
        return failure("option --" + std::string(name) + "= needs a file name after the \"=\"");
    } else if (spec->takes_value()) {
      // The next word is the value even when it starts with "-": --x -5 is a negative X.
      if (i + 1 >= args.size()) return failure("option --" + std::string(name) + " needs a value");
      value = args[++i];
    }
    // An empty string means the value was taken; any other text becomes the error of the whole
    // parse.
    if (std::string error = spec->apply(options, value); !error.empty()) return failure(std::move(error));
  }
  if (options.command == Command::Keys) return keys_options(std::move(options), has_file, unnamed_file);
  // Decided after the walk because --state and --step may come in either order. Without --step the
  // start step's text is emptied; "--step 5" stays.
  if (options.state_file && !options.step_given) options.start.step.clear();
  // Has to come before the fallback below, which would otherwise name standard input as the
  // program although the state file can supply it.
  if (!has_file && options.state_file) return {options, {}};
  if (!has_file) {
    // Standard input that --regs reads holds no FILE as well.
    if (unnamed_file == UnnamedFile::Missing || options.regs_file == "-")
      return failure("FILE is missing (\"-\" reads standard input)");
    options.file = "-";
  }
  // Catches a "-" that was given explicitly; the fallback above has already refused the unnamed
  // case.
  if (options.file == "-" && options.regs_file == "-")
    return failure("standard input can hold FILE or the --regs file, not both");
  return {options, {}};
}

std::vector<CommandHelp> command_help() {
  std::vector<CommandHelp> rows;
  for (const CommandName& command : kCommands) rows.push_back({command.name, command.operand, command.help});
  return rows;
}

std::vector<OptionHelp> option_help() {
  std::vector<OptionHelp> rows;
  for (const OptionSpec& spec : kOptions) {
    // An option with an optional value has an empty value_name, so its help form is supplied here.
    OptionHelp row{spec.name, spec.value_after_equals ? "[=FILE]" : spec.value_name, {}, spec.help};
    // Expands the mask into names in the order of kCommands: 12 gives run, then keys.
    for (const CommandName& command : kCommands)
      if (spec.commands & command.mask) row.commands.push_back(command.name);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace mk61x::cli
