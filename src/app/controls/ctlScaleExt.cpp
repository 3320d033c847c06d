/*
 * Stacks twelve buttons whose captions are the catalogue's scales for one category. A click on a
 * named button records its index in chosen_ and emits Change with the caption; a click on a blank
 * button does nothing. SetSubTypes blanks and refills every caption and forgets the chosen button.
 * Step moves from the chosen button by clicking another one.
 */
#include "app/controls/ctlScaleExt.h"

#include "app/controls/PadButton.h"
#include "common/qt/TwipsLayout.h"
#include "dictionary/ScaleCatalogue.h"

#include <string_view>

namespace fretlore {

ctlScaleExt::ctlScaleExt(QWidget* parent) : QWidget(parent), holder_(new QWidget(this)) {
    setObjectName(QStringLiteral("ScaleExt"));
    FixSizeTwips(this, 1950, 2900);
    holder_->setObjectName(QStringLiteral("picHolder"));
    holder_->setFocusPolicy(Qt::ClickFocus);
    PlaceTwips(holder_, 20, 20, 1920, 2860);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new PadButton(QString(), holder_);
        button->setObjectName(QStringLiteral("cmdExt%1").arg(i));
        button->setFont(CaptionFont());
        // The buttons sit 240 twips apart but are 255 tall, so neighbours overlap by 15.
        PlaceTwips(button, -20, -20 + 240 * static_cast<int>(i), 1950, 255);
        connect(button, &QPushButton::clicked, this, [this, button, i] {
            holder_->setFocus();
            if (!button->text().isEmpty()) {
                chosen_ = static_cast<int>(i);
                emit Change(button->text());
            }
        });
        buttons_[i] = button;
    }
}

void ctlScaleExt::SetSubTypes(int iSubType) {
    // Forgetting the choice makes the next Step start from the first or the last scale.
    chosen_ = -1;
    for (QPushButton* button : buttons_) {
        button->setText(QString());
        button->setAccessibleName(QString());
    }
    // The catalogue's names, as the calculator looks them up; an unknown category has none.
    std::size_t i = 0;
    for (const std::string_view name : ScaleNamesOf(iSubType)) {
        const QString caption =
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        buttons_[i]->setText(caption);
        buttons_[i++]->setAccessibleName(tr("%1 scale").arg(caption));
    }
}

void ctlScaleExt::Step(int steps) {
    // Counts the named buttons from the top, stopping at the first blank one.
    int named = 0;
    while (named < static_cast<int>(buttons_.size()) &&
           !buttons_[static_cast<std::size_t>(named)]->text().isEmpty()) {
        ++named;
    }
    if (named == 0) {
        return;
    }
    int index = steps > 0 ? 0 : named - 1;
    if (chosen_ >= 0) {
        // Wraps around in both directions: with 5 named and chosen_ 0, steps -1 gives ((-1 % 5) +
        // 5) % 5 = 4.
        index = ((chosen_ + steps) % named + named) % named;
    }
    // Clicking the button goes through its lambda, so chosen_ and Change follow.
    buttons_[static_cast<std::size_t>(index)]->click();
}

} // namespace fretlore
