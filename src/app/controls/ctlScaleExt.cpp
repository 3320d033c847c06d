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
    holder_->setFocusPolicy(Qt::StrongFocus);
    PlaceTwips(holder_, 20, 20, 1920, 2860);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new PadButton(QString(), holder_);
        button->setObjectName(QStringLiteral("cmdExt%1").arg(i));
        button->setFont(CaptionFont());
        PlaceTwips(button, -20, -20 + 240 * static_cast<int>(i), 1950, 255);
        connect(button, &QPushButton::clicked, this, [this, button] {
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
    // The catalogue's names, as the calculator looks them up; an unknown category has none.
    std::size_t i = 0;
    for (const std::string_view name : ScaleNamesOf(iSubType)) {
        buttons_[i++]->setText(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
}

} // namespace fretlore
