/*
 * Passes start values from a caller to the engine and results back, with the cells as the shared
 * state between them. The constructor binds callbacks through which the engine reads the cells,
 * both lists, the angle unit and the input. The stop and error callbacks write the final step and
 * stack into the same cells, so a later run carries on from them wherever the caller's value does
 * not pass its gate.
 */
#include "engine/engine_container.h"

#include <algorithm>

namespace mk61x {

bool gate_differs(const TData& u, const TData& datum) {
  switch (u.kind()) {
    case TData::Kind::Text: return u.to_text() != datum.to_text();
    case TData::Kind::Integer: return u.to_integer() != datum.to_integer();
    case TData::Kind::Real: return u.to_real() != datum.to_real();
    case TData::Kind::Empty: return false;
  }
  return false;
}

EngineContainer::EngineContainer() {
  auto& links = engine_.links;
  links.step = [this] { return cells_.step; };
  links.x = [this] { return cells_.x; };
  links.y = [this] { return cells_.y; };
  links.z = [this] { return cells_.z; };
  links.t = [this] { return cells_.t; };
  links.bx = [this] { return cells_.bx; };
  links.angle_mode = [this] { return angle_mode ? angle_mode() : TData(); };
  links.input = [this] { return input ? input() : TData(); };
  links.registers = [this] { return &registers_; };
  links.program = [this] { return &program_; };
  engine_.onStop = [this](double) { report_end(false); };
  engine_.onError = [this](double) { report_end(true); };
  engine_.onOutput = [this](double x) {
    last_output_ = TData(x);
    for (EngineListener* listener : listeners_) listener->output(x);
  };
}

void EngineContainer::add_listener(EngineListener& listener) { listeners_.push_back(&listener); }

// Removes the listener everywhere it was added, so one added twice goes silent at once.
void EngineContainer::remove_listener(EngineListener& listener) { std::erase(listeners_, &listener); }

void EngineContainer::run(const StartValues& caller, const TData& datum) {
  if (engine_.running()) {
    // Returning before the selection keeps the cells of the run in progress untouched; `caller`
    // and `datum` are ignored.
    engine_.request_interrupt();
    return;
  }
  select_start_values(caller, datum);
  engine_.doRun();
}

void EngineContainer::store(StartCell cell, TData StartValues::*member, const TData& value) {
  cells_.*member = value;
  for (EngineListener* listener : listeners_) listener->cell_stored(cell, value);
}

void EngineContainer::select_start_values(const StartValues& caller, const TData& datum) {
  for (const auto& [cell, member] : kStartCells) {
    const TData& u = caller.*member;
    if (gate_differs(u, datum)) store(cell, member, u);
  }
}

// All six values are taken before the first listener hears one. No gate applies here, so unchanged
// values are stored and reported too.
void EngineContainer::report_end(bool error) {
  // The step as an integer, the stack as doubles.
  const StartValues final_values{TData(engine_.step()), TData(engine_.x()), TData(engine_.y()),
                                 TData(engine_.z()),    TData(engine_.t()), TData(engine_.bx())};
  for (const auto& [cell, member] : kStartCells) store(cell, member, final_values.*member);
  const double x = engine_.x();
  for (EngineListener* listener : listeners_) listener->run_ended(error, x);
}

}  // namespace mk61x
