#pragma once
// The open and save dialogs of the file buttons. Each is described by a title and a filter
// given as one string of description and pattern parts with "|" between them, e.g.
// "HEX-code MK61 (*.61)|*.61|All|*.*". A dialog starts with the filter entry and file name
// confirmed last; cancelling it forgets the file name.
//
// Who puts the question to the user is a FileAsker: the platform's file dialog in the
// program, a stand-in in the tests, so that the remembering is the same in both.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace mk61x::ui {

enum class FileDialogKind {
  Open,  // accepts only existing files in existing folders
  Save,  // asks before overwriting an existing file
};

// The filter entries as Qt writes them: "description (patterns)". A pattern "*.*" or a
// missing one lists every file.
QStringList name_filters(const QString& filter);

// What a dialog shows when it opens.
struct FileQuestion {
  FileDialogKind kind = FileDialogKind::Open;
  QString title;
  QStringList name_filters;
  QString name_filter;  // the entry selected at first
  QString file_name;    // the name offered at first; empty for none
};

// What the user confirmed.
struct FileAnswer {
  QString file_name;
  QString name_filter;
};

// Puts the question and waits: the confirmed answer, or nothing after a cancel.
using FileAsker = std::function<std::optional<FileAnswer>(const FileQuestion& question, QWidget* parent)>;

// The platform's open or save dialog, modal over `parent`.
std::optional<FileAnswer> ask_with_file_dialog(const FileQuestion& question, QWidget* parent);

class FileDialog {
 public:
  FileDialog(FileDialogKind kind, QString title, const QString& filter);

  // Asks and remembers the answer; the confirmed file name, or nothing after a cancel.
  std::optional<QString> ask(QWidget* parent, const FileAsker& asker = ask_with_file_dialog);

  // What the next ask() starts with.
  const FileQuestion& question() const { return question_; }
  const QString& file_name() const { return question_.file_name; }
  const QString& name_filter() const { return question_.name_filter; }

 private:
  FileQuestion question_;
};

}  // namespace mk61x::ui
