#pragma once
// Long texts into and out of a multi-line editor by pieces, as many lines as fit in a few
// milliseconds each turn of the event loop: a register file of 200000 lines loads, stores and
// comes back as the register view while the window goes on answering. A document that grows
// by pieces also costs a third of the memory of one set at once (its blocks are laid out
// piece by piece instead of all together).
//
// While a fill or a read goes on the editor takes no typing. A text that fits in the first
// piece is in, or read, before the call returns.
#include <QObject>
#include <QString>
#include <QTextBlock>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace mk61x::ui {

// An editor's lines as a transfer takes them: cp1251, with the characters per line that
// Windows-1251 cannot hold.
struct EditorText {
  std::vector<std::string> lines;
  std::vector<std::size_t> unmapped_by_line;
};

class PacedEditor : public QObject {
  Q_OBJECT
 public:
  // How long one piece may take.
  static constexpr int kPieceMs = 8;

  // The one of `editor`, made on first use; it goes with the editor.
  static PacedEditor& of(QPlainTextEdit& editor);

  // Line `i` of a text being filled in, without its line end.
  using LineMaker = std::function<QString(std::size_t i)>;
  // The editor := `count` lines, each followed by a line end (the last one too unless
  // `last_line_ended` is false); none empty it. Undo starts afresh and the text counts as
  // unmodified once it is in. A fill or a read going on ends first: a read at once, a fill
  // where it has come.
  void fill(std::size_t count, LineMaker line, bool last_line_ended = true);
  // The editor's lines as editor_lines() splits them, read by pieces, for `done`.
  void read(std::function<void(EditorText)> done);

  // The editor is busy until the next fill begins, or release(): a text is on its way (a
  // file being read).
  void reserve();
  void release();

  bool busy() const { return reserved_ || filling_ || reading_; }
  bool filling() const { return filling_; }
  // Calls `then` once neither a fill nor a read goes on: at once when none does.
  void when_idle(std::function<void()> then);

 signals:
  // A fill begins: the text is about to be replaced.
  void fill_started();
  // A fill has put its last line in.
  void filled();

 private:
  explicit PacedEditor(QPlainTextEdit& editor);

  void fill_piece();
  void read_piece(bool whole);
  void begin_busy();
  void end_busy();

  QPlainTextEdit& editor_;
  QTimer next_piece_;
  bool was_read_only_ = false;
  bool reserved_ = false;

  bool filling_ = false;
  std::size_t count_ = 0;
  std::size_t next_line_ = 0;
  bool last_line_ended_ = true;
  LineMaker line_;

  bool reading_ = false;
  QTextBlock next_block_;
  EditorText read_;
  std::function<void(EditorText)> read_done_;

  std::vector<std::function<void()>> waiting_;
};

}  // namespace mk61x::ui
