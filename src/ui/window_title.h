#pragma once
// The window's caption follows the program editor: it names the file the text was loaded from
// or saved to, and marks with "*" a text changed since (the editor's document knows whether it
// is modified: a load or a save makes it unmodified, typing modifies it).
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace mk61x::ui {

class WindowTitle : public QObject {
  Q_OBJECT
 public:
  // Both must outlive the title, which is the window's child.
  WindowTitle(QWidget& window, QPlainTextEdit& program_editor);

  // The editor's text is the file's now.
  void set_file(const QString& file_name);
  // A restored session's file, and whether its text had changed since.
  void restore(const QString& file_name, bool modified);
  const QString& file() const { return file_; }

 private:
  QWidget& window_;
  QPlainTextEdit& editor_;
  QString file_;
};

}  // namespace mk61x::ui
