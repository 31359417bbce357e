#pragma once
// The commands of mk61x-cli. Each returns the exit code; results go to `out`
// (standard output), messages to stderr, and nothing reaches `out` when a file cannot be
// read. Whether `out` took everything is the caller's to check.
#include "cli/checked_output.h"
#include "cli/cli_options.h"

namespace mk61x::cli {

int run_asm_command(const CliOptions& options, CheckedOutput& out);
int run_list_command(const CliOptions& options, CheckedOutput& out);
int run_run_command(const CliOptions& options, CheckedOutput& out);
int run_keys_command(const CliOptions& options, CheckedOutput& out);

}  // namespace mk61x::cli
