/*
 * Turns a file's lines into editor lines and replaces the engine's program or registers with such
 * lines; each store clears its list first, since the filling only appends.
 */
#include "cli/transfers.h"

#include "asm/assembler.h"
#include "text/text_preprocessor.h"
#include "text/register_listing_builder.h"

namespace mk61x::cli {

// Two file lines come back as three, the last one empty.
std::vector<std::string> editor_lines_after_loading(std::vector<std::string> file_lines) {
  // An empty file leaves the editor empty.
  if (!file_lines.empty()) file_lines.emplace_back();
  return file_lines;
}

void store_program_text(EngineContainer& engine, const std::vector<std::string>& editor_lines) {
  engine.clear_program();
  TextPreprocessor preprocessor;
  preprocessor.run(StringList(editor_lines));
  assemble_now(preprocessor.prepared_lines(), engine.program_list());
}

void store_program_list(EngineContainer& engine, const std::vector<std::string>& items) {
  engine.clear_program();
  for (const std::string& item : items) engine.program_list().append(item);
}

void store_registers(EngineContainer& engine, const std::vector<std::string>& editor_lines) {
  engine.clear_registers();
  // One item is appended per line, so a line's position picks its register, and an empty line
  // still takes a place.
  for (const std::string& line : editor_lines) engine.register_list().append(register_value_of_line(line));
}

}  // namespace mk61x::cli
