// Writes the bash completion of mk61x-cli from the program's own tables of commands and
// options (cli/cli_options.h), so that a row added there is completed by the same stroke:
//   mk61x_bash_completion FILE
// The first word completes to a command or --help, -h, --version; after a command, a word
// that starts with "-" to that command's options; an option's value by what --help calls it:
// a FILE to file names, a choice "a|b|c" to its words, a number or value (N, V) to nothing;
// every other word to file names, bash's own completion, which FILE is.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"

namespace {

using mk61x::cli::CommandHelp;
using mk61x::cli::OptionHelp;

// The options --help and --version, which every command takes too; -h at the first word.
constexpr std::string_view kEveryCommandsOptions = "--help --version";
constexpr std::string_view kFirstWordOptions = "--help -h --version";

std::string joined(const std::vector<std::string>& words, std::string_view separator) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(separator)) + word;
  return text;
}

std::string option_word(const OptionHelp& option) { return "--" + std::string(option.name); }

// The value name, "[=FILE]" read as "FILE"; a value after "=" only when it is bracketed.
std::string_view value_kind(const OptionHelp& option) {
  std::string_view kind = option.value_name;
  if (kind.starts_with("[=")) kind = kind.substr(2, kind.size() - 3);
  return kind;
}

bool takes_next_word(const OptionHelp& option) {
  return !option.value_name.empty() && !option.value_name.starts_with('[');
}

// One "case" branch for the options whose value completes alike.
struct ValueBranch {
  std::vector<std::string> options;
  std::string action;
};

std::vector<ValueBranch> value_branches(const std::vector<OptionHelp>& options) {
  ValueBranch files{{}, "return ;;  # a file name: bash completes it"};
  ValueBranch typed{{}, "compopt +o default; return ;;  # a number or a value, typed"};
  std::vector<ValueBranch> choices;
  for (const OptionHelp& option : options) {
    const std::string_view kind = value_kind(option);
    if (kind.empty()) continue;
    if (kind == "FILE") {
      files.options.push_back(option_word(option));
    } else if (kind.find('|') != std::string_view::npos) {
      std::string words(kind);
      for (char& c : words)
        if (c == '|') c = ' ';
      choices.push_back({{option_word(option)}, "COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\")); return ;;"});
    } else {
      typed.options.push_back(option_word(option));
    }
  }
  std::vector<ValueBranch> branches;
  for (ValueBranch* branch : {&files, &typed})
    if (!branch->options.empty()) branches.push_back(std::move(*branch));
  branches.insert(branches.end(), choices.begin(), choices.end());
  return branches;
}

std::string completion_script() {
  const std::vector<CommandHelp> commands = mk61x::cli::command_help();
  const std::vector<OptionHelp> options = mk61x::cli::option_help();
  std::vector<std::string> command_words, next_word_options;
  for (const CommandHelp& command : commands) command_words.emplace_back(command.name);
  for (const OptionHelp& option : options)
    if (takes_next_word(option)) next_word_options.push_back(option_word(option));

  std::string script =
      "# bash completion of mk61x-cli, written by its build from the program's own option table.\n"
      "_mk61x_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} option=\n"
      "  COMPREPLY=()\n"
      "  if ((COMP_CWORD == 1)); then\n"
      "    COMPREPLY=($(compgen -W '" +
      joined(command_words, " ") + " " + std::string(kFirstWordOptions) +
      "' -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  # The option whose value is being typed: bash splits --option=value at the \"=\".\n"
      "  if [[ $cur == = ]]; then\n"
      "    option=$prev cur=\n"
      "  elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then\n"
      "    option=${COMP_WORDS[COMP_CWORD-2]}\n"
      "  else\n"
      "    case $prev in\n"
      "      " +
      joined(next_word_options, "|") +
      ") option=$prev ;;\n"
      "    esac\n"
      "  fi\n"
      "  case $option in\n";
  for (const ValueBranch& branch : value_branches(options))
    script += "    " + joined(branch.options, "|") + ") " + branch.action + "\n";
  script +=
      "  esac\n"
      "  [[ $cur == -* ]] || return\n"
      "  local options\n"
      "  case ${COMP_WORDS[1]} in\n";
  for (const CommandHelp& command : commands) {
    std::vector<std::string> words;
    for (const OptionHelp& option : options)
      for (const std::string_view serves : option.commands)
        if (serves == command.name) words.push_back(option_word(option));
    script += "    " + std::string(command.name) + ") options='" + joined(words, " ") + " " +
              std::string(kEveryCommandsOptions) + "' ;;\n";
  }
  script +=
      "    *) return ;;\n"
      "  esac\n"
      "  COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
      "}\n"
      "complete -o default -F _mk61x_cli mk61x-cli\n";
  return script;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: mk61x_bash_completion FILE\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << completion_script();
  out.close();
  if (!out) {
    std::cerr << "mk61x_bash_completion: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
