#pragma once
// The engine kernels: small MK-61 programs that loop many times, each with the same
// arithmetic written by hand as a native loop over long double, the baseline the
// interpreter is measured against.
#include <cstdint>
#include <string>
#include <vector>

namespace mk61x::bench {

// Registers R0..R1200 as the engine loads them from a kernel's register list.
using NativeRegisters = std::vector<long double>;

struct Kernel {
  std::string name;
  std::vector<std::string> program;    // program list items, as the assembler writes them
  std::vector<std::string> registers;  // register list items
  std::int32_t angle_mode;             // 0 radians, 1 degrees, 2 grads
  // The kernel's arithmetic as plain C++ on the same loaded registers. Returns X at the end,
  // which must equal the engine's X bit for bit: that is what makes it the same work.
  long double (*native)(NativeRegisters& r);
};

// (a) to (e), in that order.
const std::vector<Kernel>& kernels();

// The registers of `items` read as the engine reads them.
NativeRegisters load_native_registers(const std::vector<std::string>& items);

}  // namespace mk61x::bench
