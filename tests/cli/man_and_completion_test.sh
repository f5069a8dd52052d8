#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page reads cleanly and, like the bash completion, knows every long option
# that --help lists; the completion offers what it should.
set -uo pipefail
cli=$1 man_page=$2 completion=$3
fail=0
say() { echo "$*" >&2; fail=1; }

warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$man_page" 2>&1 >/dev/null)
[[ -z $warnings ]] || say "man --warnings: $warnings"

options=$("$cli" --help | grep -o -- '--[a-z-]*' | sort -u)
[[ -n $options ]] || say "--help lists no options"
for o in $options; do
    grep -q -- "${o//-/\\\\-}" "$man_page" || say "the manual lacks $o"
    grep -q -- "$o" "$completion" || say "the completion lacks $o"
done

source "$completion"
complete_line() {  # the words of a command line, the last one being completed
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _luach_cli
    echo "${COMPREPLY[*]}"
}
[[ $(complete_line luach-cli --vi) == "--visual" ]] || say "--vi: $(complete_line luach-cli --vi)"
[[ $(complete_line luach-cli --co) == "--color=" ]] || say "--co: $(complete_line luach-cli --co)"
[[ $(complete_line luach-cli --color = "") == "auto always never" ]] || say "--color=: $(complete_line luach-cli --color = "")"
[[ $(complete_line luach-cli --color = al) == "always" ]] || say "--color=al: $(complete_line luach-cli --color = al)"
[[ $(complete_line luach-cli 1) == "1 10 11 12" ]] || say "1: $(complete_line luach-cli 1)"
[[ $(complete_line luach-cli --with = om) == "omer" ]] || say "--with=om: $(complete_line luach-cli --with = om)"
[[ $(complete_line luach-cli --with = portion,m) == "portion,molad" ]] || say "--with=portion,m: $(complete_line luach-cli --with = portion,m)"
[[ -z $(complete_line luach-cli --today "") ]] || say "--today offers a value"
[[ $(complete_line luach-cli --with = "") == "candles portion omer molad dates" ]] || say "--with=: $(complete_line luach-cli --with = "")"
exit $fail
