#include "ui/editor_file.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <filesystem>
#include <string>
#include <vector>

#include "text/text_file.h"
#include "ui/editor_lines.h"
#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

QString shown_name(const QString& file_name) { return QDir::toNativeSeparators(file_name); }

std::filesystem::path local_path(const QString& file_name) {
  return std::filesystem::path(QFile::encodeName(file_name).toStdString());
}

QString unmapped_notice(std::size_t count, const QString& file_name, const char* verb) {
  return QStringLiteral("%1: %2 characters that Windows-1251 cannot hold were %3 as \"?\".")
      .arg(shown_name(file_name))
      .arg(count)
      .arg(QString::fromLatin1(verb));
}

// Through a temporary file that replaces the old one once it is complete; the reason of a
// failure, or the empty text.
QString write_file(const QString& file_name, const std::string& bytes) {
  QSaveFile file(file_name);
  // Where the folder takes no new file but the file itself may be written, write it in place.
  file.setDirectWriteFallback(true);
  // Unbuffered, a write that fails is seen here. Buffered, a failure of the last flush
  // inside commit() goes unnoticed, and the short temporary file replaces the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  const auto size = static_cast<qint64>(bytes.size());
  for (qint64 written = 0; written < size;) {
    const qint64 now = file.write(bytes.data() + written, size - written);
    if (now <= 0) return file.errorString();  // the temporary file goes with `file`
    written += now;
  }
  return file.commit() ? QString() : file.errorString();
}

}  // namespace

QString load_file_into(QPlainTextEdit& editor, const QString& file_name) {
  const FileReadResult result = read_text_file(local_path(file_name));
  if (!result.ok) {
    return QStringLiteral("%1: %2.\n\nNothing was loaded; the editor is as it was.")
        .arg(shown_name(file_name), QString::fromStdString(result.error));
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(result.text.lines.size()));
  for (const std::string& line : result.text.lines) lines << to_qstring(line);
  set_editor_lines(editor, lines);
  return result.text.unmapped == 0 ? QString() : unmapped_notice(result.text.unmapped, file_name, "read");
}

QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name) {
  std::vector<std::string> lines;
  std::size_t unmapped = 0;
  for (const QString& line : lines_to_save(editor_lines(editor))) {
    cp1251::Encoded encoded = encode_cp1251(line);
    unmapped += encoded.unmapped;
    lines.push_back(std::move(encoded.text));
  }
  const std::string bytes = encode_file_text(lines);

  const QString failure = write_file(file_name, bytes);
  if (!failure.isEmpty()) return QStringLiteral("%1: %2.\n\nThe text was not saved.").arg(shown_name(file_name), failure);
  return unmapped == 0 ? QString() : unmapped_notice(unmapped, file_name, "saved");
}

}  // namespace mk61x::ui
