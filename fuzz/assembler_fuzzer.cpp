// Any prepared lines assemble: one code per non-empty line, each code hexadecimal digits;
// the headless entry point gives the same program and rewritten lines as the window's one
// assembler paced by its timers after any earlier requests; and the program runs within a
// step budget.
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "asm/manual_clock.h"
#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "fuzz_support.h"

namespace mk61x::fuzz {
namespace {

constexpr std::uint64_t kBudget = 20'000;

// The window's assembler: one for the program's life, paced by its timers one period at a
// time, and asked again for every text.
class PacedAssembler {
 public:
  PacedAssembler() : assembler_(prepared_, program_, clock_) {
    assembler_.on_finished = [this] { finished_ = true; };
  }

  bool assemble(const std::vector<std::string>& lines) {
    prepared_ = StringList(lines);
    program_.clear();
    finished_ = false;
    assembler_.assemble();
    // A line takes one pace period, an empty one the guard period as well.
    for (std::size_t tick = 0; !finished_ && tick < 8 * (lines.size() + 1); ++tick)
      clock_.advance(Assembler::kPacePeriod);
    return finished_;
  }
  const StringList& program() const { return program_; }
  const StringList& prepared() const { return prepared_; }

 private:
  ManualClock clock_;
  StringList prepared_, program_;
  Assembler assembler_;
  bool finished_ = false;
};

}  // namespace
}  // namespace mk61x::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const std::vector<std::string> lines = lines_of(bytes_of(data, size));

  StringList prepared(lines);
  StringList program;
  assemble_now(prepared, program);
  std::size_t non_empty = 0;
  for (const std::string& line : prepared.items()) non_empty += line.empty() ? 0 : 1;
  require(program.count() == non_empty, "every non-empty line gives one code");
  for (const std::string& code : program.items()) require(is_code_text(code), "codes are hexadecimal digits");

  static PacedAssembler paced;
  require(paced.assemble(lines), "the paced walk finishes");
  require(paced.program().items() == program.items(), "paced and headless assembly give the same program");
  require(paced.prepared().items() == prepared.items(), "paced and headless assembly rewrite the same lines");

  Calculator c;
  c.store_program_list(program.items());
  RunRequest request;
  request.step_budget = kBudget;
  RunIo io;
  const RunOutcome outcome = c.run(request, io);
  require(outcome.steps_executed <= kBudget, "a run keeps its step budget");
  require(outcome.x <= 1e300 && outcome.x >= -1e300, "X stays within 1E300 after every code");
  return 0;
}
