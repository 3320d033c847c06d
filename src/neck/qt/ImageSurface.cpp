/*
 * Keeps the board's bitmap as a QImage sized from the twip size, the zoom and the device pixel
 * ratio. Each drawing step is painted on it through a painter opened on first use. Reading the
 * bitmap or making a new image ends that painter first. A change of scale makes a new image and
 * replays the kept picture.
 */
#include "neck/qt/ImageSurface.h"

#include "common/Twips.h"
#include "neck/qt/PainterSurface.h"

#include <cmath>

namespace fretlore {

// A ratio or zoom of zero or less falls back to 1.
ImageSurface::ImageSurface(int widthTwips, int heightTwips, double pixelRatio, double zoom)
    : Surface(widthTwips, heightTwips), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0),
      zoom_(zoom > 0 ? zoom : 1.0) {
    MakeImage();
}

ImageSurface::~ImageSurface() = default;

void ImageSurface::MakeImage() {
    // The painter is ended before the image it paints on is replaced.
    painter_.reset();
    // Whole logical pixels, each drawn with whole device pixels: no bitmap is ever stretched.
    const double logicalWidth = std::round(TwipsToPixels(Width()) * zoom_);
    const double logicalHeight = std::round(TwipsToPixels(Height()) * zoom_);
    const int width = static_cast<int>(std::lround(logicalWidth * pixelRatio_));
    const int height = static_cast<int>(std::lround(logicalHeight * pixelRatio_));
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDevicePixelRatio(pixelRatio_);
    image_.fill(Qt::white);
}

const QImage& ImageSurface::Bitmap() {
    // Ending the painter makes sure every step so far is in the image before a caller reads it.
    painter_.reset();
    return image_;
}

void ImageSurface::SetScale(double zoom, double pixelRatio) {
    // An unchanged scale makes no new image, does no repaint and sends no callback.
    if (pixelRatio <= 0 || zoom <= 0 || (pixelRatio == pixelRatio_ && zoom == zoom_)) {
        return;
    }
    pixelRatio_ = pixelRatio;
    zoom_ = zoom;
    MakeImage();
    // The new image is plain white, so the kept picture has to be drawn on it again.
    Repaint();
    if (changed_) {
        changed_();
    }
}

void ImageSurface::Paint(const DrawOp& op) {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
    }
    // The painter works in the image's logical pixels; the pixel ratio does the rest.
    PaintDrawOp(*painter_, op, TwipsPlacement{zoom_ / kTwipsPerPixel, QPointF(0, 0)});
    if (changed_) {
        changed_();
    }
}

} // namespace fretlore
