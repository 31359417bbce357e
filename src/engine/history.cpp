#include "engine/history.h"

#include <cmath>
#include <cstring>

#include "engine/engine_math.h"

namespace mk61x {
namespace {

using Value = std::array<unsigned char, kValueBytes>;

Value bytes_of_value(const long double& v) {
  Value bytes;
  std::memcpy(bytes.data(), &v, kValueBytes);
  return bytes;
}

void set_value(long double& v, const Value& bytes) { std::memcpy(&v, bytes.data(), kValueBytes); }

bool indirect(Op op) { return op >= Op::IndirectUnlessNonZero && op <= Op::IndirectRecall; }

bool enters_digits(Op op) {
  return op == Op::Digit || op == Op::Point || op == Op::ChangeSign || op == Op::EnterExponent || op == Op::ClearX ||
         op == Op::Enter;
}

// The register an indirect store writes: its address register counted as the code counts it
// (cell.operand is what it adds), clamped to the spare register.
unsigned indirect_store_target(const Machine& m, const Cell& cell) {
  const long double& address = m.reg[cell.digit];
  const auto count = static_cast<std::int64_t>(static_cast<std::int16_t>(cell.operand));
  const auto v = static_cast<std::int64_t>(static_cast<std::uint64_t>(math::R_of_register<false>(address)) +
                                           static_cast<std::uint64_t>(count));
  return v < 0 || v > static_cast<std::int64_t>(kSpareRegister) || std::isnan(address) ? kSpareRegister
                                                                                          : static_cast<unsigned>(v);
}

}  // namespace

std::size_t History::bytes_of(const Record& record) {
  const std::size_t inline_text = std::string().capacity();
  return sizeof(Record) + (record.text.capacity() > inline_text ? record.text.capacity() : 0);
}

void History::record(const Machine& m, const Cell& cell, std::uint16_t step) {
  Record r{.x = bytes_of_value(m.x),
           .y = bytes_of_value(m.y),
           .z = bytes_of_value(m.z),
           .t = bytes_of_value(m.t),
           .bx = bytes_of_value(m.bx),
           .old_values = {},
           .registers = {},
           .register_count = 0,
           .pc = step,
           .return_pointer = m.return_pointer,
           .return_cell = m.returns[std::min<std::size_t>(m.return_pointer, kReturnCells - 1)],
           .random_state = m.random_state,
           .open = m.entry.open,
           .exponent = m.entry.exponent,
           .whole_entry = false,
           .exponent_digits = 0,
           .exponent_count = 0,
           .base_exponent = 0,
           .text = {}};
  const auto keep = [&](unsigned reg) {
    r.registers[r.register_count] = static_cast<std::uint16_t>(reg);
    r.old_values[r.register_count] = bytes_of_value(m.reg[reg]);
    ++r.register_count;
  };
  const Op op = cell.single;
  if (op == Op::Store || op == Op::StoreOperand) keep(cell.operand);
  else if (op == Op::Loop) keep(cell.digit);
  else if (indirect(op)) {
    keep(cell.digit);
    if (op == Op::IndirectStore) keep(indirect_store_target(m, cell));
  } else if (enters_digits(op)) {
    r.whole_entry = true;
    r.exponent_digits = static_cast<std::int16_t>(m.entry.exponent_digits);
    r.exponent_count = static_cast<std::int16_t>(m.entry.exponent_count);
    r.base_exponent = static_cast<std::int16_t>(m.entry.base_exponent);
    r.text = m.entry.text;
  }
  bytes_ += bytes_of(r);
  records_.push_back(std::move(r));
  while (records_.size() > kMostCodes || (bytes_ > kMostBytes && records_.size() > 1)) {
    bytes_ -= bytes_of(records_.front());
    records_.pop_front();
  }
}

bool History::undo(Machine& m) {
  if (records_.empty()) return false;
  Record& r = records_.back();
  bytes_ -= bytes_of(r);
  set_value(m.x, r.x);
  set_value(m.y, r.y);
  set_value(m.z, r.z);
  set_value(m.t, r.t);
  set_value(m.bx, r.bx);
  // The later register first: an indirect store into its own address register wrote it last.
  for (std::size_t i = r.register_count; i-- > 0;) set_value(m.reg[r.registers[i]], r.old_values[i]);
  m.pc = r.pc;
  m.return_pointer = r.return_pointer;
  m.returns[std::min<std::size_t>(r.return_pointer, kReturnCells - 1)] = r.return_cell;
  m.random_state = r.random_state;
  m.entry.open = r.open;
  m.entry.exponent = r.exponent;
  if (r.whole_entry) {
    m.entry.exponent_digits = r.exponent_digits;
    m.entry.exponent_count = r.exponent_count;
    m.entry.base_exponent = r.base_exponent;
    m.entry.text = std::move(r.text);
  }
  records_.pop_back();
  return true;
}

void History::clear() {
  records_.clear();
  bytes_ = 0;
}

}  // namespace mk61x
