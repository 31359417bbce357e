#pragma once
// The open and save dialogs of the file buttons. Each is described by a title and a filter
// given as one string of description and pattern parts with "|" between them, e.g.
// "HEX-code MK61 (*.61)|*.61|All|*.*". A dialog starts with the filter entry and file name
// confirmed last; cancelling it forgets the file name.
#include <QString>
#include <QStringList>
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

class FileDialog {
 public:
  FileDialog(FileDialogKind kind, QString title, const QString& filter);

  // Shows the dialog and waits; the confirmed file name, or nothing after a cancel.
  std::optional<QString> ask(QWidget* parent);

  // What the next ask() starts with.
  const QString& file_name() const { return file_name_; }
  const QString& name_filter() const { return name_filter_; }

 private:
  void prepare(QFileDialog& dialog) const;

  FileDialogKind kind_;
  QString title_;
  QStringList name_filters_;
  QString name_filter_;
  QString file_name_;
};

}  // namespace mk61x::ui
