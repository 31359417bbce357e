#pragma once
// Runs small program lists through the engine element the way the engine container wires
// it: every link connected, start values as reals, lists as string lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "engine/hiOrv61.h"

namespace mk61x::testing {

// "01 0E 02 10" -> {"01", "0E", "02", "10"}.
inline std::vector<std::string> items(const std::string& program) {
  std::istringstream in(program);
  std::vector<std::string> out;
  for (std::string item; in >> item;) out.push_back(item);
  return out;
}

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
  std::int32_t step = 0;
  std::int32_t angle = 0;  // 0 radians, 1 degrees, 2 grads
  std::vector<std::string> registers;
  std::string input = "0";
};

class EngineHarness {
 public:
  EngineHarness() {
    auto& l = engine.links;
    l.step = [this] { return TData(start.step); };
    l.x = [this] { return TData(start.x); };
    l.y = [this] { return TData(start.y); };
    l.z = [this] { return TData(start.z); };
    l.t = [this] { return TData(start.t); };
    l.bx = [this] { return TData(start.bx); };
    l.angle_mode = [this] { return TData(start.angle); };
    l.input = [this] { return TData(start.input); };
    l.registers = [this] { return &registers; };
    l.program = [this] { return &program; };
    engine.onStop = [this](double) { ++stops; };
    engine.onError = [this](double) { ++errors; };
    engine.onOutput = [this](double x) { outputs.push_back(x); };
    // A test program that loops by mistake fails instead of hanging.
    engine.limits.step_budget = 100'000'000;
  }

  RunReport run(const std::vector<std::string>& program_items, const Start& s = {}) {
    start = s;
    program = StringList(program_items);
    registers = StringList(s.registers);
    outputs.clear();
    return engine.doRun();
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
    outputs.clear();
    return engine.doRun();
  }

  const Machine& m() const { return engine.machine(); }

  THIOrv61 engine;
  Start start;
  StringList program, registers;
  std::vector<double> outputs;
  int stops = 0, errors = 0;
};

}  // namespace mk61x::testing
