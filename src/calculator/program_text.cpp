/*
 * Joins lines with newlines and splits them again. No lines and one empty line both join to an
 * empty text, which splits into no lines.
 */
#include "calculator/program_text.h"

namespace mk61x {

std::string joined_lines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // A final newline yields a last empty line: "a\n" gives "a" and "".
    lines.emplace_back(text, start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

}  // namespace mk61x
