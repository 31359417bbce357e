#include "cli/trace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/source_file.h"

namespace mk61x::cli {
namespace {

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool status_of(const RunInput& input, struct stat& status) {
  return input.name == kStandardInput ? fstat(STDIN_FILENO, &status) == 0 : stat(input.name.c_str(), &status) == 0;
}

TraceFile refused(int fd, std::string error) {
  close(fd);
  return {-1, std::move(error)};
}

}  // namespace

TraceFile open_trace_file(const std::string& name, std::span<const RunInput> inputs) {
  // Not truncated on opening: nothing of the file is lost before it is known to be free.
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return {-1, name + ": " + std::strerror(errno)};
  struct stat trace {};
  if (fstat(fd, &trace) != 0) return refused(fd, name + ": " + std::strerror(errno));
  if (!S_ISREG(trace.st_mode)) return {fd, {}};
  for (const RunInput& input : inputs) {
    struct stat status {};
    if (status_of(input, status) && same_file(status, trace))
      return refused(fd, "--trace=" + name + " is " + std::string(input.role) + " " + shown_name(input.name) +
                             ": the trace would overwrite it");
  }
  // Advisory, as every run takes it; it goes with the descriptor, however the run ends. A
  // file system that keeps no locks traces unlocked, as before.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    return refused(fd, name + ": another run is writing its trace into this file");
  if (ftruncate(fd, 0) != 0) return refused(fd, name + ": " + std::strerror(errno));
  return {fd, {}};
}

}  // namespace mk61x::cli
