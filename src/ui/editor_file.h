#pragma once
// Program and register files: an editor's lines written out and read back. Files are
// written cp1251, every line followed by CR LF, so that a failed save never leaves a cut file
// (file_write.h); they are read by the core's one file reader, regular files only
// (regular_file.h).
//
// Both return what the user should be told, in the window's language, or the empty text
// when all went well.
#include <QString>

class QPlainTextEdit;

namespace mk61x::ui {

class PartlyReadFiles;

// The editor's text := the file's lines, each followed by a line end. A file that cannot
// be read leaves the editor as it was. A NUL that ends the text before the end of the file
// is told; `partly_read`, when given, learns whether the file was read whole.
QString load_file_into(QPlainTextEdit& editor, const QString& file_name, PartlyReadFiles* partly_read = nullptr);

// Writes the editor's lines, without the empty line of a final line break. A failed save
// leaves the old file as it was.
QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name);

}  // namespace mk61x::ui
