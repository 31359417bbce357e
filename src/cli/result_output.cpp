#include "cli/result_output.h"

#include <nlohmann/json.hpp>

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

}  // namespace

void print_lines(std::ostream& out, const std::vector<std::string>& cp1251_lines) {
  for (const std::string& line : cp1251_lines) out << cp1251::to_utf8(line) << '\n';
}

std::string_view status_word(RunEnd end) {
  switch (end) {
    case RunEnd::Stop: return "stop";
    case RunEnd::Error: return "error";
    case RunEnd::Interrupted: return "interrupted";
  }
  return "stop";
}

void print_output_line(std::ostream& out, const std::string& value) {
  out << "Output: " << cp1251::to_utf8(value) << std::endl;
}

void print_run_text(std::ostream& out, const RunOutcome& outcome, bool normalised) {
  const BoxTexts boxes = outcome.box_texts();
  for (const BoxLine& line : kStackLines) out << line.caption << ": " << cp1251::to_utf8(boxes.*line.box) << '\n';
  out << "Step: " << cp1251::to_utf8(boxes.step) << '\n';
  out << "Status: " << status_word(outcome.end) << '\n';
  print_lines(out, register_view(outcome.registers, normalised));
  out << std::flush;
}

void print_run_json(std::ostream& out, const RunOutcome& outcome, const std::vector<std::string>& outputs) {
  const BoxTexts boxes = outcome.box_texts();
  nlohmann::ordered_json json;
  json["status"] = status_word(outcome.end);
  json["step"] = outcome.step;
  for (const BoxLine& line : kStackLines) json[std::string(line.json_key)] = cp1251::to_utf8(boxes.*line.box);
  json["outputs"] = to_utf8(outputs);
  json["registers"] = to_utf8(outcome.registers);
  json["register_count"] = outcome.register_count;
  json["steps_executed"] = outcome.steps_executed;
  out << json.dump() << std::endl;
}

}  // namespace mk61x::cli
