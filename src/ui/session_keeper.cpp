#include "ui/session_keeper.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <utility>

#include "calculator/state_file.h"
#include "ui/calculator_view.h"
#include "ui/core_texts.h"
#include "ui/engine_transfers.h"
#include "ui/file_buttons.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/paced_editor.h"
#include "ui/regular_file.h"
#include "ui/run_control.h"
#include "ui/status_line.h"
#include "ui/window_face.h"
#include "ui/window_session.h"

namespace mk61x::ui {
namespace {

// What goes into the session file: the calculator's state, copied out, and the window's parts.
QByteArray text_of(const StateFile& state, const QJsonObject& window) {
  return QByteArray::fromStdString(state.text(window_sections_text(window)));
}

}  // namespace

SessionKeeper::SessionKeeper(WindowFace& face, Calculator& calculator, SessionFile file)
    : QObject(&face.window()), face_(face), calculator_(calculator), file_(std::move(file)) {
  save_timer_.setSingleShot(true);
  save_timer_.setInterval(kSaveDelayMs);
  connect(&save_timer_, &QTimer::timeout, this, &SessionKeeper::save_soon);
  connect(&writing_, &QFutureWatcherBase::finished, this, [this] {
    emit saved(writing_.result());
    if (std::exchange(again_, false)) save_timer_.start();
  });
  // A session that cannot be written is told once, until one is written again.
  connect(this, &SessionKeeper::saved, this, [this](const QString& failure) {
    if (failure.isEmpty() || failure == failure_told_) {
      failure_told_ = failure;
      return;
    }
    failure_told_ = failure;
    face_.status_line().show(tr("The session cannot be written (%1): what changes now is not kept.").arg(failure));
  });
}

SessionKeeper::~SessionKeeper() { writing_.waitForFinished(); }

void SessionKeeper::start(bool fresh) {
  if (fresh) {
    file_.keep_as_backup();
  } else {
    const SessionFile::Read read = file_.read();
    QString fault = read.error;
    if (read.bytes) fault = apply(*read.bytes);
    if (!fault.isEmpty()) {
      const QString aside = file_.set_aside();
      face_.status_line().show(tr("The session could not be read (%1): it is kept as %2, and the window starts afresh.")
                                   .arg(fault, QFileInfo(aside).fileName()));
    }
  }
  follow_changes();
}

QString SessionKeeper::apply(const QByteArray& bytes) {
  StateFile::Read read = StateFile::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!read.file) return QString::fromStdString(read.error);
  if (const QString fault = check_window(*read.file); !fault.isEmpty()) return fault;
  read.file->apply_to(calculator_);
  restore_window(face_, *read.file);
  return {};
}

bool SessionKeeper::busy() const {
  const MainWindowControls& c = face_.window().controls();
  return face_.run_control().running() || face_.transfers().storing() || face_.file_buttons().loading() ||
         PacedEditor::of(*c.program_editor).busy() || PacedEditor::of(*c.register_editor).busy();
}

QByteArray SessionKeeper::session_text() {
  const StateFile state = StateFile::of(calculator_);
  return text_of(state, capture_window(face_, state));
}

void SessionKeeper::save_now() {
  save_timer_.stop();
  writing_.waitForFinished();
  // A text still going in (a register view after the last run, a file) is waited for, so that
  // the session holds it whole.
  QElapsedTimer waited;
  waited.start();
  while (busy() && waited.elapsed() < kLongestWaitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  emit saved(file_.write(session_text()));
}

// While a run, a store or a load goes on, what the window shows is on its way: the session is
// taken once it has come.
void SessionKeeper::save_soon() {
  if (busy()) {
    save_timer_.start();
    return;
  }
  if (writing_.isRunning()) {
    again_ = true;
    return;
  }
  auto state = std::make_shared<const StateFile>(StateFile::of(calculator_));
  const QJsonObject window = capture_window(face_, *state);
  const SessionFile file = file_;
  writing_.setFuture(QtConcurrent::run([state, window, file] { return file.write(text_of(*state, window)); }));
}

// At most one save a delay after the first change, however many changes follow.
void SessionKeeper::changed() {
  if (following_ && !save_timer_.isActive()) save_timer_.start();
}

void SessionKeeper::follow_changes() {
  following_ = true;
  MainWindow& window = face_.window();
  const MainWindowControls& c = window.controls();
  for (QPlainTextEdit* editor : {c.program_editor, c.register_editor})
    connect(editor->document(), &QTextDocument::contentsChanged, this, &SessionKeeper::changed);
  for (THIOrvEdit* box : window.findChildren<THIOrvEdit*>())
    connect(box, &QLineEdit::textChanged, this, &SessionKeeper::changed);
  // The check boxes and radio buttons, and every button that changes the calculator.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    connect(button, &QAbstractButton::toggled, this, &SessionKeeper::changed);
    connect(button, &QAbstractButton::clicked, this, &SessionKeeper::changed);
  }
  connect(c.listing_box->model(), &QAbstractItemModel::rowsInserted, this, &SessionKeeper::changed);
  connect(&face_.view().listing_marks(), &ListingMarks::breakpoints_changed, this, &SessionKeeper::changed);
  connect(&face_.run_control(), &RunControl::run_finished, this, &SessionKeeper::changed);
  connect(&face_.file_buttons(), &FileButtons::editor_loaded, this, &SessionKeeper::changed);
  connect(&face_.file_buttons(), &FileButtons::editor_saved, this, &SessionKeeper::changed);
  window.installEventFilter(this);
}

bool SessionKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &face_.window() && event->type() == QEvent::Move) changed();
  return QObject::eventFilter(watched, event);
}

QString SessionKeeper::save_to(const QString& file_name) { return write_whole_file(file_name, session_text()); }

QString SessionKeeper::load_from(const QString& file_name) {
  // A named pipe opened for reading would wait for a writer, and the window with it.
  if (const std::optional<std::string> refusal = not_a_regular_file(file_name)) return core_text(*refusal);
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return file.errorString();
  const QString fault = apply(bytes);
  if (fault.isEmpty()) face_.view().refresh_listing();
  return fault;
}

}  // namespace mk61x::ui
