#pragma once
// Runs the built mk61x-cli as a child process, as a script would: arguments, standard input,
// and everything it writes to stdout and stderr, with its exit code.
#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mk61x::testing {

struct CliCall {
  std::vector<std::string> args;
  // A program that starts mk61x-cli, with its own arguments before it: {"timeout", "1"}.
  std::vector<std::string> launcher;
  std::string stdin_text;
  // Standard input read from this file instead (stdin_text is then not given).
  std::string stdin_file;
  // Leaves standard input open and empty after stdin_text, as an idle terminal would.
  bool keep_stdin_open = false;
  // Where standard input comes from when stdin_file is not given: the pipe stdin_text goes
  // into (the default), /dev/null, nowhere (closed), or a terminal nobody types on (a
  // pseudo-terminal).
  enum class Stdin { Pipe, DevNull, Closed, Terminal };
  Stdin stdin_from = Stdin::Pipe;
  // Sees stdout as it grows; may signal the process.
  std::function<void(pid_t pid, const std::string& out)> on_stdout;

  // Where standard output goes: the pipe the test reads (the default), /dev/full, /dev/null,
  // nowhere (closed), a pipe whose reader has gone, or the file `stdout_file`.
  enum class Stdout { Pipe, DevFull, DevNull, Closed, ReaderGone, File };
  Stdout stdout_to = Stdout::Pipe;
  std::string stdout_file;
  // Standard output in non-blocking mode, as a parent may leave it.
  bool stdout_nonblocking = false;
  bool stderr_closed = false;
  // Called once standard output's pipe is full, before anything of it is read: the
  // process is then blocked writing (or about to be).
  std::function<void(pid_t pid)> on_stdout_full;
  // Limits and signal dispositions of the process.
  std::optional<rlim_t> address_space_limit;
  std::optional<rlim_t> file_size_limit;
  bool ignore_sigpipe = false;
  bool ignore_sigxfsz = false;
};

struct CliResult {
  int exit_code = -1;    // -1 when the process ended by a signal
  int signal = 0;        // the signal that ended it, if any
  bool finished = true;  // false when a watchdog had to kill a run that never ended
  std::string out, err;

  std::vector<std::string> out_lines() const;
  std::vector<std::string> err_lines() const;
};

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

CliResult run_cli(const CliCall& call);
CliResult run_cli(std::vector<std::string> args);

// Words joined by spaces, for naming test cases by their arguments.
std::string joined(const std::vector<std::string>& words);

// Files of the source tree.
std::string example(const std::string& name);  // examples/<name>
std::string fixture(const std::string& name);  // tests/cli/fixtures/<name>

// A fresh directory for files a test writes, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes to a file in the directory and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace mk61x::testing
