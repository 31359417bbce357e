#include "cli/interrupt_signal.h"

#include <csignal>

namespace mk61x::cli {
namespace {

// A signal handler can reach nothing but a flag of this type.
volatile std::sig_atomic_t g_interrupted = 0;
struct sigaction g_previous {};

extern "C" void on_interrupt(int) { g_interrupted = 1; }

}  // namespace

InterruptSignal::InterruptSignal() {
  g_interrupted = 0;
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a prompt waiting for the terminal returns, and the run halts after it.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, &g_previous);
}

InterruptSignal::~InterruptSignal() { sigaction(SIGINT, &g_previous, nullptr); }

bool InterruptSignal::raised() const { return g_interrupted != 0; }

}  // namespace mk61x::cli
