/*
 * Describes the main window's controls as a compile-time table and builds the widgets from it.
 * build_main_window_controls() walks the rows in order, makes each control under the window or
 * under a group box made earlier, and stores it in the MainWindowControls member its row names. On
 * the way it collects the controls to disable during a run and the tab numbers, which MainWindow
 * uses afterwards. Mistakes in the table are caught partly by the compiler, through the count of
 * bound rows, and partly at start-up, where they end the program. Two helpers translate between
 * AngleUnit and the three radio buttons.
 */
#include "ui/main_window_controls.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/control_factory.h"
#include "ui/hiOrvEdit.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"

namespace mk61x::ui {
namespace {

using C = MainWindowControls;
using K = ControlKind;

// Fields left out keep the defaults of FontSpec, so k8 is the plain default font and the others
// name only what differs from it.
constexpr FontSpec k8{};
constexpr FontSpec k8Italic{.italic = true};
constexpr FontSpec k8Blue{.colour = kBlue};
constexpr FontSpec k10{.size = 10};
constexpr FontSpec k10Bold{.size = 10, .bold = true};
constexpr FontSpec k10BoldItalic{.size = 10, .bold = true, .italic = true};
constexpr FontSpec k16BoldItalicRed{.size = 16, .bold = true, .italic = true, .colour = kRed};
constexpr FontSpec k22Bold{.size = 22, .bold = true};
constexpr FontSpec k22BannerRed{.size = 22, .bold = true, .italic = true, .underline = true, .colour = kRed};

constexpr QRgb kClockBackground = qRgb(166, 202, 240);

// clang-format off
constexpr std::array kControls = {
    ControlRow{.name = "HintLabel", .kind = K::Label, .member = bound_to<&C::hint_label>,
                .text = "Введите данные в регистры и нажмите С/П или \"Enter\"",
                .place = {50, 10, 355, 25}, .font = k10Bold},
    ControlRow{.name = "StackPanel", .kind = K::StackPanel, .member = bound_to<&C::stack_panel>, .place = {15, 40, 220, 135}, .font = k8},
    ControlRow{.name = "StepCaptionLabel", .kind = K::Label, .text = "Шаг:", .place = {14, 177, 20, 15}},
    ControlRow{.name = "StepBox", .kind = K::TextBox, .member = bound_to<&C::step_box>, .text = "0", .place = {40, 175, 50, 21}, .tab = 6},
    ControlRow{.name = "RegisterCountCaptionLabel", .kind = K::Label, .text = "Max. Rn:",
                .place = {100, 180, 60, 20}},
    ControlRow{.name = "RegisterCountLabel", .kind = K::Label, .member = bound_to<&C::register_count_label>, .text = "-", .place = {160, 180, 40, 20}},
    ControlRow{.name = "LastRegisterLabel", .kind = K::Label, .member = bound_to<&C::last_register_label>, .place = {200, 180, 35, 20}},
    ControlRow{.name = "ReturnButton", .kind = K::Button, .member = bound_to<&C::return_button>, .text = "В/0", .place = {5, 200, 30, 30}, .tab = 26},
    ControlRow{.name = "InputCaptionLabel", .kind = K::Label, .text = "Inp:", .place = {40, 207, 20, 15}},
    ControlRow{.name = "InputBox", .kind = K::TextBox, .member = bound_to<&C::input_box>, .text = "0", .place = {60, 205, 170, 20},
                .font = k8Italic, .tab = 31, .tool_tip = "Для команды \"Input\"", .flat_border = true,
                .live_during_run = true},
    ControlRow{.name = "AngleGroup", .kind = K::GroupBox, .place = {40, 225, 105, 35}},
    ControlRow{.name = "DegreesRadio", .kind = K::RadioButton, .member = bound_to<&C::degrees_radio>, .text = "Г", .place = {5, 10, 25, 20}, .tab = 10,
                .parent = "AngleGroup"},
    ControlRow{.name = "GradsRadio", .kind = K::RadioButton, .member = bound_to<&C::grads_radio>, .text = "ГРД", .place = {30, 10, 40, 20}, .tab = 9,
                .parent = "AngleGroup"},
    ControlRow{.name = "RadiansRadio", .kind = K::RadioButton, .member = bound_to<&C::radians_radio>, .text = "Р", .place = {75, 10, 25, 20}, .tab = 8,
                .parent = "AngleGroup", .checked = true},
    ControlRow{.name = "StackLiftButton", .kind = K::Button, .member = bound_to<&C::stack_lift_button>, .text = "B|", .place = {5, 230, 30, 70}, .tab = 14},
    ControlRow{.name = "ClockLabel", .kind = K::Label, .member = bound_to<&C::clock_label>, .text = " -- : --", .place = {155, 235, 40, 20},
                .font = k10Bold, .centred = true, .background = kClockBackground},
    ControlRow{.name = "SciCheck", .kind = K::CheckBox, .member = bound_to<&C::sci_check>, .text = "SCI", .place = {205, 235, 40, 20}, .tab = 11,
                .checked = true},
    ControlRow{.name = "RunButton", .kind = K::Button, .member = bound_to<&C::run_button>, .text = "С/П", .place = {40, 265, 190, 35},
                .font = k22Bold, .tab = 7, .live_during_run = true},
    ControlRow{.name = "OutputCaptionLabel", .kind = K::Label, .text = "Out:", .place = {235, 275, 25, 15}},
    ControlRow{.name = "OutputLabel", .kind = K::Label, .member = bound_to<&C::output_label>, .text = "-", .place = {260, 275, 175, 20},
                .tool_tip = "Результат команды \"Output\""},
    ControlRow{.name = "ClearRegistersButton", .kind = K::Button, .member = bound_to<&C::clear_registers_button>, .text = "Cc", .place = {5, 305, 30, 45},
                .font = k10BoldItalic, .tab = 12},
    ControlRow{.name = "LoadRegistersButton", .kind = K::Button, .member = bound_to<&C::load_registers_button>, .text = "Загрузка регистров из файла...",
                .place = {40, 305, 205, 20}, .tab = 15},
    ControlRow{.name = "SaveRegistersButton", .kind = K::Button, .member = bound_to<&C::save_registers_button>, .text = "Сохранение регистров в файл...",
                .place = {250, 305, 190, 20}, .tab = 16},
    ControlRow{.name = "LoadProgramButton", .kind = K::Button, .member = bound_to<&C::load_program_button>, .text = "Загрузка программы из файла...",
                .place = {40, 330, 205, 20}, .tab = 17},
    ControlRow{.name = "SaveProgramButton", .kind = K::Button, .member = bound_to<&C::save_program_button>, .text = "Сохранение программы в файл...",
                .place = {250, 330, 190, 20}, .font = k8Blue, .tab = 18},
    ControlRow{.name = "ClearAllButton", .kind = K::Button, .member = bound_to<&C::clear_all_button>, .text = "С", .place = {5, 360, 30, 30},
                .font = k16BoldItalicRed, .tab = 13},
    ControlRow{.name = "StoreRegistersButton", .kind = K::Button, .member = bound_to<&C::store_registers_button>, .text = "Сохранение регистров в МК-61.",
                .place = {40, 360, 205, 30}, .tab = 22},
    ControlRow{.name = "StoreProgramButton", .kind = K::Button, .member = bound_to<&C::store_program_button>, .text = "Сохранение программы в МК-61.",
                .place = {250, 360, 190, 30}, .tab = 23},
    ControlRow{.name = "RegisterEditor", .kind = K::MultiLineBox, .member = bound_to<&C::register_editor>, .place = {250, 40, 185, 225}, .tab = 24},
    ControlRow{.name = "FetchProgramButton", .kind = K::PictureButton, .member = bound_to<&C::fetch_program_button>, .place = {420, 10, 26, 26}, .tab = 28,
                .tool_tip = "Копирование программы с модуля МК-61 в окно редактирования."},
    ControlRow{.name = "EditorTitleLabel", .kind = K::Label, .member = bound_to<&C::editor_title_label>,
                .text = "Редактор.      Модуль МК-61. Программа шагов:", .place = {455, 15, 245, 15}},
    // Its text is the built-in program text, which the window puts in.
    ControlRow{.name = "ProgramEditor", .kind = K::MultiLineBox, .member = bound_to<&C::program_editor>, .place = {445, 40, 195, 315}, .tab = 25},
    ControlRow{.name = "ListingBox", .kind = K::ListBox, .member = bound_to<&C::listing_box>, .place = {645, 40, 140, 315}, .tab = 27},
    ControlRow{.name = "StatusLabel", .kind = K::Label, .member = bound_to<&C::status_label>, .text = "-", .place = {703, 13, 80, 20}, .font = k10,
                .centred = true},
    ControlRow{.name = "BannerLabel", .kind = K::Label, .member = bound_to<&C::banner_label>, .place = {640, 360, 90, 30}, .font = k22BannerRed,
                .centred = true, .keeps_box = true},
    // How far a program store has come, in a strip right under the banner's "Ждите!".
    ControlRow{.name = "StoreProgressBar", .kind = K::ProgressBar, .member = bound_to<&C::store_progress_bar>,
                .place = {640, 391, 90, 3}, .live_during_run = true},
    ControlRow{.name = "NumbersCheck", .kind = K::CheckBox, .member = bound_to<&C::numbers_check>, .text = "N.", .place = {455, 365, 30, 20}, .tab = 19,
                .checked = true},
    ControlRow{.name = "CodesCheck", .kind = K::CheckBox, .member = bound_to<&C::codes_check>, .text = "HEX", .place = {495, 365, 40, 20}, .tab = 20,
                .checked = true},
    ControlRow{.name = "MnemonicsCheck", .kind = K::CheckBox, .member = bound_to<&C::mnemonics_check>, .text = "Команды.", .place = {545, 365, 65, 20},
                .tab = 21, .checked = true},
    ControlRow{.name = "CopyButton", .kind = K::Button, .member = bound_to<&C::copy_button>, .text = "Copy", .place = {745, 360, 40, 30}, .tab = 29},
    // The session's own place, between the listing's check boxes and the banner, where nothing
    // else stands.
    ControlRow{.name = "SessionButton", .kind = K::MenuButton, .member = bound_to<&C::session_button>, .text = "≡",
                .place = {612, 362, 26, 26}, .font = k10Bold, .tab = 32,
                .tool_tip = "Сеанс: сохранение в файл (Ctrl+Shift+S) и загрузка из файла (Ctrl+Shift+O)"},
    // Opens the keypad window; in the corner left of the hint, where nothing else stands. Its
    // caption is the keypad's, in the window's language.
    ControlRow{.name = "KeypadButton", .kind = K::Button, .member = bound_to<&C::keypad_button>, .place = {8, 8, 38, 28},
                .tab = 30, .live_during_run = true},
};
// clang-format on

// Every member of MainWindowControls has exactly one row: as many rows bind a member as the
// struct has members, and no member takes a second control (checked when binding).
constexpr auto kBoundRows =
    std::count_if(kControls.begin(), kControls.end(), [](const ControlRow& row) { return row.member.binds; });
// The sizes can stand in for a count of members only while the struct holds nothing but object
// pointers of one size. The table binds 37 rows, so with 8-byte pointers the struct must have 296
// bytes. A member added without a row makes it 304 and the build stops. A row bound to the wrong
// member keeps the count right, which is why bind() has to look again at run time.
static_assert(kBoundRows * sizeof(QWidget*) == sizeof(MainWindowControls),
              "every member of MainWindowControls needs its row in the control table");

// A fault of the table itself: the window cannot be built, so the program stops at once.
[[noreturn]] void table_fault(const ControlRow& row, const char* what) {
  // qFatal() does not return, and the builder relies on that: after a failed search for the group
  // box it would otherwise go on to dereference the end iterator.
  qFatal("mk61x: the control table is broken: %s \"%s\"", what, row.name);
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const ControlRow> main_window_controls() { return kControls; }

QRadioButton* angle_radio(const MainWindowControls& c, AngleUnit unit) {
  // The order here must follow the numeric values of AngleUnit, since the value is used directly
  // as the index: 0 gives radians_radio, 1 degrees_radio and 2 grads_radio. Reordering the
  // enumerators or adding a fourth unit means changing this array too, because nothing checks the
  // index against its three entries.
  const std::array<QRadioButton*, 3> radios = {c.radians_radio, c.degrees_radio, c.grads_radio};
  return radios[static_cast<std::size_t>(unit)];
}

AngleUnit checked_angle_unit(const MainWindowControls& c) {
  // Radians is what remains when neither of the other two is checked, so the function has an
  // answer even with no button checked. Here the units are named, so unlike angle_radio() this
  // does not depend on their numeric values.
  return c.degrees_radio->isChecked() ? AngleUnit::Degrees
         : c.grads_radio->isChecked() ? AngleUnit::Grads
                                      : AngleUnit::Radians;
}

// The order of the rows matters only between a group box and the controls inside it, and for the
// order of the returned lists. The result holds plain pointers to widgets that are made with the
// window or a group box as their parent.
BuiltControls build_main_window_controls(QWidget& window) {
  BuiltControls built;
  std::vector<std::pair<std::string_view, QWidget*>> made;
  for (const ControlRow& row : kControls) {
    QWidget* parent = &window;
    // An empty parent name means the window itself. Otherwise the name is looked up among the
    // controls made so far, so the holder's row must stand above: "AngleGroup" comes before the
    // three radio buttons that name it. The search compares the text, not the pointers, and finds
    // the first match, so a holder's name must not be used twice.
    if (*row.parent) {
      const auto holder = std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == row.parent; });
      if (holder == made.end()) table_fault(row, "no group box made before the control");
      parent = holder->second;
    }
    QWidget* control = make_control(row, parent);
    made.emplace_back(row.name, control);
    // A row without a member, such as a caption label or "AngleGroup", skips the binding. Its
    // control is still made and can be reached through the tab stops.
    if (row.member.binds && !row.member.bind(built.members, control))
      table_fault(row, "a member that does not fit, or is bound twice, for the control");
    // Labels stay out of the list, and so do rows marked as live during a run, such as "RunButton"
    // and "InputBox". Controls inside a group box stay out because Qt disables children together
    // with their parent: "AngleGroup" goes in and takes its three radio buttons along. A
    // live_during_run on a control inside a group that is itself disabled would therefore have no
    // effect.
    if (row.kind != ControlKind::Label && !*row.parent && !row.live_during_run)
      built.idle_during_run.push_back(control);
    // The tab number goes in for each control, labels included. MainWindow::set_tab_order() drops
    // the entries numbered 0, adds the stack panel's own stops and sorts by number, so "StepBox"
    // (6), "RunButton" (7) and "RadiansRadio" (8) follow in that order wherever their rows stand.
    built.tab_stops.emplace_back(row.tab, control);
  }
  return built;
}

}  // namespace mk61x::ui
