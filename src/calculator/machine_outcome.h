#pragma once
// The engine's machine as the results of a run show it, without a run: the step, the stack
// rounded to doubles, and the register list as the calculator holds it. For the parts of
// the calculator that change the machine outside a run (a step back, a key that runs nothing).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calculator/run_request.h"
#include "engine/hiOrv61.h"

namespace mk61x {

inline RunOutcome machine_outcome(const THIOrv61& engine, std::int32_t step, std::vector<std::string> registers,
                                  std::int32_t register_count) {
  RunOutcome outcome;
  outcome.step = step;
  outcome.x = engine.x();
  outcome.y = engine.y();
  outcome.z = engine.z();
  outcome.t = engine.t();
  outcome.bx = engine.bx();
  outcome.registers = std::move(registers);
  outcome.register_count = register_count;
  return outcome;
}

}  // namespace mk61x
