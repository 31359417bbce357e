#!/usr/bin/env bash
# The bash completion the build writes for mk61x-cli, sourced into bash and asked as bash
# asks it when Tab is pressed, against what `mk61x-cli --help` lists: the commands and -h,
# --help, --version as the first word; after each command, the options --help names for it
# (in its brackets) and --help, --version; after an option with a choice of values, those.
#   bash_completion_test.sh MK61X_CLI COMPLETION_FILE
set -euo pipefail
cli=$1 completion=$2

help=$("$cli" --help)
failed=0

# What the completion offers for a command line whose last word is being typed.
completions() {
  (
    # shellcheck disable=SC1090
    source "$completion"
    function=$(complete -p mk61x-cli | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
    COMP_WORDS=(mk61x-cli "$@")
    COMP_CWORD=$(($# ))
    COMP_LINE="mk61x-cli $*"
    COMP_POINT=${#COMP_LINE}
    "$function" mk61x-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
  )
}

expect() {  # description, expected words (one per line), words typed
  local what=$1 expected=$2
  shift 2
  local got
  got=$(completions "$@")
  if [ "$got" != "$(sort <<<"$expected")" ]; then
    echo "FAIL: $what: mk61x-cli $*<Tab>"
    diff <(sort <<<"$expected") <(echo "$got") || true
    failed=1
  fi
}

commands=$(sed -n 's/^\(Usage: \|  or:  \)mk61x-cli \([a-z]*\) [A-Z]* .*/\2/p' <<<"$help")
[ -n "$commands" ] || { echo "FAIL: --help names no command"; exit 1; }
expect "the first word" "$(printf '%s\n' $commands -h --help --version)" ''

# "      --name[ VALUE]   [cmd, cmd] text": each option's name, value and commands.
options=$(sed -n 's/^      \(--[a-z-]*\)\(\[=FILE\]\| [^ ]*\)\? *\[\([a-z, ]*\)\].*/\1 \3/p' <<<"$help")
[ -n "$options" ] || { echo "FAIL: --help names no option"; exit 1; }
for command in $commands; do
  served=$(awk -v c="$command" '{ for (i = 2; i <= NF; i++) { sub(",", "", $i); if ($i == c) print $1 } }' <<<"$options")
  expect "the options of $command" "$(printf '%s\n' $served --help --version)" "$command" --
done

# An option shown with a choice of values, "--name a|b|c", completes to those.
while read -r option choices; do
  expect "the values of $option" "$(tr '|' '\n' <<<"$choices")" run "$option" ''
  expect "the values of $option=" "$(tr '|' '\n' <<<"$choices")" run "$option" = ''
done < <(sed -n 's/^      \(--[a-z-]*\) \([a-z]*|[a-z|]*\) .*/\1 \2/p' <<<"$help")

[ "$failed" = 0 ] && echo "bash completion: the commands and options of mk61x-cli --help"
exit "$failed"
