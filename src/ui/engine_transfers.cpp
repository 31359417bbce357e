#include "ui/engine_transfers.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMessageBox>

#include "calculator/paced_program_store.h"
#include "ui/calculator_view.h"
#include "ui/editor_lines.h"
#include "ui/editor_marks.h"
#include "ui/error_blinker.h"
#include "ui/hiOrvEdit.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/qt_timer_service.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/status_texts.h"
#include "ui/window_caption.h"

namespace mk61x::ui {
namespace {

struct engine_transfers {
  Q_DECLARE_TR_FUNCTIONS(engine_transfers)
};

std::vector<std::string> cp1251_lines(const QStringList& lines) {
  std::vector<std::string> converted;
  converted.reserve(static_cast<std::size_t>(lines.size()));
  for (const QString& line : lines) converted.push_back(to_cp1251(line));
  return converted;
}

}  // namespace

EngineTransfers::EngineTransfers(Calculator& calculator, MainWindow& window, CalculatorView& view,
                                 ErrorBlinker& blinker)
    : QObject(&window),
      calculator_(calculator),
      window_(window),
      view_(view),
      blinker_(blinker),
      timers_(std::make_unique<QtTimerService>()),
      program_store_(std::make_unique<PacedProgramStore>(calculator, *timers_)),
      marks_(new EditorMarks(*window.controls().program_editor,
                             {window.controls().editor_title_label, window.controls().status_label})),
      reporter_([this](const QString& text) { QMessageBox::warning(&window_, task_bar_title(), text); }) {
  const MainWindowControls& c = window.controls();
  connect(c.store_program_button, &QPushButton::clicked, this, &EngineTransfers::store_program);
  connect(c.fetch_program_button, &QToolButton::clicked, this, &EngineTransfers::fetch_program);
  connect(c.store_registers_button, &QPushButton::clicked, this, &EngineTransfers::store_registers);
  connect(c.clear_registers_button, &QPushButton::clicked, this, &EngineTransfers::clear_registers);
  connect(c.clear_all_button, &QPushButton::clicked, this, &EngineTransfers::clear_all);
  program_store_->on_progress = [this](std::size_t line, std::size_t lines) { view_.show_store_progress(line, lines); };
  program_store_->on_finished = [this] {
    view_.end_store_progress();
    view_.refresh_listing();
  };
}

EngineTransfers::~EngineTransfers() = default;

// The assembler goes on in the background on its timers, the window showing how far it has
// come; when it has finished the window lists the new program.
void EngineTransfers::store_program() {
  const MainWindowControls& c = window_.controls();
  // Either column suffices; which one does not change how the text is read.
  if (!c.codes_check->isChecked() && !c.mnemonics_check->isChecked()) {
    blinker_.start();
    return;
  }
  // A blinking "Error" of an earlier run would take the banner from "Ждите!", and a store
  // that works would look failed.
  blinker_.stop();
  c.banner_label->set_text(wait_banner());
  // Line by line, so that the check knows where characters without a Windows-1251 form stand.
  std::vector<std::string> lines;
  std::vector<std::size_t> unmapped;
  for (const QString& line : editor_lines(*c.program_editor)) {
    unicode::Cp1251Text encoded = encode_cp1251(line);
    lines.push_back(std::move(encoded.text));
    unmapped.push_back(encoded.unmapped);
  }
  const PacedProgramStore::Started started = program_store_->start(std::move(lines), unmapped);
  marks_->show(started.warnings);
  // With no lines the assembler has finished already, and the listing is done.
  c.status_label->set_text(started.prepared_lines > 1 ? busy_status() : no_status());
  if (!started.stored) {
    reporter_(engine_transfers::tr("The program text makes more than %1 steps: more than a program of this calculator "
                                   "can use. Nothing was stored.")
                  .arg(Calculator::kMostPreparedLines));
  }
}

void EngineTransfers::fetch_program() {
  const QListWidget& listing = *window_.controls().listing_box;
  QStringList lines;
  for (int i = 0; i < listing.count(); ++i) lines << listing.item(i)->text();
  set_editor_lines(*window_.controls().program_editor, lines);
}

// The register number of a value is its line's place in the editor; the name before the
// colon is not read.
void EngineTransfers::store_registers() {
  calculator_.store_registers(cp1251_lines(editor_lines(*window_.controls().register_editor)));
  view_.refresh_register_view();
}

void EngineTransfers::clear_registers() {
  calculator_.clear_registers();
  emit view_.error_blinker_stop_requested();
  window_.controls().stack_panel->set_all_silently({});
}

void EngineTransfers::clear_all() {
  clear_registers();
  const MainWindowControls& c = window_.controls();
  c.register_editor->clear();
  c.last_register_label->set_text(QStringLiteral("-"));
  c.stack_panel->set_all_silently({});
  c.input_box->set_text(QStringLiteral("0"));
  c.output_label->set_text(QStringLiteral("-"));
  QCoreApplication::processEvents();
}

}  // namespace mk61x::ui
