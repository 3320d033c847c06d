#pragma once

#include "neck/Surface.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

// The fretboard's retained bitmap: 1840 × 5460 twips drawn at a device pixel ratio, so the
// board stays crisp on a high-density screen and can be written out larger.
namespace fretlore {

class ImageSurface final : public Surface {
public:
    // A zoom of 1 draws fifteen twips to a logical pixel, 2 draws them twice as large.
    ImageSurface(int widthTwips, int heightTwips, double pixelRatio = 1.0, double zoom = 1.0);
    ~ImageSurface() override;

    // The pixels as drawn so far.
    const QImage& Bitmap();
    double PixelRatio() const { return pixelRatio_; }
    double ZoomFactor() const { return zoom_; }
    // Makes the pixels anew at another ratio or zoom and draws the kept picture on them.
    void SetPixelRatio(double pixelRatio) { SetScale(zoom_, pixelRatio); }
    void SetScale(double zoom, double pixelRatio);
    // Called after every drawing step, for a widget to schedule a repaint.
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    void Paint(const DrawOp& op) override;

private:
    void MakeImage();

    double pixelRatio_;
    double zoom_;
    QImage image_;
    // Opened on the first step after the pixels were last read, so a run of steps shares it.
    std::unique_ptr<QPainter> painter_;
    std::function<void()> changed_;
};

} // namespace fretlore
