#pragma once
// What the commands that store and run a program share: its program and register files
// read into the calculator (their warnings told on stderr), the run button's request from
// the options, and the exit code of a run's end.
#include <optional>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "cli/cli_options.h"

namespace mk61x::cli {

// The program file `name` into the calculator's program: a program list as it is (--hex), or
// program text through the window's program transfer. Its warnings, or nothing when the
// program cannot be taken (its message is on stderr then).
std::optional<std::vector<Warning>> load_program(Calculator& calculator, const std::string& name,
                                                 const CliOptions& options);
// The register file `name` through the window's register transfer: its warnings, or nothing
// when it cannot be read or --strict refuses them.
std::optional<std::vector<Warning>> load_registers(Calculator& calculator, const std::string& name,
                                                   const CliOptions& options);

// The run button's request: the boxes as the options fill them, no value of its own.
RunRequest run_request_of(const CliOptions& options);

int exit_code_of(RunStatus status);

}  // namespace mk61x::cli
