#include "common/qt/QtPrompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace fretlore {
namespace {

// Runs `answer` on the box once it is up, as a user at the keyboard would.
void WhenTheBoxShows(std::function<void(QWidget&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

// Deleting a chart or an item is asked as Yes/No: Return and Escape both keep it.
TEST(QtPrompterTest, DestructiveQuestionsAnswerNoToReturnAndEscape) {
    QtPrompter prompter;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        WhenTheBoxShows([key](QWidget& box) {
            auto* message = qobject_cast<QMessageBox*>(&box);
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->defaultButton(), message->button(QMessageBox::No));
            QTest::keyClick(&box, key);
        });
        EXPECT_EQ(prompter.Message("Are you sure you wish to delete \"Blues\" chart?",
                                   kMessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo),
                  MessageAnswer::No);
    }
    WhenTheBoxShows([](QWidget& box) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Yes),
                          Qt::LeftButton);
    });
    EXPECT_EQ(
        prompter.Message("Delete?", kMessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo),
        MessageAnswer::Yes);
}

// The name field stops at its limit while typing and starts with the text it is given.
TEST(QtPrompterTest, LimitedFieldStopsTakingCharactersAtItsLimit) {
    QtPrompter prompter;
    QString shownFirst;
    WhenTheBoxShows([&shownFirst](QWidget& box) {
        auto* field = box.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        shownFirst = field->text();
        field->clear();
        QTest::keyClicks(field, QStringLiteral("A chart name of 26 letters"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    const std::optional<std::string> typed =
        prompter.InputUpTo("Enter a name for the new chart.", "New Chart", "Blues in G", 17);
    EXPECT_EQ(shownFirst, QStringLiteral("Blues in G"));
    EXPECT_EQ(typed, std::optional<std::string>("A chart name of 2"));

    WhenTheBoxShows([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(prompter.InputUpTo("Name?", "New Chart", "x", 17), std::nullopt);
}

} // namespace
} // namespace fretlore
