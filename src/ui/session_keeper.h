#pragma once
// The window's session: the calculator's state and the window's own parts (window_session.h)
// in one state file (session_file.h), restored when the program starts and written shortly
// after every change, and once more when the window closes, so that neither closing the
// window nor the program being killed loses what was typed.
//
// A fresh start (mk61x --fresh) restores nothing and keeps the session it replaces as its
// backup; a session that cannot be read is set aside under another name, the status line
// says so, and the window starts fresh. From then on either is saved as usual.
//
// A session is written on a worker thread, from a copy taken on the window's thread while no
// run, store or load goes on; the copy waits for them.
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "ui/session_file.h"

namespace mk61x {
class Calculator;
}

namespace mk61x::ui {

class WindowFace;

class SessionKeeper : public QObject {
  Q_OBJECT
 public:
  // How long after a change the session is written.
  static constexpr int kSaveDelayMs = 500;
  // How long the last save waits for a text still going in.
  static constexpr int kLongestWaitMs = 30'000;

  // Both must outlive the keeper.
  SessionKeeper(WindowFace& face, Calculator& calculator, SessionFile file = SessionFile());
  ~SessionKeeper() override;

  // Restores the session (or, `fresh`, keeps it as the backup and restores nothing), then
  // follows every change.
  void start(bool fresh);
  // Writes the session now, and waits until it is written.
  void save_now();

  // A session file of the user's choosing: written from the window as it is, or put on it
  // (a state file that mk61x-cli wrote as well); why not, or the empty text.
  QString save_to(const QString& file_name);
  QString load_from(const QString& file_name);

 signals:
  // The session file has been written, with why not when it was not.
  void saved(const QString& failure);

 protected:
  // The window moved.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts a session's text on the calculator and the window; the fault that kept it off.
  QString apply(const QByteArray& bytes);
  // The session as it is now, as the state file's text.
  QByteArray session_text();
  bool busy() const;
  void follow_changes();
  void changed();
  void save_soon();

  WindowFace& face_;
  Calculator& calculator_;
  SessionFile file_;
  QTimer save_timer_;
  QFutureWatcher<QString> writing_;
  bool again_ = false;  // a change came while a session was being written
  bool following_ = false;
  QString failure_told_;
};

}  // namespace mk61x::ui
