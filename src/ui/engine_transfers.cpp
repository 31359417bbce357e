#include "ui/engine_transfers.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QMessageBox>

#include "calculator/paced_program_store.h"
#include "ui/calculator_view.h"
#include "ui/editor_lines.h"
#include "ui/editor_marks.h"
#include "ui/error_blinker.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/paced_editor.h"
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
      register_marks_(new EditorMarks(*window.controls().register_editor, {window.controls().register_count_label},
                                      EditorMarks::WhenReplaced::KeepByLine)),
      reporter_([this](const QString& text) { QMessageBox::warning(&window_, task_bar_title(), text); }) {
  const MainWindowControls& c = window.controls();
  connect(c.store_program_button, &QPushButton::clicked, this, &EngineTransfers::store_program);
  connect(c.fetch_program_button, &QToolButton::clicked, this, &EngineTransfers::fetch_program);
  connect(c.store_registers_button, &QPushButton::clicked, this, [this] { store_registers(); });
  connect(c.clear_registers_button, &QPushButton::clicked, this, &EngineTransfers::clear_registers);
  connect(c.clear_all_button, &QPushButton::clicked, this, &EngineTransfers::clear_all);
  // Typing into the register editor makes text the calculator does not hold; a fill (a
  // refresh, a load) replaces it.
  QPlainTextEdit& registers = *c.register_editor;
  PacedEditor& paced = PacedEditor::of(registers);
  connect(registers.document(), &QTextDocument::contentsChange, this, [this, &paced] {
    if (!paced.filling()) registers_edited_ = true;
  });
  connect(&paced, &PacedEditor::fill_started, this, [this] { registers_edited_ = false; });
  program_store_->on_progress = [this](std::size_t line, std::size_t lines) { view_.show_store_progress(line, lines); };
  program_store_->on_finished = [this] {
    view_.end_store_progress();
    // Breakpoints belong to the program they were set on.
    if (calculator_.program_list() != codes_before_) view_.listing_marks().clear_breakpoints();
    codes_before_.clear();
    view_.refresh_listing();
    store_ended();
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
  ++stores_;
  // Line by line, so that the check knows where characters without a Windows-1251 form stand.
  PacedEditor::of(*c.program_editor).read([this](EditorText text) {
    const MainWindowControls& c = window_.controls();
    if (!program_store_->storing()) codes_before_ = calculator_.program_list();
    // A store that starts over another ends it: only the last one is waited for.
    if (program_store_->storing()) --stores_;
    const PacedProgramStore::Started started = program_store_->start(text.lines, text.unmapped_by_line);
    marks_->show(started.warnings);
    // With no lines the assembler has finished already, and the listing is done.
    c.status_label->set_text(started.prepared_lines > 1 ? busy_status() : no_status());
    if (!started.stored) {
      reporter_(engine_transfers::tr("The program text makes more than %1 steps: more than a program of this "
                                     "calculator can use. Nothing was stored.")
                    .arg(Calculator::kMostPreparedLines));
    }
  });
}

void EngineTransfers::fetch_program() {
  const QListWidget& listing = *window_.controls().listing_box;
  QStringList lines;
  for (int i = 0; i < listing.count(); ++i) lines << listing.item(i)->text();
  replace_lines_undoably(*window_.controls().program_editor, lines);
}

// The register number of a value is its line's place in the editor; the name before the
// colon is not read.
void EngineTransfers::store_registers(std::function<void()> then) {
  ++stores_;
  registers_edited_ = false;
  PacedEditor::of(*window_.controls().register_editor).read([this, then = std::move(then)](EditorText text) {
    const std::vector<Warning> warnings = calculator_.store_registers(std::move(text.lines), text.unmapped_by_line);
    view_.refresh_register_view();
    register_marks_->show(warnings);  // on the lines of the view, once it is in
    if (then) then();
    store_ended();
  });
}

bool EngineTransfers::storing() const { return stores_ > 0; }

void EngineTransfers::when_stored(std::function<void()> then) {
  if (!storing()) {
    then();
    return;
  }
  after_stores_.push_back(std::move(then));
}

void EngineTransfers::store_ended() {
  if (--stores_ > 0) return;
  stores_ = 0;
  for (std::function<void()>& then : std::exchange(after_stores_, {})) then();
}

void EngineTransfers::clear_registers() {
  calculator_.clear_registers();
  emit view_.error_blinker_stop_requested();
  window_.controls().stack_panel->set_all_silently({});
}

void EngineTransfers::clear_all() {
  clear_registers();
  const MainWindowControls& c = window_.controls();
  PacedEditor::of(*c.register_editor).fill(0, {});  // a register view going in ends too
  c.last_register_label->set_text(QStringLiteral("-"));
  c.stack_panel->set_all_silently({});
  c.input_box->set_text(QStringLiteral("0"));
  c.output_label->set_text(QStringLiteral("-"));
  QCoreApplication::processEvents();
}

}  // namespace mk61x::ui
