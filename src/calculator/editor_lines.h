#pragma once
// The lines of a program or register editor after a file is loaded into it, for a face that
// has no editor of its own (the terminal) and must store what the window would store.
#include <string>
#include <vector>

namespace mk61x {

// The editor holds every file line followed by a line end, so its text ends with a line
// break and has an empty last line; an empty file leaves the editor empty.
inline std::vector<std::string> editor_lines_after_loading(std::vector<std::string> file_lines) {
  if (!file_lines.empty()) file_lines.emplace_back();
  return file_lines;
}

}  // namespace mk61x
