/*
 * Translates the core's messages at display time. An exact lookup under kCoreMessageContext comes
 * first. Failing that, each message with numbered blanks from CoreMessagesWithBlanks is turned
 * into a regular expression. The first one whose translation differs from its English and whose
 * pattern matches the text supplies the blank values, which are written into the blanks of its
 * translation.
 */
#include "common/qt/TranslatedCoreMessage.h"

#include "common/CoreMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <map>
#include <vector>

namespace fretlore {

namespace {

QString Translated(const char* source) {
    return QCoreApplication::translate(kCoreMessageContext, source);
}

// The message's fixed words with each blank (%1 ...) open to any text, its number kept in
// order of appearance.
QRegularExpression PatternOf(const QString& message, std::vector<int>& blankNumbers) {
    // Only %1 to %9 count as blanks, and a single digit is read, so "%10" is blank 1 followed by a
    // 0.
    static const QRegularExpression blank(QStringLiteral("%([1-9])"));
    QString pattern = QStringLiteral("^");
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = blank.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(message.mid(from, match.capturedStart() - from));
        // Greedy, so with two blanks the first takes as much as the rest still allows; the ^ and $
        // anchors make the whole text match.
        pattern += QStringLiteral("(.*)");
        blankNumbers.push_back(match.captured(1).toInt());
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(message.mid(from)) + QStringLiteral("$");
    // DotMatchesEverythingOption lets a blank's value run across line breaks.
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString TranslatedCoreText(const std::string& message) {
    const QString original = QString::fromStdString(message);
    if (message.empty()) {
        return original;
    }
    const QString whole = Translated(message.c_str());
    if (whole != original) {
        return whole;
    }
    for (const char* withBlanks : CoreMessagesWithBlanks()) {
        const QString translated = Translated(withBlanks);
        const QString english = QString::fromUtf8(withBlanks);
        // An untranslated message is skipped before its pattern is built, since filling it would
        // only give back the English.
        if (translated == english) {
            continue;
        }
        std::vector<int> blankNumbers;
        const QRegularExpressionMatch match = PatternOf(english, blankNumbers).match(original);
        if (!match.hasMatch()) {
            continue;
        }
        std::map<int, QString> values;
        for (std::size_t i = 0; i < blankNumbers.size(); ++i) {
            // Capture group i + 1 belongs to the i-th blank in English order: for "%2 in %1",
            // values[2] comes from group 1 and values[1] from group 2.
            values[blankNumbers[i]] = match.captured(static_cast<int>(i) + 1);
        }
        // One pass over the translation, so a name that holds "%1" is not filled again.
        QString filled;
        for (qsizetype at = 0; at < translated.size(); ++at) {
            const bool blank = translated[at] == QLatin1Char('%') && at + 1 < translated.size() &&
                               values.count(translated[at + 1].digitValue()) > 0;
            if (blank) {
                filled += values[translated[at + 1].digitValue()];
                ++at;
            } else {
                filled += translated[at];
            }
        }
        return filled;
    }
    return original;
}

std::string TranslatedCoreMessage(const std::string& message) {
    return TranslatedCoreText(message).toStdString();
}

} // namespace fretlore
