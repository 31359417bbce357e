#pragma once
// What mk61x-cli tells its caller through the exit code.

namespace mk61x::cli {

enum ExitCode : int {
  kExitStopped = 0,       // the program stopped (also: asm, list, --help, --version)
  kExitError = 1,         // the program stopped with an error
  kExitUsage = 2,         // a usage error, a file that cannot be read, a trace file refused; nothing on stdout
  kExitInterrupted = 3,   // the step budget ran out or Ctrl-C, like С/П during a run
  kExitOutputFailed = 4,  // the results or the trace could not all be written (a full disk, a closed or gone reader)
};

}  // namespace mk61x::cli
