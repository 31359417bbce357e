// Peak memory of mk61x-cli as a whole process: reading and storing files up to the 16 MB
// limit that take the most memory for their size (many short lines, one long line, labels,
// words that are no key, number lines), and runs that output every pass, in text and in
// JSON. Reported per case: the peak resident size, the file size and the goal for it
// (8 × the size + 50 MB). The files are made afresh in a temporary folder.
//
//   mk61x-peak-memory PATH-TO-mk61x-cli [STEPS [PATH-TO-mk61x-window-bench]]
// STEPS of the Output runs, default 10^8. With the window bench, the same files are also
// loaded into the window's program editor and stored, against 16 × the size + 100 MB.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSixteenMegabytes = 16u * 1024 * 1024;

// Lines made by `line(i)` until the file would pass the 16 MB limit or hold `most_lines`.
std::size_t most_lines = SIZE_MAX;

template <typename Line>
void write_file(const fs::path& path, Line line) {
  std::ofstream out(path, std::ios::binary);
  std::size_t size = 0;
  for (std::size_t i = 0; i < most_lines; ++i) {
    const std::string text = line(i);
    if (size + text.size() > kSixteenMegabytes - 1) break;
    out << text;
    size += text.size();
  }
}

// The peak resident size in kB of the command, with its standard output to /dev/null.
long peak_kilobytes(const std::vector<std::string>& args, int& exit_code) {
  std::fflush(stdout);  // the child would print what is still buffered once more
  const pid_t pid = fork();
  if (pid == 0) {
    const int null_device = open("/dev/null", O_WRONLY);
    if (null_device < 0 || dup2(null_device, STDOUT_FILENO) < 0 || dup2(null_device, STDERR_FILENO) < 0) _exit(126);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mk61x-peak-memory PATH-TO-mk61x-cli [STEPS]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const std::string steps = argc > 2 ? argv[2] : "100000000";
  const std::string window = argc > 3 ? argv[3] : "";
  const fs::path folder = fs::temp_directory_path() / ("mk61x-peak-memory-" + std::to_string(getpid()));
  fs::create_directories(folder);

  struct File {
    const char* name;
    void (*make)(const fs::path&);
  };
  const File files[] = {
      {"empty lines", [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string("\n"); }); }},
      {"one digit a line", [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string("1\r\n"); }); }},
      {"one long line", [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string(4096, 'x'); }); }},
      {"lines of 1000 characters",
       [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string(1000, 'x') + "\n"; }); }},
      {"words that are no key",
       [](const fs::path& p) { write_file(p, [](std::size_t i) { return "qq" + std::to_string(i) + "\r\n"; }); }},
      {"labels and jumps", [](const fs::path& p) {
         write_file(p, [](std::size_t i) {
           return i % 2 == 0 ? "l" + std::to_string(i) + ": goto\r\n" : "l" + std::to_string(i + 1) + "\r\n";
         });
       }},
      {"steps with comments", [](const fs::path& p) {
         write_file(p, [](std::size_t i) { return "x-\xCF" + std::to_string(i % 10) + " ; comment " + std::to_string(i) + "\r\n"; });
       }},
      {"number lines", [](const fs::path& p) {
         write_file(p, [](std::size_t i) { return "!-" + std::to_string(i) + ".5E-12\r\n"; });
       }},
  };
  // Files up to 16 MB, and files of as many lines as a text may have (199 999), which are
  // the largest ones accepted.
  for (const std::size_t lines : {SIZE_MAX, std::size_t{199'999}}) {
  most_lines = lines;
  std::printf("%-24s %10s %12s %12s %6s", "reading and storing", "file MB", "peak MB", "goal MB", "exit");
  if (!window.empty()) std::printf(" %12s %12s", "window MB", "goal MB");
  std::printf("   %s\n", lines == SIZE_MAX ? "up to 16 MB" : "199 999 lines at most");
  for (const File& file : files) {
    const fs::path path = folder / "text.61";
    file.make(path);
    int exit_code = 0;
    const double peak = peak_kilobytes({cli, "run", path.string(), "--max-steps", "1000"}, exit_code) / 1024.0;
    const double size = static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
    std::printf("%-24s %10.1f %12.1f %12.1f %6d", file.name, size, peak, 8 * size + 50, exit_code);
    if (!window.empty()) {
      const double window_peak = peak_kilobytes({window, "--load", path.string()}, exit_code) / 1024.0;
      std::printf(" %12.1f %12.1f", window_peak, 16 * size + 100);
    }
    std::printf("\n");
  }
  }

  const fs::path output = folder / "output.61";
  std::ofstream(output, std::ios::binary) << "loop: 1\r\n+\r\nout\r\ngoto\r\nloop\r\n";
  std::printf("\n%-24s %10s %12s\n", "Output every pass", "steps", "peak MB");
  for (const char* mode : {"text", "json"}) {
    std::vector<std::string> args = {cli, "run", output.string(), "--max-steps", steps};
    if (std::string(mode) == "json") args.push_back("--json");
    int exit_code = 0;
    const double peak = peak_kilobytes(args, exit_code) / 1024.0;
    std::printf("%-24s %10s %12.1f\n", mode, steps.c_str(), peak);
  }
  fs::remove_all(folder);
  return 0;
}
