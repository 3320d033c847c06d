#!/bin/bash
# Completes command lines with the built bash completion and checks the candidates offered.
#   check-bash-completion.sh COMPLETION_FILE FOLDER_OF_FRETLORE_CLI
set -u
source "$1"
export PATH="$2:$PATH"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fretlore-cli --data-dir "$data" chart init >/dev/null || exit 1
failures=0

# expect LINE CANDIDATE...: completing LINE (its last word, empty after a trailing blank)
# offers exactly these candidates, in any order.
expect() {
    local line=$1
    shift
    # Split at blanks as bash does, keeping an escaped blank inside its word.
    local escaped=${line//\\ /$'\x01'} i
    read -r -a COMP_WORDS <<<"$escaped"
    for i in "${!COMP_WORDS[@]}"; do
        COMP_WORDS[i]=${COMP_WORDS[i]//$'\x01'/\\ }
    done
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _fretlore_cli
    local got wanted
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    wanted=$(printf '%s\n' "$@" | sort)
    if [[ $got != "$wanted" ]]; then
        echo "completing '$line' offered:" $got "; expected:" $wanted
        failures=$((failures + 1))
    fi
}

expect "fretlore-cli ch" chord chart
expect "fretlore-cli chord E" E Eb
expect "fretlore-cli --data-dir /tmp chord Db m7" m7 m7b5
expect "fretlore-cli scale A Natural" 'Natural\ Minor'
expect "fretlore-cli scale A Pentatonic\ M" 'Pentatonic\ Major' 'Pentatonic\ Minor'
expect "fretlore-cli chord C Major --family " open moveable root6 root5
expect "fretlore-cli chord C Major --" --family --variation --list --json --describe --data-dir --help --version
expect "fretlore-cli --" --data-dir --help --version
expect "fretlore-cli render map chord C +" +
expect "fretlore-cli play scale G Blu" Blues
expect "fretlore-cli chart " init list show pdf
expect "fretlore-cli --data-dir $data chart show Prog_H" Prog_Hotel Prog_House
expect "fretlore-cli chart pdf --data-dir $data End" End_1
expect "fretlore-cli key -- " C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B
expect "fretlore-cli identify " -
exit $((failures > 0))
