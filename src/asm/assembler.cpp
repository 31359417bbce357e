#include "asm/assembler.h"

#include "base/string_rules.h"

namespace mk61x {

Assembler::Assembler(ListObject& prepared, ListObject& program)
    : prepared_(prepared), program_(program), table_(AliasTable::builtin()) {
  loop_.Start = 0;
  loop_.Step = 1;
  loop_.EndSource = [this] { return last_line_; };
  loop_.onEvent = [this](THIOrvFOR::Value line) { taken_ = walk_step(line); };
  loop_.onStop = [this](THIOrvFOR::Value) {
    walking_ = false;
    taken_ = WalkStep::Passed;
  };
}

WalkStep Assembler::start() {
  ++request_;  // a code pass running below this call stops after its current line
  // A code that took an operand at the end of the last request must not claim this
  // request's first line.
  walk_.restart();
  labels_.scan(prepared_);
  // Every line counts, past 12000 too: number lines make a prepared text longer than the
  // program, and its labels must still resolve to the end.
  last_line_ = static_cast<std::int64_t>(prepared_.count()) - 1;
  walking_ = true;
  loop_.doStart();
  return taken_;
}

WalkStep Assembler::step() {
  loop_.doNext();
  return taken_;
}

WalkStep Assembler::walk_step(std::int64_t index) {
  const auto line = static_cast<std::size_t>(index);
  if (on_line_walked) on_line_walked(line, static_cast<std::size_t>(last_line_ + 1));
  const std::string* stored = prepared_.get(line);
  const LineWalk::Reading reading = walk_.read(stored != nullptr ? std::string_view(*stored) : std::string_view());
  switch (reading.role) {
    case LineWalk::Role::Empty: return WalkStep::Empty;
    case LineWalk::Role::Division: return WalkStep::Division;
    case LineWalk::Role::JumpOperand:
      // An operand that is empty once its label is stripped resolves to nothing and stays.
      if (const auto target = labels_.resolve(trim(upper(reading.key)))) prepared_.set(line, std::to_string(*target));
      break;
    case LineWalk::Role::Code:
    case LineWalk::Role::CodeWithOperand:
    case LineWalk::Role::RegisterOperand: break;
  }
  return WalkStep::LineRead;
}

void Assembler::finish() {
  const std::uint64_t request = request_;
  for (std::size_t i = 0; i < prepared_.count(); ++i) {
    const std::string line = *prepared_.get(i);
    if (line.empty()) continue;
    std::string code = code_of_line(table_, line);
    program_.append(code);
    if (on_code_appended) on_code_appended(code);
    if (request_ != request) return;
  }
  if (on_finished) on_finished();
}

void assemble_now(ListObject& prepared, ListObject& program) {
  Assembler assembler(prepared, program);
  for (WalkStep step = assembler.start(); step != WalkStep::Passed;) step = assembler.step();
  assembler.finish();
}

}  // namespace mk61x
