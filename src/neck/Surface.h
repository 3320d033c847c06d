#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The retained drawing surface the fretboard and the chart sheet draw on. Every coordinate is in
// twips (15 to a pixel on an ordinary screen), origin top-left, y downwards. A surface keeps what
// was drawn since it was last erased, so its picture can be painted again elsewhere: on the chart
// sheet, on a printer page, or at a new screen scale.
namespace fretlore {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// A font as the board and the chart sheets name it; the screen and printer surfaces choose the
// installed face that stands in for it.
struct FontSpec {
    std::string face = "Tahoma";
    double points = 8.25;
    bool bold = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// One drawing step. Lines are one pixel wide; circles are outlines; text is placed by the
// top-left corner of its character cell; a fill paints a rectangle (what erasing leaves).
struct DrawOp {
    enum class Kind { Fill, Line, Circle, Text };

    Kind kind = Kind::Line;
    int x1 = 0; // fill: left; line: start; circle: centre; text: cell's top-left corner
    int y1 = 0;
    int x2 = 0; // fill: width; line: end; circle: radius in x2
    int y2 = 0; // fill: height
    Rgb colour;
    std::string text;
    FontSpec font;

    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

class Surface;

// What a surface shows, as the steps that drew it: painting it onto another surface draws the
// same picture there, at any scale the target has.
struct Picture {
    int width = 0; // twips
    int height = 0;
    std::vector<DrawOp> ops;

    void PaintOn(Surface& target, int left, int top) const;
};

class Surface {
public:
    Surface(int widthTwips, int heightTwips) {
        picture_.width = widthTwips;
        picture_.height = heightTwips;
    }
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }

    // Paints the whole surface in the background colour; everything drawn before is gone.
    void Erase(Rgb background);
    void Fill(int left, int top, int width, int height, Rgb colour);
    void Line(int x1, int y1, int x2, int y2, Rgb colour);
    void Circle(int centreX, int centreY, int radius, Rgb colour);
    void Text(int left, int top, const std::string& text, const FontSpec& font, Rgb colour);

    // Takes back every step `drawn` picks and draws what is left again, so whatever those steps
    // covered shows as if they had never been drawn.
    template <typename Predicate> void Withdraw(Predicate drawn) {
        std::erase_if(picture_.ops, drawn);
        Repaint();
    }

    // A copy of what the surface shows now.
    const Picture& Image() const { return picture_; }
    void DrawPicture(int left, int top, const Picture& picture) {
        picture.PaintOn(*this, left, top);
    }

protected:
    virtual void Paint(const DrawOp& op) = 0;

    // Draws the kept picture again, for a surface whose pixels had to be made anew.
    void Repaint();

private:
    void Keep(DrawOp op);

    Picture picture_;
};

} // namespace fretlore
