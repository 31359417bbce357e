#pragma once
// The window's transfers between its editors and the engine container, for a terminal:
// a file is loaded into an editor, and the editor's lines are stored into the engine.
#include <string>
#include <vector>

#include "engine/engine_container.h"

namespace mk61x::cli {

// An editor's lines after a file is loaded into it: the editor holds every file line
// followed by a line end, so its text ends with a line break and has an empty last line.
std::vector<std::string> editor_lines_after_loading(std::vector<std::string> file_lines);

// The program transfer: the program list is emptied, the text preprocessor prepares the
// editor's lines and the assembler appends their codes.
void store_program_text(EngineContainer& engine, const std::vector<std::string>& editor_lines);

// --hex: the lines are program list items already, one code or operand each, kept as they are.
void store_program_list(EngineContainer& engine, const std::vector<std::string>& items);

// The register transfer: the register list is emptied, then every editor line gives one
// register, the text after its first ":" (the whole line when it has none), trimmed.
void store_registers(EngineContainer& engine, const std::vector<std::string>& editor_lines);

}  // namespace mk61x::cli
