#include "cli/interrupt_signal.h"

#include <atomic>
#include <csignal>
#include <ctime>

#include "calculator/calculator.h"

namespace mk61x::cli {
namespace {

// A signal handler reaches only these; Calculator::interrupt() stores a lock-free flag.
std::atomic<Calculator*> g_calculator{nullptr};
struct sigaction g_previous {};
std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<Calculator*>::is_always_lock_free);
timespec g_first_interrupt{};  // written once, before g_interrupted is set

constexpr long kNanosecondsPerSecond = 1'000'000'000;

bool a_second_or_more_since(const timespec& earlier, const timespec& now) {
  const long long elapsed =
      (now.tv_sec - earlier.tv_sec) * static_cast<long long>(kNanosecondsPerSecond) + (now.tv_nsec - earlier.tv_nsec);
  return elapsed >= kNanosecondsPerSecond;
}

extern "C" void on_interrupt(int) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
  if (!g_interrupted.load()) {
    g_first_interrupt = now;
    g_interrupted.store(true);
    if (Calculator* calculator = g_calculator.load()) calculator->interrupt();
    return;
  }
  if (!a_second_or_more_since(g_first_interrupt, now)) return;
  // Ends the program as SIGINT ends it by default: the signal is taken again once the
  // handler returns, with the default action in place.
  signal(SIGINT, SIG_DFL);
  raise(SIGINT);
}

}  // namespace

InterruptSignal::InterruptSignal(Calculator& calculator) {
  g_calculator.store(&calculator);
  g_interrupted.store(false);
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a prompt waiting for the terminal returns, and the run halts after it.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, &g_previous);
}

InterruptSignal::~InterruptSignal() {
  g_calculator.store(nullptr);
  // After a Ctrl-C the handler stays to the end of the program: a second SIGINT sent with the
  // first then finds it, not the default action, which would end the program with its
  // results written but without its exit status.
  if (!g_interrupted.load()) sigaction(SIGINT, &g_previous, nullptr);
}

}  // namespace mk61x::cli
