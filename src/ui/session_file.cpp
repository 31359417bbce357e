/*
 * Reads, writes and moves aside one session file, reporting failures as text or a result rather
 * than by exceptions.
 */
#include "ui/session_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/file_write.h"

namespace mk61x::ui {

QString SessionFile::default_path() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/session.json");
}

SessionFile::SessionFile(QString path) : path_(std::move(path)) {}

SessionFile::Read SessionFile::read() const {
  QFile file(path_);
  // Neither bytes nor an error: a first start is no fault, and the caller tells the two apart by
  // the error text.
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
  QByteArray bytes = file.readAll();
  // readAll() returns whatever it got even when reading fails part way, so the error is checked
  // before the bytes are handed on.
  if (file.error() != QFileDevice::NoError) return {std::nullopt, file.errorString()};
  return {std::move(bytes), {}};
}

QString write_whole_file(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QStringLiteral("the folder cannot be made");
  // As every file of the window is written: a failure is seen, the old session kept.
  const FileWrite written = write_file(path, bytes);
  return written.end == FileWrite::End::Written ? QString() : written.reason;
}

QString SessionFile::write(const QByteArray& bytes) const { return write_whole_file(path_, bytes); }

bool SessionFile::keep_as_backup() const {
  if (!QFile::exists(path_)) return false;
  // QFile::rename does not overwrite, so an older backup has to go first.
  QFile::remove(backup_path());
  return QFile::rename(path_, backup_path());
}

QString SessionFile::set_aside() const {
  QString aside = path_ + QStringLiteral(".broken");
  // With .broken and .broken-2 already there, the name becomes .broken-3.
  for (int n = 2; QFile::exists(aside); ++n) aside = path_ + QStringLiteral(".broken-%1").arg(n);
  return QFile::rename(path_, aside) ? aside : path_;
}

}  // namespace mk61x::ui
