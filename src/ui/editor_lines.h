#pragma once
// The lines of the two multi-line editors, as the files and the transfers see them: the
// text split at each line break, so a text that ends with a line break has an empty last
// line (lines wrapped only for display stay one line). An empty editor has no lines.
#include <QStringList>

class QPlainTextEdit;

namespace mk61x::ui {

QStringList editor_lines(const QPlainTextEdit& editor);
// The same lines joined by LF: the editor's text with every line break as LF, each character
// as typed.
QString editor_text(const QPlainTextEdit& editor);

// The editor's text := the lines, each followed by a line end (no lines empty the editor),
// as one step that Undo takes back.
void replace_lines_undoably(QPlainTextEdit& editor, const QStringList& lines);

// The lines a save writes: the empty last line that a final line break makes is that line
// break's, not a line of its own, so a loaded file saves back as it was.
QStringList lines_to_save(QStringList lines);

}  // namespace mk61x::ui
