/*
 * Composes the --help and --version texts. build_help_text takes command and option rows from the
 * parser's tables and key words from the key table, sets fixed paragraphs around them, and sends
 * most of it through add_entry, which pads and wraps the lines. Widths are counted in characters,
 * not bytes, since the key names are UTF-8. The help is built on the first call of help_text and
 * kept from then on.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "cli/cli_options.h"
#include "cli/key_words.h"

namespace mk61x::cli {
namespace {

// The layout terminals and help2man both read well: 80 columns, descriptions from column 24.
constexpr std::size_t kWidth = 80;
// Counted from 0: 24 columns stand before a description, leaving 56 for its words.
constexpr std::size_t kDescriptionColumn = 24;

// Columns a UTF-8 text takes on a terminal: one per character.
std::size_t columns(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so "С/П", 5 bytes long,
  // counts as 3.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The words of a text, split at single spaces: a longer run of spaces stays inside its word,
// so that a quoted "name:  value" keeps its two spaces and its line.
std::vector<std::string> words_of(std::string_view text) {
  // One empty word from the start keeps back() valid; an empty text therefore gives one empty
  // word, not none.
  std::vector<std::string> words(1);
  std::size_t spaces = 0;
  for (const char c : text) {
    if (c == ' ') {
      ++spaces;
      continue;
    }
    // Spaces are judged only when the next character comes, so trailing ones are dropped, and
    // leading ones too, as the word is still empty then. "a  b c" gives "a  b" and "c".
    if (!words.back().empty() && spaces == 1) words.emplace_back();
    else if (!words.back().empty()) words.back().append(spaces, ' ');
    spaces = 0;
    words.back() += c;
  }
  return words;
}

// `head` padded to `column` (or followed by two spaces when it is wider), then `text`
// filled to the width, its further lines indented to `column`.
void add_entry(std::ostringstream& out, const std::string& head, std::string_view text,
               std::size_t column = kDescriptionColumn) {
  std::string line = head;
  // A head of 12 columns gets 12 spaces and one of 22 gets 2. At 23 the text can no longer start
  // at column 24, so it follows after 2 spaces, at column 25.
  if (!head.empty()) line.append(columns(head) + 2 <= column ? column - columns(head) : 2, ' ');
  bool line_has_words = false;
  for (const std::string& word : words_of(text)) {
    // The 1 is the space before the word; a line of exactly 80 columns is allowed. A line's first
    // word is not tested: one too long runs over the width instead of leaving an empty line before
    // it.
    if (line_has_words && columns(line) + 1 + columns(word) > kWidth) {
      out << line << '\n';
      line.assign(column, ' ');
      line_has_words = false;
    }
    if (line_has_words) line += ' ';
    line += word;
    line_has_words = true;
  }
  out << line << '\n';
}

// A paragraph filled to the width from the first column.
void add_paragraph(std::ostringstream& out, std::string_view text) { add_entry(out, "", text, 0); }

std::string joined(const std::vector<std::string_view>& words, std::string_view separator) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text += separator;
    text += word;
  }
  return text;
}

// What keys presses: the words of each key, and what the keys do.
void add_keys_help(std::ostringstream& out) {
  add_paragraph(out,
                "keys presses the calculator's keys, one word a key, in АВТ from the step --step gives: each key acts "
                "at once on the calculator's machine, which keeps everything between keys, as the calculator does; "
                "F ВП switches to ПРГ, where each key's code is written into the program at the step counter, and "
                "F /-/ back. С/П runs the program from the step counter to its stop, as run does; ПП runs one code "
                "of it; ШГ→ and ШГ← move the step counter, В/О sets it to 0, БП NN sets it. A register key "
                "completes x→П, П→x and the K families: 0-9, and . /-/ ВП Cx В↑ for a-e; two digits complete an "
                "address. The widened forms take F, the digits and В↑: x→П F 1 5 В↑ stores into register 15, "
                "БП F 1 2 0 0 0 В↑ sets step 12000. K F and two hexadecimal digits, keyed as 0-9 and . /-/ ВП Cx "
                "В↑ F for A-F, give any code: K F 5 F is \"Output\". Key words, Latin letters in any case:");
  // Two keys a line: each key's words, the second key's from the middle of the line; the
  // digits on one line of their own.
  std::vector<std::string> lines;
  std::string digits = "  ";
  for (const KeyWordRow& row : key_word_rows()) {
    std::string words = "  ";
    for (const std::string_view word : row.words) words += std::string(word) + "  ";
    if (row.words.front().size() == 1 && std::isdigit(static_cast<unsigned char>(row.words.front()[0]))) {
      digits += std::string(row.words.front()) + " ";
      // The digits gather in one entry, stored when the row of 9 comes. Digit9 must therefore be
      // the last digit in the table; a digit row after it would not be shown.
      if (row.key == Key::Digit9) lines.push_back(digits);
    } else {
      lines.push_back(words);
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string words = lines[i];
    // An entry with an even index and a follower is the left half: one of 12 columns gets 28
    // spaces, up to the middle at 40, and one of 40 or more gets a single space. A last entry
    // without a partner takes the other branch, which ends the line.
    if (i % 2 == 0 && i + 1 < lines.size()) {
      out << words << std::string(columns(words) < kWidth / 2 ? kWidth / 2 - columns(words) : 1, ' ');
    } else {
      words.erase(words.find_last_not_of(' ') + 1);
      out << words << '\n';
    }
  }
  out << '\n';
  add_paragraph(out,
                "After ЕГГОГ the keys go on as on the calculator: the next key clears the error and acts on the "
                "machine as the failing code left it (Cx starts afresh from 0); Status tells the error, and the "
                "exit status is 1, only when the last key failed. An unknown key word ends mk61x-cli with exit "
                "status 2 before any key is pressed, naming the word and where it stands. Ctrl-C during a run a key "
                "started halts it like С/П; the keys after it are not pressed.");
}

std::string build_help_text() {
  std::ostringstream out;
  const std::vector<CommandHelp> commands = command_help();
  // Both leads are 7 columns wide, which lines up the usage forms under each other.
  const char* lead = "Usage: ";
  for (const CommandHelp& command : commands) {
    out << lead << "mk61x-cli " << command.name << " " << command.operand << " [OPTION]...\n";
    lead = "  or:  ";
  }
  out << lead << "mk61x-cli run --state STATE [FILE] [OPTION]...\n";
  out << lead << "mk61x-cli --help | --version\n";
  add_paragraph(out,
                "Assemble, list or run a program for the MK-61 programmable calculator as the mk61x window does. "
                "FILE holds program text as the window's program editor would, or a program list with --hex; "
                "\"-\" reads standard input, and so does a FILE not given when standard input is a pipe or a file. "
                "keys presses the calculator's keys as a user does, by their names in TEXT.");
  out << "\nCommands:\n";
  for (const CommandHelp& command : commands) add_entry(out, "  " + std::string(command.name), command.help);

  out << '\n';
  add_paragraph(out, "Options may stand before or after FILE; each serves the commands in its brackets.");
  out << "\nOptions:\n";
  for (const OptionHelp& option : option_help()) {
    // Six spaces put the long names under the --help of "  -h, --help".
    std::string head = "      --" + std::string(option.name);
    // A value name that starts with "[" follows the option directly, as in --trace[=FILE]; others
    // are set off by a space. front() needs this test, as it may not be called on an empty view.
    if (!option.value_name.empty())
      head += (option.value_name.front() == '[' ? "" : " ") + std::string(option.value_name);
    // The bracketed list is part of the wrapped text, so a long one may break after a comma.
    add_entry(out, head, "[" + joined(option.commands, ", ") + "] " + std::string(option.help));
  }
  add_entry(out, "  -h, --help", "print this help and exit");
  add_entry(out, "      --version", "print the version and exit");

  out << '\n';
  add_keys_help(out);

  out << '\n';
  add_paragraph(out,
                "Ctrl-C during a run interrupts it like С/П: the results so far are printed and the exit status "
                "is 3. Further Ctrl-C within a second of the first are ignored until the results are written; "
                "one a second or more after it ends the program at once.");
  out << '\n';
  add_paragraph(out,
                "A reader of standard output that has gone (the end of a pipe into head) ends the program by "
                "SIGPIPE, as it ends other commands, unless SIGPIPE is ignored: then the write fails and the "
                "exit status is 4. A file-size limit (ulimit -f) fails the write as a full disk does.");
  out << "\nExit status:\n";
  // The heads are 3 columns wide, so 5 leaves exactly the 2 spaces add_entry wants. The texts
  // below are not drawn from ExitCode: a change in exit_codes.h has to be repeated here by hand.
  constexpr std::size_t kCodeColumn = 5;
  add_entry(out, "  0", "the program stopped (always for asm, list, --help and --version)", kCodeColumn);
  add_entry(out, "  1", "the program stopped with an error", kCodeColumn);
  add_entry(out, "  2",
            "a usage error, a file that cannot be read or a trace file refused; nothing goes to "
            "standard output",
            kCodeColumn);
  add_entry(out, "  3", "interrupted by --max-steps, --break or Ctrl-C, after which the results so far are printed",
            kCodeColumn);
  add_entry(out, "  4",
            "the results or the trace could not all be written (a full disk, a file-size limit, a closed "
            "standard output or standard error, a reader that has gone while SIGPIPE is ignored); one line "
            "on standard error says why where it can be written",
            kCodeColumn);
  return out.str();
}

}  // namespace

std::string_view help_text() {
  // Being static, the string stays in place until the program exits, so the returned view can be
  // kept.
  static const std::string text = build_help_text();
  return text;
}

// The pieces are joined at compile time, so both macros must be string literals.
std::string version_text() { return "mk61x-cli " MK61X_VERSION "\n" MK61X_LICENCE_LINE "\n"; }

}  // namespace mk61x::cli
