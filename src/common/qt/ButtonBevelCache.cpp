#include "common/qt/ButtonBevelCache.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace fretlore {

namespace {

// Larger bevels are drawn directly: they are few and would crowd the cache.
constexpr int kLargestCachedSide = 512;

// Every colour the bevel can be drawn with, in the group the button is drawn in.
constexpr QPalette::ColorRole kBevelRoles[] = {
    QPalette::Button,    QPalette::ButtonText, QPalette::Window, QPalette::Light,
    QPalette::Midlight,  QPalette::Mid,        QPalette::Dark,   QPalette::Shadow,
    QPalette::Highlight, QPalette::Base};

QString BevelKey(const QStyleOptionButton& button, double pixelRatio) {
    QString key = QStringLiteral("fretlore-bevel-%1x%2-%3-%4-%5-%6")
                      .arg(button.rect.width())
                      .arg(button.rect.height())
                      .arg(static_cast<int>(button.state))
                      .arg(static_cast<int>(button.features))
                      .arg(static_cast<int>(button.direction))
                      .arg(pixelRatio);
    for (const QPalette::ColorRole role : kBevelRoles) {
        key += QLatin1Char('-') + QString::number(button.palette.color(role).rgba(), 16);
    }
    return key;
}

} // namespace

// A fresh copy of the style the program runs with: the desktop's, or the one asked for with
// -style.
ButtonBevelCache::ButtonBevelCache()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ButtonBevelCache::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || button == nullptr || painter == nullptr ||
        button->rect.isEmpty() || button->rect.width() > kLargestCachedSide ||
        button->rect.height() > kLargestCachedSide) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const double pixelRatio =
        painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key = BevelKey(*button, pixelRatio);
    QPixmap bevel;
    if (!QPixmapCache::find(key, &bevel)) {
        bevel = QPixmap(button->rect.size() * pixelRatio);
        bevel.setDevicePixelRatio(pixelRatio);
        bevel.fill(Qt::transparent);
        QStyleOptionButton atOrigin(*button);
        atOrigin.rect.moveTo(0, 0);
        QPainter onBevel(&bevel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onBevel, widget);
        onBevel.end();
        QPixmapCache::insert(key, bevel);
    }
    painter->drawPixmap(button->rect.topLeft(), bevel);
}

} // namespace fretlore
