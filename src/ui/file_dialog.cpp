/*
 * Turns a filter string into Qt's entries and keeps one question per dialog from one ask to the
 * next. FileDialog::ask() hands that question to an asker and writes the answer back into it, so
 * the next dialog opens where the last was confirmed.
 */
#include "ui/file_dialog.h"

#include <QFileDialog>

namespace mk61x::ui {
namespace {

// Patterns as the filter string gives them ("*.61;*.cod", "*.*") in Qt's form.
QString qt_patterns(const QString& patterns) {
  QStringList parts = patterns.split(u';', Qt::SkipEmptyParts);
  for (QString& part : parts) {
    part = part.trimmed();
    if (part == QStringLiteral("*.*")) part = QStringLiteral("*");
  }
  // Trimming can leave blank parts: "*.61; ;*.cod" ends as "*.61 *.cod".
  parts.removeAll(QString());
  return parts.isEmpty() ? QStringLiteral("*") : parts.join(u' ');
}

void prepare(QFileDialog& dialog, const FileQuestion& question) {
  dialog.setWindowTitle(question.title);
  // The entries go in first, since only one of them can be selected.
  dialog.setNameFilters(question.name_filters);
  dialog.selectNameFilter(question.name_filter);
  if (question.kind == FileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  if (!question.file_name.isEmpty()) dialog.selectFile(question.file_name);
}

}  // namespace

QStringList name_filters(const QString& filter) {
  // Empty parts are kept so that descriptions and patterns stay paired: "A||B|*.b" gives "A (*)"
  // and "B (*.b)".
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  // A last description without a partner gets an empty pattern from value(), which qt_patterns()
  // turns into "*".
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString patterns = u'(' + qt_patterns(parts.value(i + 1)) + u')';
    // "HEX-code MK61 (*.61)" already names its pattern the way Qt reads it.
    filters << (description.endsWith(patterns) ? description : description + u' ' + patterns);
  }
  return filters;
}

std::optional<FileAnswer> ask_with_file_dialog(const FileQuestion& question, QWidget* parent) {
  QFileDialog dialog(parent);
  prepare(dialog, question);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileAnswer{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

FileDialog::FileDialog(FileDialogKind kind, QString title, const QString& filter)
    : question_{.kind = kind, .title = std::move(title), .name_filters = name_filters(filter)} {
  question_.name_filter = question_.name_filters.value(0);
}

std::optional<QString> FileDialog::ask(QWidget* parent, const FileAsker& asker) {
  std::optional<FileAnswer> answer = asker(question_, parent);
  // A cancel drops only the file name; the filter entry confirmed last is offered again.
  if (!answer) {
    question_.file_name.clear();
    return std::nullopt;
  }
  question_.file_name = answer->file_name;
  question_.name_filter = answer->name_filter;
  return answer->file_name;
}

}  // namespace mk61x::ui
