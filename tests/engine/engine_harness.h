#pragma once
// Runs small program lists through the engine element the way the engine container wires
// it: every link connected, start values as reals, lists as string lists.
#include <sstream>
#include <string>
#include <vector>

#include "engine/hiOrv61.h"

namespace mk61x::testing {

// "01 0E 02 10" -> {"01", "0E", "02", "10"}.
inline std::vector<std::string> items(const std::string& program) {
  std::istringstream in(program);
  std::vector<std::string> out;
  for (std::string item; in >> item;) out.push_back(item);
  return out;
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

  const Machine& m() const { return engine.machine(); }

  THIOrv61 engine;
  Start start;
  StringList program, registers;
  std::vector<double> outputs;
  int stops = 0, errors = 0;
};

}  // namespace mk61x::testing
