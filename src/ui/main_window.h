#pragma once
// The main window: every control of the table in main_window_controls.cpp, laid out once at
// start-up, with its caption, icon, tab order and fixed outer size. It holds no calculator:
// the parts of the window face (window_face.h) bring the controls to life.
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/main_window_controls.h"

namespace mk61x::ui {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kOuterSize{800, 425};
  static constexpr QPoint kOuterPosition{1, 116};

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const MainWindowControls& controls() const { return controls_; }
  // The controls a run disables; the others stay live (С/П halts the run, the Input box
  // feeds "Input").
  const std::vector<QWidget*>& idle_during_run() const { return idle_during_run_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void set_tab_order(std::vector<std::pair<int, QWidget*>> stops);
  void keep_outer_size();

  MainWindowControls controls_;
  std::vector<QWidget*> idle_during_run_;
};

}  // namespace mk61x::ui
