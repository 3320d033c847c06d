/*
 * Adapts the program's Prompter interface to Qt dialogs: each call builds a modal box parented to
 * parent_ and blocks in exec() until the guitarist closes it.
 */
#pragma once

#include "common/Prompter.h"

class QWidget;

namespace fretlore {

// Message and input boxes shown with QMessageBox and QInputDialog.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

    // Only boxes opened after this call use the new parent.
    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer Message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& proposed) override;
    std::optional<std::string> InputUpTo(const std::string& prompt, const std::string& title,
                                         const std::string& proposed,
                                         std::size_t maxCharacters) override;

private:
    // May be null, in which case each box opens as a top-level window of its own.
    QWidget* parent_;
};

} // namespace fretlore
