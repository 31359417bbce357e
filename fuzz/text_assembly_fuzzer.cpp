// Any editor text stores at once as the terminal stores it: the preprocessor, the text
// check and the assembler without its timers. Every non-empty prepared line gives one code
// of hexadecimal digits; the check changes no line and names only lines of the text, with a
// kind it knows; and storing the text through the calculator gives the same program.
// (The paced walk of the window and a run of the program are the `assembler` target's.)
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "asm/program_check.h"
#include "calculator/calculator.h"
#include "calculator/warnings_of.h"
#include "fuzz_support.h"
#include "text/text_preprocessor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  static const AliasTable& table = AliasTable::builtin();
  const std::vector<std::string> lines = lines_of(bytes_of(data, size));

  TextPreprocessor text;
  text.run(StringList(lines));
  const std::vector<std::string> prepared = text.prepared_lines().items();
  const std::vector<TextWarning> warnings = check_program_text(text, table);
  require(text.prepared_lines().items() == prepared, "the check changes no line");
  for (const TextWarning& warning : warnings) {
    require(warning.line >= 1 && warning.line <= lines.size(), "a warning names a line of the text");
    require(!warning.id().empty() && !warning.text.empty(), "a warning has a kind and a text");
  }
  require(warnings.size() <= kMostWarnings + 1, "the check tells a readable number of warnings");

  StringList program;
  assemble_now(text.prepared_lines(), program);
  std::size_t non_empty = 0;
  for (const std::string& line : prepared) non_empty += line.empty() ? 0 : 1;
  require(program.count() == non_empty, "every non-empty line gives one code");
  for (const std::string& code : program.items()) require(is_code_text(code), "codes are hexadecimal digits");

  static Calculator calculator;
  const Calculator::StoredText stored = calculator.store_program_text(lines);
  require(stored.stored, "a fuzz input is never too long for a program");
  require(calculator.program_list() == program.items(), "the calculator stores the same program");
  require(stored.warnings == warnings_of(warnings), "the calculator tells the same warnings");
  return 0;
}
