#pragma once
// A file's bytes read and written whole, for the window tests that look at what a file holds.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace mk61x::testing {

inline QByteArray read_bytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline bool write_bytes(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace mk61x::testing
