#include "cli/result_output.h"

#include <nlohmann/json.hpp>

#include "calculator/calculator.h"
#include "calculator/unicode.h"
#include "calculator/value_texts.h"

namespace mk61x::cli {
namespace {

// The stack's rows of the start values, X to Bx, in the order the lines come; the step
// has a line of its own after them.
constexpr std::span<const StartValueRow> kStackRows = std::span(kStartValueRows).subspan(1);

// The halt a debugger asked for, when it is to be told.
const StopReason* told_stop(const RunOutcome& outcome, const StopTelling& stops) {
  return stops.told && outcome.stopped_by ? &*outcome.stopped_by : nullptr;
}

class TextResultWriter final : public RunResultWriter {
 public:
  TextResultWriter(CheckedOutput& out, bool normalised, StopTelling stops)
      : out_(out), normalised_(normalised), stops_(std::move(stops)) {}

  // Each line streams while the run goes on.
  void output(const std::string& value) override {
    out_.write_line("Output: " + unicode::utf8_of(value));
    out_.flush_if_watched();
  }

  void results(const RunOutcome& outcome) override {
    const StartValues shown = outcome.shown();
    for (const StartValueRow& row : kStackRows)
      out_.write_line(std::string(row.caption) + ": " + unicode::utf8_of(shown.*row.text));
    out_.write_line("Step: " + unicode::utf8_of(shown.step));
    out_.write_line("Status: " + std::string(status_word(outcome.status)));
    if (outcome.error) {
      const RunError& e = *outcome.error;
      out_.write_line("Error: " + std::string(e.cause_text) + " at step " + std::to_string(e.step) + " (" +
                      code_text(e.code) + " " + unicode::utf8_of(e.mnemonic) + ")");
    }
    if (outcome.break_step) out_.write_line("Break: " + std::to_string(*outcome.break_step));
    if (const StopReason* stop = told_stop(outcome, stops_))
      out_.write_line("Stopped: " + std::string(stop_kind_word(stop->kind)) + " at step " + std::to_string(stop->step));
    // A register file of 200000 lines is written line by line, never held as a second list.
    for_each_register_line(outcome.registers, {.normalised = normalised_},
                           [this](const std::string& line) { out_.write_line(unicode::utf8_of(line)); });
  }

 private:
  CheckedOutput& out_;
  bool normalised_;
  StopTelling stops_;
};

// The object is written in pieces: its head and the "outputs" array as the run goes on,
// the other members after it.
class JsonResultWriter final : public RunResultWriter {
 public:
  JsonResultWriter(CheckedOutput& out, const std::vector<FileWarnings>& warnings, StopTelling stops)
      : out_(out), stops_(std::move(stops)) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FileWarnings& file : warnings)
      for (const Warning& warning : file.warnings)
        list.push_back({{"file", file.file},
                        {"line", warning.line},
                        {"id", warning.id},
                        {"text", unicode::utf8_of(warning.text)}});
    out_.write("{\"warnings\":");
    // A file name is bytes as the terminal gave them; one that is no UTF-8 keeps what it can.
    out_.write(list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    out_.write(",\"outputs\":[");
  }

  void output(const std::string& value) override {
    if (any_output_) out_.write(",");
    any_output_ = true;
    out_.write(nlohmann::json(unicode::utf8_of(value)).dump());
  }

  void results(const RunOutcome& outcome) override {
    const StartValues shown = outcome.shown();
    out_.write("]");
    member("status", std::string(status_word(outcome.status)));
    member("step", outcome.step);
    for (const StartValueRow& row : kStackRows) member(row.key, unicode::utf8_of(shown.*row.text));
    registers(outcome.registers);
    member("register_count", outcome.register_count);
    member("steps_executed", outcome.steps_executed);
    if (outcome.error) {
      const RunError& e = *outcome.error;
      nlohmann::ordered_json error;
      error["cause"] = e.cause_id;
      error["text"] = e.cause_text;
      error["step"] = e.step;
      error["code"] = code_text(e.code);
      error["mnemonic"] = unicode::utf8_of(e.mnemonic);
      if (e.line) error["line"] = *e.line;
      member("error", error);
    }
    if (outcome.break_step) member("break", *outcome.break_step);
    if (const StopReason* stop = told_stop(outcome, stops_)) {
      nlohmann::ordered_json stopped;
      stopped["kind"] = stop_kind_word(stop->kind);
      stopped["step"] = stop->step;
      if (stop->line) stopped["line"] = *stop->line;
      if (stop->watched) stopped["register"] = *stop->watched;
      if (stop->condition_index && *stop->condition_index < stops_.conditions.size())
        stopped["condition"] = stops_.conditions[*stop->condition_index];
      member("stopped_by", stopped);
    }
    out_.write_line("}");
  }

 private:
  // Element by element: a register file of 200000 lines is never held as a JSON array or text.
  void registers(const std::vector<std::string>& texts) {
    out_.write(",\"registers\":[");
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) out_.write(",");
      out_.write(nlohmann::json(unicode::utf8_of(texts[i])).dump());
    }
    out_.write("]");
  }

  void member(std::string_view key, const nlohmann::ordered_json& value) {
    out_.write(",");
    out_.write(nlohmann::json(std::string(key)).dump());
    out_.write(":");
    out_.write(value.dump());
  }

  CheckedOutput& out_;
  StopTelling stops_;
  bool any_output_ = false;
};

}  // namespace

void write_lines(CheckedOutput& out, const std::vector<std::string>& cp1251_lines) {
  for (const std::string& line : cp1251_lines) out.write_line(unicode::utf8_of(line));
}

std::unique_ptr<RunResultWriter> text_result_writer(CheckedOutput& out, bool normalised, StopTelling stops) {
  return std::make_unique<TextResultWriter>(out, normalised, std::move(stops));
}

std::unique_ptr<RunResultWriter> json_result_writer(CheckedOutput& out, const std::vector<FileWarnings>& warnings,
                                                    StopTelling stops) {
  return std::make_unique<JsonResultWriter>(out, warnings, std::move(stops));
}

}  // namespace mk61x::cli
