#pragma once
// A program text stored as both faces store it: decoded from file bytes, prepared, checked,
// and assembled at once.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "asm/assembler.h"
#include "asm/text_check.h"
#include "calculator/file_lines.h"
#include "text/text_preprocessor.h"

namespace mk61x::testing {

struct Stored {
  std::vector<std::string> codes;
  std::vector<TextWarning> warnings;
};

inline Stored store_lines(const std::vector<std::string>& lines, std::span<const std::size_t> unmapped = {}) {
  static const AliasTable& table = AliasTable::builtin();
  TextPreprocessor preprocessor;
  preprocessor.run(StringList(lines));
  Stored stored;
  stored.warnings = check_program_text(preprocessor, table, unmapped);
  StringList program;
  assemble_now(preprocessor.prepared_lines(), program);
  stored.codes = program.items();
  return stored;
}

inline Stored store_file(std::string_view bytes) {
  const FileText file = decode_file_text(bytes);
  return store_lines(file.lines, file.unmapped_by_line);
}

}  // namespace mk61x::testing
