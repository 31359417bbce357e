#pragma once
// The warnings the layers below the door give, as the door hands them to the faces.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "asm/text_warning.h"
#include "calculator/warning.h"

namespace mk61x {

std::vector<Warning> warnings_of(std::vector<TextWarning> warnings);

// For a file that is no program text (a program list, a register file): the lines that held
// characters without a Windows-1251 form, as `unmapped_by_line` counts them.
std::vector<Warning> lost_character_warnings(std::span<const std::size_t> unmapped_by_line);

// For the lines of a register file: the register check's warnings and the lost characters',
// in line order.
std::vector<Warning> register_line_warnings(std::span<const std::string> lines,
                                            std::span<const std::size_t> unmapped_by_line);

}  // namespace mk61x
