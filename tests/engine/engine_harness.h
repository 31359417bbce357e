#pragma once
// Runs small program lists through the engine element the way the calculator drives it:
// start values as doubles, the lists as vectors of texts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/string_rules.h"
#include "engine/hiOrv61.h"
#include "test_support.h"

namespace mk61x::testing {

// A program list kept in tests/engine/fixtures: one item per line, text after ";" a comment.
inline std::vector<std::string> load_fixture(const std::string& name) {
  std::ifstream in(std::string(MK61X_SOURCE_DIR) + "/tests/engine/fixtures/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::string> items;
  for (std::string line; std::getline(in, line);) {
    const std::string_view item = trim(std::string_view(line).substr(0, line.find(';')));
    if (!item.empty()) items.emplace_back(item);
  }
  return items;
}

// 30 register items, "0" but where `set` gives a value.
inline std::vector<std::string> registers(std::initializer_list<std::pair<unsigned, std::string>> set) {
  std::vector<std::string> r(30, "0");
  for (const auto& [i, v] : set) r[i] = v;
  return r;
}

struct Start {
  double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::int32_t step = 0;  // kept modulo 65536, as the step counter keeps it
  Angle angle = Angle::Radians;
  std::vector<std::string> registers;
  std::string input = "0";
};

// The engine element with everything a run needs: the start values, the two lists, and
// "Input" and "Output" as a test wants them.
class EngineHarness final : public MachineIo {
 public:
  EngineHarness() {
    // A test program that loops by mistake fails instead of hanging.
    engine.limits.step_budget = 100'000'000;
  }

  RunReport run(const std::vector<std::string>& program_items, const Start& s = {}) {
    start = s;
    program = program_items;
    registers = s.registers;
    return run_again();
  }
  RunReport run(const std::string& program_text, const Start& s = {}) { return run(items(program_text), s); }

  // The next run with the lists as the last run left them and the start values it ended
  // with, as the window feeds them back after С/П: a run that was interrupted goes on.
  RunReport run_on() {
    start.x = engine.x();
    start.y = engine.y();
    start.z = engine.z();
    start.t = engine.t();
    start.bx = engine.bx();
    start.step = engine.step();
    return run_again();
  }

  const Machine& m() const { return engine.machine(); }

  // "Input" reads `start.input` by the text-to-number rule unless a test reads otherwise.
  double input() override { return on_input ? on_input() : text_to_number(start.input); }
  void output(double x) override {
    outputs.push_back(x);
    if (on_output) on_output(x);
  }

  THIOrv61 engine;
  Start start;
  std::vector<std::string> program, registers;
  std::vector<double> outputs;
  std::function<double()> on_input;
  std::function<void(double)> on_output;
  int stops = 0, errors = 0;  // runs that ended without an error (or were halted), with one

 private:
  RunReport run_again() {
    outputs.clear();
    const RunReport report =
        engine.run({static_cast<std::uint16_t>(start.step), start.x, start.y, start.z, start.t, start.bx, start.angle},
                   program, registers, *this);
    (report.end == RunEnd::Error ? errors : stops) += 1;
    return report;
  }
};

}  // namespace mk61x::testing
