#pragma once
// The file --trace=FILE names, opened for the trace. It is refused when it is one of the
// run's input files, whatever path or link names it (the trace would overwrite the file it
// was given), and when another run is tracing into it (the two traces would splice their
// lines). A regular file is locked while the trace is written and emptied only once it is
// known to be neither; a device or a pipe (/dev/null, a FIFO) is taken as it is.
#include <span>
#include <string>
#include <string_view>

namespace mk61x::cli {

// An input file of the run: what messages call it and its name ("-" is standard input).
struct RunInput {
  std::string_view role;  // "the program file", "the register file"
  std::string name;
};

struct TraceFile {
  int fd = -1;        // open for writing, or -1
  std::string error;  // why not, for a line naming the file
};

TraceFile open_trace_file(const std::string& name, std::span<const RunInput> inputs);

}  // namespace mk61x::cli
