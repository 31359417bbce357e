#pragma once
// The thread a window run goes on. The window asks the worker to run; the worker runs the
// calculator on its own thread and reports back by queued signals, so the window never
// executes codes and never waits for a run, and a run never waits for the window:
//   - "Output" values are coalesced: the run only stores the latest and announces it when
//     no announcement is still on its way; the window shows the latest when it gets one;
//   - "Input" reads a copy of the input field's text that the window keeps up to date.
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "calculator/calculator.h"

namespace mk61x::ui {

class RunWorker final : public QObject, private RunIo {
  Q_OBJECT
 public:
  // Starts the worker's thread; the calculator must outlive the worker.
  explicit RunWorker(Calculator& calculator);
  // Halts a run in progress and ends the thread.
  ~RunWorker() override;

  // From the window's thread: runs `request` on the worker's thread. One at a time: the
  // next request waits for run_done().
  void start(const RunRequest& request);

  // The input field's text (cp1251) as "Input" will read it; the window calls this at
  // every change of the field.
  void set_input_text(std::string text);

  // The latest "Output" value, on output_ready() and after run_done(); the next newer value
  // is announced again.
  double take_latest_output();
  // Whether the run just finished (or the one going on) made any "Output".
  bool any_output() const { return any_output_.load(std::memory_order_acquire); }

  // After run_done(): the outcome of the run.
  const RunOutcome& outcome() const { return outcome_; }

  // Sees every code of a traced run, on the run's thread; set between runs.
  std::function<void(const TracedCode&)> on_code;

 signals:
  // A start value the run took from a box, before the run begins (cell as StartValue).
  void value_taken(int cell, const QString& text);
  // A newer "Output" value than the one last announced is waiting in latest_output().
  void output_ready();
  void run_done();

 private:
  std::string input_text() override;
  void output(double x) override;
  void start_value_taken(StartValue cell, const std::string& text) override;
  void code_executed(const TracedCode& code) override;

  Calculator& calculator_;
  QThread thread_;
  QObject runner_;  // lives on thread_: the run is queued to it
  RunOutcome outcome_;

  mutable std::mutex exchange_;  // latest_output_ and input_text_
  double latest_output_ = 0;
  std::string input_text_ = "0";
  std::atomic<bool> output_announced_{false};
  std::atomic<bool> any_output_{false};
};

}  // namespace mk61x::ui
