/*
 * Turns the window's state into named JSON sections and puts such sections back. The table kParts
 * gives each section a capture, a check and a restore function, and capture_window, check_window
 * and restore_window walk through it. A state has to pass check_window before restore_window gets
 * it, because the restore functions convert values without testing them. After the sections,
 * restore_from_the_calculator fills in what they leave out, or what the machine has moved past
 * since, from the values the state holds for the calculator.
 */
#include "ui/window_session.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <array>
#include <memory>

#include "calculator/calculator.h"
#include "ui/calculator_view.h"
#include "ui/editor_lines.h"
#include "ui/engine_transfers.h"
#include "ui/file_buttons.h"
#include "ui/hiOrvEdit.h"
#include "ui/keypad.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/paced_editor.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_face.h"
#include "ui/window_title.h"

namespace mk61x::ui {
namespace {

using Register = StackPanel::Register;

// The words the state file spells the angle units with, by AngleUnit.
const std::array<QString, 3> kAngleWords = {QStringLiteral("rad"), QStringLiteral("deg"), QStringLiteral("grad")};

// The editor := `text` exactly, by pieces; `then` once it is all in.
void fill_text(QPlainTextEdit& editor, const QString& text, std::function<void()> then) {
  // The reader lambda shares the lines, so they live as long as the paced editor keeps it, even
  // after this function has returned. The split keeps empty pieces: "a\n" gives "a" and "", so a
  // line break at the end is not lost.
  auto lines = std::make_shared<const QStringList>(text.split(u'\n'));
  PacedEditor& paced = PacedEditor::of(editor);
  paced.fill(
      static_cast<std::size_t>(lines->size()), [lines](std::size_t i) { return (*lines)[qsizetype(i)]; }, false);
  // Asked for after the fill has been handed over, so that `then` waits for these lines.
  paced.when_idle(std::move(then));
}

// ---- reading a section, each fault naming its field ----

class Reader {
 public:
  // Looks the section up and parses it. A missing section leaves present() false and no fault, so
  // its absence is no error; one that does not parse is present and has a fault. Only the pointer
  // `section` is kept, so its text must outlive the reader, as the literals in kParts do.
  Reader(const StateSections& sections, const char* section) : section_(section) {
    const auto found = sections.find(section);
    if (found == sections.end()) return;
    present_ = true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(found->second), &error);
    // A text that failed to parse gives an empty object here; only the fault set below tells it
    // from a real one.
    value_ = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    if (error.error != QJsonParseError::NoError)
      fault_ = QString::fromUtf8(section) + QStringLiteral(": ") + error.errorString();
  }

  bool present() const { return present_; }
  const QString& fault() const { return fault_; }
  const QJsonValue& value() const { return value_; }

  // Checks that member `name` of the section's object has the type `expected`.
  void expect(const char* name, QJsonValue::Type expected, const char* what) {
    // The first fault stays and later checks do nothing, so a check function can name its members
    // one after another without testing in between.
    if (!fault_.isEmpty()) return;
    if (!value_.isObject()) {
      fault_ = QString::fromUtf8(section_) + QStringLiteral(": must be an object");
      return;
    }
    // A missing member reads as Undefined, which matches none of the types asked for, so it is
    // reported like a wrong type.
    if (value_.toObject().value(QString::fromUtf8(name)).type() != expected)
      fault_ = QString::fromUtf8(section_) + u'.' + QString::fromUtf8(name) + QStringLiteral(": must be ") +
               QString::fromUtf8(what);
  }
  void fail(const QString& what) {
    if (fault_.isEmpty()) fault_ = QString::fromUtf8(section_) + QStringLiteral(": ") + what;
  }

 private:
  const char* section_;
  bool present_ = false;
  QJsonValue value_;
  QString fault_;
};

// ---- the parts ----

QJsonValue capture_window_place(WindowFace& face, const StateFile&) {
  // pos() counts the window's frame in, as move() does on restoring, so the place does not drift
  // by the frame's size from one session to the next.
  const QPoint place = face.window().pos();
  return QJsonObject{{"x", place.x()}, {"y", place.y()}};
}

void check_window_place(Reader& r) {
  r.expect("x", QJsonValue::Double, "a whole number");
  r.expect("y", QJsonValue::Double, "a whole number");
}

void restore_window_place(WindowFace& face, const QJsonValue& value) {
  const QPoint place(value["x"].toInt(), value["y"].toInt());
  // A place on no screen (the screens have changed since) keeps the window where it opens.
  const QScreen* screen = QGuiApplication::screenAt(place);
  if (screen != nullptr) face.window().move(place);
}

QJsonValue capture_program_editor(WindowFace& face, const StateFile&) {
  return QJsonObject{{"text", editor_text(*face.window().controls().program_editor)},
                     {"file", face.title().file()},
                     {"modified", face.window().controls().program_editor->document()->isModified()}};
}

// Shared by both editors, whose sections differ only in the name of their flag.
void check_editor(Reader& r, const char* flag) {
  r.expect("text", QJsonValue::String, "a string");
  r.expect("file", QJsonValue::String, "a string");
  r.expect(flag, QJsonValue::Bool, "true or false");
}

void check_program_editor(Reader& r) { check_editor(r, "modified"); }

void restore_program_editor(WindowFace& face, const QJsonValue& value) {
  const QString file = value["file"].toString();
  const bool modified = value["modified"].toBool();
  // The title and the flag wait for the whole text, since filling the editor changes its document.
  // `file` and `modified` are copied because the callback may run after this function has
  // returned; the face is held by reference and must still exist then.
  fill_text(*face.window().controls().program_editor, value["text"].toString(),
            [&face, file, modified] { face.title().restore(file, modified); });
}

QJsonValue capture_register_editor(WindowFace& face, const StateFile&) {
  return QJsonObject{{"text", editor_text(*face.window().controls().register_editor)},
                     {"file", face.file_buttons().last_register_file_name()},
                     {"edited", face.transfers().registers_edited()}};
}

void check_register_editor(Reader& r) { check_editor(r, "edited"); }

void restore_register_editor(WindowFace& face, const QJsonValue& value) {
  const bool edited = value["edited"].toBool();
  // The mark is set after the text is in, and only if it was set when the session was saved; false
  // leaves the transfers as they are.
  fill_text(*face.window().controls().register_editor, value["text"].toString(), [&face, edited] {
    if (edited) face.transfers().set_registers_edited();
  });
}

// The boxes and labels of "controls", each with its member.
struct BoxMember {
  const char* name;
  Register box;
};
// Capture, check and restore all go through this table, so a box added here is saved, tested and
// put back together.
constexpr std::array<BoxMember, 5> kStackMembers = {
    {{"x", Register::X}, {"y", Register::Y}, {"z", Register::Z}, {"t", Register::T}, {"bx", Register::Bx}}};
struct CheckMember {
  const char* name;
  QCheckBox* MainWindowControls::*check;
};
// Pointers to members, so the table is a constant and is applied to the controls of the face at
// hand.
constexpr std::array<CheckMember, 4> kCheckMembers = {{{"numbers", &MainWindowControls::numbers_check},
                                                       {"codes", &MainWindowControls::codes_check},
                                                       {"mnemonics", &MainWindowControls::mnemonics_check},
                                                       {"sci", &MainWindowControls::sci_check}}};
// The string members besides the stack's; "angle" must also be one of kAngleWords.
constexpr std::array<const char*, 4> kTextMembers = {"step", "input", "output", "angle"};

// The machine's step and stack as the boxes show them.
QJsonObject machine_of(const StateFile& state) {
  // Made once when the session is saved and again when it is restored; a difference between the
  // two shows that the machine has run on.
  const StartValues start = state.start_values();
  QJsonObject machine;
  for (const StartValueRow& row : kStartValueRows)
    machine[QString::fromUtf8(row.key.data(), qsizetype(row.key.size()))] = to_qstring(start.*row.text);
  return machine;
}

// The boxes' texts are saved beside the machine's values because the two can differ, for instance
// after the user has typed into a box.
QJsonValue capture_controls(WindowFace& face, const StateFile& state) {
  const MainWindowControls& c = face.window().controls();
  QJsonObject controls{{"step", c.step_box->text()},
                       {"input", c.input_box->text()},
                       {"output", c.output_label->text()},
                       {"machine", machine_of(state)}};
  for (const BoxMember& member : kStackMembers) controls[member.name] = c.stack_panel->text(member.box);
  // The unit's value is the index, so kAngleWords must keep the order of AngleUnit.
  controls["angle"] = kAngleWords[static_cast<std::size_t>(checked_angle_unit(c))];
  for (const CheckMember& member : kCheckMembers) controls[member.name] = (c.*member.check)->isChecked();
  return controls;
}

void check_controls(Reader& r) {
  r.expect("machine", QJsonValue::Object, "an object");
  for (const char* name : kTextMembers) r.expect(name, QJsonValue::String, "a string");
  for (const BoxMember& member : kStackMembers) r.expect(member.name, QJsonValue::String, "a string");
  for (const CheckMember& member : kCheckMembers) r.expect(member.name, QJsonValue::Bool, "true or false");
  // Asked only once the types are right. Without it an unknown word would reach restore_controls,
  // where the search would end at 3, an index past the last word.
  if (r.fault().isEmpty() && !std::ranges::count(kAngleWords, r.value()["angle"].toString()))
    r.fail(QStringLiteral("angle: must be \"rad\", \"deg\" or \"grad\""));
}

void restore_controls(WindowFace& face, const QJsonValue& value) {
  const MainWindowControls& c = face.window().controls();
  c.step_box->set_text_silently(value["step"].toString());
  for (const BoxMember& member : kStackMembers) c.stack_panel->set(member.box, value[member.name].toString());
  c.input_box->set_text(value["input"].toString());
  c.output_label->set_text(value["output"].toString());
  // The word's place in the list is the unit's value: "deg" is found at 1.
  const auto angle = std::ranges::find(kAngleWords, value["angle"].toString()) - kAngleWords.begin();
  angle_radio(c, static_cast<AngleUnit>(angle))->setChecked(true);
  for (const CheckMember& member : kCheckMembers) (c.*member.check)->setChecked(value[member.name].toBool());
}

// One object a breakpoint: its step, and its condition (as the user wrote it) where it has one.
QJsonValue capture_breakpoints(WindowFace& face, const StateFile&) {
  const ListingMarks& marks = face.view().listing_marks();
  QJsonArray breakpoints;
  for (unsigned step : marks.breakpoints()) {
    QJsonObject breakpoint{{"step", static_cast<int>(step)}};
    // A breakpoint without a condition gets no such member, which is why check_numbered accepts an
    // undefined one.
    if (const auto condition = marks.conditions().find(step); condition != marks.conditions().end())
      breakpoint["condition"] = condition->second;
    breakpoints.append(breakpoint);
  }
  return breakpoints;
}

// A list of objects, each with a whole number from 0 to `highest` as `member`.
void check_numbered(Reader& r, const char* member, int highest) {
  // Stops here, as there are no items to look at; faults of items below do not end the loop, but
  // fail() keeps the first.
  if (!r.value().isArray()) {
    r.fail(QStringLiteral("must be a list"));
    return;
  }
  const QJsonArray list = r.value().toArray();
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonValue value = list[i][QLatin1StringView(member)];
    // Anything that is no number becomes -1 and so falls below the range; this covers an item that
    // is not an object too.
    const double number = value.toDouble(-1);
    // The range is tested before the cast, so a number too large for an int is refused without
    // being cast. 2.5 is refused because it differs from 2.
    if (!value.isDouble() || number < 0 || number > highest || number != static_cast<int>(number))
      r.fail(QStringLiteral("[%1].%2: must be a whole number from 0 to %3").arg(i).arg(member).arg(highest));
    if (!list[i]["condition"].isUndefined() && !list[i]["condition"].isString())
      r.fail(QStringLiteral("[%1].condition: must be a string").arg(i));
  }
}

void check_breakpoints(Reader& r) { check_numbered(r, "step", static_cast<int>(Calculator::kStopStep)); }

void restore_breakpoints(WindowFace& face, const QJsonValue& value) {
  ListingMarks& marks = face.view().listing_marks();
  // A set, so a step listed twice gives one breakpoint; of two conditions for it, the later in the
  // list is set last.
  std::set<unsigned> steps;
  for (const QJsonValue& breakpoint : value.toArray()) steps.insert(static_cast<unsigned>(breakpoint["step"].toInt()));
  // The breakpoints go in before the conditions that belong to them.
  marks.set_breakpoints(steps);
  for (const QJsonValue& breakpoint : value.toArray())
    if (breakpoint["condition"].isString())
      marks.set_condition(breakpoint["step"].toInt(), breakpoint["condition"].toString());
}

// The registers a run watches, each with the listing line it was chosen on.
QJsonValue capture_watches(WindowFace& face, const StateFile&) {
  QJsonArray watches;
  for (const auto& [reg, step] : face.view().listing_marks().watches())
    watches.append(QJsonObject{{"register", static_cast<int>(reg)}, {"step", step}});
  return watches;
}

void check_watches(Reader& r) {
  constexpr int kSpareRegister = 1200;  // R0 to R1200 may be watched
  // Two passes over the same list, as each object needs both members within their own ranges.
  check_numbered(r, "register", kSpareRegister);
  check_numbered(r, "step", static_cast<int>(Calculator::kStopStep));
}

void restore_watches(WindowFace& face, const QJsonValue& value) {
  // Keyed by register, so of two entries for the same register the later one's step is kept.
  std::map<unsigned, int> watches;
  for (const QJsonValue& watch : value.toArray())
    watches[static_cast<unsigned>(watch["register"].toInt())] = watch["step"].toInt();
  face.view().listing_marks().set_watches(watches);
}

// The keypad's mode: АВТ or ПРГ.
QJsonValue capture_keypad(WindowFace& face, const StateFile&) {
  // Every mode but Programming is written as "auto".
  return QJsonObject{{"mode", face.keypad().mode() == KeyMode::Programming ? "program" : "auto"}};
}

void check_keypad(Reader& r) {
  r.expect("mode", QJsonValue::String, "a string");
  // On a value that is no object this gives an empty string, so it can be read before the fault is
  // looked at; the wrong type is then what gets reported.
  const QString mode = r.value()["mode"].toString();
  if (r.fault().isEmpty() && mode != u"auto" && mode != u"program")
    r.fail(QStringLiteral("mode: must be \"auto\" or \"program\""));
}

void restore_keypad(WindowFace& face, const QJsonValue& value) {
  face.keypad().set_mode(value["mode"].toString() == u"program" ? KeyMode::Programming : KeyMode::Automatic);
}

// One section of the window's state, with `name` as its key. What `capture` writes has to pass
// `check`, and `restore` relies on that check having passed. A new section needs only a row in
// kParts.
struct WindowPart {
  const char* name;
  QJsonValue (*capture)(WindowFace&, const StateFile&);
  void (*check)(Reader&);
  void (*restore)(WindowFace&, const QJsonValue&);
};

// In the order they are restored: the check boxes before the listing they shape.
constexpr std::array<WindowPart, 7> kParts = {{
    {"controls", capture_controls, check_controls, restore_controls},
    {"program_editor", capture_program_editor, check_program_editor, restore_program_editor},
    {"register_editor", capture_register_editor, check_register_editor, restore_register_editor},
    {"breakpoints", capture_breakpoints, check_breakpoints, restore_breakpoints},
    {"watches", capture_watches, check_watches, restore_watches},
    {"keypad", capture_keypad, check_keypad, restore_keypad},
    {"window", capture_window_place, check_window_place, restore_window_place},
}};

// Where the state has no window of its own, or the machine has run on since the window's was
// written: what the calculator holds, shown as a run shows it.
void restore_from_the_calculator(WindowFace& face, const StateFile& state, const StateSections& sections) {
  const MainWindowControls& c = face.window().controls();
  // A saved editor section wins, even an empty text; the state's program is listed only where
  // there is no such section.
  if (!sections.contains("program_editor") && state.program_text()) {
    // Copied into shared ownership, because the paced editor may ask for lines after this function
    // has returned.
    auto lines = std::make_shared<const std::vector<std::string>>(*state.program_text());
    PacedEditor::of(*c.program_editor)
        .fill(
            lines->size(), [lines](std::size_t i) { return to_qstring((*lines)[i]); }, false);
  }
  const Reader controls(sections, "controls");
  // One differing text is enough: X saved as "5" and now "8" makes it true. Without a "controls"
  // section it is false, and the tests below ask for that case separately.
  const bool ran_on = controls.present() && controls.value()["machine"].toObject() != machine_of(state);
  // Once the machine has run on, the saved register text is out of date, so the view is refreshed
  // even where that section was restored.
  if (!sections.contains("register_editor") || ran_on) face.view().refresh_register_view();
  if (!controls.present() || ran_on) {
    const StartValues start = state.start_values();
    c.step_box->set_text_silently(to_qstring(start.step));
    for (const BoxMember& member : kStackMembers) {
      // The row after the first that belongs to the register: X is 0 and takes row 1, Bx is 4 and
      // takes row 5. The rows must therefore keep the order of Register.
      const StartValueRow& row = kStartValueRows[static_cast<std::size_t>(member.box) + 1];
      c.stack_panel->set(member.box, to_qstring(start.*row.text));
    }
    // The input box, the output label and the check boxes are not touched here and stay as they
    // were.
    angle_radio(c, state.angle())->setChecked(true);
  }
}

}  // namespace

// QJsonObject sorts its keys, so the order of kParts is not kept in the result; restoring takes
// its order from the table again.
QJsonObject capture_window(WindowFace& face, const StateFile& state) {
  QJsonObject sections;
  for (const WindowPart& part : kParts) sections[part.name] = part.capture(face, state);
  return sections;
}

StateSections window_sections_text(const QJsonObject& sections) {
  StateSections texts;
  for (auto member = sections.begin(); member != sections.end(); ++member) {
    // A QJsonDocument holds an array or an object and no bare value; each capture function returns
    // one of the two, and Reader makes the same distinction when it reads them back.
    const QJsonDocument document =
        member->isArray() ? QJsonDocument(member->toArray()) : QJsonDocument(member->toObject());
    texts.emplace(member.key().toStdString(), document.toJson(QJsonDocument::Compact).toStdString());
  }
  return texts;
}

// Gives the first fault in table order, or an empty string when every section present passes. An
// absent section is skipped, so a state without any window sections passes.
QString check_window(const StateFile& state) {
  for (const WindowPart& part : kParts) {
    Reader reader(state.face_sections(), part.name);
    if (!reader.present()) continue;
    // A section that did not parse is not checked further, and its parse error is returned.
    if (reader.fault().isEmpty()) part.check(reader);
    if (!reader.fault().isEmpty()) return reader.fault();
  }
  return {};
}

// Expects a state that check_window has accepted: a reader's fault is not looked at here.
void restore_window(WindowFace& face, const StateFile& state) {
  const StateSections& sections = state.face_sections();
  for (const WindowPart& part : kParts) {
    const Reader reader(sections, part.name);
    if (reader.present()) part.restore(face, reader.value());
  }
  // Comes after the sections, so that newer values of the machine replace what a section has just
  // written; the other way round the old texts would cover them.
  restore_from_the_calculator(face, state, sections);
  face.view().show_register_labels();
}

}  // namespace mk61x::ui
