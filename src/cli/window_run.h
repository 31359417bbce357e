#pragma once
// One press of the window's С/П on a terminal: the engine container is wired as the main
// window wires it (the step box, the five stack boxes, the angle unit and the input field
// feed its data links; its events fill the same boxes and the Output label), and the run
// request carries no value, as the run button's does.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/input_field.h"
#include "engine/engine_container.h"

namespace mk61x::cli {

// The six boxes the run takes its start values from: StepBox, then X, Y, Z, T, Bx.
inline constexpr std::size_t kRunBoxes = 6;

struct RunRequest {
  std::array<std::string, kRunBoxes> box_texts;  // cp1251; an empty stack box keeps the engine's value
  std::int32_t angle_mode = 0;                   // 0 radians, 1 degrees, 2 grads
  InputField* input_field = nullptr;
  std::uint64_t step_budget = UINT64_MAX;
  std::function<bool()> interrupt_requested;     // polled while the run goes on
  std::function<void(const std::string&)> on_output;  // the Output label's new text, during the run
};

struct RunOutcome {
  RunEnd end = RunEnd::Stop;
  std::uint64_t steps_executed = 0;
  std::array<std::string, kRunBoxes> box_texts;  // as the boxes show them after the run
  std::vector<std::string> outputs;              // every Output label text, in order
  std::vector<std::string> registers;            // the register list after the write-back
  std::int32_t register_count = 0;
};

// The program list and the register list are the container's, filled beforehand.
RunOutcome run_as_window(EngineContainer& engine, const RunRequest& request);

}  // namespace mk61x::cli
