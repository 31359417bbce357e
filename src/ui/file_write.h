#pragma once
// Writing a program or register file's bytes so that a failure never leaves a cut file: through
// a temporary file that replaces the old one only once it is complete, or, where the folder
// takes no new file but the file itself may be written, in place, with the old bytes kept
// first and put back when the writing fails.
#include <QByteArray>
#include <QString>

class QFile;

namespace mk61x::ui {

// How a write ended, and why.
struct FileWrite {
  enum class End {
    Written,
    NotWritten,  // the old file, if there is one, is as it was
    PutBack,     // written in place, failed, and the old bytes are back: the file is as it was
    Damaged,     // written in place, failed, and the old bytes could not all be put back
  };
  End end = End::Written;
  QString reason;              // why the writing failed, in the system's words
  QString put_back_failure;    // why the old bytes could not be put back
  bool file_was_there = true;  // a file of that name stood there before the write
};

// The file named `file_name` := `bytes`.
FileWrite write_file(const QString& file_name, const QByteArray& bytes);

// `file`, open for reading and writing, := `bytes`, written in place. When the writing fails
// the old bytes go back; the file is read again to tell whether they are all there.
FileWrite write_in_place(QFile& file, const QByteArray& bytes);

// What the user is told of a write that failed, in the window's language.
QString write_failure_message(const QString& file_name, const FileWrite& write);

}  // namespace mk61x::ui
