/*
 * Runs the calculator on a thread of its own, one queued call for each request. The run hands its
 * latest value and takes its input text under one mutex, while two atomic flags tell whether there
 * was output and whether its announcement is still on its way.
 */
#include "ui/run_worker.h"

#include <QMetaObject>

#include "ui/qt_text.h"

namespace mk61x::ui {

RunWorker::RunWorker(Calculator& calculator) : calculator_(calculator) {
  thread_.setObjectName(QStringLiteral("mk61x run"));
  runner_.moveToThread(&thread_);
  thread_.start();
}

RunWorker::~RunWorker() {
  // The thread's event loop can end only after the queued run returns, so without the interrupt
  // first, wait() would last as long as the run.
  calculator_.interrupt();
  thread_.quit();
  thread_.wait();
}

void RunWorker::start(const RunRequest& request) {
  any_output_.store(false, std::memory_order_release);
  output_announced_.store(false, std::memory_order_release);
  QMetaObject::invokeMethod(
      &runner_,
      [this, request] {
        outcome_ = calculator_.run(request, *this);
        emit run_done();
      },
      Qt::QueuedConnection);
}

void RunWorker::set_input_text(std::string text) {
  const std::lock_guard lock(exchange_);
  input_text_ = std::move(text);
}

double RunWorker::take_latest_output() {
  // Cleared before the value is read: an output that comes in between is announced again, where
  // the other order could leave it unannounced.
  output_announced_.store(false, std::memory_order_release);
  const std::lock_guard lock(exchange_);
  return latest_output_;
}

std::string RunWorker::input_text() {
  const std::lock_guard lock(exchange_);
  return input_text_;
}

void RunWorker::output(double x) {
  {
    const std::lock_guard lock(exchange_);
    latest_output_ = x;
  }
  any_output_.store(true, std::memory_order_release);
  // One announcement on its way at a time: the window reads the latest value when it
  // comes, so the run never fills the window's queue.
  if (!output_announced_.exchange(true, std::memory_order_acq_rel)) emit output_ready();
}

void RunWorker::code_executed(const TracedCode& code) {
  if (on_code) on_code(code);
}

void RunWorker::start_value_taken(StartValue cell, const std::string& text) {
  emit value_taken(static_cast<int>(cell), to_qstring(text));
}

}  // namespace mk61x::ui
