/*
 * Holds the program-wide zoom in the file-level `zoom` and converts twips and font points through
 * it. Each *Twips placement helper stores its twips in a widget property as well as setting the
 * pixels. ApplyZoom collects every top-level window with its children and records the unzoomed
 * size of each font set on a control. It then rescales the application's default font, sets those
 * fonts again and replays the stored twips through PlaceAgain. Conversions read `zoom` when they
 * are called, so pixel values taken earlier keep the zoom of their time.
 */
#include "common/qt/TwipsLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fretlore {

namespace {

constexpr double kListPoints = 8.25;

// Where a control was placed, in twips, so another zoom can place it again.
constexpr const char* kPlacedTwips = "fretlorePlacedTwips";
// Each helper writes its own property, and PlaceAgain replays them in this order: minimum, placed,
// sized, fixed, moved, icon.
constexpr const char* kMovedTwips = "fretloreMovedTwips";
constexpr const char* kSizedTwips = "fretloreSizedTwips";
constexpr const char* kFixedTwips = "fretloreFixedTwips";
constexpr const char* kMinimumTwips = "fretloreMinimumTwips";
constexpr const char* kIconTwips = "fretloreIconTwips";
// A font's size at 100 %, kept once a zoom has changed it.
constexpr const char* kUnzoomedPoints = "fretloreUnzoomedPoints";

// Starts at 100 %, so before any ApplyZoom every conversion is the plain, unzoomed one.
int zoom = kZoomLowest;
// The program's default font at 100 %, taken before the first zoom changes it.
QFont* unzoomedDefaultFont = nullptr;

QFont SansFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(ZoomedPoints(points));
    font.setBold(bold);
    return font;
}

QFont Resized(QFont font, double unzoomedSize, bool inPixels) {
    if (inPixels) {
        // Pixel sizes are rounded to whole pixels and kept at 1 or more, since Qt takes no pixel
        // size below 1: 7 px at 150 % gives 10.5, then 11.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(ZoomedPoints(unzoomedSize)))));
    } else {
        font.setPointSizeF(ZoomedPoints(unzoomedSize));
    }
    return font;
}

void PlaceAgain(QWidget& widget) {
    // Read before anything is resized: a widget whose minimum equals its maximum was fixed, and it
    // stays fixed at its newly zoomed size.
    const bool fixed = widget.minimumSize() == widget.maximumSize();
    if (const QVariant minimum = widget.property(kMinimumTwips); minimum.isValid()) {
        const QSize twips = minimum.toSize();
        widget.setMinimumSize(ZoomedPixels(twips.width()), ZoomedPixels(twips.height()));
    }
    if (const QVariant placed = widget.property(kPlacedTwips); placed.isValid()) {
        const QRect twips = placed.toRect();
        const QRect pixels = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
        if (fixed) {
            widget.setFixedSize(pixels.size());
        }
        widget.setGeometry(pixels);
    }
    // Later properties override earlier ones: a fixed size replaces the placed size, and a move
    // replaces the placed position.
    if (const QVariant sized = widget.property(kSizedTwips); sized.isValid()) {
        const QSize twips = sized.toSize();
        widget.resize(ZoomedPixels(twips.width()), ZoomedPixels(twips.height()));
    }
    if (const QVariant fixedSize = widget.property(kFixedTwips); fixedSize.isValid()) {
        const QSize twips = fixedSize.toSize();
        widget.setFixedSize(ZoomedPixels(twips.width()), ZoomedPixels(twips.height()));
    }
    if (const QVariant moved = widget.property(kMovedTwips); moved.isValid()) {
        const QPoint twips = moved.toPoint();
        widget.move(ZoomedPixels(twips.x()), ZoomedPixels(twips.y()));
    }
    if (const QVariant icon = widget.property(kIconTwips); icon.isValid()) {
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            const QSize twips = icon.toSize();
            button->setIconSize(QSize(ZoomedPixels(twips.width()), ZoomedPixels(twips.height())));
        }
    }
}

struct SetFont {
    QWidget* widget;
    QFont font;
    double unzoomedSize;
    bool inPixels;
};

// Fonts set on controls, read before anything changes: a control whose font only made the
// inherited one bold would otherwise grow twice, once with its window and once by itself.
std::vector<SetFont> FontsSetIn(const std::vector<QWidget*>& widgets, int fromZoom) {
    std::vector<SetFont> fonts;
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont)) {
            continue;
        }
        const QFont font = widget->font();
        // A font set in pixels reports a point size of -1, so the sign tells the two kinds apart.
        const bool inPixels = font.pointSizeF() <= 0;
        const double size = inPixels ? font.pixelSize() : font.pointSizeF();
        // Scaled back to 100 %: a 12 pt font found at 150 % gives 8 pt.
        double unzoomed = size * kZoomLowest / fromZoom;
        // The size kept from before is the truer one, unless the control has set another since.
        if (const QVariant kept = widget->property(kUnzoomedPoints); kept.isValid()) {
            const double wasZoomed = kept.toDouble() * fromZoom / kZoomLowest;
            // A kept size within 0.05 pt or 1 px stands, so rounding at each zoom does not drift.
            // A larger gap means the control set a new font, which is then read as set at
            // fromZoom.
            if (std::abs(wasZoomed - size) < (inPixels ? 1.0 : 0.05)) {
                unzoomed = kept.toDouble();
            }
        }
        // Kept on the widget for the next ApplyZoom.
        widget->setProperty(kUnzoomedPoints, unzoomed);
        fonts.push_back({widget, font, unzoomed, inPixels});
    }
    return fonts;
}

void ZoomDefaultFont() {
    if (unzoomedDefaultFont == nullptr) {
        if (zoom == kZoomLowest) {
            return; // nothing to change, and the desktop's font may still arrive
        }
        // Copied once, at the first zoom away from 100 %, so every later zoom scales from that
        // font and not from one already zoomed.
        unzoomedDefaultFont = new QFont(QApplication::font());
    }
    const QFont& base = *unzoomedDefaultFont;
    const bool inPixels = base.pointSizeF() <= 0;
    QApplication::setFont(Resized(base, inPixels ? base.pixelSize() : base.pointSizeF(), inPixels));
}

} // namespace

int Zoom() {
    return zoom;
}

int ZoomStepNearest(int percent) {
    const int clamped = std::clamp(percent, kZoomLowest, kZoomHighest);
    // Rounds half up: 112 gives (12 + 12) / 25 = 0 steps, so 100; 113 gives 25 / 25 = 1 step, so
    // 125.
    const int steps = (clamped - kZoomLowest + kZoomStep / 2) / kZoomStep;
    return kZoomLowest + steps * kZoomStep;
}

double PixelsPerTwip() {
    // Scales the 100 % ratio of one pixel per kTwipsPerPixel twips by zoom / 100.
    return zoom / (100.0 * kTwipsPerPixel);
}

int ZoomedPixels(int twips) {
    if (zoom == kZoomLowest) {
        // At 100 % the conversion is left to TwipsToPixelsRounded, so the unzoomed layout matches
        // it exactly.
        return TwipsToPixelsRounded(twips);
    }
    return static_cast<int>(std::lround(twips * PixelsPerTwip()));
}

int ZoomedTwips(double pixels) {
    // A round trip through ZoomedPixels need not return the same twips, since one pixel spans
    // several twips.
    return static_cast<int>(std::lround(pixels / PixelsPerTwip()));
}

double ZoomedPoints(double points) {
    return points * zoom / 100.0;
}

void ApplyZoom(int percent) {
    const int fromZoom = zoom;
    // fromZoom is kept so that the fonts read below can be scaled back to 100 %.
    zoom = ZoomStepNearest(percent);
    // Pop-up menus are windows of their own and children of a window: each is taken once.
    std::vector<QWidget*> widgets;
    QSet<QWidget*> taken;
    const auto take = [&](QWidget* widget) {
        if (!taken.contains(widget)) {
            taken.insert(widget);
            widgets.push_back(widget);
        }
    };
    // Each window is taken before its children, which the reversed pass at the end relies on.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        take(window);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            take(child);
        }
    }
    // Must run before ZoomDefaultFont and before any setFont below, while every font size is still
    // the one it had at fromZoom.
    const std::vector<SetFont> fonts = FontsSetIn(widgets, fromZoom);
    ZoomDefaultFont();
    for (const SetFont& set : fonts) {
        set.widget->setFont(Resized(set.font, set.unzoomedSize, set.inPixels));
    }
    // Inner controls first, so a control that fits its parts on a resize finds them placed.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        PlaceAgain(**widget);
    }
}

QRect TwipsRect(int left, int top, int width, int height) {
    return {ZoomedPixels(left), ZoomedPixels(top), ZoomedPixels(width), ZoomedPixels(height)};
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setProperty(kPlacedTwips, QRect(left, top, width, height));
    // A placement clears an earlier move, so PlaceAgain does not shift the control away from its
    // placed spot.
    widget->setProperty(kMovedTwips, QVariant());
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void MoveTwips(QWidget* widget, int left, int top) {
    widget->setProperty(kMovedTwips, QPoint(left, top));
    widget->move(ZoomedPixels(left), ZoomedPixels(top));
}

void ResizeTwips(QWidget* widget, int width, int height) {
    widget->setProperty(kSizedTwips, QSize(width, height));
    widget->resize(ZoomedPixels(width), ZoomedPixels(height));
}

void FixSizeTwips(QWidget* widget, int width, int height) {
    widget->setProperty(kFixedTwips, QSize(width, height));
    widget->setFixedSize(ZoomedPixels(width), ZoomedPixels(height));
}

void MinimumSizeTwips(QWidget* widget, int width, int height) {
    widget->setProperty(kMinimumTwips, QSize(width, height));
    widget->setMinimumSize(ZoomedPixels(width), ZoomedPixels(height));
}

void IconSizeTwips(QAbstractButton* button, int width, int height) {
    button->setProperty(kIconTwips, QSize(width, height));
    button->setIconSize(QSize(ZoomedPixels(width), ZoomedPixels(height)));
}

QFont CaptionFont(double points, bool bold, bool italic) {
    // Trimmed to 88 %, so the default 8.25 pt caption is drawn at 7.26 pt before zoom.
    QFont font = SansFont(points * 0.88, bold);
    font.setItalic(italic);
    return font;
}

QFont ListFont(bool bold) {
    return SansFont(kListPoints, bold);
}

QFont TablatureFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // Trimmed to 90 %, so the default 9 pt becomes 8.1 pt at 100 %.
    font.setPointSizeF(ZoomedPoints(points * 0.9));
    return font;
}

QFont EntryFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(ZoomedPoints(kListPoints));
    return font;
}

} // namespace fretlore
