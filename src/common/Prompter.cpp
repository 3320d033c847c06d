/*
 * Keeps one process-wide pointer to the prompter all boxes go through; it starts at a file-local
 * silent prompter, and a null install points back to that same object.
 */
#include "common/Prompter.h"

namespace fretlore {

namespace {

class SilentPrompter final : public Prompter {
public:
    MessageAnswer Message(const std::string&, const std::string&, MessageIcon,
                          MessageButtons buttons) override {
        // Answering No to a Yes/No question leaves undone whatever the question guards.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::optional<std::string> Input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
};

SilentPrompter silentPrompter;
Prompter* activePrompter = &silentPrompter;

} // namespace

Prompter& ActivePrompter() {
    return *activePrompter;
}

void InstallPrompter(Prompter* prompter) {
    activePrompter = prompter != nullptr ? prompter : &silentPrompter;
}

} // namespace fretlore
