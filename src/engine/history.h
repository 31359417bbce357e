#pragma once
// The codes a run executed, kept so that they can be taken back one by one: before each code
// the watched loop notes what that code may change (the stack, Bx, the step counter, the
// entry state, the return pointer and the return cell a call writes, the registers it
// stores into or counts, the random generator's state), and undo() puts the newest back.
// The oldest records go first once there are more than kMostCodes of them or they would
// take more than kMostBytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/decoded_program.h"
#include "engine/machine.h"

namespace mk61x {

class History {
 public:
  static constexpr std::size_t kMostCodes = 100'000;
  static constexpr std::size_t kMostBytes = 16u << 20;

  // The code at `step`, decoded as `cell`, is about to run on `m`.
  void record(const Machine& m, const Cell& cell, std::uint16_t step);
  // Puts back what the newest recorded code changed and forgets it; false when there is none.
  bool undo(Machine& m);
  void clear();

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // What the records take: their slots, and the entry texts too long to stay inside one.
  std::size_t bytes() const { return ring_.size() * sizeof(Record) + text_bytes_; }

 private:
  struct Record {
    ValueBytes x, y, z, t, bx;
    std::array<ValueBytes, 2> old_values;  // of the registers the code may change
    std::array<std::uint16_t, 2> registers{};
    std::uint8_t register_count = 0;
    std::uint16_t pc = 0;
    std::uint8_t return_pointer = 0;
    std::uint16_t return_cell = 0;  // returns[return_pointer] (the last cell when full)
    std::uint32_t random_state = 0;
    bool open = false, exponent = false;
    bool whole_entry = false;  // a digit-entry code: the fields below are kept
    std::int16_t exponent_digits = 0, exponent_count = 0, base_exponent = 0;
    std::string text;
  };
  static std::size_t heap_bytes(const std::string& text);
  void drop_oldest();

  // kMostCodes slots once the first code is recorded, written round: the oldest record at
  // first_, count_ of them.
  std::vector<Record> ring_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  std::size_t text_bytes_ = 0;
};

}  // namespace mk61x
