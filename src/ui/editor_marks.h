#pragma once
// The checks' warnings in an editor: each warned line is underlined with a wavy line (the
// text itself stays as typed, so saving, copying and the fetch button carry plain lines), its
// warnings show as a tool tip when the mouse rests on it, and the number of warnings shows as
// the tool tip of the widgets named (the program editor's caption and step count). The marks
// move with the text as the user edits it, until the next store. When the whole text is
// replaced (paced_editor.h), the marks of a text that is rebuilt line for line (the register
// view) come back on the same lines once it is in; those of any other go with it.
#include <QObject>
#include <QTextCursor>
#include <optional>
#include <vector>

#include "calculator/warning.h"

class QPlainTextEdit;
class QWidget;

namespace mk61x::ui {

class EditorMarks : public QObject {
  Q_OBJECT
 public:
  enum class WhenReplaced { Drop, KeepByLine };

  // `count_shown_on` get the count as their tool tip.
  EditorMarks(QPlainTextEdit& editor, std::vector<QWidget*> count_shown_on,
              WhenReplaced when_replaced = WhenReplaced::Drop);

  // Replaces the marks: line n of the warnings is line n of the editor's text, counted from 1.
  void show(const std::vector<Warning>& warnings);

  // The line (from 1) that the failing step of the last run came from, and why it failed;
  // it stays until clear_error() or the next store.
  void mark_error(int line, const QString& cause);
  void clear_error();
  // The failing line's number (from 1) as it stands now, moved with the text.
  std::optional<int> error_line() const;

  int count() const { return count_; }
  // The tool tip of the line that holds `position` of the editor's text, or nothing.
  QString tool_tip_at(int position) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Mark {
    QTextCursor line;  // the whole line, kept in place as the text changes
    QString text;      // its warnings, one a line
  };

  // The marks on the lines of the text now in the editor.
  void put_on();
  // No cursor is kept in the text while it is replaced: each would be moved at every line
  // that goes in.
  void take_off();
  void show_selections();

  QPlainTextEdit& editor_;
  QWidget* viewport_;
  std::vector<QWidget*> count_shown_on_;
  WhenReplaced when_replaced_;
  std::vector<Warning> warnings_;
  std::vector<Mark> marks_;
  std::optional<Mark> error_;
  int count_ = 0;
};

}  // namespace mk61x::ui
