#pragma once
// The register view: one line «name:  value» per register of the register list.
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "base/list_object.h"
#include "text/line_sink.h"

namespace mk61x {

// "0"-"9", then "a"-"e" for registers 10-14, then the decimal number from 15 on.
std::string register_name(std::size_t number);

// Between a register's name and its value.
inline constexpr std::string_view kRegisterSeparator = ":  ";

// The value a register line stores, read the other way round: the text after the line's
// first ":" (all of it when there is none), trimmed. The name before the colon is not read.
std::string register_value_of_line(std::string_view line);

// How each value is shown.
struct RegisterListingOptions {
  // As stored; otherwise read as a number and written back («1.50» shows «1.5», text that
  // is no number shows «0»).
  bool raw = true;
  // Without the blanks around it: the write-back gives positive values a space for their
  // sign, which a line read back loses.
  bool trimmed = false;
};

// The line of register `number` holding `value`: «name:  value».
std::string register_line(std::size_t number, std::string_view value, const RegisterListingOptions& options);

class RegisterListingBuilder {
 public:
  // Sent once per register with its name, after its line has been appended.
  void on_progress(std::function<void(const std::string& name)> handler) { on_progress_ = std::move(handler); }

  // Lists the registers in order, one line each. The target is never cleared here.
  void build(std::span<const std::string> registers, const RegisterListingOptions& options, const LineSink& target);

  // Ends the listing in progress after the register being listed; callable from on_progress.
  void stop() { stop_requested_ = true; }

 private:
  std::function<void(const std::string&)> on_progress_;
  bool stop_requested_ = false;
};

}  // namespace mk61x
