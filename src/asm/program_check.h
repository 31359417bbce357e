#pragma once
// The check of a program text: warnings about the lines that the assembler reads otherwise
// than their writer most likely meant, each naming its line in the source text. The check
// changes nothing; it reads the prepared lines as the assembler's two passes will (the same
// walk, the same labels, the same code for every line) and says what they do.
//
// Both faces check the text they store, the same way: the terminal before its assembly at
// once, the window before its paced walk starts. So a text gives the same warnings in both.
#include <cstddef>
#include <span>
#include <vector>

#include "asm/alias_table.h"
#include "asm/text_warning.h"
#include "text/text_preprocessor.h"

namespace mk61x {

// The warnings for the lines `text` has just prepared, in the order of their source lines.
// Call it after the preprocessor's run and before the assembler's walk rewrites jump operands
// into step numbers. `unmapped_by_line` holds, per source line, how many characters had no
// Windows-1251 form when the text came in from Unicode (FileLines::unmapped_by_line, or the
// window's count per editor line); a line past its end counts none. Such characters warn
// only where they reach the program, not in a comment.
std::vector<TextWarning> check_program_text(const TextPreprocessor& text, const AliasTable& table,
                                            std::span<const std::size_t> unmapped_by_line = {});

}  // namespace mk61x
