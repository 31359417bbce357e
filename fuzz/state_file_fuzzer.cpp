// A state file of any bytes is refused with a reason or taken: one that is taken puts a
// machine on the calculator that runs within its memory whatever its values, and the state
// written from it reads back to the same text.
#include <string>

#include "calculator/calculator.h"
#include "calculator/state_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const StateFile::Read read = StateFile::read(bytes_of(data, size));
  if (!read.file) {
    require(!read.error.empty(), "a refusal says why");
    return 0;
  }
  Calculator c;
  read.file->apply_to(c);
  const std::string written = state_file_text(c, read.file->face_sections());
  const StateFile::Read again = StateFile::read(written);
  require(again.file.has_value(), "a state written reads back");
  Calculator d;
  again.file->apply_to(d);
  require(state_file_text(d, again.file->face_sections()) == written, "the state written is its own reading's");
  // A halted run's place, its return stack and digit entry go on within the machine.
  RunRequest request;
  request.step_budget = 1000;
  RunIo io;
  c.run(request, io);
  return 0;
}
