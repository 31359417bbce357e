#pragma once
// The text output of `mk61x-cli run`, taken apart: the Output lines, the seven result lines
// and the register view.
#include <map>
#include <string>
#include <vector>

namespace mk61x::testing {

struct RunText {
  std::vector<std::string> outputs;           // the V of every "Output: V"
  std::vector<std::string> result_captions;   // X, Y, Z, T, Bx, Step, Status as they came
  std::map<std::string, std::string> result;  // caption -> value
  std::vector<std::string> registers;         // the register lines, whole
};

inline RunText parse_run_text(const std::vector<std::string>& lines) {
  RunText text;
  std::size_t i = 0;
  for (; i < lines.size() && lines[i].rfind("Output: ", 0) == 0; ++i) text.outputs.push_back(lines[i].substr(8));
  for (; i < lines.size() && text.result_captions.size() < 7; ++i) {
    const std::size_t colon = lines[i].find(": ");
    const std::string caption = lines[i].substr(0, colon);
    text.result_captions.push_back(caption);
    text.result[caption] = colon == std::string::npos ? "" : lines[i].substr(colon + 2);
  }
  text.registers.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  return text;
}

}  // namespace mk61x::testing
