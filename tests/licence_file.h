#pragma once
// The copyright line of the LICENSE file, "Copyright (c) YEAR HOLDER", which both programs'
// --version repeats in its licence line. Needs MK61X_SOURCE_DIR, as every test program has it.
#include <fstream>
#include <string>

namespace mk61x::testing {

inline std::string licence_copyright_line() {
  std::ifstream in(MK61X_SOURCE_DIR "/LICENSE");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("Copyright")) return line;
  return "(LICENSE has no copyright line)";
}

}  // namespace mk61x::testing
