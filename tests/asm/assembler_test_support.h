#pragma once
// Running the assembler in tests: whole requests at once, or paced tick by tick on a manual
// clock the way the window's event loop drives it.
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "asm/manual_clock.h"
#include "base/list_object.h"

namespace mk61x::testing {

struct Assembled {
  std::vector<std::string> program;
  std::vector<std::string> prepared;  // as the walk left them
  int finished = 0;
};

inline Assembled assemble_at_once(std::vector<std::string> lines) {
  StringList prepared(std::move(lines));
  StringList program;
  assemble_now(prepared, program);
  return {program.items(), prepared.items(), 1};
}

inline Assembled assemble_paced(std::vector<std::string> lines) {
  ManualClock clock;
  StringList prepared(std::move(lines));
  StringList program;
  Assembler assembler(prepared, program, clock);
  int finished = 0;
  assembler.on_finished = [&] { ++finished; };
  assembler.assemble();
  // One pace period per line and one more to end the walk; the guard may add its own.
  for (std::size_t tick = 0; finished == 0 && tick < 10 * (prepared.count() + 1); ++tick)
    clock.advance(Assembler::kPacePeriod);
  clock.run_until_idle();
  return {program.items(), prepared.items(), finished};
}

}  // namespace mk61x::testing
