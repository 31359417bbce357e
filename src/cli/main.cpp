// mk61x-cli: the core driven from a terminal, as the window drives it.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"

int main(int argc, char** argv) {
  using namespace mk61x::cli;
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParseResult parsed = parse_command_line(args);
  if (!parsed.options) {
    std::cerr << "mk61x-cli: " << parsed.error << "\nTry \"mk61x-cli --help\".\n";
    return kExitUsage;
  }
  const CliOptions& options = *parsed.options;
  switch (options.command) {
    case Command::Help: std::cout << help_text(); return kExitStopped;
    case Command::Version: std::cout << version_text(); return kExitStopped;
    case Command::Asm: return run_asm_command(options);
    case Command::List: return run_list_command(options);
    case Command::Run: return run_run_command(options);
  }
  return kExitUsage;
}
