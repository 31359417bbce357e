#include "ui/editor_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "calculator/file_lines.h"
#include "ui/core_texts.h"
#include "ui/editor_lines.h"
#include "ui/file_write.h"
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
QString loaded_message(const QString& file_name, const FileText& text) {
  QStringList told;
  if (text.unmapped != 0) {
    told << editor_file::tr("%1: %n character(s) that Windows-1251 cannot hold were read as \"\u00A4\".", nullptr,
                            static_cast<int>(text.unmapped))
                .arg(shown_name(file_name));
  }
  if (text.nul) {
    told << editor_file::tr("%1: a NUL byte at offset %2 (line %3) ends the text: the %4 bytes from it to the end of the "
                            "file were not loaded.")
                .arg(shown_name(file_name))
                .arg(text.nul->offset)
                .arg(text.nul->line)
                .arg(text.nul->bytes_not_read);
  }
  return told.join(QStringLiteral("\n\n"));
}

}  // namespace

QString load_file_into(QPlainTextEdit& editor, const QString& file_name, PartlyReadFiles* partly_read) {
  const RegularFileRead read = read_regular_file(file_name);
  const FileReadResult& result = read.result;
  if (!result.ok) {
    return editor_file::tr("%1: %2.\n\nNothing was loaded; the editor is as it was.")
        .arg(shown_name(file_name), core_text(result.error));
  }
  // An editor line is laid out whole: a line of many thousand characters costs the window
  // far more than the file, and no program or register line comes near the limit.
  const auto longest = std::find_if(result.text.lines.begin(), result.text.lines.end(),
                                    [](const std::string& line) { return line.size() > kLongestEditorLine; });
  if (longest != result.text.lines.end()) {
    return editor_file::tr("%1: line %2 has more than %3 characters: the editor cannot show it.\n\nNothing was "
                           "loaded; the editor is as it was.")
        .arg(shown_name(file_name))
        .arg(longest - result.text.lines.begin() + 1)
        .arg(kLongestEditorLine);
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(result.text.lines.size()));
  for (const std::string& line : result.text.lines) lines << to_qstring(line);
  set_editor_lines(editor, lines);
  if (partly_read != nullptr) partly_read->read(read.identity, result.text.nul);
  return loaded_message(file_name, result.text);
}

QString save_editor_to(const QPlainTextEdit& editor, const QString& file_name) {
  std::vector<std::string> lines;
  std::size_t unmapped = 0;
  for (const QString& line : lines_to_save(editor_lines(editor))) {
    unicode::Cp1251Text encoded = encode_cp1251(line);
    unmapped += encoded.unmapped;
    lines.push_back(std::move(encoded.text));
  }
  const FileWrite written = write_file(file_name, QByteArray::fromStdString(encode_file_text(lines)));
  if (written.end != FileWrite::End::Written) return write_failure_message(file_name, written);
  if (unmapped == 0) return {};
  return editor_file::tr("%1: %n character(s) that Windows-1251 cannot hold were saved as \"\u00A4\".", nullptr,
               static_cast<int>(unmapped))
      .arg(shown_name(file_name));
}

}  // namespace mk61x::ui
