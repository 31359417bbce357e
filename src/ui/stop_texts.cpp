/*
 * Words the end of a run, or of a step back, as one translated sentence for the debugger.
 * stop_text picks the sentence by rank: an error first, then a program stop, then the recorded
 * stop reason, which halt_text words by its kind, and last the action that began the run. Each
 * place is a step number with line_part's optional source line behind it, joined before it goes
 * into the translated pattern.
 */
#include "ui/stop_texts.h"

#include <QCoreApplication>

#include "calculator/value_texts.h"
#include "ui/core_texts.h"
#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

struct stop_texts {
  Q_DECLARE_TR_FUNCTIONS(stop_texts)
};

// " (line 7)", or nothing for a step without a line.
QString line_part(std::optional<std::size_t> line) {
  return line ? stop_texts::tr(" (line %1)").arg(*line) : QString();
}

QString halt_text(const StopReason& stop, const QStringList& conditions) {
  const QString where = QString::number(stop.step) + line_part(stop.line);
  switch (stop.kind) {
    case StopKind::Break: return stop_texts::tr("Breakpoint: step %1").arg(where);
    case StopKind::Condition:
      // The index is tested against the list before it is used; a missing or too large one falls
      // back to the condition text the stop itself carries, or to an empty string.
      return stop_texts::tr("The condition %1 holds: step %2")
          .arg(stop.condition_index && *stop.condition_index < static_cast<std::size_t>(conditions.size())
                   ? conditions[static_cast<qsizetype>(*stop.condition_index)]
                   : to_qstring(stop.condition.value_or("")),
               where);
    case StopKind::Watch:
      return stop_texts::tr("R%1 changed; next step %2")
          .arg(to_qstring(register_name_of(stop.watched.value_or(0))), where);
    case StopKind::RunTo: return stop_texts::tr("Ran to step %1").arg(where);
    case StopKind::Return: return stop_texts::tr("Returned from the subroutine: step %1").arg(where);
  }
  return {};
}

}  // namespace

QString stop_text(const RunOutcome& outcome, DebugAction action, std::optional<std::size_t> line_of_step,
                  const QStringList& conditions) {
  const QString where = QString::number(outcome.step) + line_part(line_of_step);
  if (outcome.error) {
    const RunError& e = *outcome.error;
    // The place comes from the error's own step and line, not from the outcome's. One arg call
    // takes both values, so a "%2" inside the cause text is not taken for a placeholder.
    return stop_texts::tr("Error: %1 at step %2")
        .arg(cause_text(e.cause_id, e.cause_text), QString::number(e.step) + line_part(e.line));
  }
  // Asked before stopped_by, so a program stop is reported as one even if a stop reason is
  // recorded too.
  if (outcome.status == RunStatus::Stop) return stop_texts::tr("The program stopped; next step %1").arg(where);
  if (outcome.stopped_by) return halt_text(*outcome.stopped_by, conditions);
  if (action == DebugAction::StepInto || action == DebugAction::StepOver)
    return stop_texts::tr("One step done; next step %1").arg(where);
  return stop_texts::tr("Halted; next step %1").arg(where);
}

QString step_back_text(int step, std::optional<std::size_t> line, std::size_t kept) {
  // `kept` goes in as the count for %n, by which the translation chooses its plural form.
  return stop_texts::tr("Stepped back to step %1; %n more code(s) kept", nullptr, static_cast<int>(kept))
      .arg(QString::number(step) + line_part(line));
}

QString nothing_to_step_back_text(bool history_on) {
  return history_on ? stop_texts::tr("No executed code is kept to step back to")
                    : stop_texts::tr("The step history is off: switch it on to step back");
}

}  // namespace mk61x::ui
