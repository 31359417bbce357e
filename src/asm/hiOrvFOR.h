#pragma once
// The stepping loop element: counts from Start to End by Step, one value per doNext, and
// says when it has passed the end. The assembler walks its prepared lines with it.
#include <cstdint>
#include <functional>
#include <optional>

namespace mk61x {

class THIOrvFOR {
 public:
  using Value = std::int64_t;
  using Source = std::function<Value()>;
  using Event = std::function<void(Value)>;

  // Properties; a connected data source takes the place of its property.
  Value Start = 0;
  Value End = 0;
  Value Step = 0;
  Source StartSource;
  Source EndSource;
  Source StepSource;

  Event onEvent;  // the value just reached
  Event onStop;   // the loop has nothing more to give

  // Latches start, end and step, in that order. A property of 0 without a data source gives
  // way to `data`, which serves only the first of the three that takes it.
  void doStart(std::optional<Value> data = std::nullopt);
  // One step on; past the end it keeps its value and fires onStop, again on every call.
  void doNext();
  Value Position() const { return current_; }

 private:
  // `offered` is still unclaimed while `offer_left` holds.
  static Value latch(const Source& source, Value property, Value offered, bool& offer_left);
  bool beyond_end(Value value) const;
  static void fire(const Event& event, Value value);

  Value current_ = 0;
  Value start_ = 0;
  Value end_ = 0;
  Value step_ = 0;
};

}  // namespace mk61x
