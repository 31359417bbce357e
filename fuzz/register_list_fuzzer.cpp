// A register list of any items loads and is written back: every line of the written list
// is a register text, the list has the length the write-back rule gives, and a second run
// over the written list leaves it as it is, infinities included.
#include <algorithm>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "engine/item_reading.h"
#include "engine/register_text.h"
#include "fuzz_support.h"

namespace mk61x::fuzz {
namespace {

bool is_text_without_digits(const std::string& line) { return line == "+Inf" || line == "-Inf" || line == "Nan"; }

}  // namespace
}  // namespace mk61x::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const std::vector<std::string> items = lines_of(bytes_of(data, size));

  Calculator c;
  c.store_program_list({"50"});
  c.store_register_list(items);
  RunIo io;
  require(c.run({}, io).status == RunStatus::Stop, "С/П stops");

  const std::vector<std::string> written = c.register_list();
  const std::size_t expected_lines =
      items.size() > kRegisters
          ? items.size()
          : std::max<std::size_t>({15, items.size(), static_cast<std::size_t>(c.register_count())});
  require(written.size() == expected_lines, "the write-back keeps 15 lines at least and loses none");
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (i > kSpareRegister) {
      require(written[i] == items[i], "lines past the spare register stay as they were");
      continue;
    }
    const long double value = i < kRegisters && i < items.size() ? read_register_item(items[i]) : 0.0L;
    require(written[i] == register_text(value), "each line is the register text of its item");
    require(written[i].size() == 23 || is_text_without_digits(written[i]), "register texts are 23 characters long");
  }

  c.run({}, io);
  const std::vector<std::string> again = c.register_list();
  require(again.size() == written.size(), "a second write-back keeps the length");
  require(again == written, "a written register text reads back to itself");
  return 0;
}
