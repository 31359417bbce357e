#include "cli/interrupt_signal.h"

#include <csignal>

#include "calculator/calculator.h"

namespace mk61x::cli {
namespace {

// A signal handler reaches only this; Calculator::interrupt() stores a lock-free flag.
Calculator* g_calculator = nullptr;
struct sigaction g_previous {};

extern "C" void on_interrupt(int) {
  if (g_calculator != nullptr) g_calculator->interrupt();
}

}  // namespace

InterruptSignal::InterruptSignal(Calculator& calculator) {
  g_calculator = &calculator;
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a prompt waiting for the terminal returns, and the run halts after it.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, &g_previous);
}

InterruptSignal::~InterruptSignal() {
  sigaction(SIGINT, &g_previous, nullptr);
  g_calculator = nullptr;
}

}  // namespace mk61x::cli
