// Peak memory of mk61x-cli as a whole process on the files up to the 16 MB limit that take
// the most memory for their size: program files (many short lines, one long line, labels,
// words that are no key, number lines) read, stored and run, and register files read,
// stored, run with and printed, each with the results as text and as JSON; and runs that
// output every pass, in text and in JSON. Reported per case: the file size, the peak resident
// size of each output form and the goal for it (8 × the size + 50 MB), "over" where a peak
// passes it. The files are made afresh in a temporary folder.
//
//   mk61x-peak-memory PATH-TO-mk61x-cli [STEPS [PATH-TO-mk61x-window-bench]]
// STEPS of the Output runs, default 10^8. With the window bench, the same files are also
// loaded into the window's program or register editor and stored, against 16 × the size +
// 100 MB.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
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

// The window's folders for its settings and data: fresh for every run, as for every test.
fs::path window_home;

// The peak resident size in MB of the command, with its standard output to /dev/null.
double peak_megabytes(const std::vector<std::string>& args, int& exit_code) {
  std::fflush(stdout);  // the child would print what is still buffered once more
  const pid_t pid = fork();
  if (pid == 0) {
    const int null_device = open("/dev/null", O_WRONLY);
    if (null_device < 0 || dup2(null_device, STDOUT_FILENO) < 0 || dup2(null_device, STDERR_FILENO) < 0) _exit(126);
    setenv("XDG_DATA_HOME", (window_home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (window_home / "config").c_str(), 1);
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
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct File {
  const char* name;
  void (*make)(const fs::path&);
};

// Files that cost the most as program files and as register files alike.
const File kEitherFiles[] = {
    {"empty lines", [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string("\n"); }); }},
    {"one digit a line", [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string("1\r\n"); }); }},
    {"one long line", [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string(4096, 'x'); }); }},
    {"lines of 1000 characters",
     [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string(1000, 'x') + "\n"; }); }},
};

const File kProgramFiles[] = {
    {"words that are no key",
     [](const fs::path& p) { write_file(p, [](std::size_t i) { return "qq" + std::to_string(i) + "\r\n"; }); }},
    {"labels and jumps",
     [](const fs::path& p) {
       write_file(p, [](std::size_t i) {
         return i % 2 == 0 ? "l" + std::to_string(i) + ": goto\r\n" : "l" + std::to_string(i + 1) + "\r\n";
       });
     }},
    {"steps with comments",
     [](const fs::path& p) {
       write_file(p, [](std::size_t i) {
         return "x-\xCF" + std::to_string(i % 10) + " ; comment " + std::to_string(i) + "\r\n";
       });
     }},
    {"number lines",
     [](const fs::path& p) { write_file(p, [](std::size_t i) { return "!-" + std::to_string(i) + ".5E-12\r\n"; }); }},
};

// Register files: past register 1200 the values are printed back as they were read, and a
// cp1251 letter such as "№" takes three bytes in UTF-8.
const File kRegisterFiles[] = {
    {"lines of 82 numero signs",
     [](const fs::path& p) { write_file(p, [](std::size_t) { return std::string(82, '\xB9') + "\n"; }); }},
    {"the register view's lines",
     [](const fs::path& p) {
       write_file(p, [](std::size_t i) { return std::to_string(i) + ":  -1.23456789012345E-0123\r\n"; });
     }},
};

const char* over(double peak, double goal) { return peak > goal ? " over" : "     "; }

// Every file made at `path` and read as `what` is: run by `run` with the results as text and
// as JSON, and with the window bench loaded into the window's editor for it and stored.
void measure_files(const char* what, std::span<const File> own_files, const std::vector<std::string>& run,
                   const std::string& window, const char* window_switch, const fs::path& path) {
  std::vector<File> files(std::begin(kEitherFiles), std::end(kEitherFiles));
  files.insert(files.end(), own_files.begin(), own_files.end());
  for (const std::size_t lines : {SIZE_MAX, std::size_t{199'999}}) {
    most_lines = lines;
    std::printf("%-26s %8s %10s %10s %10s %6s", what, "file MB", "text MB", "json MB", "goal MB", "exit");
    if (!window.empty()) std::printf(" %12s %10s", "window MB", "goal MB");
    std::printf("   %s\n", lines == SIZE_MAX ? "up to 16 MB" : "199 999 lines at most");
    for (const File& file : files) {
      file.make(path);
      const double size = static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
      const double goal = 8 * size + 50;
      int text_exit = 0;
      int json_exit = 0;
      std::vector<std::string> args = run;
      const double text = peak_megabytes(args, text_exit);
      args.push_back("--json");
      const double json = peak_megabytes(args, json_exit);
      std::printf("%-26s %8.1f %10.1f %10.1f %10.1f %3d %2d%s", file.name, size, text, json, goal, text_exit, json_exit,
                  over(std::max(text, json), goal));
      if (!window.empty()) {
        int window_exit = 0;
        const double window_peak = peak_megabytes({window, window_switch, path.string()}, window_exit);
        std::printf(" %12.1f %10.1f%s", window_peak, 16 * size + 100, over(window_peak, 16 * size + 100));
      }
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mk61x-peak-memory PATH-TO-mk61x-cli [STEPS [PATH-TO-mk61x-window-bench]]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const std::string steps = argc > 2 ? argv[2] : "100000000";
  const std::string window = argc > 3 ? argv[3] : "";
  const fs::path folder = fs::temp_directory_path() / ("mk61x-peak-memory-" + std::to_string(getpid()));
  window_home = folder / "window";
  fs::create_directories(window_home);

  const fs::path program = folder / "text.61";
  measure_files("program file", kProgramFiles, {cli, "run", program.string(), "--max-steps", "1000"}, window, "--load",
                program);
  std::printf("\n");
  const fs::path stop = folder / "stop.61";
  std::ofstream(stop, std::ios::binary) << "\xD1/\xCF\r\n";  // С/П: the registers are written back at once
  const fs::path registers = folder / "registers";
  measure_files("register file", kRegisterFiles, {cli, "run", stop.string(), "--regs", registers.string()}, window,
                "--load-registers", registers);

  const fs::path output = folder / "output.61";
  std::ofstream(output, std::ios::binary) << "loop: 1\r\n+\r\nout\r\ngoto\r\nloop\r\n";
  std::printf("\n%-26s %8s %10s\n", "Output every pass", "steps", "peak MB");
  for (const char* mode : {"text", "json"}) {
    std::vector<std::string> args = {cli, "run", output.string(), "--max-steps", steps};
    if (std::string(mode) == "json") args.push_back("--json");
    int exit_code = 0;
    const double peak = peak_megabytes(args, exit_code);
    std::printf("%-26s %8s %10.1f\n", mode, steps.c_str(), peak);
  }
  fs::remove_all(folder);
  return 0;
}
