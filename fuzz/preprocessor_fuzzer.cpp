// The preprocessor takes any editor lines: it drops blank and comment-only lines, gives no
// empty line and no comment to the assembler, and a second run over the same lines gives
// the same prepared lines.
#include <string>
#include <vector>

#include "base/list_object.h"
#include "fuzz_support.h"
#include "text/text_preprocessor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const StringList source(lines_of(bytes_of(data, size)));

  TextPreprocessor preprocessor;
  preprocessor.run(source);
  const std::vector<std::string> prepared = preprocessor.prepared_lines().items();
  require(preprocessor.line_count() == static_cast<int>(prepared.size()), "the line count counts the lines");
  for (const std::string& line : prepared) {
    require(!line.empty(), "no prepared line is empty");
    require(line.find(';') == std::string::npos, "comments do not reach the assembler");
  }

  preprocessor.run(source);
  require(preprocessor.prepared_lines().items() == prepared, "each run starts afresh");
  return 0;
}
