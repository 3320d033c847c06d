#pragma once

#include "common/Prompter.h"

#include <deque>
#include <string>
#include <vector>

namespace fretlore::test {

// Answers message and input boxes from a queue and keeps what was asked, so tests can check
// each message and no modal box ever waits for a person.
class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    ScriptedPrompter() { InstallPrompter(this); }
    ~ScriptedPrompter() override { InstallPrompter(nullptr); }
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override {
        shown.push_back({text, title, icon, buttons});
        if (buttons == MessageButtons::Ok) {
            return MessageAnswer::Ok;
        }
        if (answers.empty()) {
            return MessageAnswer::No;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& proposed) override {
        prompts.push_back(prompt);
        inputTitles.push_back(title);
        proposals.push_back(proposed);
        if (inputs.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> input = inputs.front();
        inputs.pop_front();
        return input;
    }

    std::vector<Shown> shown;
    std::vector<std::string> prompts;
    std::vector<std::string> inputTitles;
    std::vector<std::string> proposals;            // the text each input box started with
    std::deque<MessageAnswer> answers;             // for Yes/No boxes, in order
    std::deque<std::optional<std::string>> inputs; // nullopt answers Cancel
};

} // namespace fretlore::test
