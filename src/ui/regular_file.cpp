/*
 * Reads a text file through one descriptor, refusing whatever is not a regular file, and tells
 * which file a name stands for. read_regular_file() opens, checks the kind, reads the bytes and
 * splits them into lines; a failure at any step comes back as an error text with the identity left
 * at zeros. The two other functions ask by name alone and open nothing.
 */
#include "ui/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <string>

namespace mk61x::ui {
namespace {

// Why a file of this kind is not read (identifiers of core_texts.cpp).
const char* refusal_of(mode_t mode) {
  // Called only for a mode that is not a regular file, so what passes the first three tests is
  // taken for a socket.
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  return "is a socket, not a file";
}

FileIdentity identity_from(const struct stat& status) { return {status.st_dev, status.st_ino, status.st_size}; }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor twice, and the second close could hit a file opened
  // since.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

RegularFileRead refused(std::string error) {
  RegularFileRead read;
  read.result.error = std::move(error);
  return read;
}

// The file's bytes, up to one past the largest file read, so that a larger one is refused.
std::optional<std::string> bytes_of(int fd) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::string bytes;
  while (bytes.size() <= kMaxTextFileSize) {
    const std::size_t have = bytes.size();
    // Makes room first and cuts it back to what came. If the largest size were 100000, the reads
    // would ask for 65536 and then 34465 bytes, 100001 in all, and the loop would end.
    bytes.resize(have + std::min<std::size_t>(kPiece, kMaxTextFileSize + 1 - have));
    const ssize_t got = read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) {
      // Drops the room just added; otherwise its zero bytes would stay in the text.
      bytes.resize(have);
      continue;
    }
    if (got < 0) return std::nullopt;
    bytes.resize(have + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> not_a_regular_file(const QString& file_name) {
  struct stat status {};
  // A failed stat() also gives nothing, so the caller's own opening meets the error.
  if (stat(QFile::encodeName(file_name).constData(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
  return refusal_of(status.st_mode);
}

RegularFileRead read_regular_file(const QString& file_name) {
  const QByteArray path = QFile::encodeName(file_name);
  // Without O_NONBLOCK, opening a FIFO that nobody writes would wait for ever.
  const Descriptor file(open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) {
    // Kept now, because the stat() below may overwrite errno.
    const int open_error = errno;
    struct stat status {};
    // Some kinds, a socket for one, fail already at open(); asking by name still gives the real
    // reason.
    if (stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) return refused(refusal_of(status.st_mode));
    return refused(open_error == ENOENT || open_error == ENOTDIR ? "no such file" : "cannot be opened for reading");
  }
  struct stat status {};
  if (fstat(file.fd(), &status) != 0) return refused("cannot be read");
  if (!S_ISREG(status.st_mode)) return refused(refusal_of(status.st_mode));
  const std::optional<std::string> bytes = bytes_of(file.fd());
  if (!bytes) return refused("cannot be read");
  // The size in the identity is the one from before the reading.
  return {read_byte_lines(*bytes), identity_from(status)};
}

std::optional<FileIdentity> identity_of(const QString& file_name) {
  struct stat status {};
  // stat() follows symbolic links, so a link gives the identity of its target.
  if (stat(QFile::encodeName(file_name).constData(), &status) != 0) return std::nullopt;
  return identity_from(status);
}

}  // namespace mk61x::ui
