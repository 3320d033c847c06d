#include "neck/qt/ImageSurface.h"

#include "common/Twips.h"
#include "neck/qt/PainterSurface.h"

#include <cmath>

namespace fretlore {

ImageSurface::ImageSurface(int widthTwips, int heightTwips, double pixelRatio)
    : Surface(widthTwips, heightTwips), pixelRatio_(pixelRatio > 0 ? pixelRatio : 1.0) {
    MakeImage();
}

ImageSurface::~ImageSurface() = default;

void ImageSurface::MakeImage() {
    painter_.reset();
    const int width = static_cast<int>(std::lround(TwipsToPixelsRounded(Width()) * pixelRatio_));
    const int height = static_cast<int>(std::lround(TwipsToPixelsRounded(Height()) * pixelRatio_));
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDevicePixelRatio(pixelRatio_);
    image_.fill(Qt::white);
}

const QImage& ImageSurface::Bitmap() {
    painter_.reset();
    return image_;
}

void ImageSurface::SetPixelRatio(double pixelRatio) {
    if (pixelRatio <= 0 || pixelRatio == pixelRatio_) {
        return;
    }
    pixelRatio_ = pixelRatio;
    MakeImage();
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
    PaintDrawOp(*painter_, op, TwipsPlacement{});
    if (changed_) {
        changed_();
    }
}

} // namespace fretlore
