#include "ui/engine_transfers.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "text/register_listing_builder.h"
#include "ui/editor_lines.h"
#include "ui/error_blinker.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/status_texts.h"

namespace mk61x::ui {
namespace {

StringList cp1251_lines(const QStringList& lines) {
  StringList list;
  for (const QString& line : lines) list.append(to_cp1251(line));
  return list;
}

}  // namespace

EngineTransfers::EngineTransfers(MainWindow& window, ErrorBlinker& blinker)
    : QObject(&window), window_(window), blinker_(blinker) {
  const MainWindowControls& c = window.controls();
  connect(c.store_program_button, &QPushButton::clicked, this, &EngineTransfers::store_program);
  connect(c.fetch_program_button, &QToolButton::clicked, this, &EngineTransfers::fetch_program);
  connect(c.store_registers_button, &QPushButton::clicked, this, &EngineTransfers::store_registers);
}

// The assembler goes on in the background on its timers; its Finished lists the new
// program (the window wires that).
void EngineTransfers::store_program() {
  const MainWindowControls& c = window_.controls();
  // Either column suffices; which one does not change how the text is read.
  if (!c.codes_check->isChecked() && !c.mnemonics_check->isChecked()) {
    blinker_.start();
    return;
  }
  window_.engine().clear_program();
  c.banner_label->set_text(wait_banner());
  window_.preprocessor().run(cp1251_lines(editor_lines(*c.program_editor)));
  const int prepared = window_.preprocessor().line_count();
  window_.assembler().assemble();
  // With no lines the assembler has finished already, and the listing is done.
  c.status_label->set_text(prepared > 1 ? busy_status() : no_status());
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
  EngineContainer& engine = window_.engine();
  engine.clear_registers();
  for (const QString& line : editor_lines(*window_.controls().register_editor)) {
    engine.register_list().append(register_value_of_line(to_cp1251(line)));
  }
  window_.refresh_register_view();
}

}  // namespace mk61x::ui
