/*
 * A panel of scale-name buttons for one scale category at a time. The constructor lays out a
 * column of blank buttons in twips. SetSubTypes writes the chosen category's names from
 * kCategoryScales onto the first buttons and leaves the rest blank. A click on a named button
 * emits Change with its caption.
 */
#include "app/controls/CtlScaleExt.h"

#include "app/controls/TwipsLayout.h"
#include "common/Twips.h"

#include <initializer_list>

namespace fretlore {

namespace {

// The scale names exactly as the scale catalogue spells them, by category in button order.
const std::array<std::initializer_list<const char*>, 7> kCategoryScales = {{
    {"Major", "Harmonic Major", "Hungarian Major", "Neopolitan Major"},
    {"Natural Minor", "Harmonic Minor", "Jazz Minor", "Lydian Minor", "Hungarian Minor",
     "Neopolitan Minor"},
    {"Pentatonic Major", "Pentatonic Minor"},
    {"Blues", "Major Blues"},
    {"Leading Whole Tone"},
    {"Arabian", "Byzantine", "Hungarian Gypsy", "Persian", "East Indian Purvi", "Oriental",
     "Double Harmonic", "Enigmatic", "Overtone"},
    {"Gagaku (Ryo)", "Zokugaku", "In Sen Pou", "Okinawa"},
}};

} // namespace

ctlScaleExt::ctlScaleExt(QWidget* parent) : QWidget(parent), holder_(new QWidget(this)) {
    setObjectName(QStringLiteral("ScaleExt"));
    setFixedSize(TwipsToPixelsRounded(1950), TwipsToPixelsRounded(2900));
    holder_->setObjectName(QStringLiteral("picHolder"));
    holder_->setFocusPolicy(Qt::StrongFocus);
    PlaceTwips(holder_, 20, 20, 1920, 2860);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new PadButton(QString(), holder_);
        button->setObjectName(QStringLiteral("cmdExt%1").arg(i));
        button->setFont(CaptionFont());
        // Each button starts 240 twips below the last but is 255 tall, so neighbours overlap by 15
        // twips; button i's top is -20 + 240 × i, e.g. 460 for i = 2.
        PlaceTwips(button, -20, -20 + 240 * static_cast<int>(i), 1950, 255);
        connect(button, &QPushButton::clicked, this, [this, button] {
            // Focus goes back to the holder on every click, and a blank button emits nothing.
            holder_->setFocus();
            if (!button->text().isEmpty()) {
                emit Change(button->text());
            }
        });
        buttons_[i] = button;
    }
}

void ctlScaleExt::SetSubTypes(int iSubType) {
    for (QPushButton* button : buttons_) {
        button->setText(QString());
    }
    // A category outside the table leaves every button blank.
    if (iSubType >= 0 && iSubType < static_cast<int>(kCategoryScales.size())) {
        std::size_t i = 0;
        for (const char* name : kCategoryScales[static_cast<std::size_t>(iSubType)]) {
            buttons_[i++]->setText(QString::fromLatin1(name));
        }
    }
    // Every button is enabled again, the blank ones included.
    for (QPushButton* button : buttons_) {
        button->setEnabled(true);
    }
}

} // namespace fretlore
