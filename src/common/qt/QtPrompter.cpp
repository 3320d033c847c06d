#include "common/qt/QtPrompter.h"

#include "common/qt/TranslatedCoreMessage.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace fretlore {

namespace {
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// A Yes/No question asks before a chart or an item is deleted: a hasty Return keeps it.
MessageAnswer QtPrompter::Message(const std::string& text, const std::string& title,
                                  MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), TranslatedCoreText(text),
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    parent_);
    if (buttons == MessageButtons::YesNo) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> QtPrompter::Input(const std::string& prompt, const std::string& title,
                                             const std::string& proposed) {
    return InputUpTo(prompt, title, proposed, 0);
}

// The field stops taking characters at the limit, so a name is never refused for its length
// after it was typed in full.
std::optional<std::string> QtPrompter::InputUpTo(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& proposed,
                                                 std::size_t maxCharacters) {
    QInputDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("dlgInput"));
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (maxCharacters > 0) {
        // The dialog makes its field when the mode is set; the limit holds before any typing.
        if (auto* field = dialog.findChild<QLineEdit*>()) {
            field->setMaxLength(static_cast<int>(maxCharacters));
        }
    }
    dialog.setTextValue(QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

} // namespace fretlore
