/*
 * Marks lines of the program editor, warnings underlined and a failed line also shaded, and shows
 * their texts on hover. warnings_ is the lasting list; marks_ is rebuilt from it by put_on(), so
 * the marks can be taken off when a paced fill starts and set again on the new text when it ends.
 * The error is held apart in error_ and does not survive a fill or a new list of warnings. Every
 * change ends in the editor's extra selections, which are always replaced as a whole.
 */
#include "ui/editor_marks.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

#include "ui/core_texts.h"
#include "ui/paced_editor.h"

namespace mk61x::ui {
namespace {

struct editor_marks {
  Q_DECLARE_TR_FUNCTIONS(editor_marks)
};

QTextEdit::ExtraSelection underlined(const QTextCursor& line) {
  QTextEdit::ExtraSelection selection;
  selection.cursor = line;
  selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  selection.format.setUnderlineColor(Qt::red);
  return selection;
}

QTextEdit::ExtraSelection failed(const QTextCursor& line) {
  QTextEdit::ExtraSelection selection = underlined(line);
  selection.format.setBackground(QColor(255, 190, 190));
  // Shades the full width of the line, not just its characters, so a short line stands out too.
  selection.format.setProperty(QTextFormat::FullWidthSelection, true);
  return selection;
}

}  // namespace

EditorMarks::EditorMarks(QPlainTextEdit& editor, std::vector<QWidget*> count_shown_on, WhenReplaced when_replaced)
    : QObject(&editor),
      editor_(editor),
      viewport_(editor.viewport()),
      count_shown_on_(std::move(count_shown_on)),
      when_replaced_(when_replaced) {
  // Tool tip events of a scrolling editor arrive at its viewport, not at the editor widget.
  viewport_->installEventFilter(this);
  PacedEditor& paced = PacedEditor::of(editor);
  // With Drop the warnings belong to the old text and are forgotten; otherwise warnings_ stays and
  // put_on() applies it to the new text.
  connect(&paced, &PacedEditor::fill_started, this, [this] {
    take_off();
    if (when_replaced_ == WhenReplaced::Drop) show({});
  });
  connect(&paced, &PacedEditor::filled, this, &EditorMarks::put_on);
}

void EditorMarks::show(const std::vector<Warning>& warnings) {
  warnings_ = warnings;
  error_.reset();
  count_ = static_cast<int>(warnings.size());
  put_on();
  const QString counted =
      count_ == 0 ? QString()
                  : editor_marks::tr("Warnings: %n (the lines are underlined in the editor)", nullptr, count_);
  for (QWidget* widget : count_shown_on_) widget->setToolTip(counted);
}

void EditorMarks::take_off() {
  marks_.clear();
  error_.reset();
  editor_.setExtraSelections({});
}

void EditorMarks::put_on() {
  marks_.clear();
  // A text going in is marked once it is all in.
  if (PacedEditor::of(editor_).filling()) return;
  QTextDocument* document = editor_.document();
  for (const Warning& warning : warnings_) {
    const QTextBlock block = document->findBlockByNumber(static_cast<int>(warning.line) - 1);
    if (!block.isValid()) continue;
    const QString text = warning_text(warning);
    if (!marks_.empty() && marks_.back().line.block() == block) {
      marks_.back().text += u'\n' + text;
      continue;
    }
    QTextCursor line(block);
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    marks_.push_back({line, text});
  }
  show_selections();
}

void EditorMarks::show_selections() {
  QList<QTextEdit::ExtraSelection> selections;
  for (const Mark& mark : marks_) selections << underlined(mark.line);
  // Warnings and error go in together because setExtraSelections() drops whatever was set before.
  if (error_) selections << failed(error_->line);
  editor_.setExtraSelections(selections);
}

// There is one error mark at most. A line outside the text only removes the previous one.
void EditorMarks::mark_error(int line, const QString& cause) {
  error_.reset();
  const QTextBlock block = editor_.document()->findBlockByNumber(line - 1);
  if (block.isValid()) {
    QTextCursor whole(block);
    whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    error_ = Mark{whole, cause};
  }
  show_selections();
}

void EditorMarks::clear_error() {
  if (!error_) return;
  error_.reset();
  show_selections();
}

std::optional<int> EditorMarks::error_line() const {
  if (!error_) return std::nullopt;
  return error_->line.block().blockNumber() + 1;
}

// The whole line answers, wherever in it the position lies; the error's cause comes before the
// warnings.
QString EditorMarks::tool_tip_at(int position) const {
  const QTextBlock block = editor_.document()->findBlock(position);
  QStringList tips;
  if (error_ && error_->line.block() == block) tips << error_->text;
  for (const Mark& mark : marks_)
    if (mark.line.block() == block) tips << mark.text;
  return tips.join(u'\n');
}

bool EditorMarks::eventFilter(QObject* watched, QEvent* event) {
  // The viewport as it was when the filter went on: while the editor is being destroyed, its
  // viewport's last events still come here, and the editor can no longer be asked.
  if (watched == viewport_ && event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // The event's position is relative to the viewport, which is what cursorForPosition() expects.
    const QString text = tool_tip_at(editor_.cursorForPosition(help->pos()).position());
    if (text.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), text, viewport_);
    // Handled here even when there is no text, so the editor does not process the event as well.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mk61x::ui
