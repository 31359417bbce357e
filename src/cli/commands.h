#pragma once
// The three commands of mk61x-cli. Each returns the exit code; results go to stdout,
// messages to stderr, and nothing reaches stdout when a file cannot be read.
#include "cli/cli_options.h"

namespace mk61x::cli {

int run_asm_command(const CliOptions& options);
int run_list_command(const CliOptions& options);
int run_run_command(const CliOptions& options);

}  // namespace mk61x::cli
