/*
 * Saves a calculator's state as JSON text and restores it, with StateFile::Content as the snapshot
 * between the two. Saving runs from content_of, which copies the calculator, to text_of, which
 * writes the copy through the kSections table; loading runs from StateFile::read, which fills a
 * Content through the same table, to apply_to, which assigns it to the calculator. Since read()
 * never touches a calculator, a refused file changes nothing. The lists in the calculator's core
 * are copied and assigned under its `lists` lock, while the engine and the carried start values
 * are accessed before that lock is taken.
 */
#include "calculator/state_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_text.h"
#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "calculator/debugging_run.h"
#include "calculator/program_text.h"
#include "calculator/state_fields.h"
#include "engine/code_table.h"

namespace mk61x {

using state::Field;
using state::Json;
using state::StateFault;
using state::value_json;

namespace {

// Compared exactly when reading: another spelling makes the text no state file.
constexpr std::string_view kFormat = "mk61x state";

// By Angle, as --angle spells them.
const std::vector<std::string_view> kAngleWords = {"rad", "deg", "grad"};
// Indexed by Angle like kAngleWords, so both tables must keep that enum's order.
constexpr std::array<AngleUnit, 3> kAngleUnits = {AngleUnit::Radians, AngleUnit::Degrees, AngleUnit::Grads};

// The five stack values in the file's order, and where each is kept.
struct StackMember {
  // The JSON key, the same in "machine" and in "machine.halted".
  std::string_view name;
  // What an empty box takes, in double precision.
  double RunStart::*carried;
  // The halted run's own value, in full 80-bit precision.
  long double Continuation::*halted;
};
constexpr std::array<StackMember, 5> kStack = {{
    {"x", &RunStart::x, &Continuation::x},
    {"y", &RunStart::y, &Continuation::y},
    {"z", &RunStart::z, &Continuation::z},
    {"t", &RunStart::t, &Continuation::t},
    {"bx", &RunStart::bx, &Continuation::bx},
}};

// The largest exponent digit entry can start from, with room: the extended range's.
constexpr std::int64_t kWidestExponent = 100'000;
// Bounds the digit-entry text a file can bring in.
constexpr std::size_t kLongestEntryText = 1000;

}  // namespace

// The state as read from a file or copied out of a calculator: every part the calculator
// keeps between runs.
struct StateFile::Content {
  // The members' defaults matter: they are what apply_to assigns when the file lacks the section
  // that would fill them.
  RunStart carried;
  std::int32_t register_count = 0;
  std::uint32_t random_state = 0;
  std::optional<double> last_output;
  std::optional<Continuation> halted;

  std::vector<std::string> program;
  // Unset when there is no source text, which is written as null.
  std::optional<std::vector<std::string>> program_text;
  std::vector<std::string> registers;

  // Filled by read() alone; content_of leaves it empty, and text() writes the sections passed to
  // it, not these.
  StateSections face_sections;
};

namespace {

using Content = StateFile::Content;

// ---- machine ----

Json halted_json(const Continuation& halted) {
  // Writes the keys that read_halted asks for; a key added or renamed here needs the same change
  // there.
  Json json;
  json["step"] = halted.pc;
  json["return_stack"] = halted.returns;
  json["return_pointer"] = halted.return_pointer;
  json["entry"] = {{"open", halted.entry.open},
                   {"exponent", halted.entry.exponent},
                   {"text", halted.entry.text},
                   {"exponent_digits", halted.entry.exponent_digits},
                   {"exponent_count", halted.entry.exponent_count},
                   {"base_exponent", halted.entry.base_exponent}};
  for (const StackMember& member : kStack) json[std::string(member.name)] = value_json(halted.*member.halted);
  // The registers up to the last that is not +0: the rest are +0.
  std::size_t used = halted.reg.size();
  // With R3 as the last nonzero register, `used` stops at 4 and R0 to R3 are written. The signbit
  // test keeps a trailing -0, which compares equal to 0 but would come back as +0.
  while (used > 0) {
    const long double value = halted.reg[used - 1];
    if (value != 0 || std::signbit(value)) break;
    --used;
  }
  // Made an array at once, because with no register used a default Json would be null, and
  // read_halted needs a list.
  Json registers = Json::array();
  for (std::size_t i = 0; i < used; ++i) registers.push_back(value_json(halted.reg[i]));
  json["registers"] = std::move(registers);
  json["register_texts"] = state::texts_json(halted.register_texts);
  json["program_items"] = state::texts_json(halted.program_items);
  return json;
}

// Widening the carried doubles to long double is exact, so read_machine's narrowing returns the
// same values. An unset last_output or halted is written as null, which read_machine takes as
// unset.
void write_machine(const Content& c, Json& json) {
  json["step"] = c.carried.step;
  json["angle"] = kAngleWords[static_cast<std::size_t>(c.carried.angle)];
  for (const StackMember& member : kStack)
    json[std::string(member.name)] = value_json(static_cast<long double>(c.carried.*member.carried));
  json["register_count"] = c.register_count;
  json["random_state"] = c.random_state;
  json["last_output"] = c.last_output ? value_json(static_cast<long double>(*c.last_output)) : Json();
  json["halted"] = c.halted ? halted_json(*c.halted) : Json();
}

// Limits every number before the cast to int, so none of the casts can lose anything. The members
// are all required.
EntryState read_entry(const Field& field) {
  EntryState entry;
  entry.open = field.member("open").boolean();
  entry.exponent = field.member("exponent").boolean();
  const Field text = field.member("text");
  entry.text = text.text();
  // An empty text passes both tests; a sign or an exponent letter doesn't, since those are held in
  // the other members.
  if (entry.text.size() > kLongestEntryText || entry.text.find_first_not_of("0123456789.") != std::string::npos)
    text.fault("must be at most " + std::to_string(kLongestEntryText) + " digits and points");
  entry.exponent_digits = static_cast<int>(field.member("exponent_digits").whole(0, 999));
  entry.exponent_count = static_cast<int>(field.member("exponent_count").whole(0, 3));
  entry.base_exponent = static_cast<int>(field.member("base_exponent").signed_whole(-kWidestExponent, kWidestExponent));
  return entry;
}

Continuation read_halted(const Field& field) {
  Continuation halted{};
  // A halted run stands on a step of program memory, and so does every return it may take.
  halted.pc = static_cast<std::uint16_t>(field.member("step").whole(0, kStopStep));
  // The list must have exactly kReturnCells elements, as halted_json writes the whole stack, so
  // the loop can index it freely.
  const std::vector<Field> returns = field.member("return_stack").elements(kReturnCells);
  for (std::size_t i = 0; i < kReturnCells; ++i)
    halted.returns[i] = static_cast<std::uint16_t>(returns[i].whole(0, kStopStep));
  halted.return_pointer = static_cast<std::uint8_t>(field.member("return_pointer").whole(0, kReturnCells));
  halted.entry = read_entry(field.member("entry"));
  for (const StackMember& member : kStack) halted.*member.halted = field.member(member.name).value();
  const Field registers = field.member("registers");
  const std::vector<Field> values = registers.elements();
  if (values.size() > halted.reg.size())
    registers.fault("must hold at most " + std::to_string(halted.reg.size()) + " values");
  // Registers beyond the end of the list become +0, which is what halted_json left out. The size
  // check above keeps the next loop inside the array.
  halted.reg.fill(0);
  for (std::size_t i = 0; i < values.size(); ++i) halted.reg[i] = values[i].value();
  const Field texts = field.member("register_texts");
  halted.register_texts = texts.texts();
  if (halted.register_texts.size() > kRegisters)
    texts.fault("must hold at most " + std::to_string(kRegisters) + " texts");
  const Field items = field.member("program_items");
  halted.program_items = items.texts();
  if (halted.program_items.size() > kProgramSteps)
    items.fault("must hold at most " + std::to_string(kProgramSteps) + " items");
  return halted;
}

// Reads a present section strictly: a missing step, angle or stack value refuses the file, and
// only last_output and halted may be absent. The ranges match the narrower types the values are
// cast to.
void read_machine(const Field& field, Content& c) {
  c.carried.step = static_cast<std::uint16_t>(field.member("step").whole(0, UINT16_MAX));
  // word() returns an index into kAngleWords, which is the Angle's number: "deg" gives 1.
  c.carried.angle = static_cast<Angle>(field.member("angle").word(kAngleWords));
  // A start value carries double precision: the value the next run takes for an empty box.
  for (const StackMember& member : kStack)
    c.carried.*member.carried = static_cast<double>(field.member(member.name).value());
  c.register_count = static_cast<std::int32_t>(field.member("register_count").whole(0, kRegisters));
  c.random_state = static_cast<std::uint32_t>(field.member("random_state").whole(0, UINT32_MAX));
  // Either may be null or left out: no "Output" yet, no halted run.
  if (field.has("last_output") && !field.member("last_output").is_null())
    c.last_output = static_cast<double>(field.member("last_output").value());
  if (field.has("halted") && !field.member("halted").is_null()) c.halted = read_halted(field.member("halted"));
}

// ---- program ----

void write_program(const Content& c, Json& json) {
  json["codes"] = state::texts_json(c.program);
  json["text"] = c.program_text ? state::texts_json(*c.program_text) : Json();
}

// The codes are required, the text isn't: null or no member leaves program_text unset. Codes and
// text aren't compared with each other.
void read_program(const Field& field, Content& c) {
  const Field codes = field.member("codes");
  c.program = codes.texts();
  if (c.program.size() > Calculator::kMostPreparedLines)
    codes.fault("must hold at most " + std::to_string(Calculator::kMostPreparedLines) + " items");
  if (field.has("text") && !field.member("text").is_null()) c.program_text = field.member("text").texts();
}

// ---- registers ----

void write_registers(const Content& c, Json& json) { json = state::texts_json(c.registers); }

void read_registers(const Field& field, Content& c) { c.registers = field.texts(); }

// The calculator's sections, in the file's order. A part of the calculator that keeps a
// state of its own between runs is one more row, and one more member of Content.
struct CoreSection {
  // Both the key in the file and the name a face may not use for a section of its own.
  std::string_view name;
  void (*write)(const Content&, Json&);
  void (*read)(const Field&, Content&);
};
// The order here is also the order of reading, whatever order the file has its sections in.
constexpr std::array<CoreSection, 3> kSections = {{
    {"machine", write_machine, read_machine},
    {"program", write_program, read_program},
    {"registers", write_registers, read_registers},
}};

// "format" and "version" count too, though they have no row: otherwise read() would carry them as
// face sections, and writing those back would repeat the keys.
bool is_core_section(std::string_view name) {
  return name == "format" || name == "version" ||
         std::ranges::any_of(kSections, [name](const CoreSection& s) { return s.name == name; });
}

// Reads the engine and the carried values without the lock, so it must not run beside a running
// program. The lock covers the lists and the values kept with them.
Content content_of(const Calculator& calculator) {
  const Calculator::Core& core = calculator.core();
  Content c;
  c.carried = core.carried;
  c.random_state = core.engine.random_state();
  c.halted = core.engine.continuation();
  const std::lock_guard lock(core.lists);
  c.register_count = core.register_count;
  c.last_output = core.last_output;
  c.program = core.program;
  // The core keeps the text as one string; a Content holds its lines.
  if (core.program_text) c.program_text = split_lines(*core.program_text);
  c.registers = core.registers;
  return c;
}

// Builds the calculator's part as a JSON tree, then splices the face's sections into its text,
// which saves parsing them. Their values aren't checked here, so a caller must pass valid JSON or
// the file can't be read back.
std::string text_of(const Content& c, const StateSections& sections) {
  Json json;
  json["format"] = kFormat;
  json["version"] = kStateVersion;
  for (const CoreSection& section : kSections) section.write(c, json[std::string(section.name)]);
  // The face's sections go in as they are: the text of a JSON value each.
  std::string text;
  state::write_readable(json, text);
  text.pop_back();  // the closing brace
  // The newline before the brace exists only in the many-line form that write_readable picks for
  // longer objects.
  if (text.back() == '\n') text.pop_back();
  for (const auto& [name, value] : sections) {
    if (is_core_section(name)) continue;
    // The comma is always right, since the calculator's sections come before. One space matches
    // write_readable's indent for members of the outermost object.
    text += ",\n ";
    text += Json(name).dump();
    text += ": ";
    text += value;
  }
  // Puts back the newline and brace taken off above.
  text += "\n}\n";
  return text;
}

}  // namespace

std::string state_file_text(const Calculator& calculator, const StateSections& sections) {
  return text_of(content_of(calculator), sections);
}

// Takes a full copy, so text() afterwards needs neither the calculator nor its lock.
StateFile StateFile::of(const Calculator& calculator) {
  return StateFile(std::make_unique<Content>(content_of(calculator)));
}

std::string StateFile::text(const StateSections& sections) const { return text_of(*content_, sections); }

// The constructors, assignment and destructor stand here because unique_ptr needs the complete
// Content to delete it, and the header only declares that type. A moved-from StateFile holds no
// Content: it may be destroyed or assigned to, but its other methods would dereference null.
StateFile::StateFile(std::unique_ptr<Content> content) : content_(std::move(content)) {}
StateFile::StateFile(StateFile&&) noexcept = default;
StateFile& StateFile::operator=(StateFile&&) noexcept = default;
StateFile::~StateFile() = default;

// Works in two stages with separate messages: syntax errors from the parser, then StateFaults from
// the checks. A fault anywhere drops the half-filled Content, so a returned file is always a
// completely read one.
StateFile::Read StateFile::read(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, column 3: ...", or a number
    // too large for a double: the part after the library's own tag.
    std::string what = e.what();
    if (const std::size_t tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
    return {std::nullopt, "not JSON: " + what};
  }
  auto content = std::make_unique<Content>();
  try {
    const Field file(json, "");
    if (!json.is_object()) file.fault("must be a JSON object");
    const Field format = file.member("format");
    if (!format.json().is_string() || format.json().get_ref<const std::string&>() != kFormat)
      format.fault("must be \"" + std::string(kFormat) + "\"");
    const Field version = file.member("version");
    // Tested ahead of the range check, so version 2 is told as newer than this build reads; 0,
    // negative and fractional versions fall through to whole() and its general message.
    if (version.json().is_number_unsigned() && version.json().get<std::uint64_t>() > kStateVersion)
      version.fault(std::to_string(version.json().get<std::uint64_t>()) + " is newer than this mk61x reads (" +
                    std::to_string(kStateVersion) + ")");
    version.whole(1, kStateVersion);
    // A missing section is skipped and keeps Content's defaults, but one that is present, even as
    // null, goes to its reader and must satisfy it.
    for (const CoreSection& section : kSections)
      if (file.has(section.name)) section.read(file.member(section.name), *content);
    // dump() writes the value compactly, so a face section keeps its content but not the file's
    // line breaks and spaces.
    for (const auto& [name, value] : json.items())
      if (!is_core_section(name)) content->face_sections.emplace(name, value.dump());
  } catch (const StateFault& fault) {
    return {std::nullopt, fault.what()};
  }
  return {StateFile(std::move(content)), {}};
}

// Assigns every part, including those the file lacked: a file without "program" empties the
// calculator's program instead of keeping the old one. Like content_of, it touches the engine
// outside the lock and so can't run during a run.
void StateFile::apply_to(Calculator& calculator) const {
  const Content& c = *content_;
  Calculator::Core& core = calculator.core();
  // Each step's source line, as the store of the text made it, for the stops a run tells.
  std::optional<std::vector<std::size_t>> step_lines;
  // The text is processed before the first assignment and outside the lock. It yields line numbers
  // alone: the codes come from c.program below. A text that is too long leaves step_lines unset.
  if (c.program_text) {
    TextPreprocessor preprocessor;
    preprocessor.run(StringList(*c.program_text));
    if (!preprocessor.too_long()) step_lines = step_lines_of(preprocessor);
  }
  core.carried = c.carried;
  core.engine.set_random_state(c.random_state);
  core.engine.set_continuation(c.halted);
  const std::lock_guard lock(core.lists);
  core.register_count = c.register_count;
  core.last_output = c.last_output;
  core.program = c.program;
  // Cleared first, so that a text from the earlier program can't stay beside the new codes.
  core.program_text.reset();
  if (c.program_text) core.program_text = joined_lines(*c.program_text);
  core.step_lines = std::move(step_lines);
  core.registers = c.registers;
}

const StateSections& StateFile::face_sections() const { return content_->face_sections; }

// Goes through the table because Angle and AngleUnit are separate enums; the index is in range, as
// word() accepts three words.
AngleUnit StateFile::angle() const { return kAngleUnits[static_cast<std::size_t>(content_->carried.angle)]; }

// Positional, in the field order of StartValues, and formatted by the same rule as
// RunOutcome::shown().
StartValues StateFile::start_values() const {
  const RunStart& c = content_->carried;
  return {std::to_string(c.step), number_to_text(c.x), number_to_text(c.y),
          number_to_text(c.z),    number_to_text(c.t), number_to_text(c.bx)};
}

const std::optional<std::vector<std::string>>& StateFile::program_text() const { return content_->program_text; }

}  // namespace mk61x
