#include "cli/help_text.h"

namespace mk61x::cli {

std::string_view help_text() {
  return R"(Usage:
mk61x-cli asm  FILE [--hex]          print the program list (one item per line: codes in hex, operands in decimal)
mk61x-cli list FILE [--hex] [--no-numbers] [--no-codes] [--no-mnemonics]
                                     print the listing lines
mk61x-cli run  FILE [options]        assemble FILE, run it, print the results
  --hex                (asm, list, run) FILE is a program list (one code or operand per line) instead of program text
  --x V --y V --z V --t V --bx V     start values of the stack (default 0), read by the window's text-to-number rule
                       (any text is accepted, "abc" gives 0, as in the window's boxes)
  --step N             start step, a non-negative integer (default 0); above 12000 behaves as in the window
  --angle rad|grad|deg angle unit (default rad, as the window starts)
  --regs FILE          register file: "name:  value" lines as the register view shows them, or one value per line
                       (the register transfer's rule: the text after the first colon counts)
  --input V            the text of the input field that "Input" reads: repeat it to give the field a new text before each
                       further "Input" (the first "Input" reads the first value, the second the second, ...); after the last
                       one the field keeps its text, as the window's field does; with none the field holds "0", as the
                       window's does at start. Never blocks on a terminal unless --interactive is given
  --interactive        "Input" prompts on the terminal
  --max-steps N        exact step budget (default: none, as in the window); a run that reaches it is interrupted like С/П
  --normalised         print register values normalised (the window with SCI unchecked); default raw, as the window starts
  --json               one JSON object instead of text
mk61x-cli --help | --version

Options may stand before or after FILE. FILE may be "-" for standard input. Ctrl-C during a run interrupts it
like С/П: the results so far are printed and the exit code is 3.
Exit codes: 0 the program stopped, 1 it stopped with an error, 2 usage error or a file that cannot be read,
3 interrupted (step budget or Ctrl-C).
)";
}

std::string version_text() { return "mk61x-cli " MK61X_VERSION "\n"; }

}  // namespace mk61x::cli
