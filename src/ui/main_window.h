#pragma once
// The main window: every control of the table in main_window_controls.cpp, the engine and
// the program-text pieces around it, wired once at start-up. It owns the listing refresh,
// the register view refresh and the angle-mode latch that several reactions share.
//
// A run is asked for with runRequested, after the angle mode has been latched; the error
// blinker is asked to start and stop with its two signals. The run control and the blinker
// connect to them; the file and transfer buttons are left to the file transfers, which
// find them in controls().
#include <QWidget>
#include <optional>

#include "asm/assembler.h"
#include "engine/engine_container.h"
#include "text/listing_builder.h"
#include "text/register_listing_builder.h"
#include "text/text_preprocessor.h"
#include "ui/qt_timer_service.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace mk61x::ui {

class SizingLabel;
class StackPanel;
class THIOrvEdit;

// The clipboard format of the copied listing: the cp1251 bytes, as a plain 8-bit text.
inline constexpr char kCp1251TextMime[] = "text/plain;charset=windows-1251";

// The controls the window and its helpers work with, by role.
struct MainWindowControls {
  SizingLabel* hint_label;
  StackPanel* stack_panel;
  THIOrvEdit* step_box;
  SizingLabel* register_count_label;
  SizingLabel* last_register_label;
  QPushButton* return_button;
  THIOrvEdit* input_box;
  QRadioButton* degrees_radio;
  QRadioButton* grads_radio;
  QRadioButton* radians_radio;
  QPushButton* stack_lift_button;
  SizingLabel* clock_label;
  QCheckBox* sci_check;
  QPushButton* run_button;
  SizingLabel* output_label;
  QPushButton* clear_registers_button;
  QPushButton* load_registers_button;
  QPushButton* save_registers_button;
  QPushButton* load_program_button;
  QPushButton* save_program_button;
  QPushButton* clear_all_button;
  QPushButton* store_registers_button;
  QPushButton* store_program_button;
  QPlainTextEdit* register_editor;
  QToolButton* fetch_program_button;
  QPlainTextEdit* program_editor;
  QListWidget* listing_box;
  SizingLabel* status_label;
  SizingLabel* banner_label;
  QCheckBox* numbers_check;
  QCheckBox* codes_check;
  QCheckBox* mnemonics_check;
  QPushButton* copy_button;
};

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kOuterSize{800, 425};
  static constexpr QPoint kOuterPosition{1, 116};

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Empties the listing box, stops a listing in progress and the error blinker, then
  // lists the engine's program anew.
  void refresh_listing();
  // The listing alone, into whatever the listing box holds (at start-up it is empty).
  void build_listing();
  // Rebuilds the register editor from the engine's register list.
  void refresh_register_view();
  // Takes the angle mode from the radio buttons: "Г" 1, else "ГРД" 2, else 0.
  void latch_angle_mode();
  // Selects line `index` of the listing box as if the user had, when there is such a line.
  void select_listing_line(int index);
  // Puts the listing box's lines on the clipboard, each followed by CR LF, replacing what
  // was there; an empty listing box leaves the clipboard empty.
  void copy_listing();

  std::optional<int> angle_mode() const { return angle_mode_; }
  const MainWindowControls& controls() const { return controls_; }
  EngineContainer& engine() { return engine_; }
  TextPreprocessor& preprocessor() { return preprocessor_; }
  Assembler& assembler() { return assembler_; }

 signals:
  // С/П (no value) or Enter in the step box or a stack box (that box's text, cp1251).
  void runRequested(const mk61x::TData& datum);
  void errorBlinkerStartRequested();
  void errorBlinkerStopRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void build_controls();
  void bind_controls();
  void set_tab_order();
  void wire_controls();
  void wire_engine();
  void wire_text_builders();
  void keep_outer_size();

  void request_run(const TData& datum);
  void clear_registers();
  void clear_all();

  EngineContainer engine_;
  ListingBuilder listing_builder_;
  TextPreprocessor preprocessor_;
  RegisterListingBuilder register_builder_;
  QtTimerService timers_;
  Assembler assembler_;
  MainWindowControls controls_{};
  std::optional<int> angle_mode_;  // empty until the first latch
};

}  // namespace mk61x::ui
