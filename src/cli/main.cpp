// mk61x-cli: the core driven from a terminal, as the window drives it.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/standard_input.h"

namespace {

using namespace mk61x::cli;

int run_command(const CliOptions& options, CheckedOutput& out) {
  switch (options.command) {
    case Command::Help: out.write(help_text()); return kExitStopped;
    case Command::Version: out.write(version_text()); return kExitStopped;
    case Command::Asm: return run_asm_command(options, out);
    case Command::List: return run_list_command(options, out);
    case Command::Run: return run_run_command(options, out);
    case Command::Keys: return run_keys_command(options, out);
  }
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  guard_standard_descriptors();
  // A write past a file-size limit (ulimit -f) fails as a write to a full disk does, and
  // ends the program with its own exit code rather than by the signal.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParseResult parsed =
      parse_command_line(args, standard_input_holds_text() ? UnnamedFile::StandardInput : UnnamedFile::Missing);
  if (!parsed.options) {
    std::cerr << "mk61x-cli: " << parsed.error << "\nTry \"mk61x-cli --help\".\n";
    return kExitUsage;
  }
  CheckedOutput out(STDOUT_FILENO, "standard output");
  const int exit_code = run_command(*parsed.options, out);
  // Results that did not all reach their reader are no success, whatever the run did.
  if (!out.flush()) {
    std::cerr << out.failure_message() << '\n';
    return kExitOutputFailed;
  }
  return exit_code;
}
