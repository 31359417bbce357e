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
  parts.removeAll(QString());
  return parts.isEmpty() ? QStringLiteral("*") : parts.join(u' ');
}

}  // namespace

QStringList name_filters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString patterns = u'(' + qt_patterns(parts.value(i + 1)) + u')';
    // "HEX-code MK61 (*.61)" already names its pattern the way Qt reads it.
    filters << (description.endsWith(patterns) ? description : description + u' ' + patterns);
  }
  return filters;
}

FileDialog::FileDialog(FileDialogKind kind, QString title, const QString& filter)
    : kind_(kind), title_(std::move(title)), name_filters_(name_filters(filter)), name_filter_(name_filters_.value(0)) {}

void FileDialog::prepare(QFileDialog& dialog) const {
  dialog.setWindowTitle(title_);
  dialog.setNameFilters(name_filters_);
  dialog.selectNameFilter(name_filter_);
  if (kind_ == FileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  if (!file_name_.isEmpty()) dialog.selectFile(file_name_);
}

std::optional<QString> FileDialog::ask(QWidget* parent) {
  QFileDialog dialog(parent);
  prepare(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    file_name_.clear();
    return std::nullopt;
  }
  file_name_ = dialog.selectedFiles().first();
  name_filter_ = dialog.selectedNameFilter();
  return file_name_;
}

}  // namespace mk61x::ui
