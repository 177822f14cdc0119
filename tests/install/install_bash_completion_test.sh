#!/usr/bin/env bash
# The installed bash completion of eighthouse-cli, sourced into this shell and
# called the way bash calls it (COMP_WORDS, COMP_CWORD): commands, options per
# command, option values, and reading files after open and -o; and it offers
# every command and option that the installed eighthouse-cli --help lists.
#
#   install_bash_completion_test.sh BUILD-DIR APP-ID PROGRAM-SITE-HOST VERSION
set -uo pipefail
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
eh_install_scratch "$build" "$scratch/root" || { echo "FAIL: cmake --install" >&2; exit 1; }
source "$scratch/root/usr/share/bash-completion/completions/eighthouse-cli"
[[ $(complete -p eighthouse-cli 2>/dev/null) == "complete -F _eighthouse_cli eighthouse-cli" ]] \
    || eh_fail "the completion does not register _eighthouse_cli for eighthouse-cli"

# Files to complete among: reading files, another file, a folder.
mkdir -p "$scratch/files/sub"
touch "$scratch/files/ann.eih" "$scratch/files/bob.eih" "$scratch/files/rows.csv" "$scratch/files/ann.pdf"
cd "$scratch/files" || exit 1

# Completes the last of the words given (the command line up to the cursor)
# and prints the candidates sorted on one line.
complete_words()
{
    COMP_WORDS=(eighthouse-cli "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _eighthouse_cli eighthouse-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

# words before the cursor (| between them) => the candidates
cases=(
    "re                          => reading"
    "                            => batch open reading save stars"
    "-                           => --help --version"
    "reading|--s                 => --sex"
    "reading|--                  => --born --built --color --facing --force --help --json --kua5 --name --on --pdf --sex --year-start"
    "save|--                     => --born --built --facing --force --help --kua5 --lossy --name --output --sex --year-start"
    "open|--                     => --color --force --help --json --on --pdf"
    "open|x.eih|--on|            => "
    "batch|--                    => --help --kua5 --year-start"
    "stars|--                    => --built --facing --help --json --on --period"
    "stars|--facing|W            => Wei Wu"
    "stars|--facing|Wu|--period| => 1 2 3 4 5 6 7 8 9"
    "stars|--built|              => "
    "reading|--year-start|l      => lichun lunar-new-year"
    "batch|--kua5=b              => by-sex"
    "reading|--sex|f             => female"
    "reading|--sex|              => female male"
    "reading|--sex|=|m           => male"
    "reading|--sex=fe            => female"
    "open|x.eih|--color|=|       => always auto never"
    "reading|--color=n           => never"
    "reading|--name|             => "
    "reading|--name|open|--j     => --json"
    "reading|--facing|           => "
    "open|                       => ann.eih bob.eih sub"
    "open|b                      => bob.eih"
    "save|--name|Ann|-o|         => ann.eih bob.eih sub"
    "save|--output|=|a           => ann.eih"
    "batch|                      => ann.eih ann.pdf bob.eih rows.csv sub"
    "open|x.eih|--pdf|           => ann.pdf sub"
    "reading|--pdf|=|a           => ann.pdf"
    "open|--pdf|ann.pdf|         => ann.eih bob.eih sub"
    "reading|                    => "
)
for case in "${cases[@]}"; do
    words=${case%%=>*}
    want=${case#*=> }
    words=${words%"${words##*[![:space:]]}"}
    # The last word is the one under the cursor, possibly empty; the end
    # marker keeps an empty last field from being dropped.
    IFS='|' read -r -a list <<<"$words|end"
    unset 'list[${#list[@]}-1]'
    eh_expect "eighthouse-cli ${words//|/ }<TAB>" "$(complete_words "${list[@]}")" "$want"
done

# Nothing that --help lists is left out of the completion.
help=$("$scratch/root/usr/bin/eighthouse-cli" --help)
offered=" $(complete_words "") $(for command in reading save open batch stars ""; do
    complete_words ${command:+"$command"} --
    complete_words ${command:+"$command"} -
done | tr '\n' ' ') "
for word in $(grep -oE -- '--[a-z0-9]+(-[a-z0-9]+)*' <<<"$help" | sort -u) \
    $(sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\).*/\1/p' <<<"$help"); do
    [[ $offered == *" $word "* ]] || eh_fail "--help lists $word but the completion never offers it"
done

eh_finish
