/*
 * Draws the fretboard on screen. The Fretboard draws onto a ScreenSurface, whose only job is to
 * ask the widget to repaint. paintEvent then replays the board's picture, a list of drawing steps
 * in twips, by scaling each step to pixels with QPainter. The board is built over the surface and
 * holds it, so the surface must exist first and go last.
 */
#include "app/NeckPanel.h"

#include "app/controls/TwipsLayout.h"
#include "common/Twips.h"

#include <QPainter>

namespace fretlore {

namespace {

QColor ToColour(const Rgb& rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

QFont ToFont(const FontSpec& spec) {
    // The tablature face gets the program's tablature font; every other face becomes a caption
    // font with the spec's size and weight.
    if (spec.face == "Courier New") {
        return TablatureFont(spec.points);
    }
    return CaptionFont(spec.points, spec.bold);
}

} // namespace

// Keeps nothing itself: the board's picture is the record of what to paint, so a drawing step
// only asks the widget to paint again.
class NeckPanel::ScreenSurface final : public Surface {
public:
    // The 1840 by 5460 twips are the surface's drawing area; the widget is sized separately below.
    explicit ScreenSurface(QWidget& widget) : Surface(1840, 5460), widget_(widget) {}

protected:
    // update() only schedules a repaint, and Qt merges repeated requests, so many drawing steps
    // cost one paint.
    void Paint(const DrawOp&) override { widget_.update(); }

private:
    QWidget& widget_;
};

NeckPanel::NeckPanel(QWidget* parent)
    : QWidget(parent), surface_(std::make_unique<ScreenSurface>(*this)),
      board_(std::make_unique<Fretboard>(*surface_)) {
    setObjectName(QStringLiteral("Neck"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(TwipsToPixelsRounded(1845), TwipsToPixelsRounded(5460));
    BoardColours colours;
    // The board's window colour is taken from the palette's Base colour, the same colour
    // paintEvent fills with first, so the board's background matches the widget around it.
    const QColor window = palette().color(QPalette::Base);
    colours.window = {static_cast<std::uint8_t>(window.red()),
                      static_cast<std::uint8_t>(window.green()),
                      static_cast<std::uint8_t>(window.blue())};
    board_->SetColours(colours);
    // The clear comes after the colours so that the first picture is drawn in them.
    board_->Clear();
}

NeckPanel::~NeckPanel() {
    // The board draws on the surface, so it is destroyed first.
    board_.reset();
}

void NeckPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // Dividing twips by kTwipsPerPixel gives pixels; every coordinate below is multiplied by this.
    const double scale = 1.0 / kTwipsPerPixel;
    for (const DrawOp& op : board_->Image().ops) {
        const QColor colour = ToColour(op.colour);
        switch (op.kind) {
        case DrawOp::Kind::Fill:
            // QRectF reads its last two numbers as width and height, so a fill's x2 and y2 are its
            // size, not its far corner.
            painter.fillRect(QRectF(op.x1 * scale, op.y1 * scale, op.x2 * scale, op.y2 * scale),
                             colour);
            break;
        case DrawOp::Kind::Line:
            painter.setPen(QPen(colour, 1));
            painter.drawLine(QPointF(op.x1 * scale, op.y1 * scale),
                             QPointF(op.x2 * scale, op.y2 * scale));
            break;
        case DrawOp::Kind::Circle:
            painter.setPen(QPen(colour, 1));
            painter.setBrush(Qt::NoBrush);
            // A circle's x2 is its radius, used for both axes.
            painter.drawEllipse(QPointF(op.x1 * scale, op.y1 * scale), op.x2 * scale,
                                op.x2 * scale);
            break;
        case DrawOp::Kind::Text: {
            painter.setPen(colour);
            const QFont font = ToFont(op.font);
            painter.setFont(font);
            const QFontMetricsF metrics(font);
            // drawText places text on its baseline; adding the ascent makes y1 the top of the
            // text.
            painter.drawText(QPointF(op.x1 * scale, op.y1 * scale + metrics.ascent()),
                             QString::fromStdString(op.text));
            break;
        }
        }
    }
}

void NeckPanel::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    emit MouseUp();
}

} // namespace fretlore
