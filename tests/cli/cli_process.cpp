/*
 * Starts the program as a child process with chosen standard streams, limits and signal
 * dispositions, and collects what it writes and how it ended. run_cli makes the pipes and forks;
 * the child side goes through exec_child, which wires the streams and replaces itself with the
 * program. The parent then serves input and both outputs from one poll loop until both outputs
 * reach their end, and only then reaps the child. The rest splits and joins text, builds
 * source-tree paths and keeps a temporary directory.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mk61x::testing {
namespace {

// Not a measure of anything: only a run that would never end is cut off, so that a hang
// fails the test instead of stopping the whole suite.
constexpr auto kWatchdog = std::chrono::minutes(2);

// Both ends close on exec, so the program keeps only the copies dup2 makes, which don't inherit
// that flag. There is no destructor: run_cli closes the ends itself.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    read = fds[0];
    write = fds[1];
  }
};

// The process's state in /proc: 'S' while it sleeps, waiting on something.
bool sleeping(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The name field stands in parentheses and may itself hold spaces or ')', so the last ')' is
  // sought: in "42 (a) b) S 1" the state is two characters after it.
  const std::size_t name_end = line.rfind(')');
  return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'S';
}

// True once the process has ended; it is left to be waited for.
bool ended(pid_t pid) {
  // With WNOHANG a child still running also gives 0, and si_pid then stays 0. WNOWAIT keeps the
  // exit status for run_cli's waitpid.
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// The -1 makes a second call harmless, and poll skips a negative descriptor.
void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

void redirect_stdout(const CliCall& call, Pipe& out) {
  using Stdout = CliCall::Stdout;
  switch (call.stdout_to) {
    case Stdout::Pipe: dup2(out.write, STDOUT_FILENO); return;
    case Stdout::ReaderGone:
      // The child holds a copy of the read end too; a write finds the reader gone only when this
      // copy and the parent's are both closed.
      close(out.read);
      dup2(out.write, STDOUT_FILENO);
      return;
    case Stdout::Closed: close(STDOUT_FILENO); return;
    case Stdout::DevFull:
    case Stdout::DevNull:
    case Stdout::File: {
      const char* path = call.stdout_to == Stdout::DevFull   ? "/dev/full"
                         : call.stdout_to == Stdout::DevNull ? "/dev/null"
                                                             : call.stdout_file.c_str();
      const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, STDOUT_FILENO);
      close(fd);
      return;
    }
  }
}

// A pseudo-terminal's far side, which the child gets as its standard input, and the near
// side, held open by the test so that the terminal stays there while the child runs.
struct Terminal {
  int near = -1, far = -1;
  Terminal() {
    near = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (near < 0 || grantpt(near) != 0 || unlockpt(near) != 0) throw std::runtime_error("pseudo-terminal");
    far = open(ptsname(near), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (far < 0) throw std::runtime_error("pseudo-terminal");
  }
};

void read_stdin_from(const char* path) {
  const int fd = open(path, O_RDONLY);
  dup2(fd, STDIN_FILENO);
  close(fd);
}

void redirect_stdin(const CliCall& call, Pipe& in, const std::optional<Terminal>& terminal) {
  using Stdin = CliCall::Stdin;
  if (!call.stdin_file.empty()) return read_stdin_from(call.stdin_file.c_str());
  switch (call.stdin_from) {
    case Stdin::Pipe: dup2(in.read, STDIN_FILENO); return;
    case Stdin::DevNull: read_stdin_from("/dev/null"); return;
    case Stdin::Closed: close(STDIN_FILENO); return;
    case Stdin::Terminal: dup2(terminal->far, STDIN_FILENO); return;
  }
}

// Runs between fork and exec and must not return into the test. Limits and ignored signals survive
// exec, so what is set here holds for the program, or for the launcher that starts it.
[[noreturn]] void exec_child(const CliCall& call, Pipe& in, Pipe& out, Pipe& err,
                             const std::optional<Terminal>& terminal) {
  redirect_stdin(call, in, terminal);
  dup2(err.write, STDERR_FILENO);
  if (call.stderr_closed) close(STDERR_FILENO);
  redirect_stdout(call, out);
  // The flag belongs to the open pipe end, not to the descriptor; the test's read end is a
  // separate one and stays blocking.
  if (call.stdout_nonblocking) fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
  // The test ignores SIGPIPE for itself; the program gets what the call asks for.
  signal(SIGPIPE, call.ignore_sigpipe ? SIG_IGN : SIG_DFL);
  signal(SIGXFSZ, call.ignore_sigxfsz ? SIG_IGN : SIG_DFL);
  if (call.address_space_limit) {
    const rlimit limit{*call.address_space_limit, *call.address_space_limit};
    setrlimit(RLIMIT_AS, &limit);
  }
  if (call.file_size_limit) {
    const rlimit limit{*call.file_size_limit, *call.file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The mk61x-cli built beside the tests, or the one MK61X_CLI names (an installed one).
  const char* named = std::getenv("MK61X_CLI");
  // Launcher {"timeout", "1"} and args {"run", "p"} give: timeout 1 mk61x-cli run p. The pid
  // run_cli holds is then the launcher's.
  std::vector<std::string> args = call.launcher;
  args.emplace_back(named ? named : MK61X_CLI);
  args.insert(args.end(), call.args.begin(), call.args.end());
  // These pointers go into the strings of args, which must not change from here on.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only if exec fails. _exit skips the exit handlers and stdio buffers copied from the
  // test process.
  _exit(127);
}

}  // namespace

// A final line end adds no empty line, but empty lines inside count: "a\n\nb\n" gives "a", "",
// "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> CliResult::out_lines() const { return lines_of(out); }
std::vector<std::string> CliResult::err_lines() const { return lines_of(err); }

CliResult run_cli(std::vector<std::string> args) { return run_cli(CliCall{.args = std::move(args)}); }

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

CliResult run_cli(const CliCall& call) {
  Pipe in, out, err;
  std::optional<Terminal> terminal;
  if (call.stdin_from == CliCall::Stdin::Terminal) terminal.emplace();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) exec_child(call, in, out, err, terminal);
  if (terminal) close_fd(terminal->far);
  // While the parent holds a write end, reading that pipe never reaches its end and the loop below
  // would not finish.
  close_fd(in.read);
  close_fd(out.write);
  close_fd(err.write);
  if (call.stdout_to != CliCall::Stdout::Pipe) close_fd(out.read);
  // A blocking write to a child that isn't reading could stall the loop while the child itself
  // waits for its output to be read.
  fcntl(in.write, F_SETFL, O_NONBLOCK);
  if (call.on_stdout_full && out.read >= 0) {
    // Nothing is read until the pipe holds nearly all it can and the process sleeps: it
    // then waits on the pipe in a write.
    const int capacity = fcntl(out.read, F_GETPIPE_SZ);
    // A write of up to PIPE_BUF bytes isn't split, so it may wait with some room left. With a
    // capacity of 65536 and PIPE_BUF 4096, more than 61440 queued bytes count as full.
    for (int queued = 0; queued <= capacity - PIPE_BUF || !sleeping(pid);) {
      pollfd ready{out.read, POLLIN, 0};
      poll(&ready, 1, 10);
      if (ioctl(out.read, FIONREAD, &queued) != 0 || ended(pid)) break;
    }
    // Even if the child has ended, it is not yet reaped, so its pid can't have passed to another
    // process.
    call.on_stdout_full(pid);
  }
  // A child that stops reading its input must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);

  CliResult result;
  std::size_t written = 0;
  if (call.stdin_text.empty() && !call.keep_stdin_open) close_fd(in.write);
  const auto deadline = std::chrono::steady_clock::now() + kWatchdog;
  while (out.read >= 0 || err.read >= 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      result.finished = false;
      break;
    }
    pollfd fds[3] = {
        {out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {written < call.stdin_text.size() ? in.write : -1, POLLOUT, 0}};
    // The one-second timeout lets the deadline be checked even when the child is silent.
    if (poll(fds, 3, 1000) < 0) continue;
    for (int k = 0; k < 2; ++k) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      int& fd = k == 0 ? out.read : err.read;
      const ssize_t got = read(fd, buffer, sizeof buffer);
      // Zero is the end of the stream; closing through the reference sets the pipe's own field to
      // -1, which ends the loop once both are done.
      if (got <= 0) {
        close_fd(fd);
        continue;
      }
      (k == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
      // The callback gets all the output so far, not just the new piece.
      if (k == 0 && call.on_stdout) call.on_stdout(pid, result.out);
    }
    if (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) {
      const ssize_t put = write(in.write, call.stdin_text.data() + written, call.stdin_text.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 || written == call.stdin_text.size()) {
        if (!call.keep_stdin_open) close_fd(in.write);
        // After a failed write the rest of the input is given up; counting it as written takes the
        // pipe out of the poll set.
        written = call.stdin_text.size();
      }
    }
  }
  close_fd(out.read);
  close_fd(err.read);
  int status = 0;
  waitpid(pid, &status, 0);
  // Closed only after the child has ended: with keep_stdin_open, an earlier close would show it
  // the end of input. The terminal's near side waits likewise, since closing it hangs the terminal
  // up.
  close_fd(in.write);
  if (terminal) close_fd(terminal->near);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::string example(const std::string& name) { return std::string(MK61X_SOURCE_DIR) + "/examples/" + name; }
std::string fixture(const std::string& name) { return std::string(MK61X_SOURCE_DIR) + "/tests/cli/fixtures/" + name; }

TempDir::TempDir() {
  // mkdtemp replaces the X's in place, so the pattern is a modifiable string and afterwards holds
  // the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "mk61x-cli-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before its path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

}  // namespace mk61x::testing
