/*
 * Shows a combo box of position families or scale categories above seven numbered variation
 * buttons. Load fills the list without signals, then selects entry 0 and emits OnType. After that,
 * each user change of the list emits OnType. A click on a variation button bolds its caption,
 * stores its number and emits OnVariation. SetVariation and SetVariationCount take the
 * calculator's answer back without emitting anything. PressVariation and StepList drive the same
 * click and index-change paths from the keyboard.
 */
#include "app/controls/ctlPosition.h"

#include "app/controls/PadButton.h"
#include "common/qt/TwipsLayout.h"
#include "dictionary/ScaleCatalogue.h"
#include "dictionary/clsChordDictionary.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <string_view>

namespace fretlore {

namespace {
// The left edges of the seven buttons in twips. The first five buttons are 300 wide and the last
// two 285.
constexpr std::array<int, 7> kButtonLeft = {-20, 270, 560, 840, 1120, 1410, 1680};

// A string_view is not null-terminated, so its length is passed explicitly.
QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

ctlPosition::ctlPosition(QWidget* parent)
    : QWidget(parent), list_(new QComboBox(this)), holder_(new QWidget(this)) {
    setObjectName(QStringLiteral("Pos"));
    FixSizeTwips(this, 1965, 585);
    list_->setObjectName(QStringLiteral("cboType"));
    list_->setEditable(false);
    list_->setFont(CaptionFont());
    list_->setAccessibleName(tr("Position family or scale category"));
    PlaceTwips(list_, 0, 0, 1950, 315);
    holder_->setObjectName(QStringLiteral("picHolder"));
    holder_->setFocusPolicy(Qt::ClickFocus);
    PlaceTwips(holder_, 0, 330, 1950, 220);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Captions and variation numbers are 1-based: button i shows i + 1.
        const int number = static_cast<int>(i) + 1;
        auto* button = new PadButton(QString::number(number), holder_);
        button->setObjectName(QStringLiteral("cmdF%1").arg(i));
        button->setToolTip(tr("Variation %1").arg(number));
        button->setAccessibleName(button->toolTip());
        button->setFont(CaptionFont());
        PlaceTwips(button, kButtonLeft[i], 0, i < 5 ? 300 : 285, 255);
        connect(button, &QPushButton::clicked, this, [this, number] {
            // The variation is stored before OnVariation is emitted, so a receiver that reads
            // Variation() already sees the new number.
            holder_->setFocus();
            BoldOnly(number - 1);
            variation_ = number;
            emit OnVariation(number);
        });
        connect(button, &PadButton::MouseReleased, this, &ctlPosition::MouseUp);
        buttons_[i] = button;
    }
    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes from a cleared list or from SetListIndex(-1), and is not reported.
        if (index >= 0) {
            emit OnType(index);
        }
    });
}

void ctlPosition::Load(const QStringList& entries) {
    {
        // The blocker keeps clear and addItems from emitting. Setting the index to -1 matters
        // because filling an empty list quietly makes entry 0 current, and the setCurrentIndex(0)
        // below would then not count as a change and would emit nothing.
        const QSignalBlocker quiet(list_);
        list_->clear();
        list_->addItems(entries);
        list_->setCurrentIndex(-1);
    }
    // Selecting the first entry reports it, and loading reports it once more: the calculator
    // sees the family or category twice, as it always has.
    list_->setCurrentIndex(0);
    emit OnType(0);
}

void ctlPosition::LoadChordTypes() {
    QStringList families;
    for (int family = 0; family < kPositionFamilyCount; ++family) {
        families << ToQString(PositionFamilyName(family));
    }
    Load(families);
}

void ctlPosition::LoadScaleTypes() {
    QStringList categories;
    for (int category = 0; category < kScaleCategoryCount; ++category) {
        categories << ToQString(ScaleCategoryName(category));
    }
    Load(categories);
}

// A number outside 0..6, for example BoldOnly(-1) from SetVariation(0), un-bolds every caption.
void ctlPosition::BoldOnly(int button) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QFont font = buttons_[i]->font();
        font.setBold(static_cast<int>(i) == button);
        buttons_[i]->setFont(font);
    }
}

void ctlPosition::SetVariation(int v) {
    variation_ = v;
    BoldOnly(v - 1);
}

void ctlPosition::SetVariationCount(int n) {
    // For example, n = 3 enables buttons 1..3 and greys 4..7. Any n of 7 or more enables all of
    // them.
    variationCount_ = n;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setEnabled(static_cast<int>(i) < n);
    }
}

int ctlPosition::ListIndex() const {
    return list_->currentIndex();
}

void ctlPosition::SetListIndex(int index) {
    // -1 clears the selection. Any other value outside the list is ignored.
    if (index >= -1 && index < list_->count()) {
        list_->setCurrentIndex(index);
    }
}

void ctlPosition::SetPosType(const QString& text) {
    // The text is kept even when the list lacks it; the selection then stays as it was.
    posType_ = text;
    const int index = list_->findText(text, Qt::MatchExactly);
    if (index >= 0) {
        list_->setCurrentIndex(index);
    }
}

void ctlPosition::SetEnabled(bool enabled) {
    enabled_ = enabled;
    list_->setEnabled(enabled);
    for (PadButton* button : buttons_) {
        button->setEnabled(enabled);
    }
}

void ctlPosition::PressVariation(int variation) {
    if (variation < 1 || variation > static_cast<int>(buttons_.size())) {
        return;
    }
    PadButton* button = buttons_[static_cast<std::size_t>(variation - 1)];
    // A greyed list stands for a greyed control, as SetEnabled disables the list and the buttons
    // together.
    if (button->isEnabled() && list_->isEnabled()) {
        button->click();
    }
}

void ctlPosition::StepList(int steps) {
    // Worked example with five entries: from index 4, one step down stays at 4, so nothing is
    // emitted; with no entry selected (-1), either direction lands on 0.
    const int index = std::clamp(ListIndex() + steps, 0, list_->count() - 1);
    if (list_->count() > 0 && index != ListIndex()) {
        list_->setCurrentIndex(index);
    }
}

void ctlPosition::AddItem(const QString& item, int index) {
    // An index equal to the count also appends, through insertItem.
    if (index < 0 || index > list_->count()) {
        list_->addItem(item);
    } else {
        list_->insertItem(index, item);
    }
}

} // namespace fretlore
