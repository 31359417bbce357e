#include "cli/checked_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mk61x::cli {
namespace {

constexpr std::size_t kBlock = 64 * 1024;

// A regular file or /dev/null: nobody reads it line by line while the run goes on.
bool written_in_blocks(int fd) {
  struct stat target {};
  if (fstat(fd, &target) != 0) return false;
  if (S_ISREG(target.st_mode)) return true;
  struct stat null_device {};
  return S_ISCHR(target.st_mode) && stat("/dev/null", &null_device) == 0 && target.st_rdev == null_device.st_rdev;
}

// Waits until `fd`, in non-blocking mode and full, takes bytes again (or fails, which the
// next write then tells).
void wait_until_writable(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

CheckedOutput::CheckedOutput(int fd, std::string name)
    : fd_(fd), name_(std::move(name)), line_by_line_(!written_in_blocks(fd)) {
  buffer_.reserve(kBlock);
}

CheckedOutput::~CheckedOutput() { flush(); }

void CheckedOutput::write(std::string_view bytes) {
  if (failed()) return;
  if (buffer_.size() + bytes.size() > kBlock) {
    write_out(buffer_);
    buffer_.clear();
    if (bytes.size() > kBlock) {
      write_out(bytes);
      return;
    }
  }
  buffer_.append(bytes);
}

void CheckedOutput::write_line(std::string_view line) {
  write(line);
  write("\n");
}

void CheckedOutput::flush_if_watched() {
  if (line_by_line_) flush();
}

bool CheckedOutput::flush() {
  if (!buffer_.empty()) {
    write_out(buffer_);
    buffer_.clear();
  }
  return !failed();
}

void CheckedOutput::write_out(std::string_view bytes) {
  while (!bytes.empty() && !failed()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;  // Ctrl-C while the write waited: the results are still wanted
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      wait_until_writable(fd_);  // a descriptor in non-blocking mode, and full: its reader is slow
    } else {
      error_ = written < 0 ? errno : EIO;
      if (on_failure) on_failure();
    }
  }
}

std::string CheckedOutput::failure_message() const {
  return "mk61x-cli: cannot write to " + name_ + ": " + std::strerror(error_);
}

void guard_standard_descriptors() {
  constexpr int kModes[] = {O_RDONLY, O_RDONLY, O_RDONLY};  // stdin, stdout, stderr
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free number, which is this one.
    const int opened = open("/dev/null", kModes[fd]);
    if (opened != fd && opened >= 0) close(opened);
  }
}

}  // namespace mk61x::cli
