#pragma once
// The large inputs of the loading and text benchmarks, generated the same way every time:
// a full program, a full register list, an editor text and an assembler text.
#include <string>
#include <vector>

namespace mk61x::bench {

// 12000 program items that run straight through once, from step 0 to the С/П at step 12000:
// recalls, stores with operands, arithmetic, digit entry and forward jumps.
const std::vector<std::string>& full_program();

// 1200 register items in the engine's 23-character form, every one non-zero.
const std::vector<std::string>& full_registers();

// 12000 editor lines: mnemonics in many spellings, step labels, comments, blank lines and
// number lines, as the preprocessor receives them (cp1251).
const std::vector<std::string>& editor_lines();

// 12000 prepared lines: mixed spellings, step labels, jumps, calls and loops naming labels
// or step numbers, register operands, as the assembler receives them (cp1251).
const std::vector<std::string>& assembler_lines();

}  // namespace mk61x::bench
