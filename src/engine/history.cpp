/*
 * Keeps a ring of records, each holding the old values of what one code may change, so that codes
 * can be taken back newest first. record() has to see the machine before the code runs; undo()
 * copies the newest record back and gives up its slot. Both find their slot from first_ and
 * count_, and text_bytes_ follows the entry texts held on the heap, so the byte limit is checked
 * without walking the ring.
 */
#include "engine/history.h"

#include <cmath>
#include <cstring>

#include "engine/engine_math.h"

namespace mk61x {
namespace {

// Relies on the order of the Op enum: whatever stands between these two enumerators counts as
// indirect.
bool indirect(Op op) { return op >= Op::IndirectUnlessNonZero && op <= Op::IndirectRecall; }

bool enters_digits(Op op) {
  return op == Op::Digit || op == Op::Point || op == Op::ChangeSign || op == Op::EnterExponent || op == Op::ClearX ||
         op == Op::Enter;
}

// The register an indirect store writes: its address register counted as the code counts it
// (cell.operand is what it adds), clamped to the spare register.
unsigned indirect_store_target(const Machine& m, const Cell& cell) {
  const long double& address = m.reg[cell.digit];
  // The operand is a signed 16-bit count: 0xFFFF is -1, so an address register holding 7 gives
  // register 6.
  const auto count = static_cast<std::int64_t>(static_cast<std::int16_t>(cell.operand));
  const auto v = static_cast<std::int64_t>(static_cast<std::uint64_t>(math::R_of_register<false>(address)) +
                                           static_cast<std::uint64_t>(count));
  return v < 0 || v > static_cast<std::int64_t>(kSpareRegister) || std::isnan(address) ? kSpareRegister
                                                                                       : static_cast<unsigned>(v);
}

}  // namespace

std::size_t History::heap_bytes(const std::string& text) {
  // An empty string's capacity is what fits without an allocation, so only a larger capacity means
  // a heap block.
  static const std::size_t inline_text = std::string().capacity();
  return text.capacity() > inline_text ? text.capacity() : 0;
}

void History::drop_oldest() {
  Record& oldest = ring_[first_];
  text_bytes_ -= heap_bytes(oldest.text);
  // Swapping with an empty string releases the heap block, which clear() on the text would keep.
  // The caller makes sure that count_ is not zero.
  std::string().swap(oldest.text);
  if (++first_ == ring_.size()) first_ = 0;
  --count_;
}

void History::record(const Machine& m, const Cell& cell, std::uint16_t step) {
  static_assert(kMostCodes * sizeof(Record) <= kMostBytes);
  if (ring_.empty()) ring_.resize(kMostCodes);
  if (count_ == ring_.size()) drop_oldest();
  // The slot after the newest, wrapped once: with 100000 slots, first_ 99999 and count_ 2 give
  // 100001, which becomes slot 1.
  std::size_t at = first_ + count_;
  if (at >= ring_.size()) at -= ring_.size();
  Record& r = ring_[at];
  ++count_;
  r.x = bytes_of(m.x);
  r.y = bytes_of(m.y);
  r.z = bytes_of(m.z);
  r.t = bytes_of(m.t);
  r.bx = bytes_of(m.bx);
  r.register_count = 0;
  r.pc = step;
  r.return_pointer = m.return_pointer;
  // With the return pointer past the last cell, the last cell is kept; undo() applies the same
  // clamp.
  r.return_cell = m.returns[std::min<std::size_t>(m.return_pointer, kReturnCells - 1)];
  r.random_state = m.random_state;
  r.open = m.entry.open;
  r.exponent = m.entry.exponent;
  const auto keep = [&](unsigned reg) {
    r.registers[r.register_count] = static_cast<std::uint16_t>(reg);
    r.old_values[r.register_count] = bytes_of(m.reg[reg]);
    ++r.register_count;
  };
  const Op op = cell.single;
  r.whole_entry = false;
  // A direct store names its register in operand, a loop in digit. An indirect code has its
  // address register kept, as it may be counted, and an indirect store its target too, which fills
  // both places.
  if (op == Op::Store || op == Op::StoreOperand) {
    keep(cell.operand);
  } else if (op == Op::Loop) {
    keep(cell.digit);
  } else if (indirect(op)) {
    keep(cell.digit);
    if (op == Op::IndirectStore) keep(indirect_store_target(m, cell));
  } else if (enters_digits(op)) {
    r.whole_entry = true;
    r.exponent_digits = static_cast<std::int16_t>(m.entry.exponent_digits);
    r.exponent_count = static_cast<std::int16_t>(m.entry.exponent_count);
    r.base_exponent = static_cast<std::int16_t>(m.entry.base_exponent);
    // The slot may still hold the text of a code that undo() took back, so its bytes leave the
    // total before the new ones join it.
    text_bytes_ -= heap_bytes(r.text);
    r.text = m.entry.text;
    text_bytes_ += heap_bytes(r.text);
  }
  while (bytes() > kMostBytes && count_ > 1) drop_oldest();
}

bool History::undo(Machine& m) {
  if (count_ == 0) return false;
  std::size_t at = first_ + count_ - 1;
  if (at >= ring_.size()) at -= ring_.size();
  Record& r = ring_[at];
  --count_;
  set_bytes(m.x, r.x);
  set_bytes(m.y, r.y);
  set_bytes(m.z, r.z);
  set_bytes(m.t, r.t);
  set_bytes(m.bx, r.bx);
  // The later register first: an indirect store into its own address register wrote it last.
  for (std::size_t i = r.register_count; i-- > 0;) set_bytes(m.reg[r.registers[i]], r.old_values[i]);
  m.pc = r.pc;
  m.return_pointer = r.return_pointer;
  m.returns[std::min<std::size_t>(r.return_pointer, kReturnCells - 1)] = r.return_cell;
  m.random_state = r.random_state;
  m.entry.open = r.open;
  m.entry.exponent = r.exponent;
  // For other codes the entry fields in the slot may be left from an earlier record, so they are
  // not copied back.
  if (r.whole_entry) {
    m.entry.exponent_digits = r.exponent_digits;
    m.entry.exponent_count = r.exponent_count;
    m.entry.base_exponent = r.base_exponent;
    m.entry.text = r.text;
  }
  return true;
}

void History::clear() {
  while (count_ > 0) drop_oldest();
  // The slots stay allocated for the next recording.
  first_ = 0;
}

}  // namespace mk61x
