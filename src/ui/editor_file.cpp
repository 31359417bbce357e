#include "ui/editor_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QPlainTextEdit>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calculator/file_lines.h"
#include "ui/core_texts.h"
#include "ui/editor_lines.h"
#include "ui/file_write.h"
#include "ui/paced_editor.h"
#include "ui/partly_read_files.h"
#include "ui/qt_text.h"
#include "ui/regular_file.h"

namespace mk61x::ui {
namespace {

// The translation context of the file messages.
struct editor_file {
  Q_DECLARE_TR_FUNCTIONS(editor_file)
};

constexpr std::size_t kLongestEditorLine = 1000;

QString shown_name(const QString& file_name) { return QDir::toNativeSeparators(file_name); }

// What the user is told of a file that loaded: the characters the code page lacks, and a
// NUL that ended the text.
QString loaded_message(const QString& file_name, const FileLines& text) {
  QStringList told;
  if (text.unmapped != 0) {
    told << editor_file::tr("%1: %n character(s) that Windows-1251 cannot hold were read as \"\u00A4\".", nullptr,
                            static_cast<int>(text.unmapped))
                .arg(shown_name(file_name));
  }
  if (text.nul) {
    told << editor_file::tr(
                "%1: a NUL byte at offset %2 (line %3) ends the text: the %4 bytes from it to the end of the "
                "file were not loaded.")
                .arg(shown_name(file_name))
                .arg(text.nul->offset)
                .arg(text.nul->line)
                .arg(text.nul->bytes_not_read);
  }
  return told.join(QStringLiteral("\n\n"));
}

// The editor takes what was read: its lines, and then `done` hears of it; or nothing, and
// `done` hears why at once.
void take_file(QPlainTextEdit& editor, const QString& file_name, RegularFileRead read, PartlyReadFiles* partly_read,
               const std::function<void(const EditorLoad&)>& done) {
  FileRead& result = read.result;
  if (!result.ok) {
    PacedEditor::of(editor).release();
    done({false, editor_file::tr("%1: %2.\n\nNothing was loaded; the editor is as it was.")
                     .arg(shown_name(file_name), core_text(result.error))});
    return;
  }
  // An editor line is laid out whole: a line of many thousand characters costs the window
  // far more than the file, and no program or register line comes near the limit.
  const auto longest = std::find_if(result.text.lines.begin(), result.text.lines.end(),
                                    [](const std::string& line) { return line.size() > kLongestEditorLine; });
  if (longest != result.text.lines.end()) {
    PacedEditor::of(editor).release();
    done({false, editor_file::tr("%1: line %2 has more than %3 characters: the editor cannot show it.\n\nNothing "
                                 "was loaded; the editor is as it was.")
                     .arg(shown_name(file_name))
                     .arg(longest - result.text.lines.begin() + 1)
                     .arg(kLongestEditorLine)});
    return;
  }
  if (partly_read != nullptr) partly_read->read(read.identity, result.text.nul);
  const EditorLoad loaded{true, loaded_message(file_name, result.text)};
  // The lines become the editor's one piece after another; each is converted as it goes in.
  auto lines = std::make_shared<const std::vector<std::string>>(std::move(result.text.lines));
  PacedEditor& paced = PacedEditor::of(editor);
  paced.fill(lines->size(), [lines](std::size_t i) { return to_qstring((*lines)[i]); });
  paced.when_idle([loaded, done] { done(loaded); });
}

}  // namespace

void load_file_into(QPlainTextEdit& editor, const QString& file_name, std::function<void(const EditorLoad&)> done,
                    PartlyReadFiles* partly_read) {
  PacedEditor& paced = PacedEditor::of(editor);
  paced.reserve();
  // A file of 16 MB takes longer to read and split into lines than the window may go without
  // answering.
  auto* reading = new QFutureWatcher<RegularFileRead>(&paced);
  QObject::connect(reading, &QFutureWatcherBase::finished, &paced,
                   [&editor, reading, file_name, partly_read, done = std::move(done)] {
                     reading->deleteLater();
                     take_file(editor, file_name, reading->future().takeResult(), partly_read, done);
                   });
  reading->setFuture(QtConcurrent::run(read_regular_file, file_name));
}

QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name, bool* saved) {
  std::vector<std::string> lines;
  std::size_t unmapped = 0;
  for (const QString& line : lines_to_save(editor_lines(editor))) {
    unicode::Cp1251Text encoded = encode_cp1251(line);
    unmapped += encoded.unmapped;
    lines.push_back(std::move(encoded.text));
  }
  const FileWrite written = write_file(file_name, QByteArray::fromStdString(encode_file_lines(lines)));
  if (saved != nullptr) *saved = written.end == FileWrite::End::Written;
  if (written.end != FileWrite::End::Written) return write_failure_message(file_name, written);
  if (unmapped == 0) return {};
  return editor_file::tr("%1: %n character(s) that Windows-1251 cannot hold were saved as \"\u00A4\".", nullptr,
                         static_cast<int>(unmapped))
      .arg(shown_name(file_name));
}

}  // namespace mk61x::ui
