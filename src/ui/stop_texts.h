#pragma once
// What the debugger's status line says after a run: why it stopped, where, and on which
// line of the program text.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "calculator/run_request.h"

namespace mk61x::ui {

// What started the run.
enum class DebugAction { Run, StepInto, StepOver, StepOut, RunTo };

// Why the run stopped, in the window's language. `line_of_step` is the source line of the
// step the run stopped at, when it has one; `conditions` are the request's conditions as
// the user wrote them.
QString stop_text(const RunOutcome& outcome, DebugAction action, std::optional<std::size_t> line_of_step,
                  const QStringList& conditions);

// After a step back to `step`; `kept` codes can still be taken back.
QString step_back_text(int step, std::optional<std::size_t> line, std::size_t kept);
QString nothing_to_step_back_text(bool history_on);

}  // namespace mk61x::ui
