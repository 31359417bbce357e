#pragma once
// A history kept at the plain loop's speed: instead of recording every code as it runs, the
// run keeps a few checkpoints of the machine (at the loop's check boundaries) and the values
// "Input" read; when it ends, the codes since the checkpoint that lies at least
// History::kMostCodes codes back (or since the start) run once more, code by code, and are
// recorded then. The engine is exact and the inputs are replayed, so the second pass ends on
// the very machine the run ended on; "Output" is not repeated.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/history.h"
#include "engine/machine.h"

namespace mk61x {

class HistoryTail {
 public:
  // The run's start, `m` loaded and ready; "Input" and "Output" go through io() from now on.
  HistoryTail(Machine& m, MachineIo& io);

  MachineIo& io() { return logging_; }

  // The loop stands between two codes after `codes` codes of the run.
  void checkpoint(std::uint64_t codes);

  // The run has ended after `codes` codes: records its last codes into `history`, leaving
  // the machine as it ended. A second pass that does not end on the same machine (which
  // would be a fault of the engine) leaves the history empty instead.
  void record(History& history, std::uint64_t codes);

 private:
  struct State {
    std::uint64_t codes = 0;
    std::size_t inputs = 0;  // how many inputs were read before it
    std::array<long double, kRegisters + 1> reg;
    std::array<std::uint16_t, kReturnCells> returns;
    std::uint8_t return_pointer = 0;
    long double x = 0, y = 0, z = 0, t = 0, bx = 0;
    std::uint16_t pc = 0;
    EntryState entry;
    std::uint32_t random_state = 0;
  };
  static void take(const Machine& m, State& s);
  static void put(const State& s, Machine& m);
  static bool same(const Machine& a, const Machine& b);

  class Logging final : public MachineIo {
   public:
    explicit Logging(MachineIo& io, std::vector<double>& inputs) : io_(io), inputs_(inputs) {}
    double input() override;
    void output(double x) override { io_.output(x); }

   private:
    MachineIo& io_;
    std::vector<double>& inputs_;
  };

  Machine& m_;
  std::vector<double> inputs_;
  std::size_t inputs_dropped_ = 0;  // inputs before inputs_[0]
  Logging logging_;
  std::deque<State> checkpoints_;
};

}  // namespace mk61x
