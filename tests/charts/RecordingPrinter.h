/*
 * Records text instead of printing. QPrinter is handed a custom print engine, which reports a
 * fixed A4 page at 1200 dpi, and a paint engine that discards the shapes and images it is given
 * and keeps only text. Each text item is stored with its origin mapped through the painter's
 * transform and converted from dots to twips. The print engine's newPage opens a new entry in the
 * paint engine's page list, and the paint engine's begin clears that list back to one empty page.
 * Tests paint on the printer, then read the result back through Pages or TextsReading.
 */
#pragma once

#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QString>
#include <QVariant>
#include <climits>
#include <vector>

namespace fretlore::test {

// A printer that prints nothing but keeps every text painted on it, page by page, with where
// its baseline starts in twips: what a printed sheet says can be read back exactly.
class RecordingPrinter : public QPrinter {
public:
    // One painted text item, where x and y are its origin after the painter's transform, so y is
    // the baseline. At 1.2 twips a dot, a position of (1000, 2000) dots is stored as (1200, 2400).
    struct Text {
        QString text;
        double x = 0; // twips from the page's left
        double y = 0; // twips down to the baseline
    };

    // HighResolution goes to the base class, then setEngines replaces Qt's own engines with the
    // two members, so painting on this printer reaches them.
    RecordingPrinter() : QPrinter(QPrinter::HighResolution) { setEngines(&print_, &paint_); }

    // Indexed by page, then by painting order within a page.
    const std::vector<std::vector<Text>>& Pages() const { return paint_.pages; }

    // The texts of a page that read exactly `text`.
    std::vector<Text> TextsReading(std::size_t page, const QString& text) const {
        std::vector<Text> found;
        // at throws std::out_of_range for a page past the last one, rather than returning an empty
        // list.
        for (const Text& painted : paint_.pages.at(page)) {
            if (painted.text == text) {
                found.push_back(painted);
            }
        }
        return found;
    }

private:
    static constexpr int kDpi = 1200;
    // 1440 twips an inch over 1200 dots an inch gives 1.2 twips a dot.
    static constexpr double kTwipsPerDot = 1440.0 / kDpi;

    class PaintEngine final : public QPaintEngine {
    public:
        PaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override {
            // A new painting session drops what earlier sessions recorded, so Pages reflects only
            // the last session.
            pages.assign(1, {});
            return true;
        }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            // at is in the painter's logical coordinates, and mapping it through the world
            // transform gives device dots, so translated or scaled text is recorded where it lands
            // on the sheet.
            const QPointF dots = painter()->transform().map(at);
            // Appends to the last page, the one newPage most recently opened.
            pages.back().push_back({item.text(), dots.x() * kTwipsPerDot, dots.y() * kTwipsPerDot});
        }
        Type type() const override { return QPaintEngine::User; }

        // Starts with one page, so calling Pages before any painting returns a single empty page.
        std::vector<std::vector<Text>> pages{1};
    };

    // An A4 page at 1200 dots an inch, as the program's printing asks for.
    class PrintEngine final : public QPrintEngine {
    public:
        explicit PrintEngine(PaintEngine& paint) : paint_(paint) {}
        // Keeps whatever the printer sets so the printer reads the same value back; a key never
        // set reads as an invalid QVariant.
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
            properties_[key] = value;
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            return properties_.value(key);
        }
        bool newPage() override {
            paint_.pages.emplace_back();
            return true;
        }
        bool abort() override { return false; }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            switch (metric) {
            case QPaintDevice::PdmWidth:
                // 210 mm at 1200 dpi is 210 / 25.4 × 1200 ≈ 9921 dots, and 297 mm likewise gives ≈
                // 14031.
                return 9921;
            case QPaintDevice::PdmHeight:
                return 14031;
            case QPaintDevice::PdmWidthMM:
                return 210;
            case QPaintDevice::PdmHeightMM:
                return 297;
            case QPaintDevice::PdmNumColors:
                return INT_MAX;
            case QPaintDevice::PdmDepth:
                return 32;
            case QPaintDevice::PdmDevicePixelRatio:
                return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                // Every other metric, the DPI ones included, reads as 1200, so logical and
                // physical resolution agree.
                return kDpi;
            }
        }
        QPrinter::PrinterState printerState() const override { return QPrinter::Active; }

    private:
        PaintEngine& paint_;
        QMap<PrintEnginePropertyKey, QVariant> properties_;
    };

    PaintEngine paint_;
    // Declared after paint_ because it binds a reference to it, and members are constructed in
    // declaration order.
    PrintEngine print_{paint_};
};

} // namespace fretlore::test
