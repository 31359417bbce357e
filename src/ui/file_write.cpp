#include "ui/file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui/core_texts.h"

namespace mk61x::ui {
namespace {

// The translation context of the messages.
struct file_write {
  Q_DECLARE_TR_FUNCTIONS(file_write)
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

bool holds(QFile& file, const QByteArray& bytes) {
  file.unsetError();
  return file.seek(0) && file.readAll() == bytes && file.error() == QFileDevice::NoError;
}

// A folder the user can write to, for a text that could not be saved where it was meant to.
QString writable_folder() {
  for (const auto location :
       {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation, QStandardPaths::TempLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isWritable()) return QDir::toNativeSeparators(folder);
  }
  return QDir::toNativeSeparators(QDir::tempPath());
}

}  // namespace

FileWrite write_in_place(QFile& file, const QByteArray& bytes) {
  const QByteArray old = file.readAll();
  if (file.error() != QFileDevice::NoError) return {FileWrite::End::NotWritten, file.errorString()};
  if (overwrite(file, bytes)) return {};
  const QString reason = file.errorString();
  file.unsetError();
  if (overwrite(file, old)) return {FileWrite::End::PutBack, reason};
  const QString put_back_failure = file.errorString();
  // The writing may have failed where the old bytes had already gone back (a size limit
  // stops both at the same place): what the file holds tells.
  if (holds(file, old)) return {FileWrite::End::PutBack, reason};
  return {FileWrite::End::Damaged, reason, put_back_failure};
}

namespace {

FileWrite write_bytes(const QString& file_name, const QByteArray& bytes) {
  QSaveFile file(file_name);
  // Unbuffered, a write that fails is seen here. Buffered, a failure of the last flush
  // inside commit() goes unnoticed, and the short temporary file replaces the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const QFileInfo target(file_name);
    if (!target.isFile() || !target.isWritable()) return {FileWrite::End::NotWritten, file.errorString()};
    // The folder takes no temporary file, but the file may be written.
    QFile in_place(file_name);
    if (!in_place.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
      return {FileWrite::End::NotWritten, in_place.errorString()};
    }
    return write_in_place(in_place, bytes);
  }
  // The temporary file goes with `file` when the writing fails.
  if (!write_all(file, bytes) || !file.commit()) return {FileWrite::End::NotWritten, file.errorString()};
  return {};
}

}  // namespace

FileWrite write_file(const QString& file_name, const QByteArray& bytes) {
  const bool was_there = QFileInfo::exists(file_name);
  FileWrite written = write_bytes(file_name, bytes);
  written.file_was_there = was_there;
  return written;
}

QString write_failure_message(const QString& file_name, const FileWrite& write) {
  const QString name = QDir::toNativeSeparators(file_name);
  const QString reason = system_reason(write.reason);
  switch (write.end) {
    case FileWrite::End::Written: return {};
    case FileWrite::End::NotWritten:
      if (!write.file_was_there)
        return file_write::tr("%1: %2.\n\nThe text was not saved; no file was made.").arg(name, reason);
      return file_write::tr("%1: %2.\n\nThe text was not saved; the file is as it was.").arg(name, reason);
    case FileWrite::End::PutBack:
      return file_write::tr(
                 "%1: %2.\n\nThe folder takes no new file, so the file was written in place. The writing "
                 "failed, and the file's old content has been put back: the file is as it was. The text "
                 "was not saved.")
          .arg(name, reason);
    case FileWrite::End::Damaged:
      return file_write::tr(
                 "%1: %2.\n\nThe folder takes no new file, so the file was written in place. The writing "
                 "failed, and putting the file's old content back failed too (%3). The file is damaged.\n\n"
                 "The text is still in the editor: save it under another name in a folder you can write "
                 "to, such as %4.")
          .arg(name, reason, system_reason(write.put_back_failure), writable_folder());
  }
  return {};
}

}  // namespace mk61x::ui
