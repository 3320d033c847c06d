#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Every message box and input box of the program goes through the active prompter, so tests
// answer them and nothing modal can hang a test run.
namespace fretlore {

enum class MessageIcon { None, Information, Warning, Exclamation, Critical, Question };
// Yes/No questions ask before something is destroyed: Return and Escape answer No.
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

inline constexpr const char* kMessageTitle = "Fretlore Pro";

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual MessageAnswer Message(const std::string& text, const std::string& title,
                                  MessageIcon icon, MessageButtons buttons) = 0;

    // The text the user typed, or nothing when the box was cancelled.
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                             const std::string& proposed) = 0;

    // The same, with a field that takes no more than `maxCharacters`; a prompter without such a
    // field asks as `Input` does and the caller still checks the length.
    virtual std::optional<std::string> InputUpTo(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& proposed,
                                                 std::size_t maxCharacters) {
        static_cast<void>(maxCharacters);
        return Input(prompt, title, proposed);
    }

    MessageAnswer Inform(const std::string& text, MessageIcon icon = MessageIcon::Information) {
        return Message(text, kMessageTitle, icon, MessageButtons::Ok);
    }
};

// The prompter in use; until one is installed it answers Ok/No and cancels every input.
Prompter& ActivePrompter();

// Installs a prompter (not owned); nullptr restores the silent one.
void InstallPrompter(Prompter* prompter);

} // namespace fretlore
