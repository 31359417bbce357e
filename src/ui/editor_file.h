#pragma once
// Program and register files: an editor's lines written out and read back. Files are
// written cp1251, every line followed by CR LF, so that a failed save never leaves a cut file
// (file_write.h); they are read by the core's one file reader, regular files only
// (regular_file.h).
//
// Both return what the user should be told, in the window's language, or the empty text
// when all went well.
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace mk61x::ui {

class PartlyReadFiles;

// How a load ended: whether the editor took the file's text, and what the user should be
// told (empty when all went well).
struct EditorLoad {
  bool loaded = false;
  QString message;
};

// The editor's text := the file's lines, each followed by a line end. The file is read on a
// worker thread and its lines go in by pieces (paced_editor.h), the editor busy meanwhile;
// `done` hears how it ended once the last line is in, or once the file is refused, which
// leaves the editor as it was. A NUL that ends the text before the end of the file is told;
// `partly_read`, when given, learns whether the file was read whole.
void load_file_into(QPlainTextEdit& editor, const QString& file_name, std::function<void(const EditorLoad&)> done,
                    PartlyReadFiles* partly_read = nullptr);

// Writes the editor's lines, without the empty line of a final line break. A failed save
// leaves the old file as it was. `saved`, when given, learns whether the file now holds them.
QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name, bool* saved = nullptr);

}  // namespace mk61x::ui
