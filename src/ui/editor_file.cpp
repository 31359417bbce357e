#include "ui/editor_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <vector>

#include "text/text_file.h"
#include "ui/core_texts.h"
#include "ui/editor_lines.h"
#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

// The translation context of the file messages.
struct editor_file {
  Q_DECLARE_TR_FUNCTIONS(editor_file)
};

QString shown_name(const QString& file_name) { return QDir::toNativeSeparators(file_name); }

std::filesystem::path local_path(const QString& file_name) {
  return std::filesystem::path(QFile::encodeName(file_name).toStdString());
}

// How a save ended.
struct Written {
  enum class End {
    Saved,
    NotSaved,  // the old file, if any, is as it was
    PutBack,   // written in place, failed, and the old bytes are back
    Damaged,   // written in place, failed, and the old bytes could not be put back
  };
  End end = End::Saved;
  QString reason;       // why the writing failed
  QString put_back_failure;  // why the old bytes could not be put back
};

bool write_all(QFileDevice& file, const QByteArray& bytes) {
  for (qint64 written = 0; written < bytes.size();) {
    const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
    if (now <= 0) return false;
    written += now;
  }
  return true;
}

// The file's bytes from the start := `bytes`, and nothing after them.
bool overwrite(QFile& file, const QByteArray& bytes) {
  return file.seek(0) && write_all(file, bytes) && file.resize(bytes.size());
}

// In place, keeping the old bytes to put back when the writing fails.
Written write_in_place(const QString& file_name, const QByteArray& bytes) {
  QFile file(file_name);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return {Written::End::NotSaved, file.errorString()};
  const QByteArray old = file.readAll();
  if (file.error() != QFileDevice::NoError) return {Written::End::NotSaved, file.errorString()};
  if (overwrite(file, bytes)) return {};
  const QString reason = file.errorString();
  file.unsetError();
  if (overwrite(file, old)) return {Written::End::PutBack, reason};
  return {Written::End::Damaged, reason, file.errorString()};
}

// Through a temporary file that replaces the old one once it is complete; in place where
// the folder takes no temporary file.
Written write_file(const QString& file_name, const QByteArray& bytes) {
  QSaveFile file(file_name);
  // Unbuffered, a write that fails is seen here. Buffered, a failure of the last flush
  // inside commit() goes unnoticed, and the short temporary file replaces the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const QFileInfo target(file_name);
    if (target.isFile() && target.isWritable()) return write_in_place(file_name, bytes);
    return {Written::End::NotSaved, file.errorString()};
  }
  if (!write_all(file, bytes)) return {Written::End::NotSaved, file.errorString()};  // the temporary file goes with `file`
  if (!file.commit()) return {Written::End::NotSaved, file.errorString()};
  return {};
}

// A folder the user can write to, for a text that could not be saved where it was meant to.
QString writable_folder() {
  for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation, QStandardPaths::TempLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isWritable()) return QDir::toNativeSeparators(folder);
  }
  return QDir::toNativeSeparators(QDir::tempPath());
}

QString save_failure(const QString& file_name, const Written& written) {
  const QString name = shown_name(file_name);
  const QString reason = system_reason(written.reason);
  switch (written.end) {
    case Written::End::Saved: return {};
    case Written::End::NotSaved:
      return editor_file::tr("%1: %2.\n\nThe text was not saved; the file is as it was.").arg(name, reason);
    case Written::End::PutBack:
      return editor_file::tr("%1: %2.\n\nThe folder takes no new file, so the file was written in place. The writing failed, "
                   "and the file's old content has been put back: the file is as it was. The text was not saved.")
          .arg(name, reason);
    case Written::End::Damaged:
      return editor_file::tr("%1: %2.\n\nThe folder takes no new file, so the file was written in place. The writing failed, "
                   "and putting the file's old content back failed too (%3). The file is damaged.\n\n"
                   "The text is still in the editor: save it under another name in a folder you can write to, "
                   "such as %4.")
          .arg(name, reason, system_reason(written.put_back_failure), writable_folder());
  }
  return {};
}

}  // namespace

QString load_file_into(QPlainTextEdit& editor, const QString& file_name) {
  const FileReadResult result = read_text_file(local_path(file_name));
  if (!result.ok) {
    return editor_file::tr("%1: %2.\n\nNothing was loaded; the editor is as it was.")
        .arg(shown_name(file_name), core_text(result.error));
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(result.text.lines.size()));
  for (const std::string& line : result.text.lines) lines << to_qstring(line);
  set_editor_lines(editor, lines);
  if (result.text.unmapped == 0) return {};
  return editor_file::tr("%1: %n character(s) that Windows-1251 cannot hold were read as \"?\".", nullptr,
               static_cast<int>(result.text.unmapped))
      .arg(shown_name(file_name));
}

QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name) {
  std::vector<std::string> lines;
  std::size_t unmapped = 0;
  for (const QString& line : lines_to_save(editor_lines(editor))) {
    cp1251::Encoded encoded = encode_cp1251(line);
    unmapped += encoded.unmapped;
    lines.push_back(std::move(encoded.text));
  }
  const Written written = write_file(file_name, QByteArray::fromStdString(encode_file_text(lines)));
  if (written.end != Written::End::Saved) return save_failure(file_name, written);
  if (unmapped == 0) return {};
  return editor_file::tr("%1: %n character(s) that Windows-1251 cannot hold were saved as \"?\".", nullptr,
               static_cast<int>(unmapped))
      .arg(shown_name(file_name));
}

}  // namespace mk61x::ui
