#include "cli/result_output.h"

#include <nlohmann/json.hpp>

#include "asm/line_text.h"
#include "base/cp1251.h"
#include "text/register_listing_builder.h"

namespace mk61x::cli {
namespace {

// The box each result line shows, in the order the lines come.
struct BoxLine {
  std::string_view caption;
  std::string_view json_key;
  std::string BoxTexts::*box;
};

constexpr BoxLine kStackLines[] = {
    {"X", "x", &BoxTexts::x}, {"Y", "y", &BoxTexts::y}, {"Z", "z", &BoxTexts::z},
    {"T", "t", &BoxTexts::t}, {"Bx", "bx", &BoxTexts::bx},
};

std::vector<std::string> register_view(const std::vector<std::string>& registers, bool normalised) {
  std::vector<std::string> lines;
  RegisterListingBuilder().build(StringList(registers), !normalised,
                                 [&](const std::string& line) { lines.push_back(line); });
  return lines;
}

std::vector<std::string> to_utf8(const std::vector<std::string>& texts) {
  std::vector<std::string> converted;
  converted.reserve(texts.size());
  for (const std::string& text : texts) converted.push_back(cp1251::to_utf8(text));
  return converted;
}

class TextResultWriter final : public RunResultWriter {
 public:
  TextResultWriter(CheckedOutput& out, bool normalised) : out_(out), normalised_(normalised) {}

  // Each line streams while the run goes on.
  void output(const std::string& value) override {
    out_.write_line("Output: " + cp1251::to_utf8(value));
    out_.flush_if_watched();
  }

  void results(const RunOutcome& outcome) override {
    const BoxTexts boxes = outcome.box_texts();
    for (const BoxLine& line : kStackLines)
      out_.write_line(std::string(line.caption) + ": " + cp1251::to_utf8(boxes.*line.box));
    out_.write_line("Step: " + cp1251::to_utf8(boxes.step));
    out_.write_line("Status: " + std::string(status_word(outcome.end)));
    if (outcome.error) {
      const RunError& e = *outcome.error;
      out_.write_line("Error: " + std::string(error_cause_text(e.cause)) + " at step " + std::to_string(e.step) + " (" +
                      hex_text(e.code) + " " + cp1251::to_utf8(e.mnemonic) + ")");
    }
    if (outcome.break_step) out_.write_line("Break: " + std::to_string(*outcome.break_step));
    write_lines(out_, register_view(outcome.registers, normalised_));
  }

 private:
  CheckedOutput& out_;
  bool normalised_;
};

// The object is written in pieces: its head and the "outputs" array as the run goes on,
// the other members after it.
class JsonResultWriter final : public RunResultWriter {
 public:
  JsonResultWriter(CheckedOutput& out, const std::vector<TextWarning>& warnings) : out_(out) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TextWarning& warning : warnings)
      list.push_back({{"line", warning.line}, {"id", warning.id()}, {"text", cp1251::to_utf8(warning.text)}});
    out_.write("{\"warnings\":");
    out_.write(list.dump());
    out_.write(",\"outputs\":[");
  }

  void output(const std::string& value) override {
    if (any_output_) out_.write(",");
    any_output_ = true;
    out_.write(nlohmann::json(cp1251::to_utf8(value)).dump());
  }

  void results(const RunOutcome& outcome) override {
    const BoxTexts boxes = outcome.box_texts();
    out_.write("]");
    member("status", std::string(status_word(outcome.end)));
    member("step", outcome.step);
    for (const BoxLine& line : kStackLines) member(line.json_key, cp1251::to_utf8(boxes.*line.box));
    member("registers", to_utf8(outcome.registers));
    member("register_count", outcome.register_count);
    member("steps_executed", outcome.steps_executed);
    if (outcome.error) {
      const RunError& e = *outcome.error;
      nlohmann::ordered_json error;
      error["cause"] = error_cause_id(e.cause);
      error["text"] = error_cause_text(e.cause);
      error["step"] = e.step;
      error["code"] = hex_text(e.code);
      error["mnemonic"] = cp1251::to_utf8(e.mnemonic);
      member("error", error);
    }
    if (outcome.break_step) member("break", *outcome.break_step);
    out_.write_line("}");
  }

 private:
  void member(std::string_view key, const nlohmann::ordered_json& value) {
    out_.write(",");
    out_.write(nlohmann::json(std::string(key)).dump());
    out_.write(":");
    out_.write(value.dump());
  }

  CheckedOutput& out_;
  bool any_output_ = false;
};

}  // namespace

void write_lines(CheckedOutput& out, const std::vector<std::string>& cp1251_lines) {
  for (const std::string& line : cp1251_lines) out.write_line(cp1251::to_utf8(line));
}

std::string_view status_word(RunEnd end) {
  switch (end) {
    case RunEnd::Stop: return "stop";
    case RunEnd::Error: return "error";
    case RunEnd::Interrupted: return "interrupted";
  }
  return "stop";
}

std::unique_ptr<RunResultWriter> text_result_writer(CheckedOutput& out, bool normalised) {
  return std::make_unique<TextResultWriter>(out, normalised);
}

std::unique_ptr<RunResultWriter> json_result_writer(CheckedOutput& out, const std::vector<TextWarning>& warnings) {
  return std::make_unique<JsonResultWriter>(out, warnings);
}

}  // namespace mk61x::cli
