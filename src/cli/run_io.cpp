#include "cli/run_io.h"

#include "calculator/value_texts.h"

namespace mk61x::cli {

// The Output label's text: the number-to-text rule.
void TerminalIo::output(double x) { results_.output(box_text(x)); }

}  // namespace mk61x::cli
