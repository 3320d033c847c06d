#include "cli/CommandLine.h"

#include "common/Text.h"
#include "theory/Notes.h"

namespace fretlore::cli {

const std::vector<OptionSpec>& KnownOptions() {
    static const std::vector<OptionSpec> options = {
        {"help", false},      {"version", false},  {"data-dir", true},     {"list", false},
        {"family", true},     {"variation", true}, {"position", true},     {"png", true},
        {"zoom", true},       {"strum", true},     {"tempo", true},        {"tune", true},
        {"instrument", true}, {"midi", true},      {"wav", true},          {"device", true},
        {"stars", false},     {"json", false},     {"left-handed", false},
    };
    return options;
}

std::optional<std::string> CommandLine::Value(const std::string& option) const {
    const auto found = options.find(option);
    if (found == options.end()) {
        return std::nullopt;
    }
    return found->second;
}

namespace {
const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& option : KnownOptions()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}
} // namespace

std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                            CommandLine& line) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() > 2 && arg.starts_with("--")) {
            std::string name = arg.substr(2);
            std::optional<std::string> inlineValue;
            if (const std::size_t equals = name.find('='); equals != std::string::npos) {
                inlineValue = name.substr(equals + 1);
                name.resize(equals);
            }
            const OptionSpec* option = FindOption(name);
            if (option == nullptr) {
                return "unknown option --" + name;
            }
            if (!option->takesValue) {
                if (inlineValue) {
                    return "option --" + name + " takes no value";
                }
                line.options[name] = "";
            } else if (inlineValue) {
                line.options[name] = *inlineValue;
            } else if (i + 1 < args.size()) {
                line.options[name] = args[++i];
            } else {
                return "option --" + name + " needs a value";
            }
        } else if (line.command.empty()) {
            line.command = arg;
        } else {
            line.words.push_back(arg);
        }
    }
    return std::nullopt;
}

int UsageError(const Streams& io, const std::string& message) {
    io.err << "fretlore-cli: " << message << '\n';
    return kExitUsage;
}

std::string ListChoices(const std::vector<std::string>& choices) {
    return JoinText(choices, ", ");
}

bool ReadNumberOption(const CommandLine& line, const Streams& io, const std::string& option,
                      int low, int high, int& value) {
    const std::optional<std::string> text = line.Value(option);
    if (!text) {
        return true;
    }
    int number = 0;
    if (!ParseInt(*text, number) || number < low || number > high) {
        UsageError(io, "--" + option + " takes a whole number from " + std::to_string(low) +
                           " to " + std::to_string(high) + ", not \"" + *text + "\"");
        return false;
    }
    value = number;
    return true;
}

std::optional<KeyAndName> ReadKeyAndName(const CommandLine& line, const Streams& io,
                                         std::size_t firstWord, const std::string& example) {
    if (line.words.size() != firstWord + 2) {
        UsageError(io, example);
        return std::nullopt;
    }
    KeyAndName words{line.words[firstWord], line.words[firstWord + 1]};
    if (!IsSelectableKeyName(words.key)) {
        UsageError(io, "unknown key '" + words.key + "'; choose one of: " + kKeyChoices);
        return std::nullopt;
    }
    return words;
}

} // namespace fretlore::cli
