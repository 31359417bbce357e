#pragma once
// Whether standard input holds a text to read when the command line names no FILE: a pipe or
// a regular file does, as cat and grep read them; a terminal, /dev/null or a closed standard
// input (which guard_standard_descriptors has put /dev/null in) hold none, and FILE is then
// missing.

namespace mk61x::cli {

bool standard_input_holds_text();

}  // namespace mk61x::cli
