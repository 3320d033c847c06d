#pragma once

#include "neck/Surface.h"

#include <QFont>
#include <QHash>

class QPainter;
class QPaintDevice;

namespace fretlore::charts {

// Draws a surface's steps with a QPainter on any device (a sheet image, a printer page, a PDF
// page), turning twips into the device's units so a printed grid is as sharp as the printer.
// A one-pixel line stays one screen pixel wide, that is 1/96 inch, on every device.
class PainterSurface final : public Surface {
public:
    PainterSurface(QPainter& painter, const QPaintDevice& device, int widthTwips, int heightTwips);

protected:
    void Paint(const DrawOp& op) override;

private:
    QFont FontOf(const FontSpec& spec);

    QPainter& painter_;
    double scaleX_; // device units per twip
    double scaleY_;
    double lineWidth_;
    QHash<QString, QFont> fonts_;
};

// The installed face that stands in for a designed one.
QString InstalledFace(const std::string& designedFace);

} // namespace fretlore::charts
