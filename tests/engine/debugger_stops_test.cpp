// What a debugger stops a run for besides С/П: a breakpoint, also one inside a pair or a
// triple the plain loop would run as one operation; a breakpoint whose condition holds; the
// step a run goes to; the return a run waits for; one step over a call; a register a watch
// follows. And the conditions as the user writes them.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/watch_conditions.h"
#include "engine_harness.h"

namespace mk61x {
namespace {

using testing::EngineHarness;
using testing::items;

struct StopCase {
  const char* what;
  const char* program;
  std::vector<std::string> registers;
  std::function<void(RunWatch&)> ask;
  std::optional<HaltKind> kind;  // nothing: the run ends by itself or by the budget
  std::uint16_t step;            // where the run halts or stops
  std::uint64_t steps_executed;
  double x;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.what; }

class Stops : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stops, HaltTheRunWhereADebuggerWouldLook) {
  const StopCase& c = GetParam();
  EngineHarness h;
  c.ask(h.engine.watch);
  const RunReport r = h.run(c.program, {.registers = c.registers});
  if (c.kind) {
    EXPECT_EQ(r.end, RunEnd::Interrupted);
    ASSERT_TRUE(r.halt);
    EXPECT_EQ(r.halt->kind, *c.kind);
    EXPECT_EQ(r.halt->step, c.step);
  } else {
    EXPECT_FALSE(r.halt);
  }
  EXPECT_EQ(h.engine.step(), c.step);
  EXPECT_EQ(r.steps_executed, c.steps_executed);
  EXPECT_EQ(h.engine.x(), c.x);

  // The same stop whether the run goes code by code or not.
  EngineHarness watched;
  c.ask(watched.engine.watch);
  watched.engine.watch.on_code = [](const ExecutedCode&, const Machine&) {};
  const RunReport w = watched.run(c.program, {.registers = c.registers});
  EXPECT_EQ(w.steps_executed, r.steps_executed);
  EXPECT_EQ(w.halt.has_value(), r.halt.has_value());
  EXPECT_EQ(watched.engine.step(), h.engine.step());
  EXPECT_EQ(watched.engine.x(), h.engine.x());
}

// R0 + 1 -> R0 for ever, five codes a pass.
constexpr const char* kCount = "60 01 10 40 51 0";
// ПП 3, С/П; at 3: 1, В/О.
constexpr const char* kCall = "53 3 50 01 52";

WatchCondition condition(const char* text) { return *parse_watch_condition(text); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Debugger, Stops,
    ::testing::Values(
        StopCase{"a breakpoint on the arithmetic of a recall pair", "61 10 50", {"0", "2"},
                 [](RunWatch& w) { w.breakpoints.add(1); }, HaltKind::Break, 1, 1, 2},
        StopCase{"a breakpoint on the loop code of a store pair", "40 5D 0 50", {"3"},
                 [](RunWatch& w) { w.breakpoints.add(1); }, HaltKind::Break, 1, 1, 0},
        StopCase{"a breakpoint on the recall a store-loop-recall jumps to", "61 62 10 41 5D 0 50", {"5", "0", "1"},
                 [](RunWatch& w) { w.breakpoints.add(0); }, HaltKind::Break, 0, 5, 1},
        StopCase{"a condition that holds on the fifth pass", kCount, {},
                 [](RunWatch& w) { w.conditions.push_back({0, condition("R0=5"), 0}); }, HaltKind::Condition, 0, 25, 5},
        StopCase{"a condition on X", kCount, {},
                 [](RunWatch& w) { w.conditions.push_back({3, condition("X>=7"), 0}); }, HaltKind::Condition, 3, 33, 7},
        StopCase{"run to a step", kCount, {}, [](RunWatch& w) { w.run_to = 4; }, HaltKind::RunTo, 4, 4, 1},
        StopCase{"a return from an empty return stack", "01 52 50", {}, [](RunWatch& w) { w.until_return = true; },
                 HaltKind::Return, 1, 2, 1},
        StopCase{"a return that comes back to the depth the run started at", kCall, {},
                 [](RunWatch& w) { w.until_return = true; }, std::nullopt, 3, 4, 1},
        StopCase{"a step over a call", kCall, {}, [](RunWatch& w) { w.step_over = true; }, HaltKind::Return, 2, 3, 1},
        StopCase{"a step over another code", "01 02 50", {}, [](RunWatch& w) { w.step_over = true; }, std::nullopt,
                 1, 1, 1},
        StopCase{"a watch on a register a code changes", "01 40 02 41 00 41 03 41 50", {},
                 [](RunWatch& w) { w.watched_registers = {1}; }, HaltKind::Watch, 4, 4, 2},
        StopCase{"a watch on a register stored with the value it holds", "00 41 02 42 50", {},
                 [](RunWatch& w) { w.watched_registers = {1}; }, std::nullopt, 5, 5, 2}));
// clang-format on

TEST(Stops, AConditionThatDoesNotHoldLetsTheRunGoOnAtItsStep) {
  EngineHarness h;
  h.engine.watch.conditions.push_back({0, condition("R0<0"), 3});
  h.engine.watch.conditions.push_back({0, condition("R0>=2"), 4});
  RunReport r = h.run(kCount);
  ASSERT_TRUE(r.halt);
  EXPECT_EQ(r.halt->condition, 4u);
  EXPECT_EQ(r.steps_executed, 10u);
  EXPECT_EQ(h.engine.step(), 0);
  // С/П goes on from the condition's step, which runs first.
  r = h.run_on();
  ASSERT_TRUE(r.halt);
  EXPECT_EQ(r.halt->kind, HaltKind::Condition);
  EXPECT_EQ(r.steps_executed, 5u);
}

TEST(Stops, AWatchNamesTheRegisterAndTheRunGoesOnFromIt) {
  EngineHarness h;
  h.engine.watch.watched_registers = {7, 1200};
  RunReport r = h.run("05 47 0B 87 50");  // R7 = 5, then KБП7 with R7 = 5 ... R7 stays 5
  ASSERT_TRUE(r.halt);
  EXPECT_EQ(r.halt->watched, 7u);
  EXPECT_EQ(h.engine.step(), 2);
  r = h.run_on();
  EXPECT_EQ(r.end, RunEnd::Stop);
}

struct ConditionText {
  const char* text;
  std::optional<WatchedValue::Kind> kind;  // nothing: no condition
  unsigned reg;
  Comparison comparison;
  long double number;
};

TEST(Conditions, ReadAsTheUserWritesThem) {
  using K = WatchedValue::Kind;
  using C = Comparison;
  const ConditionText cases[] = {
      {"X=0", K::X, 0, C::Equal, 0},
      {"R5>100", K::Register, 5, C::Greater, 100},
      {"Rb<=1E-3", K::Register, 11, C::LessOrEqual, 1e-3},
      {" y != -2.5 ", K::Y, 0, C::NotEqual, -2.5},
      {"r1200#4", K::Register, 1200, C::NotEqual, 4},
      {"R15>=0", K::Register, 15, C::GreaterOrEqual, 0},
      {"Re<7", K::Register, 14, C::Less, 7},
      {"X=", std::nullopt, 0, C::Equal, 0},
      {"X0", std::nullopt, 0, C::Equal, 0},
      {"Z=1", std::nullopt, 0, C::Equal, 0},
      {"R1201=1", std::nullopt, 0, C::Equal, 0},
      {"R10=1", std::nullopt, 0, C::Equal, 0},  // R10 is Ra
      {"R05=1", std::nullopt, 0, C::Equal, 0},
      {"Rf=1", std::nullopt, 0, C::Equal, 0},
      {"X=abc", std::nullopt, 0, C::Equal, 0},
      {"X=1E", std::nullopt, 0, C::Equal, 0},
      {"X=1..2", std::nullopt, 0, C::Equal, 0},
      {"X<<1", std::nullopt, 0, C::Equal, 0},
  };
  for (const ConditionText& c : cases) {
    const std::optional<WatchCondition> read = parse_watch_condition(c.text);
    ASSERT_EQ(read.has_value(), c.kind.has_value()) << c.text;
    if (!read) continue;
    EXPECT_EQ(read->value.kind, *c.kind) << c.text;
    EXPECT_EQ(read->value.reg, c.reg) << c.text;
    EXPECT_EQ(read->comparison, c.comparison) << c.text;
    EXPECT_EQ(read->number, static_cast<long double>(static_cast<double>(c.number))) << c.text;
  }
}

}  // namespace
}  // namespace mk61x
