#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "base/resources.h"
#include "base/text_rules.h"
#include "ui/control_factory.h"
#include "ui/hiOrvEdit.h"
#include "ui/main_window_controls.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_caption.h"
#include "ui/window_pictures.h"

namespace mk61x::ui {
namespace {

template <typename Enum>
constexpr std::size_t at(Enum point) {
  return static_cast<std::size_t>(point);
}

TData box_text(const THIOrvEdit* box) { return TData(to_cp1251(box->text())); }

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      assembler_(preprocessor_.prepared_lines(), engine_.program_list(), timers_) {
  setWindowTitle(window_caption());
  setWindowIconText(task_bar_title());
  setWindowIcon(QIcon(window_icon()));
  setBackgroundRole(QPalette::Window);
  keep_outer_size();
  move(kOuterPosition);

  build_controls();
  bind_controls();
  set_tab_order();
  wire_controls();
  wire_engine();
  wire_text_builders();

  controls_.program_editor->setPlainText(to_qstring(resources::initial_program_text()).replace("\r\n", "\n"));
}

MainWindow::~MainWindow() = default;

void MainWindow::build_controls() {
  for (const ControlRow& spec : main_window_controls()) {
    QWidget* parent = *spec.parent ? findChild<QWidget*>(QString::fromUtf8(spec.parent)) : this;
    Q_ASSERT(parent);
    make_control(spec, parent);
  }
}

void MainWindow::bind_controls() {
  const auto find = [this]<typename Control>(Control*& control, const char* name) {
    control = findChild<Control*>(QString::fromUtf8(name));
    Q_ASSERT(control);
  };
  MainWindowControls& c = controls_;
  find(c.hint_label, "HintLabel");
  find(c.stack_panel, "StackPanel");
  find(c.step_box, "StepBox");
  find(c.register_count_label, "RegisterCountLabel");
  find(c.last_register_label, "LastRegisterLabel");
  find(c.return_button, "ReturnButton");
  find(c.input_box, "InputBox");
  find(c.degrees_radio, "DegreesRadio");
  find(c.grads_radio, "GradsRadio");
  find(c.radians_radio, "RadiansRadio");
  find(c.stack_lift_button, "StackLiftButton");
  find(c.clock_label, "ClockLabel");
  find(c.sci_check, "SciCheck");
  find(c.run_button, "RunButton");
  find(c.output_label, "OutputLabel");
  find(c.clear_registers_button, "ClearRegistersButton");
  find(c.load_registers_button, "LoadRegistersButton");
  find(c.save_registers_button, "SaveRegistersButton");
  find(c.load_program_button, "LoadProgramButton");
  find(c.save_program_button, "SaveProgramButton");
  find(c.clear_all_button, "ClearAllButton");
  find(c.store_registers_button, "StoreRegistersButton");
  find(c.store_program_button, "StoreProgramButton");
  find(c.register_editor, "RegisterEditor");
  find(c.fetch_program_button, "FetchProgramButton");
  find(c.program_editor, "ProgramEditor");
  find(c.listing_box, "ListingBox");
  find(c.status_label, "StatusLabel");
  find(c.banner_label, "BannerLabel");
  find(c.numbers_check, "NumbersCheck");
  find(c.codes_check, "CodesCheck");
  find(c.mnemonics_check, "MnemonicsCheck");
  find(c.copy_button, "CopyButton");
}

void MainWindow::set_tab_order() {
  std::vector<std::pair<int, QWidget*>> stops = controls_.stack_panel->tab_stops();
  for (const ControlRow& spec : main_window_controls()) {
    if (spec.tab != 0) stops.emplace_back(spec.tab, findChild<QWidget*>(QString::fromUtf8(spec.name)));
  }
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1].second, stops[k].second);
}

void MainWindow::wire_controls() {
  const MainWindowControls& c = controls_;
  connect(c.run_button, &QPushButton::clicked, this, [this] {
    emit errorBlinkerStopRequested();
    request_run(TData());
  });
  // Enter carries the box's text, so the engine keeps every start value equal to it.
  connect(c.step_box, &THIOrvEdit::enterPressed, this, [this](const QString& text) { request_run(TData(to_cp1251(text))); });
  connect(c.stack_panel, &StackPanel::enterPressed, this,
          [this](const QString& text) { request_run(TData(to_cp1251(text))); });
  connect(c.return_button, &QPushButton::clicked, this, [this] {
    controls_.step_box->set_text(QStringLiteral("0"));
    select_listing_line(0);
    emit errorBlinkerStopRequested();
  });
  connect(c.clear_registers_button, &QPushButton::clicked, this, &MainWindow::clear_registers);
  connect(c.clear_all_button, &QPushButton::clicked, this, &MainWindow::clear_all);
  connect(c.stack_lift_button, &QPushButton::clicked, c.stack_panel, &StackPanel::lift);
  for (QCheckBox* check : {c.numbers_check, c.codes_check, c.mnemonics_check}) {
    connect(check, &QCheckBox::clicked, this, &MainWindow::refresh_listing);
  }
  connect(c.sci_check, &QCheckBox::clicked, this, [this] {
    register_builder_.stop();
    refresh_register_view();
  });
  connect(c.listing_box, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) controls_.step_box->set_text_silently(QString::number(row));
  });
  connect(c.copy_button, &QPushButton::clicked, this, &MainWindow::copy_listing);
}

void MainWindow::wire_engine() {
  using Data = EngineContainer::Data;
  using Event = EngineContainer::Event;
  auto& data = engine_.data;
  auto& events = engine_.events;

  data[at(Data::Step)] = [this] { return box_text(controls_.step_box); };
  events[at(Event::Step)] = [this](const TData& step) {
    controls_.step_box->set_text(to_qstring(step.to_text()));
    select_listing_line(step.to_integer());
  };
  for (std::size_t k = 0; k < StackPanel::kRegisters; ++k) {
    const auto which = static_cast<StackPanel::Register>(k);
    data[at(Data::X) + k] = [this, which] { return box_text(controls_.stack_panel->box(which)); };
    events[at(Event::X) + k] = [this, which](const TData& value) {
      controls_.stack_panel->set(which, to_qstring(value.to_text()));
    };
  }
  data[at(Data::AngleMode)] = [this] { return angle_mode_ ? TData(*angle_mode_) : TData(); };
  data[at(Data::Input)] = [this] { return box_text(controls_.input_box); };

  events[at(Event::Stopped)] = [this](const TData&) { refresh_register_view(); };
  events[at(Event::StoppedWithError)] = [this](const TData&) {
    refresh_register_view();
    emit errorBlinkerStartRequested();
  };
}

void MainWindow::wire_text_builders() {
  listing_builder_.on_progress([this](int step) { controls_.status_label->set_text(QString::number(step + 1)); });
  listing_builder_.on_done([this] {
    select_listing_line(leading_integer(to_cp1251(controls_.step_box->text())));
    controls_.banner_label->set_text({});
  });
  register_builder_.on_progress(
      [this](const std::string& name) { controls_.last_register_label->set_text(to_qstring(name)); });
  assembler_.on_finished = [this] { refresh_listing(); };
}

void MainWindow::refresh_listing() {
  controls_.listing_box->clear();
  listing_builder_.stop();
  emit errorBlinkerStopRequested();
  build_listing();
}

void MainWindow::build_listing() {
  const ListingOptions options{.numbers = controls_.numbers_check->isChecked(),
                               .mnemonics = controls_.mnemonics_check->isChecked(),
                               .codes = controls_.codes_check->isChecked()};
  QListWidget* box = controls_.listing_box;
  listing_builder_.build(engine_.program_list(), options, append_to(preprocessor_.prepared_lines()),
                         [box](const std::string& line) { box->addItem(to_qstring(line)); });
}

void MainWindow::refresh_register_view() {
  controls_.last_register_label->set_text(QStringLiteral("-"));
  // The lines are gathered and put into the editor at once: the same text, one layout.
  QString lines;
  register_builder_.build(engine_.register_list(), controls_.sci_check->isChecked(), [&lines](const std::string& line) {
    lines += to_qstring(line);
    lines += u'\n';
  });
  controls_.register_editor->setPlainText(lines);
  controls_.register_count_label->set_text(QString::number(engine_.register_count()));
}

void MainWindow::latch_angle_mode() {
  if (controls_.degrees_radio->isChecked()) {
    angle_mode_ = 1;
  } else if (controls_.grads_radio->isChecked()) {
    angle_mode_ = 2;
  } else {
    angle_mode_ = 0;
  }
}

void MainWindow::select_listing_line(int index) {
  QListWidget* box = controls_.listing_box;
  if (index < 0 || index >= box->count()) return;
  if (box->currentRow() == index) {
    controls_.step_box->set_text_silently(QString::number(index));
  } else {
    box->setCurrentRow(index);
  }
}

void MainWindow::copy_listing() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QListWidget* box = controls_.listing_box;
  if (box->count() == 0) {
    clipboard->clear();
    return;
  }
  QString text;
  for (int i = 0; i < box->count(); ++i) text += box->item(i)->text() + QStringLiteral("\r\n");
  auto* content = new QMimeData;
  content->setData(QString::fromLatin1(kCp1251TextMime), QByteArray::fromStdString(to_cp1251(text)));
  content->setText(text);  // for programs that read only Unicode text
  clipboard->setMimeData(content);
}

void MainWindow::request_run(const TData& datum) {
  latch_angle_mode();
  emit runRequested(datum);
}

void MainWindow::clear_registers() {
  engine_.clear_registers();
  emit errorBlinkerStopRequested();
  controls_.stack_panel->set_all_silently({});
}

void MainWindow::clear_all() {
  clear_registers();
  controls_.register_editor->clear();
  controls_.last_register_label->set_text(QStringLiteral("-"));
  controls_.stack_panel->set_all_silently({});
  controls_.input_box->set_text(QStringLiteral("0"));
  controls_.output_label->set_text(QStringLiteral("-"));
  QCoreApplication::processEvents();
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
