#include "ui/main_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "calculator/value_texts.h"
#include "ui/line_fit.h"
#include "ui/qt_text.h"
#include "ui/stack_panel.h"
#include "ui/window_caption.h"
#include "ui/window_pictures.h"

namespace mk61x::ui {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(window_caption());
  setWindowIconText(task_bar_title());
  setWindowIcon(QIcon(window_icon()));
  setBackgroundRole(QPalette::Window);
  keep_outer_size();
  move(kOuterPosition);

  BuiltControls built = build_main_window_controls(*this);
  controls_ = built.members;
  idle_during_run_ = std::move(built.idle_during_run);
  set_tab_order(std::move(built.tab_stops));
  new LineFit(*controls_.register_editor);  // the editor's child
  // "B|" copies the stack boxes one up, within the panel.
  connect(controls_.stack_lift_button, &QPushButton::clicked, controls_.stack_panel, &StackPanel::lift);

  controls_.program_editor->setPlainText(to_qstring(initial_program_text()).replace("\r\n", "\n"));
}

MainWindow::~MainWindow() = default;

void MainWindow::set_tab_order(std::vector<std::pair<int, QWidget*>> stops) {
  std::erase_if(stops, [](const auto& stop) { return stop.first == 0; });
  std::vector<std::pair<int, QWidget*>> panel = controls_.stack_panel->tab_stops();
  stops.insert(stops.end(), panel.begin(), panel.end());
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1].second, stops[k].second);
}

// The window manager draws the frame around the client area; the outer size stays fixed,
// so the client area gives way to whatever frame there is, once it is known.
void MainWindow::keep_outer_size() {
  const QSize client = kOuterSize - (frameGeometry().size() - geometry().size());
  if (minimumSize() != client || maximumSize() != client) setFixedSize(client);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  keep_outer_size();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  keep_outer_size();
}

}  // namespace mk61x::ui
