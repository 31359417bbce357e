/*
 * Rebuilds the history of a run's last codes by running them a second time. During the run,
 * checkpoint() copies the machine now and then while the logging io notes each input; at the end
 * record() goes back to a checkpoint, executes up to the same code count with the logged inputs,
 * and lets the watched loop fill the history. The real machine state is set aside first and
 * restored afterwards.
 */
#include "engine/history_tail.h"

#include <cstring>
#include <memory>

#include "engine/run_loop.h"
#include "engine/run_watch.h"

namespace mk61x {
namespace {

// "Input" as the run read it, in turn; "Output" goes nowhere.
class Replay final : public MachineIo {
 public:
  Replay(const std::vector<double>& inputs, std::size_t next) : inputs_(inputs), next_(next) {}
  // Past the last logged value this gives 0 instead of asking the user again.
  double input() override { return next_ < inputs_.size() ? inputs_[next_++] : 0; }
  void output(double) override {}

 private:
  const std::vector<double>& inputs_;
  std::size_t next_;
};

}  // namespace

double HistoryTail::Logging::input() {
  const double value = io_.input();
  inputs_.push_back(value);
  return value;
}

HistoryTail::HistoryTail(Machine& m, MachineIo& io) : m_(m), logging_(io, inputs_) {
  // This first checkpoint, at code 0, means the deque is never empty, which the later calls to
  // front() and back() rely on.
  checkpoints_.emplace_back();
  take(m_, checkpoints_.back());
}

void HistoryTail::take(const Machine& m, State& s) {
  s.reg = m.reg;
  s.returns = m.returns;
  s.return_pointer = m.return_pointer;
  s.x = m.x;
  s.y = m.y;
  s.z = m.z;
  s.t = m.t;
  s.bx = m.bx;
  s.pc = m.pc;
  s.entry = m.entry;
  s.random_state = m.random_state;
}

void HistoryTail::put(const State& s, Machine& m) {
  m.reg = s.reg;
  m.returns = s.returns;
  m.return_pointer = s.return_pointer;
  m.x = s.x;
  m.y = s.y;
  m.z = s.z;
  m.t = s.t;
  m.bx = s.bx;
  m.pc = s.pc;
  m.entry = s.entry;
  m.random_state = s.random_state;
  // A State does not hold these flags; they are cleared so that execution can start from it.
  m.stop = m.error = m.halt = m.at_breakpoint = false;
}

// Values go through same_bytes because with == a NaN would differ from itself and make an exact
// replay look wrong.
bool HistoryTail::same(const Machine& a, const Machine& b) {
  for (std::size_t i = 0; i < a.reg.size(); ++i)
    if (!same_bytes(a.reg[i], b.reg[i])) return false;
  return same_bytes(a.x, b.x) && same_bytes(a.y, b.y) && same_bytes(a.z, b.z) && same_bytes(a.t, b.t) &&
         same_bytes(a.bx, b.bx) && a.pc == b.pc && a.returns == b.returns && a.return_pointer == b.return_pointer &&
         a.entry.open == b.entry.open && a.entry.exponent == b.entry.exponent && a.entry.text == b.entry.text &&
         a.entry.exponent_digits == b.entry.exponent_digits && a.entry.exponent_count == b.entry.exponent_count &&
         a.entry.base_exponent == b.entry.base_exponent && a.random_state == b.random_state;
}

// With checkpoints at 65536 and 131072 behind the one at 0, a call at 196608 drops the first,
// since 65536 + 100000 is already reached, and keeps the second, since 131072 + 100000 is not.
void HistoryTail::checkpoint(std::uint64_t codes) {
  if (codes == checkpoints_.back().codes) return;
  // The oldest goes once the next one lies far enough back for any end from here on.
  while (checkpoints_.size() > 1 && checkpoints_[1].codes + History::kMostCodes <= codes) checkpoints_.pop_front();
  const std::size_t first_input = checkpoints_.front().inputs;
  // State::inputs counts from the start of the run, while inputs_ begins at inputs_dropped_. If 3
  // are dropped and the oldest checkpoint stands at 5, two more go.
  if (first_input > inputs_dropped_) {
    inputs_.erase(inputs_.begin(), inputs_.begin() + static_cast<std::ptrdiff_t>(first_input - inputs_dropped_));
    inputs_dropped_ = first_input;
  }
  State& s = checkpoints_.emplace_back();
  s.codes = codes;
  s.inputs = inputs_dropped_ + inputs_.size();
  take(m_, s);
}

void HistoryTail::record(History& history, std::uint64_t codes) {
  // The newest checkpoint from which the last kMostCodes codes are all still to come.
  const State* from = &checkpoints_.front();
  // For a run of 200000 codes with checkpoints at 65536 and 131072, the first is chosen: 134464
  // codes run again and the ring keeps the last 100000. A run shorter than kMostCodes has to start
  // from code 0.
  for (const State& s : checkpoints_)
    if (s.codes <= codes && codes - s.codes >= std::min<std::uint64_t>(codes, History::kMostCodes)) from = &s;
  const auto ended = std::make_unique<Machine>(m_);
  MachineIo* io = m_.io;
  Replay replay(inputs_, from->inputs - inputs_dropped_);
  put(*from, m_);
  m_.io = &replay;
  RunWatch recording;
  recording.history = &history;
  for (std::uint64_t left = codes - from->codes; left > 0;) {
    left -= execute(m_, left, recording);
    if (m_.stop) break;
    m_.halt = m_.at_breakpoint = false;  // the run went on past a mark here
  }
  // The comparison has to come before the next line, which overwrites the replayed machine.
  const bool exact = same(m_, *ended);
  m_ = *ended;
  m_.io = io;
  if (!exact) history.clear();
}

}  // namespace mk61x
