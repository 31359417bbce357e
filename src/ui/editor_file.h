#pragma once
// Program and register files: an editor's lines written out and read back. Files are
// written cp1251, every line followed by CR LF, through a temporary file that replaces the
// old one only once it is complete; they are read by the core's one file reader.
//
// Where the folder takes no new file but the file itself may be written, it is written in
// place; its old bytes are kept first and put back when the writing fails, so a failed save
// never leaves a cut file behind. Only when putting them back fails too is the file damaged,
// and the message says so.
//
// Both return what the user should be told, in the window's language, or the empty text
// when all went well.
#include <QString>

class QPlainTextEdit;

namespace mk61x::ui {

// The editor's text := the file's lines, each followed by a line end. A file that cannot
// be read leaves the editor as it was.
QString load_file_into(QPlainTextEdit& editor, const QString& file_name);

// Writes the editor's lines, without the empty line of a final line break. A failed save
// leaves the old file as it was.
QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name);

}  // namespace mk61x::ui
