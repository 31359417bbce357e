#pragma once
// Where the window keeps its session: session.json in the user's data folder
// (QStandardPaths::AppDataLocation, $XDG_DATA_HOME/mk61x), written whole through a temporary
// file that takes its place (QSaveFile), so that a write cut short leaves the last session.
// Beside it: session.json.bak, the session a fresh start replaced, and session.json.broken
// (or .broken-2, ...), a session that could not be read, kept for whoever wants to look.
#include <QByteArray>
#include <QString>
#include <optional>

namespace mk61x::ui {

class SessionFile {
 public:
  // The session file in the user's data folder.
  static QString default_path();

  explicit SessionFile(QString path = default_path());

  QString backup_path() const { return path_ + QStringLiteral(".bak"); }

  struct Read {
    std::optional<QByteArray> bytes;  // nothing when there is no session (a first start) or it cannot be read
    QString error;                    // why a session that is there cannot be read
  };
  Read read() const;

  // Writes `bytes` as the session; why not, or the empty text.
  QString write(const QByteArray& bytes) const;

  // The session becomes its backup (an older backup goes); false when there was none.
  bool keep_as_backup() const;
  // The session is moved aside under a name of its own, which is returned.
  QString set_aside() const;

 private:
  QString path_;
};

// `bytes` as the file `path`, written whole or not at all; why not, or the empty text.
QString write_whole_file(const QString& path, const QByteArray& bytes);

}  // namespace mk61x::ui
