#include "cli/BashCompletion.h"

#include "cli/ChordSelection.h"
#include "cli/Commands.h"
#include "dictionary/ScaleCatalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace fretlore::cli {

namespace {

// A bash word in single quotes; a quote inside it closes, escapes and reopens.
std::string Quoted(std::string_view word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

template <typename Names> void WriteArray(std::ostream& out, const char* name, const Names& names) {
    out << name << "=(";
    bool first = true;
    for (const auto& word : names) {
        out << (first ? "" : " ") << Quoted(word);
        first = false;
    }
    out << ")\n";
}

// The completion's logic: it finds the command and the position of the word being completed,
// skipping options and their values and stopping option reading at "--".
constexpr const char* kLogic = R"BASH(
# The candidates that start with what has been typed, quoted for the command line.
_fretlore_cli_offer() {
    local typed=$1 candidate
    shift
    typed=${typed#[\"\']}
    typed=${typed//\\/}
    for candidate in "$@"; do
        if [[ $candidate == "$typed"* ]]; then
            COMPREPLY+=("$(printf '%q' "$candidate")")
        fi
    done
}

_fretlore_cli_takes_value() {
    local option
    for option in "${_fretlore_cli_value_options[@]}"; do
        [[ $1 == "--$option" ]] && return 0
    done
    return 1
}

_fretlore_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local command= data_dir= ended= i word
    local -a positional=()
    COMPREPLY=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $ended && $word == -- ]]; then
            ended=1
        elif [[ -z $ended && $word == --data-dir ]]; then
            data_dir=${COMP_WORDS[i+1]}
            ((i++))
        elif [[ -z $ended && $word == -* && $word != - ]]; then
            _fretlore_cli_takes_value "$word" && ((i++))
        elif [[ -z $command ]]; then
            command=$word
        else
            positional+=("$word")
        fi
    done

    if [[ -z $ended ]] && _fretlore_cli_takes_value "$prev"; then
        case $prev in
            --data-dir) COMPREPLY=($(compgen -d -- "$cur")) ;;
            --png | --midi | --wav) COMPREPLY=($(compgen -f -- "$cur")) ;;
            --family) _fretlore_cli_offer "$cur" "${_fretlore_cli_families[@]}" ;;
            --device)
                local IFS=$'\n'
                _fretlore_cli_offer "$cur" $(fretlore-cli devices 2>/dev/null | cut -f1)
                ;;
        esac
        return
    fi
    if [[ -z $ended && $cur == -* ]]; then
        local options_name=_fretlore_cli_options_${command//-/_}
        local -a options=(--data-dir --help --version)
        if [[ -n $command ]] && declare -p "$options_name" >/dev/null 2>&1; then
            local -n command_options=$options_name
            options+=("${command_options[@]}")
        fi
        COMPREPLY=($(compgen -W "${options[*]}" -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        _fretlore_cli_offer "$cur" "${_fretlore_cli_commands[@]}"
        return
    fi

    local n=${#positional[@]} what=${positional[0]:-}
    local IFS=$'\n'
    case $command in
        key) ((n == 0)) && _fretlore_cli_offer "$cur" "${_fretlore_cli_keys[@]}" ;;
        chord | scale)
            if ((n == 0)); then
                _fretlore_cli_offer "$cur" "${_fretlore_cli_keys[@]}"
            elif ((n == 1)) && [[ $command == chord ]]; then
                _fretlore_cli_offer "$cur" "${_fretlore_cli_types[@]}"
            elif ((n == 1)); then
                _fretlore_cli_offer "$cur" "${_fretlore_cli_scales[@]}"
            fi
            ;;
        render | play)
            if ((n == 0)); then
                if [[ $command == render ]]; then
                    _fretlore_cli_offer "$cur" chord scale map fingering pattern
                else
                    _fretlore_cli_offer "$cur" chord scale notes
                fi
                return
            fi
            # "render map chord C Major": the map's own kind comes first.
            if [[ $command == render && $what == map ]]; then
                if ((n == 1)); then
                    _fretlore_cli_offer "$cur" chord scale
                    return
                fi
                what=${positional[1]}
                ((n--))
            fi
            if [[ $what == chord || $what == scale ]]; then
                if ((n == 1)); then
                    _fretlore_cli_offer "$cur" "${_fretlore_cli_keys[@]}"
                elif ((n == 2)) && [[ $what == chord ]]; then
                    _fretlore_cli_offer "$cur" "${_fretlore_cli_types[@]}"
                elif ((n == 2)); then
                    _fretlore_cli_offer "$cur" "${_fretlore_cli_scales[@]}"
                fi
            fi
            ;;
        identify) ((n == 0)) && _fretlore_cli_offer "$cur" - ;;
        chart)
            if ((n == 0)); then
                _fretlore_cli_offer "$cur" init list show pdf
            elif ((n == 1)) && [[ $what == show || $what == pdf ]]; then
                local -a folder=()
                [[ -n $data_dir ]] && folder=(--data-dir "$data_dir")
                _fretlore_cli_offer "$cur" $(fretlore-cli chart list "${folder[@]}" 2>/dev/null)
            elif ((n == 2)) && [[ $what == pdf ]]; then
                COMPREPLY=($(compgen -f -- "$cur"))
            fi
            ;;
    esac
}
complete -F _fretlore_cli fretlore-cli
)BASH";

} // namespace

void WriteBashCompletion(std::ostream& out) {
    out << "# bash completion for fretlore-cli: commands, options, keys, chord types, scales and\n"
           "# chart names. Made when the program is built; do not edit.\n\n";
    std::vector<std::string> commands;
    for (const Command& command : AllCommands()) {
        commands.push_back(command.name);
    }
    WriteArray(out, "_fretlore_cli_commands", commands);
    for (const Command& command : AllCommands()) {
        std::vector<std::string> options;
        for (const std::string& option : command.options) {
            options.push_back("--" + option);
        }
        WriteArray(out, ("_fretlore_cli_options_" + command.name).c_str(), options);
    }
    std::vector<std::string> valueOptions;
    for (const OptionSpec& option : KnownOptions()) {
        if (option.takesValue) {
            valueOptions.push_back(option.name);
        }
    }
    WriteArray(out, "_fretlore_cli_value_options", valueOptions);
    WriteArray(out, "_fretlore_cli_keys",
               std::vector<std::string>{"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G",
                                        "G#", "Ab", "A", "A#", "Bb", "B"});
    WriteArray(out, "_fretlore_cli_types", ChordTypeNames());
    std::vector<std::string_view> scales;
    for (const ScaleRow& row : ScaleRows()) {
        scales.push_back(row.name);
    }
    WriteArray(out, "_fretlore_cli_scales", scales);
    WriteArray(out, "_fretlore_cli_families", FamilyWords());
    out << kLogic;
}

} // namespace fretlore::cli
