/*
 * Keeps a list of files whose text was cut at a NUL byte and has the caller's function ask the
 * user before a save over one of them; read() keeps the list up to date and may_save_over()
 * consults it.
 */
#include "ui/partly_read_files.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace mk61x::ui {
namespace {

// The translation context of the question.
struct partly_read_files {
  Q_DECLARE_TR_FUNCTIONS(partly_read_files)
};

}  // namespace

void PartlyReadFiles::read(const FileIdentity& file, const std::optional<NulByte>& nul) {
  // Matched without the size, so a file read again after it grew replaces its old entry instead of
  // adding a second.
  std::erase_if(cuts_, [&](const Cut& cut) { return cut.file.device == file.device && cut.file.inode == file.inode; });
  if (nul) cuts_.push_back({file, *nul});
}

bool PartlyReadFiles::may_save_over(const QString& file_name, const Asker& ask) const {
  const std::optional<FileIdentity> file = identity_of(file_name);
  if (!file) return true;
  // Here the size counts too: a file that had 500 bytes when it was cut and has 300 now no longer
  // matches, and no question is asked.
  const auto cut = std::find_if(cuts_.begin(), cuts_.end(), [&](const Cut& c) { return c.file == *file; });
  return cut == cuts_.end() || ask(save_over_cut_file_question(file_name, cut->nul));
}

QString save_over_cut_file_question(const QString& file_name, const NulByte& nul) {
  return partly_read_files::tr(
             "%1 was read only up to byte %2: a NUL byte there ends its text, and the %3 bytes from "
             "it to the end of the file were never loaded.\n\nSaving writes the editor's text over "
             "the whole file, and those %3 bytes will be lost. Save all the same?")
      .arg(QDir::toNativeSeparators(file_name))
      .arg(nul.offset)
      .arg(nul.bytes_not_read);
}

}  // namespace mk61x::ui
