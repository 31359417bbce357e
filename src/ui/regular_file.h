#pragma once
// How the window reads a program or register file: only a regular file, and never so that
// the window waits. A FIFO opened for reading waits for a writer, a terminal for a line and
// a device may never end; so the file is opened without waiting, asked what it is, and read
// only when it is a regular file. The check and the reading go through the one descriptor,
// so nothing can be swapped in between.
#include <sys/types.h>
#include <QString>

#include "calculator/file_lines.h"

namespace mk61x::ui {

// Which file was read, as the file system knows it: the same file under any name or link,
// with the size it had then.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct RegularFileRead {
  FileRead result;        // error: an identifier core_text() words, as the core's reader gives
  FileIdentity identity;  // set when the file was read
};

RegularFileRead read_regular_file(const QString& file_name);

// Why the file `file_name` names is not read, when it is there and no regular file (a folder,
// a named pipe, a device): an identifier core_text() words. Nothing for a regular file or
// none at all, which the caller opens as usual.
std::optional<std::string> not_a_regular_file(const QString& file_name);

// The file `file_name` names now, or nothing when there is none.
std::optional<FileIdentity> identity_of(const QString& file_name);

}  // namespace mk61x::ui
