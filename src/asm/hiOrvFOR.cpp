/*
 * Counts up or down to an inclusive end, one value per call: doStart fixes the bounds, doNext
 * advances, and onStop fires instead of onEvent past the end.
 */
#include "asm/hiOrvFOR.h"

namespace mk61x {

// A source wins, then a non-zero property; the offer fills only the first zero property without a
// source.
THIOrvFOR::Value THIOrvFOR::latch(const Source& source, Value property, Value offered, bool& offer_left) {
  if (source) return source();
  if (property != 0 || !offer_left) return property;
  offer_left = false;
  return offered;
}

// A zero step counts as past the end, so such a loop stops at once.
bool THIOrvFOR::beyond_end(Value value) const {
  return step_ == 0 || (step_ > 0 && value > end_) || (step_ < 0 && value < end_);
}

void THIOrvFOR::fire(const Event& event, Value value) {
  if (event) event(value);
}

// Each operation fires last, so a handler may start the loop over from inside its event.
void THIOrvFOR::doStart(std::optional<Value> data) {
  const Value offered = data.value_or(0);
  bool offer_left = data.has_value();
  start_ = latch(StartSource, Start, offered, offer_left);
  end_ = latch(EndSource, End, offered, offer_left);
  step_ = latch(StepSource, Step, offered, offer_left);
  current_ = 0;
  if (beyond_end(start_)) {
    fire(onStop, 0);
    return;
  }
  current_ = start_;
  fire(onEvent, current_);
}

void THIOrvFOR::doNext() {
  // current_ moves only if the candidate is in range, so onStop receives it unchanged.
  const Value candidate = current_ + step_;
  if (beyond_end(candidate)) {
    fire(onStop, current_);
    return;
  }
  current_ = candidate;
  fire(onEvent, current_);
}

}  // namespace mk61x
