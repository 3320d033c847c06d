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
    ImageSurface(int widthTwips, int heightTwips, double pixelRatio = 1.0);
    ~ImageSurface() override;

    // The pixels as drawn so far.
    const QImage& Bitmap();
    double PixelRatio() const { return pixelRatio_; }
    // Makes the pixels anew at another ratio and draws the kept picture on them.
    void SetPixelRatio(double pixelRatio);
    // Called after every drawing step, for a widget to schedule a repaint.
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    void Paint(const DrawOp& op) override;

private:
    void MakeImage();

    double pixelRatio_;
    QImage image_;
    // Opened on the first step after the pixels were last read, so a run of steps shares it.
    std::unique_ptr<QPainter> painter_;
    std::function<void()> changed_;
};

} // namespace fretlore
