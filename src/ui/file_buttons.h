#pragma once
// The four file buttons: each shows its own dialog, kept from its first use, and loads or
// saves its editor with the confirmed name. The names confirmed last in the program
// dialogs and in the register dialogs are kept.
//
// A save over a file that was read only in part asks first (partly_read_files.h).
//
// Who asks for a file name, who asks before such a save and how the user is told of a
// failure can be replaced, so that the tests open no dialog and no message box.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "ui/file_dialog.h"
#include "ui/partly_read_files.h"

class QPlainTextEdit;
class QPushButton;

namespace mk61x::ui {

class MainWindow;

class FileButtons : public QObject {
  Q_OBJECT
 public:
  using Reporter = std::function<void(const QString& text)>;

  enum class Button { LoadProgram, SaveProgram, LoadRegisters, SaveRegisters };
  static constexpr std::size_t kButtons = 4;

  explicit FileButtons(MainWindow& window);

  // Loads the program file `file_name` as a confirmed open dialog of the program load button
  // would: the name becomes the last program file name, the program editor takes its lines,
  // and the user is told of a failure. The dialog itself remembers nothing of it.
  void load_program(const QString& file_name);

  // Whether a load goes on: a file being read, its lines going in.
  bool loading() const { return loads_ > 0; }

  void set_asker(FileAsker asker) { asker_ = std::move(asker); }
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void set_save_asker(PartlyReadFiles::Asker asker) { save_asker_ = std::move(asker); }

  const FileDialog& dialog(Button which) const { return entries_[static_cast<std::size_t>(which)].dialog; }
  const QString& last_program_file_name() const { return last_program_file_name_; }
  const QString& last_register_file_name() const { return last_register_file_name_; }

 signals:
  // The editor holds the file's text: all its lines are in, or the editor was saved to it.
  void editor_loaded(QPlainTextEdit* editor, const QString& file_name);
  void editor_saved(QPlainTextEdit* editor, const QString& file_name);

 private:
  enum class Action { Load, Save };
  struct Entry {
    QPushButton* button;
    FileDialog dialog;
    Action action;
    QPlainTextEdit* editor;
    QString* last_name;
  };

  void press(Entry& entry);
  void confirmed(Entry& entry, const QString& file_name);
  void report(const QString& text) const;

  MainWindow& window_;
  QString last_program_file_name_;
  QString last_register_file_name_;
  std::array<Entry, kButtons> entries_;
  FileAsker asker_ = ask_with_file_dialog;
  Reporter reporter_;  // a message box over the window
  PartlyReadFiles partly_read_;
  PartlyReadFiles::Asker save_asker_;  // a question box over the window, "No" first
  int loads_ = 0;
};

}  // namespace mk61x::ui
