#pragma once
// Where mk61x-cli writes its results: a file descriptor (standard output, or the trace
// file), written through a buffer with every write checked. A write that a signal
// interrupts (Ctrl-C while a full pipe blocks it) is retried, and one that a descriptor in
// non-blocking mode cannot take yet waits until it can, so the results are written in
// full; a write that fails (a full disk, a closed descriptor, a file-size limit, a reader
// that has gone) is remembered, nothing more is written, and the caller is told once, so
// that it can end the run and the program can end with its own exit code.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mk61x::cli {

class CheckedOutput {
 public:
  // `name` is how messages call the destination ("standard output", a file name).
  CheckedOutput(int fd, std::string name);
  ~CheckedOutput();
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  void write(std::string_view bytes);
  // The line and its line end.
  void write_line(std::string_view line);
  // Someone may be watching a terminal or a pipe while the run goes on: there what is
  // written goes out at once; into a file or /dev/null it goes in large blocks.
  void flush_if_watched();
  // Writes out what the buffer holds; false once any write has failed.
  bool flush();

  bool failed() const { return error_ != 0; }
  int fd() const { return fd_; }
  // The line for stderr after a failure: the destination and the reason.
  std::string failure_message() const;

  // Called once, at the first failed write (to halt the run that produces the output).
  std::function<void()> on_failure;

 private:
  void write_out(std::string_view bytes);

  int fd_;
  std::string name_;
  std::string buffer_;
  bool line_by_line_;
  int error_ = 0;  // errno of the first failed write
};

// Guards the standard descriptors before anything is opened: one that is closed is opened
// on /dev/null, so that no file the program opens later takes its number. Standard output
// and standard error are opened read-only there, so that every write to them still fails
// as it should (a trace to a closed standard error is no trace).
void guard_standard_descriptors();

}  // namespace mk61x::cli
