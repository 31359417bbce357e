#pragma once
// The engine kernels: small MK-61 programs that loop many times, each with the same
// arithmetic written by hand as native loops, the baselines the interpreter is measured
// against.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine.h"

namespace mk61x::bench {

// Registers R0..R1200 as the engine loads them from a kernel's register list.
using NativeRegisters = std::vector<long double>;

// The same work as plain C++, on the same loaded registers. Each returns X at the end, which
// must equal the engine's X bit for bit: that is what makes it the same work.
using NativeLoop = long double (*)(NativeRegisters& r);

struct Kernel {
  std::string name;
  std::vector<std::string> program;    // program list items, as the assembler writes them
  std::vector<std::string> registers;  // register list items
  Angle angle;
  // The loop as first written: registers kept in the register vector, the loop counter
  // rounded with the engine's own R(v) every pass.
  NativeLoop native;
  // The program's own semantics in its fastest exact form: the values it keeps in locals
  // the compiler holds in registers, the loop counter still a long double rounded every
  // pass (by the FPU's own rounding store, which gives R(v) exactly), and every value
  // checked against ±1E300 where the engine checks it. The goals are set against this one.
  NativeLoop semantic;
  // The loop a C++ programmer would write for the same sums: an integer counter, no range
  // checks. For context only: it does less than the program says.
  NativeLoop plain;
};

// (a), (a′), (b) to (e), in that order.
const std::vector<Kernel>& kernels();

// The registers of `items` read as the engine reads them.
NativeRegisters load_native_registers(const std::vector<std::string>& items);

}  // namespace mk61x::bench
