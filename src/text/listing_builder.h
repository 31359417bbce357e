#pragma once
// The program listing: one line per step of a program list, made of an optional step
// number, an optional code column (the step text as held) and an optional mnemonic column
// (the table entry, or the operand of the step before).
#include <functional>
#include <string>

#include "base/list_object.h"
#include "text/line_sink.h"
#include "text/mnemonic_table.h"

namespace mk61x {

// The three column switches. The window holds them as integers where 1 means on.
struct ListingOptions {
  bool numbers = true;
  bool mnemonics = true;
  bool codes = false;
};

// Separates the code column from the mnemonic column when both are shown.
inline constexpr std::string_view kListingSeparator = "   |   ";

class ListingBuilder {
 public:
  ListingBuilder() = default;  // the built-in mnemonic table
  explicit ListingBuilder(MnemonicTable table) : table_(std::move(table)) {}

  // Sent once per step with its number, before the step's line is built (also for a step
  // that gives no line).
  void on_progress(std::function<void(int step)> handler) { on_progress_ = std::move(handler); }
  // Sent once at the end of every listing, also after a stop.
  void on_done(std::function<void()> handler) { on_done_ = std::move(handler); }

  // Lists the steps from item 0 until an item is missing, appending every line to the first
  // target and then to the second. The targets are never cleared here.
  void build(const ListObject& steps, const ListingOptions& options, const LineSink& first, const LineSink& second);

  // Ends the listing in progress after the step being listed; callable from on_progress.
  void stop() { stop_requested_ = true; }

  const MnemonicTable& table() const { return table_; }

 private:
  MnemonicTable table_;
  std::function<void(int)> on_progress_;
  std::function<void()> on_done_;
  bool stop_requested_ = false;
};

}  // namespace mk61x
