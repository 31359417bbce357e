#include "cli/run_io.h"

#include "base/number_text.h"

namespace mk61x::cli {

// The Output label's text: the number-to-text rule.
void TerminalIo::output(double x) { results_.output(number_to_text(x)); }

}  // namespace mk61x::cli
