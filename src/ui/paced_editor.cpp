#include "ui/paced_editor.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

// Lines put in or read between two looks at the clock.
constexpr std::size_t kLinesBetweenLooks = 256;

// A line break inside a block: the editor's soft line break.
constexpr QChar kLineSeparator(0x2028);

}  // namespace

PacedEditor& PacedEditor::of(QPlainTextEdit& editor) {
  if (auto* found = editor.findChild<PacedEditor*>(QString(), Qt::FindDirectChildrenOnly)) return *found;
  return *new PacedEditor(editor);
}

PacedEditor::PacedEditor(QPlainTextEdit& editor) : QObject(&editor), editor_(editor) {
  next_piece_.setSingleShot(true);
  next_piece_.setInterval(0);
  connect(&next_piece_, &QTimer::timeout, this, [this] {
    if (filling_) fill_piece();
    else if (reading_) read_piece(false);
  });
}

void PacedEditor::begin_busy() {
  if (busy()) return;
  was_read_only_ = editor_.isReadOnly();
  editor_.setReadOnly(true);
}

void PacedEditor::end_busy() {
  if (busy()) return;
  next_piece_.stop();
  editor_.setReadOnly(was_read_only_);
  // A callback may start the next fill or read; the rest wait for that one.
  while (!waiting_.empty() && !busy()) {
    std::function<void()> then = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    then();
  }
}

void PacedEditor::when_idle(std::function<void()> then) {
  if (!busy()) {
    then();
    return;
  }
  waiting_.push_back(std::move(then));
}

void PacedEditor::reserve() {
  begin_busy();
  reserved_ = true;
}

void PacedEditor::release() {
  if (!reserved_) return;
  reserved_ = false;
  end_busy();
}

void PacedEditor::fill(std::size_t count, LineMaker line, bool last_line_ended) {
  if (reading_) read_piece(true);
  begin_busy();
  reserved_ = false;
  filling_ = true;
  count_ = count;
  next_line_ = 0;
  last_line_ended_ = last_line_ended;
  line_ = std::move(line);
  emit fill_started();
  editor_.clear();
  // Each piece would be a step of its own to undo, and keep the text it replaced.
  editor_.document()->setUndoRedoEnabled(false);
  fill_piece();
}

void PacedEditor::fill_piece() {
  QElapsedTimer clock;
  clock.start();
  QTextCursor end(editor_.document());
  end.movePosition(QTextCursor::End);
  while (next_line_ < count_) {
    QString piece;
    const std::size_t last = std::min(count_, next_line_ + kLinesBetweenLooks);
    for (; next_line_ < last; ++next_line_) {
      piece += line_(next_line_);
      if (next_line_ + 1 < count_ || last_line_ended_) piece += u'\n';
    }
    end.insertText(piece);
    if (clock.elapsed() >= kPieceMs) break;
  }
  if (next_line_ < count_) {
    next_piece_.start();
    return;
  }
  filling_ = false;
  line_ = nullptr;
  editor_.document()->setUndoRedoEnabled(true);
  editor_.document()->setModified(false);
  end_busy();
  emit filled();
}

void PacedEditor::read(std::function<void(EditorText)> done) {
  if (busy()) {
    when_idle([this, done = std::move(done)]() mutable { read(std::move(done)); });
    return;
  }
  begin_busy();
  reading_ = true;
  read_ = {};
  read_done_ = std::move(done);
  QTextDocument* document = editor_.document();
  // An empty editor has no lines; a text that ends with a line break has an empty last one.
  next_block_ = document->isEmpty() ? QTextBlock() : document->begin();
  read_piece(false);
}

void PacedEditor::read_piece(bool whole) {
  QElapsedTimer clock;
  clock.start();
  for (std::size_t blocks = 1; next_block_.isValid(); ++blocks) {
    for (const QString& line : next_block_.text().split(kLineSeparator)) {
      unicode::Cp1251Text encoded = encode_cp1251(line);
      read_.lines.push_back(std::move(encoded.text));
      read_.unmapped_by_line.push_back(encoded.unmapped);
    }
    next_block_ = next_block_.next();
    if (!whole && blocks % kLinesBetweenLooks == 0 && clock.elapsed() >= kPieceMs) break;
  }
  if (next_block_.isValid()) {
    next_piece_.start();
    return;
  }
  reading_ = false;
  std::function<void(EditorText)> done = std::move(read_done_);
  EditorText text = std::exchange(read_, {});
  // Readable again before the lines go on: what they are for may fill the editor anew.
  editor_.setReadOnly(was_read_only_);
  if (done) done(std::move(text));
  end_busy();
}

}  // namespace mk61x::ui
