/*
 * Ties each file button to a dialog, an editor, an action and the slot for its last name. A click
 * goes through press(), which asks for a name, to confirmed(), which does the work; load_program()
 * joins at confirmed(), so its dialog is bypassed. A save ends within the call, while a load
 * reports its end through a callback, and loads_ counts those still open.
 */
#include "ui/file_buttons.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/editor_file.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_caption.h"

namespace mk61x::ui {
namespace {

const QString kProgramFilter = QStringLiteral("HEX-code MK61 (*.61)|*.61|Code MK-61 (*.cod)|*.cod|All|*.*");
// With no pattern part this becomes the single entry "All (*)".
const QString kRegisterFilter = QStringLiteral("All");

}  // namespace

// The entries stand in the order of the enum Button, which load_program() and dialog() use as an
// index.
FileButtons::FileButtons(MainWindow& window)
    : QObject(&window),
      window_(window),
      entries_{{
          {window.controls().load_program_button,
           FileDialog(FileDialogKind::Open, "Open program MK-61...", kProgramFilter), Action::Load,
           window.controls().program_editor, &last_program_file_name_},
          {window.controls().save_program_button, FileDialog(FileDialogKind::Save, "Save program...", kProgramFilter),
           Action::Save, window.controls().program_editor, &last_program_file_name_},
          {window.controls().load_registers_button,
           FileDialog(FileDialogKind::Open, "Open registers...", kRegisterFilter), Action::Load,
           window.controls().register_editor, &last_register_file_name_},
          {window.controls().save_registers_button,
           FileDialog(FileDialogKind::Save, "Save registers...", kRegisterFilter), Action::Save,
           window.controls().register_editor, &last_register_file_name_},
      }},
      reporter_([this](const QString& text) { QMessageBox::warning(&window_, task_bar_title(), text); }),
      save_asker_([this](const QString& question) {
        return QMessageBox::question(&window_, task_bar_title(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
      }) {
  // The handlers keep references into entries_, which holds because it is a fixed array in this
  // object.
  for (Entry& entry : entries_) {
    connect(entry.button, &QPushButton::clicked, this, [this, &entry] { press(entry); });
  }
}

void FileButtons::load_program(const QString& file_name) {
  confirmed(entries_[static_cast<std::size_t>(Button::LoadProgram)], file_name);
}

void FileButtons::press(Entry& entry) {
  if (const std::optional<QString> name = entry.dialog.ask(&window_, asker_)) confirmed(entry, *name);
}

// The name is kept before the work starts, so it stays even when the load fails or the save is
// declined.
void FileButtons::confirmed(Entry& entry, const QString& file_name) {
  *entry.last_name = file_name;
  QPlainTextEdit* editor = entry.editor;
  if (entry.action == Action::Load) {
    ++loads_;
    load_file_into(
        *editor, file_name,
        [this, editor, file_name](const EditorLoad& load) {
          // Counted down on failure too, and before the signal, so that a slot asking loading() no
          // longer finds this load.
          --loads_;
          if (load.loaded) emit editor_loaded(editor, file_name);
          report(load.message);
        },
        &partly_read_);
  } else if (partly_read_.may_save_over(file_name, save_asker_)) {
    bool saved = false;
    report(save_editor_to(*editor, file_name, &saved));
    if (saved) emit editor_saved(editor, file_name);
  }
}

void FileButtons::report(const QString& text) const {
  if (!text.isEmpty()) reporter_(text);
}

}  // namespace mk61x::ui
