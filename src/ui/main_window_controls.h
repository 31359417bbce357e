#pragma once
// Every control of the main window in one table: its name, the member of MainWindowControls
// it is bound to, its kind, place, font and texts, and whether it stays live while a run
// goes on. The window is built from the table once at start-up; a row whose control does
// not fit its member, or a member left unbound, stops the program there with a message
// naming the control, in every build type.
#include <QWidget>
#include <span>
#include <vector>

#include "calculator/run_request.h"
#include "ui/control_row.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace mk61x::ui {

class SizingLabel;
class StackPanel;
class THIOrvEdit;

// The controls the window and its helpers work with, by role.
struct MainWindowControls {
  SizingLabel* hint_label = nullptr;
  StackPanel* stack_panel = nullptr;
  THIOrvEdit* step_box = nullptr;
  SizingLabel* register_count_label = nullptr;
  SizingLabel* last_register_label = nullptr;
  QPushButton* return_button = nullptr;
  THIOrvEdit* input_box = nullptr;
  QRadioButton* degrees_radio = nullptr;
  QRadioButton* grads_radio = nullptr;
  QRadioButton* radians_radio = nullptr;
  QPushButton* stack_lift_button = nullptr;
  SizingLabel* clock_label = nullptr;
  QCheckBox* sci_check = nullptr;
  QPushButton* run_button = nullptr;
  SizingLabel* output_label = nullptr;
  QPushButton* clear_registers_button = nullptr;
  QPushButton* load_registers_button = nullptr;
  QPushButton* save_registers_button = nullptr;
  QPushButton* load_program_button = nullptr;
  QPushButton* save_program_button = nullptr;
  QPushButton* clear_all_button = nullptr;
  QPushButton* store_registers_button = nullptr;
  QPushButton* store_program_button = nullptr;
  QPlainTextEdit* register_editor = nullptr;
  QToolButton* fetch_program_button = nullptr;
  SizingLabel* editor_title_label = nullptr;
  QPlainTextEdit* program_editor = nullptr;
  QListWidget* listing_box = nullptr;
  SizingLabel* status_label = nullptr;
  SizingLabel* banner_label = nullptr;
  QProgressBar* store_progress_bar = nullptr;
  QCheckBox* numbers_check = nullptr;
  QCheckBox* codes_check = nullptr;
  QCheckBox* mnemonics_check = nullptr;
  QPushButton* copy_button = nullptr;
  QToolButton* session_button = nullptr;
  QPushButton* keypad_button = nullptr;
};

// The angle unit's radio button, and the unit whose button is checked.
QRadioButton* angle_radio(const MainWindowControls& c, AngleUnit unit);
AngleUnit checked_angle_unit(const MainWindowControls& c);

// The rows in creation order: a group box comes before the radio buttons it holds.
std::span<const ControlRow> main_window_controls();

// The window's controls as built from the table.
struct BuiltControls {
  MainWindowControls members;
  // Controls that take input and are disabled while a run goes on; the controls inside
  // the stack panel and the angle group go with their container.
  std::vector<QWidget*> idle_during_run;
  // Every control with its place in the keyboard tab order, 0 for none.
  std::vector<std::pair<int, QWidget*>> tab_stops;
};

// Builds every control of the table on `window` and binds it to its member.
BuiltControls build_main_window_controls(QWidget& window);

}  // namespace mk61x::ui
