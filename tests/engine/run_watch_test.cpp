// The watched run: a listener that sees every executed code, and breakpoints the run halts
// before. A watched run ends exactly as the plain one, and the run limits act on it alike.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/run_loop.h"
#include "engine_harness.h"

namespace mk61x {
namespace {
using testing::EngineHarness;
using testing::items;
using testing::load_fixture;
using testing::registers;
using testing::Start;

struct Seen {
  std::uint16_t step, code;
  std::optional<std::uint16_t> operand;
  long double x, y;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  out << "step " << s.step << " code " << std::hex << s.code << std::dec;
  if (s.operand) out << " operand " << *s.operand;
  return out << " X " << static_cast<double>(s.x) << " Y " << static_cast<double>(s.y);
}

void listen(EngineHarness& h, std::vector<Seen>& seen) {
  h.engine.watch.on_code = [&seen](const ExecutedCode& c, const Machine& m) {
    seen.push_back({c.step, c.code, c.operand, m.x, m.y});
  };
}

TEST(Trace, TheListenerSeesEachExecutedCode) {
  struct Case {
    const char* what;
    std::string program;
    Start start;
    std::vector<Seen> seen;
  };
  const Case cases[] = {
      {"3 В↑ 4 x БП 7 (KНОП) П-xa x-П 20 С/П",
       "03 0E 04 12 51 7 54 6A 4F 20 50",
       {.registers = registers({{10, "2.5"}})},
       {{0, 0x03, {}, 3, 0},
        {1, 0x0E, {}, 3, 3},
        {2, 0x04, {}, 4, 3},
        {3, 0x12, {}, 12, 0},
        {4, 0x51, 7, 12, 0},
        {7, 0x6A, {}, 2.5L, 12},
        {8, 0x4F, 20, 2.5L, 12},
        {10, 0x50, {}, 2.5L, 12}}},
      // Kx#0 of the F column goes on to the cell after it, loaded as an operand (decimal 84
      // is 54) but run as a code of its own.
      {"7F with X = 1", "7F 84 50", {.x = 1}, {{0, 0x7F, {}, 1, 0}, {1, 0x54, {}, 1, 0}, {2, 0x50, {}, 1, 0}}},
      {"FL0 with R0 = 2",
       "54 5D 0 50",
       {.registers = {"2"}},
       {{0, 0x54, {}, 0, 0}, {1, 0x5D, 0, 0, 0}, {0, 0x54, {}, 0, 0}, {1, 0x5D, 0, 0, 0}, {3, 0x50, {}, 0, 0}}},
      // The failing code is seen too, with X as the overflow check left it.
      {"1E200 squared",
       "01 0C 02 00 00 22 50",
       {},
       {{0, 0x01, {}, 1, 0},
        {1, 0x0C, {}, 1, 0},
        {2, 0x02, {}, 1e2L, 0},
        {3, 0x00, {}, 1e20L, 0},
        {4, 0x00, {}, 1e200L, 0},
        {5, 0x22, {}, 1e300, 0}}},
  };
  for (const Case& c : cases) {
    EngineHarness h;
    std::vector<Seen> seen;
    listen(h, seen);
    const RunReport r = h.run(c.program, c.start);
    EXPECT_EQ(seen, c.seen) << c.what;
    EXPECT_EQ(r.steps_executed, seen.size()) << c.what;
  }
}

TEST(Trace, TheListenerMayInterruptTheRun) {
  EngineHarness h;
  h.engine.watch.on_code = [&h](const ExecutedCode& c, const Machine&) {
    if (c.step == 1) h.engine.request_interrupt();
  };
  const RunReport r = h.run("01 02 03 50");
  EXPECT_EQ(r.end, RunEnd::Interrupted);
  EXPECT_EQ(r.steps_executed, 2u);
  EXPECT_EQ(h.engine.step(), 2);
  EXPECT_FALSE(r.break_step);
}

TEST(Breakpoints, StopBeforeTheStepAndGoOnFromIt) {
  EngineHarness h;
  h.engine.watch.breakpoints.add(2);
  RunReport r = h.run("01 01 01 01 50");
  EXPECT_EQ(r.end, RunEnd::Interrupted);
  EXPECT_EQ(r.break_step, 2);
  EXPECT_EQ(r.steps_executed, 2u);
  EXPECT_EQ(h.engine.step(), 2);
  EXPECT_EQ(h.m().x, 11);
  EXPECT_EQ(h.stops, 1);
  // Continued from the breakpoint: the run moves on, and the digit entry goes on with it.
  r = h.run_on();
  EXPECT_EQ(r.end, RunEnd::Stop);
  EXPECT_FALSE(r.break_step);
  EXPECT_EQ(r.steps_executed, 3u);
  EXPECT_EQ(h.m().x, 1111);
  EXPECT_EQ(h.engine.step(), 5);
}

TEST(Breakpoints, NotBeforeTheFirstCodeOfARun) {
  EngineHarness h;
  h.engine.watch.breakpoints.add(2);
  const RunReport r = h.run("01 01 01 01 50", {.step = 2});
  EXPECT_EQ(r.end, RunEnd::Stop);
  EXPECT_EQ(h.m().x, 11);
}

TEST(Breakpoints, SeveralOnesInALoop) {
  EngineHarness h;
  h.engine.watch.breakpoints.add(0);
  h.engine.watch.breakpoints.add(3);
  h.engine.watch.breakpoints.add(7);  // never reached
  std::vector<std::optional<std::uint16_t>> breaks;
  RunReport r = h.run("54 5D 0 50", {.registers = {"3"}});  // KНОП FL0 0 С/П with R0 = 3
  for (breaks.push_back(r.break_step); r.end == RunEnd::Interrupted; breaks.push_back(r.break_step)) r = h.run_on();
  EXPECT_EQ(breaks, (std::vector<std::optional<std::uint16_t>>{0, 0, 3, std::nullopt}));
  EXPECT_EQ(r.end, RunEnd::Stop);
  EXPECT_EQ(h.engine.step(), 4);
  EXPECT_EQ(h.m().reg[0], 1);
}

TEST(Breakpoints, RemovedOnesNoLongerStop) {
  EngineHarness h;
  Breakpoints& b = h.engine.watch.breakpoints;
  b.add(1);
  b.add(12000);
  b.add(12001);  // beyond the stop step: not a breakpoint
  EXPECT_TRUE(b.contains(1) && b.contains(12000));
  EXPECT_FALSE(b.contains(12001));
  b.remove(1);
  EXPECT_EQ(h.run("01 02 50").end, RunEnd::Stop);
  b.clear();
  EXPECT_TRUE(b.empty());
  EXPECT_FALSE(h.engine.watch.active());
}

TEST(Breakpoints, WithAStepBudget) {
  EngineHarness h;
  h.engine.watch.breakpoints.add(10);
  const std::vector<std::string> program = [] {
    std::vector<std::string> p(12, "54");
    p.push_back("50");
    return p;
  }();
  h.engine.limits.step_budget = 4;
  RunReport r = h.run(program);
  EXPECT_EQ(r.end, RunEnd::Interrupted);
  EXPECT_FALSE(r.break_step);
  EXPECT_EQ(h.engine.step(), 4);
  h.engine.limits.step_budget = 100;
  r = h.run_on();
  EXPECT_EQ(r.break_step, 10);
  EXPECT_EQ(r.steps_executed, 6u);
  r = h.run_on();
  EXPECT_EQ(r.end, RunEnd::Stop);
  EXPECT_EQ(h.engine.step(), 13);
}

// The same value bit for bit, NaN and -0 included.
bool same(long double a, long double b) { return std::memcmp(&a, &b, kValueBytes) == 0; }

bool same_machine(const Machine& a, const Machine& b) {
  if (!same(a.x, b.x) || !same(a.y, b.y) || !same(a.z, b.z) || !same(a.t, b.t) || !same(a.bx, b.bx)) return false;
  for (std::size_t i = 0; i < a.reg.size(); ++i)
    if (!same(a.reg[i], b.reg[i])) return false;
  return a.pc == b.pc && a.returns == b.returns && a.return_pointer == b.return_pointer &&
         a.entry.open == b.entry.open && a.entry.exponent == b.entry.exponent && a.entry.text == b.entry.text &&
         a.entry.exponent_digits == b.entry.exponent_digits && a.entry.exponent_count == b.entry.exponent_count &&
         a.entry.base_exponent == b.entry.base_exponent && a.random_state == b.random_state && a.error == b.error;
}

struct Watch {
  bool listener;
  std::optional<unsigned> breakpoint;  // one the programs never reach
};

void watch(EngineHarness& h, const Watch& w) {
  if (w.listener) h.engine.watch.on_code = [](const ExecutedCode&, const Machine&) {};
  if (w.breakpoint) h.engine.watch.breakpoints.add(*w.breakpoint);
}

TEST(WatchedRuns, EndAsPlainOnes) {
  struct Program {
    const char* fixture;
    Start start;
  };
  const Program programs[] = {
      {"factorial.hex", {.x = 20}},
      {"e_series.hex", {}},
      {"sum_of_squares.hex", {.x = 10, .registers = registers({})}},
      {"quadratic.hex", {.registers = registers({{1, "1"}, {2, "2"}, {3, "5"}})}},  // stops with an error
      {"table_sum.hex", {.registers = registers({{20, "1.5"}, {29, "-4"}})}},
  };
  for (const Program& p : programs) {
    EngineHarness plain;
    const RunReport expected = plain.run(load_fixture(p.fixture), p.start);
    for (const Watch& w : {Watch{true, {}}, Watch{false, 11999}, Watch{true, 11999}}) {
      EngineHarness watched;
      watch(watched, w);
      const RunReport r = watched.run(load_fixture(p.fixture), p.start);
      EXPECT_EQ(r.end, expected.end) << p.fixture;
      EXPECT_EQ(r.steps_executed, expected.steps_executed) << p.fixture;
      EXPECT_EQ(r.error, expected.error) << p.fixture;
      EXPECT_TRUE(same_machine(watched.m(), plain.m())) << p.fixture;
      EXPECT_EQ(watched.registers, plain.registers) << p.fixture;
    }
  }
}

// R0 + 1 -> R0, five codes a pass, for ever: ended by the budget or by an interrupt request
// from the message check, in the watched loop after exactly the codes of the plain loop.
TEST(WatchedRuns, LimitsEndThemAsPlainOnes) {
  struct Limit {
    const char* what;
    std::uint64_t budget;
    std::uint64_t interval;
    int interrupt_at_check;  // 0: never
  };
  const Limit limits[] = {
      {"a budget", 1'000'003, 1u << 16, 0},
      {"a budget shorter than the check interval", 7, 4096, 0},
      {"an interrupt from the message check", UINT64_MAX, 4096, 25},
  };
  for (const Limit& l : limits) {
    auto run = [&l](EngineHarness& h) {
      int checks = 0;
      h.engine.limits.step_budget = l.budget;
      h.engine.limits.check_interval = l.interval;
      h.engine.limits.on_check = [&] {
        if (++checks == l.interrupt_at_check) h.engine.request_interrupt();
      };
      return h.run("60 01 10 40 51 0");
    };
    EngineHarness plain;
    const RunReport expected = run(plain);
    EngineHarness watched;
    watch(watched, {true, 7});
    const RunReport r = run(watched);
    EXPECT_EQ(r.end, RunEnd::Interrupted) << l.what;
    EXPECT_EQ(r.steps_executed, expected.steps_executed) << l.what;
    EXPECT_FALSE(r.break_step) << l.what;
    EXPECT_TRUE(same_machine(watched.m(), plain.m())) << l.what;
    // And the next run goes on from the halt in both.
    plain.engine.limits = watched.engine.limits = RunLimits{};
    plain.engine.limits.step_budget = watched.engine.limits.step_budget = 12;
    plain.run_on();
    watched.run_on();
    EXPECT_TRUE(same_machine(watched.m(), plain.m())) << l.what;
  }
}

// An interrupt asked for at the message check halts the run after exactly the codes between
// the checks, also when a check comes after every code.
TEST(WatchedRuns, AnInterruptAtTheCheckHaltsAfterItsInterval) {
  struct Case {
    std::uint64_t interval;
    int interrupt_at_check;
  };
  for (const Case c : {Case{1, 1}, Case{1, 3}, Case{2, 1}, Case{3, 2}, Case{4096, 1}}) {
    for (const bool with_watch : {false, true}) {
      EngineHarness h;
      if (with_watch) watch(h, {true, 7});
      int checks = 0;
      h.engine.limits.check_interval = c.interval;
      h.engine.limits.on_check = [&] {
        if (++checks == c.interrupt_at_check) h.engine.request_interrupt();
      };
      const RunReport r = h.run("60 01 10 40 51 0");
      EXPECT_EQ(r.end, RunEnd::Interrupted) << c.interval << " " << with_watch;
      EXPECT_EQ(r.steps_executed, c.interval * static_cast<std::uint64_t>(c.interrupt_at_check))
          << c.interval << " " << with_watch;
    }
  }
}

// The unwatched loop runs a recall and its arithmetic, a store and its loop code, and a
// store, its loop code and the recall the loop jumps back to as one operation; the watched
// loop goes code by code. Both end alike: at the end of the program, on an error in the
// second or third code, and on every step budget, also one that ends inside such a group.
TEST(WatchedRuns, EndAsPlainOnesAcrossPairedCodes) {
  struct Program {
    const char* what;
    const char* codes;
    std::vector<std::string> registers;
  };
  const Program programs[] = {
      {"recall and arithmetic", "61 10 62 11 63 12 64 13 41 5D 0 50", {"4", "1.5", "2", "3", "0.5"}},
      {"division by zero in the pair", "61 13 50", {"0", "0"}},
      {"overflow in the pair", "61 12 61 12 50", {"0", "1E200"}},
      {"a register beyond the limit", "61 10 50", {"0", "1E400"}},
      {"indirect recall and store, a loop", "D4 10 B5 5B 0 50", {"0", "3", "0", "0", "6", "20", "0", "7", "8", "9"}},
      {"the F column", "DF 10 50", {"2", "0", "5"}},
      {"store, loop and the recall it jumps to", "61 62 10 41 5D 0 50", {"5", "0", "1"}},
      {"the same with a value no register may hold", "61 62 10 41 5D 0 50", {"5", "0", "1", "1E400"}},
      {"a loop on the stored register itself", "60 01 10 40 5D 0 50", {"3"}},
  };
  for (const Program& p : programs) {
    for (const std::uint64_t budget : {1, 2, 3, 4, 5, 7, 100}) {
      const std::string what = std::string(p.what) + ", budget " + std::to_string(budget);
      EngineHarness plain;
      plain.engine.limits.step_budget = budget;
      const RunReport expected = plain.run(p.codes, {.registers = p.registers});
      EngineHarness watched;
      watch(watched, {true, {}});
      watched.engine.limits.step_budget = budget;
      const RunReport r = watched.run(p.codes, {.registers = p.registers});
      EXPECT_EQ(r.end, expected.end) << what;
      EXPECT_EQ(r.steps_executed, expected.steps_executed) << what;
      EXPECT_EQ(r.error, expected.error) << what;
      EXPECT_TRUE(same_machine(watched.m(), plain.m())) << what;
      EXPECT_EQ(watched.registers, plain.registers) << what;
    }
  }
}

// The unwatched loop as built for every x86-64 and as built for processors that count
// leading zeros in one instruction: the same source, so the same machine at the end. The
// loop and address registers are written back normalized, so the programs count them
// across powers of two, up and down, from small values and from large ones.
TEST(UnwatchedRuns, EndAlikeInTheLoopForEveryProcessor) {
  struct Program {
    const char* what;
    std::vector<std::string> codes;
    std::vector<std::string> registers;
  };
  std::vector<Program> programs = {
      {"FL0 on itself across 2^16 down to 1", items("5D 0 50"), {"70000"}},
      {"FL1 from 10^18", items("5B 0 50"), {"0", "1E18"}},
      {"KП-x4 counting up across 1024 into the spare register", items("D4 10 51 0"), {"0", "0", "0", "0", "1000"}},
      {"KП-x1 counting down across 1024 to below 0", items("D1 10 51 0"), {"0", "1030"}},
      {"store, loop and recall", items("61 62 10 41 5D 0 50"), {"100", "0", "1"}},
      {"indirect store and loop", items("D4 10 B5 5B 0 50"), {"0", "300", "0", "0", "6", "20", "0", "7", "8", "9"}},
  };
  for (const char* fixture : {"factorial.hex", "e_series.hex", "sum_of_squares.hex", "table_sum.hex"})
    programs.push_back({fixture, load_fixture(fixture), {}});
  for (const Program& p : programs) {
    EngineHarness loaded;
    loaded.engine.limits.step_budget = 0;  // loads the machine and runs nothing
    loaded.run(p.codes, {.x = 7, .registers = p.registers});
    auto for_this = std::make_unique<Machine>(loaded.m());
    auto for_every = std::make_unique<Machine>(loaded.m());
    const std::uint64_t steps = execute(*for_this, 1'000'000);
    EXPECT_GT(steps, 0u) << p.what;
    EXPECT_EQ(execute_for_every_processor(*for_every, 1'000'000), steps) << p.what;
    EXPECT_TRUE(same_machine(*for_every, *for_this)) << p.what;
    EXPECT_EQ(for_every->stop, for_this->stop) << p.what;
    if (for_this->error) {
      EXPECT_EQ(for_every->error_place, for_this->error_place) << p.what;
    }
  }
}

}  // namespace
}  // namespace mk61x
