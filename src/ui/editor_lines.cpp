#include "ui/editor_lines.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace mk61x::ui {

// The raw text keeps every character as typed or loaded; the plain text would turn a
// no-break space (a cp1251 character) into a space.
QString editor_text(const QPlainTextEdit& editor) {
  QString text = editor.document()->toRawText();
  text.replace(QChar(0x2029), u'\n').replace(QChar(0x2028), u'\n');
  return text;
}

QStringList editor_lines(const QPlainTextEdit& editor) {
  const QString text = editor_text(editor);
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void replace_lines_undoably(QPlainTextEdit& editor, const QStringList& lines) {
  QTextCursor all(editor.document());
  all.beginEditBlock();
  all.select(QTextCursor::Document);
  all.removeSelectedText();
  if (!lines.isEmpty()) all.insertText(lines.join(u'\n') + u'\n');
  all.endEditBlock();
  editor.moveCursor(QTextCursor::Start);
}

QStringList lines_to_save(QStringList lines) {
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace mk61x::ui
