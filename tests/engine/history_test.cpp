// Stepping back: random programs run some codes with the history kept, are stepped back
// code by code, each machine compared with a plain run that stopped that many codes
// earlier, and then run forward again to where they were, state for state; both as a run
// that goes code by code records them and as a plain run records its tail once it ends.
// A long run with inputs and passed breakpoints keeps exactly its newest codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/history.h"
#include "engine/register_text.h"
#include "engine/watch_conditions.h"
#include "engine_harness.h"

namespace mk61x {
namespace {

using testing::EngineHarness;

bool same(long double a, long double b) { return std::memcmp(&a, &b, kValueBytes) == 0; }

// Everything a code may change, and the write-back of the registers.
::testing::AssertionResult same_state(const EngineHarness& a, const EngineHarness& b) {
  const Machine& p = a.m();
  const Machine& q = b.m();
  if (!same(p.x, q.x) || !same(p.y, q.y) || !same(p.z, q.z) || !same(p.t, q.t) || !same(p.bx, q.bx))
    return ::testing::AssertionFailure() << "the stack differs";
  for (std::size_t i = 0; i < p.reg.size(); ++i)
    if (!same(p.reg[i], q.reg[i])) return ::testing::AssertionFailure() << "R" << i << " differs";
  if (p.pc != q.pc) return ::testing::AssertionFailure() << "step " << p.pc << " against " << q.pc;
  if (p.returns != q.returns || p.return_pointer != q.return_pointer)
    return ::testing::AssertionFailure() << "the return stack differs";
  if (p.entry.open != q.entry.open || p.entry.exponent != q.entry.exponent || p.entry.text != q.entry.text ||
      p.entry.exponent_digits != q.entry.exponent_digits || p.entry.exponent_count != q.entry.exponent_count ||
      p.entry.base_exponent != q.entry.base_exponent)
    return ::testing::AssertionFailure() << "the entry differs";
  if (p.random_state != q.random_state) return ::testing::AssertionFailure() << "the generator differs";
  // A list the run before wrote longer keeps its length; the lines both have must agree.
  const std::size_t lines = std::min(a.registers.size(), b.registers.size());
  if (!std::equal(a.registers.begin(), a.registers.begin() + static_cast<std::ptrdiff_t>(lines), b.registers.begin()))
    return ::testing::AssertionFailure() << "the written-back registers differ";
  return ::testing::AssertionSuccess();
}

// Codes of every family, the jumps and calls kept within the program, few that fail.
std::vector<std::string> random_program(std::mt19937& random) {
  static const char* const kCodes[] = {"00", "01", "07", "0A", "0B", "0C", "0D", "0E", "0F", "10", "11", "12", "14",
                                       "1C", "1F", "22", "25", "31", "34", "35", "36", "3B", "3E", "3F", "2F", "40",
                                       "43", "47", "4B", "60", "63", "67", "6B", "5D", "5B", "58", "52", "53", "51",
                                       "5E", "57", "70", "84", "A5", "B0", "B4", "B7", "D1", "D6", "D8", "E3", "54"};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kCodes) - 1);
  constexpr unsigned kLength = 40;
  std::uniform_int_distribution<unsigned> target(0, kLength - 1);
  std::vector<std::string> program;
  while (program.size() < kLength) {
    const std::string code = kCodes[pick(random)];
    program.push_back(code);
    const bool takes_step =
        code == "5D" || code == "5B" || code == "58" || code == "53" || code == "51" || code == "5E" || code == "57";
    if (takes_step) program.push_back(std::to_string(target(random)));
  }
  return program;
}

TEST(History, SteppingBackAndForthGivesThePlainRunsState) {
  std::mt19937 random(61);
  const std::vector<std::string> registers = {"3", "2", "1.5", "4", "7", "0", "9", "20", "-2", "5", "0.25", "11"};
  for (int round = 0; round < 80; ++round) {
    const std::vector<std::string> program = random_program(random);
    constexpr std::uint64_t kCodes = 60;
    EngineHarness kept;
    History history;
    kept.engine.watch.history = &history;
    const bool code_by_code = round % 2 == 1;
    if (code_by_code) kept.engine.watch.on_code = [](const ExecutedCode&, const Machine&) {};
    kept.engine.limits.step_budget = kCodes;
    const RunReport done = kept.run(program, {.x = 1.25, .registers = registers});
    const std::uint64_t executed = done.steps_executed;
    ASSERT_EQ(history.size(), executed);

    for (std::uint64_t back = 1; back <= executed; ++back) {
      ASSERT_TRUE(kept.engine.step_back(history, kept.program, kept.registers));
      EngineHarness plain;
      plain.engine.limits.step_budget = executed - back;
      plain.run(program, {.x = 1.25, .registers = registers});
      ASSERT_TRUE(same_state(kept, plain))
          << "round " << round << ", " << back << " codes back" << (code_by_code ? ", code by code" : "");
    }
    EXPECT_FALSE(kept.engine.step_back(history, kept.program, kept.registers));

    // Forward again from the first code, through the continuation the step back left.
    EngineHarness plain;
    plain.engine.limits.step_budget = executed;
    plain.run(program, {.x = 1.25, .registers = registers});
    kept.engine.watch.history = nullptr;
    kept.engine.limits.step_budget = executed;
    kept.run_on();
    EXPECT_TRUE(same_state(kept, plain)) << "round " << round << ", forward again";
  }
}

// Input, R0 + input -> R0, for ever; "Input" gives 0.5, 1, 1.5, ... in turn.
TEST(History, ALongRunKeepsItsNewestCodesThroughCheckpoints) {
  constexpr std::uint64_t kCodes = 250'007;
  const auto run = [](EngineHarness& h, std::uint64_t codes, History* history) {
    int inputs = 0;
    h.on_input = [inputs]() mutable { return ++inputs * 0.5; };
    h.engine.limits.step_budget = codes;
    h.engine.limits.check_interval = 4096;
    h.engine.watch.history = history;
    // A condition that never holds: the run goes on past its mark every pass.
    h.engine.watch.conditions.push_back({2, *parse_watch_condition("X<0"), 0});
    h.run("3C 60 10 40 51 0");
  };
  EngineHarness kept;
  History history;
  run(kept, kCodes, &history);
  EXPECT_EQ(history.size(), History::kMostCodes);
  std::uint64_t back = 0;
  for (const std::uint64_t to : {1u, 7u, 5'000u, 99'999u, 100'000u}) {
    for (; back < to; ++back) ASSERT_TRUE(kept.engine.step_back(history, kept.program, kept.registers));
    EngineHarness plain;
    run(plain, kCodes - back, nullptr);
    EXPECT_TRUE(same_state(kept, plain)) << back << " codes back";
  }
  EXPECT_FALSE(kept.engine.step_back(history, kept.program, kept.registers));
}

TEST(History, KeepsTheNewestCodesWithinItsLimits) {
  EngineHarness h;
  History history;
  h.engine.watch.history = &history;
  h.engine.limits.step_budget = History::kMostCodes + 500;
  h.run("60 01 10 40 51 0");
  EXPECT_EQ(history.size(), History::kMostCodes);
  EXPECT_LE(history.bytes(), History::kMostBytes);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(h.engine.step_back(history, h.program, h.registers));
  EXPECT_EQ(h.engine.step(), 0);  // five codes back: a whole pass
  EXPECT_EQ(h.registers[0], register_text((History::kMostCodes + 500) / 5 - 1));
}

}  // namespace
}  // namespace mk61x
