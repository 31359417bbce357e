#pragma once
// Inside the calculator: the text a program was stored from, kept beside its codes for the
// state file, as one string of the editor's lines joined by LF (a text of 200000 short lines
// costs its bytes, not 200000 strings).
#include <string>
#include <vector>

namespace mk61x {

std::string joined_lines(const std::vector<std::string>& lines);
// The lines again; the empty text is no lines.
std::vector<std::string> split_lines(const std::string& text);

}  // namespace mk61x
