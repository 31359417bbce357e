#include "cli/window_run.h"

namespace mk61x::cli {

RunOutcome run_as_window(EngineContainer& engine, const RunRequest& request) {
  RunOutcome outcome;
  std::array<std::string, kRunBoxes> boxes = request.box_texts;
  THIOrv61& element = engine.engine();
  auto poll_interrupt = [&] {
    if (request.interrupt_requested && request.interrupt_requested()) element.request_interrupt();
  };

  for (std::size_t k = 0; k < kRunBoxes; ++k) {
    engine.data[static_cast<std::size_t>(EngineContainer::Data::Step) + k] = [&boxes, k] { return TData(boxes[k]); };
    // The engine reports the values it takes and, after the run, the final ones: each
    // lands in its box as text (integers in decimal, reals by the number-to-text rule).
    engine.events[static_cast<std::size_t>(EngineContainer::Event::Step) + k] = [&boxes, k](const TData& value) {
      boxes[k] = value.to_text();
    };
  }
  engine.data[static_cast<std::size_t>(EngineContainer::Data::AngleMode)] = [&] {
    return TData(request.angle_mode);
  };
  engine.data[static_cast<std::size_t>(EngineContainer::Data::Input)] = [&] {
    TData text(request.input_field ? request.input_field->read() : std::string("0"));
    poll_interrupt();  // Ctrl-C while a prompt waited
    return text;
  };
  engine.events[static_cast<std::size_t>(EngineContainer::Event::Output)] = [&](const TData& value) {
    std::string text = value.to_text();
    if (request.on_output) request.on_output(text);
    outcome.outputs.push_back(std::move(text));
    poll_interrupt();
  };

  element.limits.step_budget = request.step_budget;
  element.limits.on_check = poll_interrupt;
  engine.run(TData());

  const RunReport& report = element.last_report();
  outcome.end = report.end;
  outcome.steps_executed = report.steps_executed;
  outcome.box_texts = boxes;
  outcome.registers = engine.register_list().items();
  outcome.register_count = engine.register_count();

  // The links point into this frame: unhook them before it ends.
  for (auto& link : engine.data) link = nullptr;
  for (auto& handler : engine.events) handler = nullptr;
  element.limits.on_check = nullptr;
  return outcome;
}

}  // namespace mk61x::cli
