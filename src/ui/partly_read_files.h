#pragma once
// The files the window read only in part: a NUL ended their text, and what followed it never
// reached an editor. A save over such a file would throw that away unseen, so the user is
// asked first, told how much would be lost. A file is known by its identity (any name or link
// of it), and as long as it keeps the size it had: a file saved or changed since is whole
// again as far as the window knows.
#include <QString>
#include <functional>
#include <vector>

#include "calculator/file_lines.h"
#include "ui/regular_file.h"

namespace mk61x::ui {

class PartlyReadFiles {
 public:
  // Asks the user the question; true to go on.
  using Asker = std::function<bool(const QString& question)>;

  // After a file was read: remembered when a NUL cut it, forgotten when it was read whole.
  void read(const FileIdentity& file, const std::optional<NulByte>& nul);

  // Before a save over `file_name`: true when it may go on, the user asked first when the file
  // was read only in part.
  bool may_save_over(const QString& file_name, const Asker& ask) const;

 private:
  struct Cut {
    FileIdentity file;
    NulByte nul;
  };
  std::vector<Cut> cuts_;
};

// The question before a save over a file read only up to `nul`, in the window's language.
QString save_over_cut_file_question(const QString& file_name, const NulByte& nul);

}  // namespace mk61x::ui
