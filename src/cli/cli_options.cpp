#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>

namespace mk61x::cli {
namespace {

// Which commands an option belongs to.
enum CommandMask : unsigned { kAsm = 1, kList = 2, kRun = 4, kAll = kAsm | kList | kRun };

struct CommandName {
  std::string_view name;
  Command command;
  CommandMask mask;
};

constexpr CommandName kCommands[] = {
    {"asm", Command::Asm, kAsm},
    {"list", Command::List, kList},
    {"run", Command::Run, kRun},
};

// Returns an error text, or an empty one when the value is taken.
using Apply = std::string (*)(CliOptions&, std::string_view value);

struct OptionSpec {
  std::string_view name;
  unsigned commands;
  bool takes_value;
  Apply apply;
  // An option without a value of its own may still take one after "=" (--trace=FILE), never
  // as the next word, so that the next word stays FILE.
  bool value_after_equals = false;
};

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out += text;
  out += '"';
  return out;
}

template <std::size_t Box>
std::string set_stack_box(CliOptions& o, std::string_view value) {
  o.stack_texts[Box] = std::string(value);
  return {};
}

std::string set_step(CliOptions& o, std::string_view value) {
  // The window's box takes any text; a command line that means a step says so plainly.
  if (!all_digits(value)) return "--step needs a non-negative whole number, not " + quoted(value);
  o.step_text = std::string(value);
  return {};
}

std::string set_angle(CliOptions& o, std::string_view value) {
  // The engine's angle modes: 0 radians, 1 degrees, 2 grads.
  if (value == "rad") o.angle_mode = 0;
  else if (value == "deg") o.angle_mode = 1;
  else if (value == "grad") o.angle_mode = 2;
  else return "--angle is rad, grad or deg, not " + quoted(value);
  return {};
}

std::string set_trace(CliOptions& o, std::string_view value) {
  o.trace = true;
  if (value.empty()) return {};
  o.trace_file = std::string(value);
  return {};
}

std::string add_break(CliOptions& o, std::string_view value) {
  unsigned step = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), step);
  if (!all_digits(value) || ec != std::errc() || end != value.data() + value.size() || step > 12000)
    return "--break needs a step from 0 to 12000, not " + quoted(value);
  o.breaks.push_back(step);
  return {};
}

std::string set_max_steps(CliOptions& o, std::string_view value) {
  std::uint64_t budget = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), budget);
  if (!all_digits(value) || ec != std::errc() || end != value.data() + value.size())
    return "--max-steps needs a non-negative whole number, not " + quoted(value);
  o.max_steps = budget;
  return {};
}

constexpr OptionSpec kOptions[] = {
    {"hex", kAll, false, [](CliOptions& o, std::string_view) { o.hex = true; return std::string(); }},
    {"no-numbers", kList, false,
     [](CliOptions& o, std::string_view) { o.listing.numbers = false; return std::string(); }},
    {"no-codes", kList, false, [](CliOptions& o, std::string_view) { o.listing.codes = false; return std::string(); }},
    {"no-mnemonics", kList, false,
     [](CliOptions& o, std::string_view) { o.listing.mnemonics = false; return std::string(); }},
    {"x", kRun, true, set_stack_box<0>},
    {"y", kRun, true, set_stack_box<1>},
    {"z", kRun, true, set_stack_box<2>},
    {"t", kRun, true, set_stack_box<3>},
    {"bx", kRun, true, set_stack_box<4>},
    {"step", kRun, true, set_step},
    {"angle", kRun, true, set_angle},
    {"regs", kRun, true,
     [](CliOptions& o, std::string_view v) { o.regs_file = std::string(v); return std::string(); }},
    {"input", kRun, true,
     [](CliOptions& o, std::string_view v) { o.inputs.emplace_back(v); return std::string(); }},
    {"interactive", kRun, false, [](CliOptions& o, std::string_view) { o.interactive = true; return std::string(); }},
    {"max-steps", kRun, true, set_max_steps},
    {"normalised", kRun, false, [](CliOptions& o, std::string_view) { o.normalised = true; return std::string(); }},
    {"json", kRun, false, [](CliOptions& o, std::string_view) { o.json = true; return std::string(); }},
    {"no-warnings", kAll, false,
     [](CliOptions& o, std::string_view) { o.no_warnings = true; return std::string(); }},
    {"strict", kAll, false, [](CliOptions& o, std::string_view) { o.strict = true; return std::string(); }},
    {"trace", kRun, false, set_trace, true},
    {"break", kRun, true, add_break},
};

const OptionSpec* find_option(std::string_view name) {
  for (const OptionSpec& spec : kOptions)
    if (spec.name == name) return &spec;
  return nullptr;
}

ParseResult failure(std::string error) { return {std::nullopt, std::move(error)}; }

ParseResult only(Command command) {
  CliOptions options;
  options.command = command;
  return {options, {}};
}

}  // namespace

ParseResult parse_command_line(std::span<const std::string_view> args) {
  if (args.empty()) return failure("a command is needed: asm, list or run");
  if (args[0] == "--help" || args[0] == "-h") return only(Command::Help);
  if (args[0] == "--version") return only(Command::Version);

  const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandName& c) { return c.name == args[0]; });
  if (command == std::end(kCommands)) return failure("unknown command " + quoted(args[0]));

  CliOptions options;
  options.command = command->command;
  bool has_file = false;
  bool options_ended = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool is_option = !options_ended && arg.size() > 1 && arg[0] == '-';
    if (!is_option) {
      if (has_file) return failure("one FILE only, but " + quoted(options.file) + " and " + quoted(arg));
      options.file = std::string(arg);
      has_file = true;
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    if (arg.substr(0, 2) != "--") return failure("unknown option " + quoted(arg));

    if (arg == "--help") return only(Command::Help);
    if (arg == "--version") return only(Command::Version);
    const std::string_view body = arg.substr(2);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const OptionSpec* spec = find_option(name);
    if (!spec) return failure("unknown option " + quoted("--" + std::string(name)));
    if (!(spec->commands & command->mask))
      return failure("option --" + std::string(name) + " is not for " + std::string(command->name));

    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!spec->takes_value && !spec->value_after_equals)
        return failure("option --" + std::string(name) + " takes no value");
      value = body.substr(equals + 1);
      if (value.empty() && spec->value_after_equals)
        return failure("option --" + std::string(name) + "= needs a file name after the \"=\"");
    } else if (spec->takes_value) {
      // The next word is the value even when it starts with "-": --x -5 is a negative X.
      if (i + 1 >= args.size()) return failure("option --" + std::string(name) + " needs a value");
      value = args[++i];
    }
    if (std::string error = spec->apply(options, value); !error.empty()) return failure(std::move(error));
  }
  if (!has_file) return failure("FILE is missing (\"-\" reads standard input)");
  if (options.file == "-" && options.regs_file == "-")
    return failure("standard input can hold FILE or the --regs file, not both");
  return {options, {}};
}

}  // namespace mk61x::cli
