#include "engine/engine_container.h"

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

EngineContainer::EngineContainer()
    : cells_{TData(std::int32_t{0}), TData(0.0), TData(0.0), TData(0.0), TData(0.0), TData(0.0)} {
  auto& links = engine_.links;
  links.step = [this] { return cells_[0]; };
  links.x = [this] { return cells_[1]; };
  links.y = [this] { return cells_[2]; };
  links.z = [this] { return cells_[3]; };
  links.t = [this] { return cells_[4]; };
  links.bx = [this] { return cells_[5]; };
  links.angle_mode = [this] { return pull(Data::AngleMode); };
  links.input = [this] { return pull(Data::Input); };
  links.registers = [this] { return &registers_; };
  links.program = [this] { return &program_; };
  engine_.onStop = [this](double) { report_end(false); };
  engine_.onError = [this](double) { report_end(true); };
  engine_.onOutput = [this](double x) {
    last_output_ = TData(x);
    fire(Event::Output, last_output_);
  };
}

void EngineContainer::input(Input which, const TData& datum) {
  switch (which) {
    case Input::Run: run(datum); break;
    case Input::ClearRegisters: clear_registers(); break;
    case Input::ClearProgram: clear_program(); break;
  }
}

void EngineContainer::run(const TData& datum) {
  if (engine_.running()) {
    engine_.request_interrupt();
    return;
  }
  select_start_values(datum);
  engine_.doRun();
}

TData EngineContainer::pull(Data which) const {
  const auto& link = data[static_cast<std::size_t>(which)];
  return link ? link() : TData();
}

void EngineContainer::fire(Event event, const TData& value) {
  if (const auto& handler = events[static_cast<std::size_t>(event)]) handler(value);
}

void EngineContainer::select_start_values(const TData& datum) {
  for (std::size_t k = 0; k < kCells; ++k) {
    const TData u = pull(static_cast<Data>(static_cast<int>(Data::Step) + k));
    if (!gate_differs(u, datum)) continue;
    cells_[k] = u;
    fire(static_cast<Event>(static_cast<int>(Event::Step) + k), u);
  }
}

void EngineContainer::report_end(bool error) {
  const std::array<TData, kCells> final_values = {TData(engine_.step()), TData(engine_.x()), TData(engine_.y()),
                                                  TData(engine_.z()),    TData(engine_.t()), TData(engine_.bx())};
  for (std::size_t k = 0; k < kCells; ++k) {
    cells_[k] = final_values[k];
    fire(static_cast<Event>(static_cast<int>(Event::Step) + k), final_values[k]);
  }
  fire(error ? Event::StoppedWithError : Event::Stopped, TData(engine_.x()));
}

}  // namespace mk61x
