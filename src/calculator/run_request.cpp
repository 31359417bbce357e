/*
 * Turns run results into text: enum values index word tables, so each table must keep its enum's
 * order, and shown() fills StartValues by position: step, X, Y, Z, T, Bx.
 */
#include "calculator/run_request.h"

#include "base/number_text.h"

namespace mk61x {

std::string_view status_word(RunStatus status) {
  constexpr std::string_view kWords[] = {"stop", "error", "interrupted"};  // by RunStatus
  return kWords[static_cast<std::size_t>(status)];
}

std::string_view stop_kind_word(StopKind kind) {
  constexpr std::string_view kWords[] = {"break", "condition", "watch", "run_to", "return"};  // by StopKind
  return kWords[static_cast<std::size_t>(kind)];
}

StartValues RunOutcome::shown() const {
  return {std::to_string(step), number_to_text(x), number_to_text(y),
          number_to_text(z),    number_to_text(t), number_to_text(bx)};
}

}  // namespace mk61x
