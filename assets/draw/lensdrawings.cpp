// The six lens drawings: the bare converging and diverging lens on the optical
// axis, and the four school ray constructions drawn over them.
#include "lensdrawings.h"

#include "lenscanvas.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {
const QColor kGround(255, 192, 255);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QRect Box(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

// The letters are Liberation Sans Bold, asked of the font configuration by name and
// never substituted, so that the drawings come out the same on every machine.
const char *const kLetterFamily = "Liberation Sans";

std::optional<QFont> LetterFont()
{
    QFont font(QString::fromLatin1(kLetterFamily));
    font.setBold(true);
    // A large unhinted outline, scaled down into each letter's box.
    font.setPixelSize(240);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontInfo found(font);
    if (found.family() != QLatin1String(kLetterFamily) || !found.bold())
        return std::nullopt;
    return font;
}

struct Label
{
    const char *text;
    QRect box;
};

// What the bare drawings share: grid, axis, focal ticks and their labels.
struct Frame
{
    int width;
    std::vector<int> columns;
    std::vector<int> rows;
    QRect axis;
    QPoint arrowTip, arrowUp, arrowDown;
    std::array<QRect, 4> ticks;
    std::array<Label, 5> labels;

    bool onGrid(int x, int y) const
    {
        return std::find(columns.begin(), columns.end(), x) != columns.end()
            && std::find(rows.begin(), rows.end(), y) != rows.end();
    }
};

std::vector<int> Every8(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; i += 8)
        v.push_back(i);
    return v;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> runs)
{
    std::vector<int> v;
    for (const auto &run : runs)
        v.insert(v.end(), run.begin(), run.end());
    return v;
}

const Frame &ConvergingFrame()
{
    static const Frame frame{
        312,
        Every8(8, 304),
        Every8(6, 222),
        Box(18, 109, 306, 110),
        {306, 109}, {296, 101}, {296, 118},
        {Box(55, 100, 56, 119), Box(102, 99, 103, 117), Box(199, 98, 200, 117), Box(247, 99, 248, 117)},
        {Label{"2F", Box(42, 125, 59, 136)}, Label{"F", Box(96, 122, 103, 133)},
         Label{"F", Box(184, 124, 191, 135)}, Label{"2F", Box(235, 126, 252, 137)},
         Label{"X", Box(286, 124, 296, 135)}},
    };
    return frame;
}

const Frame &DivergingFrame()
{
    // The grid of this drawing is shifted by a pixel at each focal mark and at
    // the axis.
    static const Frame frame{
        309,
        Joined({Every8(8, 48), Every8(55, 151), Every8(158, 254), Every8(261, 301)}),
        Joined({Every8(5, 109), Every8(118, 222)}),
        Box(18, 108, 303, 109),
        {303, 108}, {293, 100}, {293, 118},
        {Box(54, 99, 55, 119), Box(101, 98, 102, 117), Box(197, 97, 198, 117), Box(245, 98, 246, 117)},
        {Label{"2F", Box(42, 125, 58, 136)}, Label{"F", Box(95, 122, 102, 133)},
         Label{"F", Box(182, 124, 189, 135)}, Label{"2F", Box(233, 126, 250, 137)},
         Label{"X", Box(283, 124, 293, 135)}},
    };
    return frame;
}

// Grid dots under a letter would read as specks inside it.
void ClearGrid(LensCanvas &canvas, const Frame &frame, const QRect &box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (frame.onGrid(x, y) && canvas.pixel(x, y) == kBlack)
                canvas.dot(x, y, kGround);
}

void Letter(LensCanvas &canvas, const QFont &font, const char *text, const QRect &box)
{
    canvas.text(QString::fromLatin1(text), box, font, kPurple);
}

void DrawFrame(LensCanvas &canvas, const Frame &frame, const QFont &font)
{
    for (int y : frame.rows)
        for (int x : frame.columns)
            canvas.dot(x, y, kBlack);

    canvas.fill(frame.axis, kPurple);
    const QRect tipBox(frame.arrowUp, QPoint(frame.arrowTip.x(), frame.arrowDown.y()));
    canvas.stroke(frame.arrowTip, frame.arrowUp, 2.5, tipBox, kPurple);
    canvas.stroke(frame.arrowTip, frame.arrowDown, 2.5, tipBox, kPurple);

    for (const QRect &tick : frame.ticks)
        canvas.fill(tick, kPurple);
    for (const Label &label : frame.labels) {
        ClearGrid(canvas, frame, label.box);
        Letter(canvas, font, label.text, label.box);
    }
}

// The three strips along the edges belong to no element and lie over everything.
void DrawEdges(LensCanvas &canvas)
{
    const int h = canvas.height() - 1, last = canvas.width() - 1;
    canvas.fill(Box(0, 0, 0, h), QColor(157, 157, 161));
    canvas.fill(Box(1, 0, 1, h), QColor(113, 111, 100));
    canvas.fill(Box(last, 0, last, h), QColor(241, 239, 226));
}

// A thick stroke from a to b that ends on the pixels a and b themselves.
void Spoke(LensCanvas &canvas, QPoint a, QPoint b, double thickness, QColor colour)
{
    const QRect ends(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    canvas.stroke(a, b, thickness, ends, colour);
}

QImage BareConverging(const QFont &font)
{
    LensCanvas canvas(312, 228, kGround);
    DrawFrame(canvas, ConvergingFrame(), font);
    canvas.fill(Box(150, 37, 152, 177), kRed);
    // Open arrowheads pointing away from the axis, their apexes beyond the shaft.
    Spoke(canvas, {151, 21}, {139, 42}, 3.5, kRed);
    Spoke(canvas, {151, 21}, {163, 41}, 3.5, kRed);
    Spoke(canvas, {152, 187}, {136, 166}, 3.5, kRed);
    Spoke(canvas, {152, 187}, {165, 168}, 3.5, kRed);
    DrawEdges(canvas);
    return canvas.image();
}

QImage BareDiverging(const QFont &font)
{
    LensCanvas canvas(309, 228, kGround);
    DrawFrame(canvas, DivergingFrame(), font);
    canvas.fill(Box(149, 36, 151, 181), kRed);
    // Forks at the shaft's ends: arrowheads pointing toward the axis.
    Spoke(canvas, {150, 36}, {140, 21}, 3.5, kRed);
    Spoke(canvas, {150, 36}, {160, 22}, 3.5, kRed);
    Spoke(canvas, {150, 181}, {139, 196}, 3.5, kRed);
    Spoke(canvas, {150, 181}, {164, 194}, 3.5, kRed);
    DrawEdges(canvas);
    return canvas.image();
}

// --- The constructions -------------------------------------------------------

enum class Points { Up, Down };

double CentreX(const QRect &box) { return (box.left() + box.right()) / 2.0; }

// Two bold strokes spreading from an apex on the box's pointing edge to its
// two far corners.
void OpenHead(LensCanvas &canvas, const QRect &box, Points points, double thickness)
{
    const double inset = thickness / 2 * 0.7;
    const bool up = points == Points::Up;
    const QPointF apex(CentreX(box), up ? box.top() + inset : box.bottom() - inset);
    const double baseY = up ? box.bottom() - inset : box.top() + inset;
    canvas.stroke(apex, {box.left() + inset, baseY}, thickness, box, kBlack);
    canvas.stroke(apex, {box.right() - inset, baseY}, thickness, box, kBlack);
}

// A filled arrowhead over the box; a notch, if any, cut into its base.
void FilledHead(LensCanvas &canvas, const QRect &box, Points points, double notch = 0)
{
    const bool up = points == Points::Up;
    const double apexY = up ? box.top() : box.bottom();
    const double baseY = up ? box.bottom() : box.top();
    std::vector<QPointF> corners{{CentreX(box), apexY}, {double(box.left()), baseY}};
    if (notch > 0)
        corners.push_back({CentreX(box), up ? baseY - notch : baseY + notch});
    corners.push_back({double(box.right()), baseY});
    canvas.polygon(corners, box, kBlack);
}

struct Tip
{
    QPointF at;
    QColor colour;
    double length;
};

struct Ray
{
    std::vector<QPointF> path; // in the direction of the light; every tip is on it
    std::vector<Tip> tips;
};

// An open arrowhead: two thin strokes leaving the tip backwards on either side.
void RayArrow(LensCanvas &canvas, const Ray &ray, const Tip &tip)
{
    const auto at = std::find(ray.path.begin(), ray.path.end(), tip.at);
    Q_ASSERT(at != ray.path.begin() && at != ray.path.end());
    const size_t i = size_t(at - ray.path.begin());
    // Along the stretch the tip sits on, not the pixel-sized step into it.
    const QPointF ahead = i + 1 < ray.path.size() ? ray.path[i + 1] : ray.path[i];
    const QPointF d = ahead - ray.path[i - 1];
    const double angle = std::atan2(-d.y(), -d.x());
    const double spread = 22.0 * std::numbers::pi / 180.0;
    for (double side : {-1.0, 1.0}) {
        const double a = angle + side * spread;
        canvas.line({tip.at, tip.at + tip.length * QPointF(std::cos(a), std::sin(a))}, tip.colour);
    }
}

void DrawRays(LensCanvas &canvas, const std::vector<Ray> &rays)
{
    for (const Ray &ray : rays)
        canvas.line(ray.path, kBlack);
    for (const Ray &ray : rays)
        for (const Tip &tip : ray.tips)
            RayArrow(canvas, ray, tip);
}

struct Lettering
{
    QRect a, b, a1, b1;
};

void ClearLetterGrid(LensCanvas &canvas, const Frame &frame, const Lettering &l)
{
    for (const QRect &box : {l.a, l.b, l.a1, l.b1})
        ClearGrid(canvas, frame, box);
}

void DrawLettering(LensCanvas &canvas, const QFont &font, const Lettering &l)
{
    Letter(canvas, font, "A", l.a);
    Letter(canvas, font, "B", l.b);
    Letter(canvas, font, "A1", l.a1);
    Letter(canvas, font, "B1", l.b1);
}

const double kArrow = 15;       // a ray arrowhead's strokes
const double kBoldStroke = 4.5; // the open arrowheads of object and image
const int kDash = 7, kGap = 4;  // the dashed prolongations, in pixels along the line

template <typename Elements>
QImage Construct(const QImage &bare, const Frame &frame, const QFont &font, const Lettering &letters,
                 Elements elements)
{
    LensCanvas canvas(bare);
    ClearLetterGrid(canvas, frame, letters);
    elements(canvas);
    DrawLettering(canvas, font, letters);
    return canvas.image();
}

// Object beyond 2F: a real, inverted, reduced image between F and 2F.
QImage BeyondTwoF(const QImage &bare, const QFont &font)
{
    const Lettering letters{Box(9, 18, 19, 29), Box(12, 162, 21, 173), Box(221, 159, 237, 170),
                            Box(220, 54, 236, 65)};
    return Construct(bare, ConvergingFrame(), font, letters, [](LensCanvas &c) {
        DrawRays(c, {
            // Parallel to the axis, then through the far focus.
            {{{26, 48}, {87, 48}, {151, 48}, {200, 108}, {233, 149}, {280, 208}},
             {{{87, 48}, kBlack, kArrow}, {{280, 208}, kBlack, kArrow}}},
            {{{26, 152}, {89, 152}, {152, 152}, {200, 110}, {230, 83}, {302, 24}},
             {{{89, 152}, kBlack, kArrow}, {{302, 24}, kBlack, kArrow}}},
            // Through the optical centre, undeviated.
            {{{26, 49}, {98, 83}, {151, 109.5}, {233, 149}, {304, 183}},
             {{{98, 83}, kPurple, kArrow}, {{304, 183}, kBlack, kArrow}}},
            {{{26, 150}, {88, 130}, {151, 109.5}, {230, 83}, {298, 62}},
             {{{88, 130}, kPurple, kArrow}, {{298, 62}, kBlack, kArrow}}},
        });
        c.fill(Box(22, 47, 25, 152), kBlack); // AB
        OpenHead(c, Box(11, 47, 35, 67), Points::Up, kBoldStroke);
        c.fill(Box(230, 80, 233, 151), kBlack); // A1B1
        OpenHead(c, Box(222, 137, 239, 151), Points::Down, 5.5);
    });
}

// Object between F and 2F: a real, inverted, enlarged image beyond 2F.
QImage BetweenFAndTwoF(const QImage &bare, const QFont &font)
{
    const Lettering letters{Box(64, 43, 74, 54), Box(68, 121, 77, 132), Box(264, 193, 280, 204),
                            Box(266, 78, 282, 89)};
    return Construct(bare, ConvergingFrame(), font, letters, [](LensCanvas &c) {
        DrawRays(c, {
            {{{78, 63}, {126, 63}, {150, 63}, {200, 110}, {278, 185}, {303, 209}},
             {{{126, 63}, kBlack, kArrow}, {{303, 209}, kBlack, kArrow}}},
            {{{78, 65}, {127, 94}, {151, 109.5}, {278, 185}, {305, 201}},
             {{{127, 94}, kBlack, kArrow}, {{305, 201}, kBlack, kArrow}}},
        });
        // The bars start under their heads so that no corner shows beside a point.
        c.fill(Box(73, 72, 77, 109), kBlack); // AB, standing on the axis
        FilledHead(c, Box(68, 63, 80, 80), Points::Up);
        c.fill(Box(277, 110, 280, 179), kBlack); // A1B1, hanging from it
        FilledHead(c, Box(270, 170, 286, 188), Points::Down);
    });
}

// Object inside F: a virtual, upright, enlarged image where the rays' backward
// prolongations meet, on the object's side.
QImage InsideF(const QImage &bare, const QFont &font)
{
    const Lettering letters{Box(114, 124, 124, 135), Box(114, 45, 123, 56), Box(73, 119, 89, 130),
                            Box(65, 6, 81, 17)};
    return Construct(bare, ConvergingFrame(), font, letters, [](LensCanvas &c) {
        c.line({{150, 68}, {87, 19}, {66, 2}}, kBlack); // ray 1 drawn on backwards
        DrawRays(c, {
            {{{124, 68}, {139, 68}, {150, 68}, {200, 110}, {275, 170}},
             {{{139, 68}, kBlack, 10}, {{275, 170}, kBlack, kArrow}}},
            // Through O, drawn on backwards past B in the same stroke.
            {{{82, 12}, {87, 19}, {141, 94}, {151, 110}, {203, 184}},
             {{{141, 94}, kBlack, 12}, {{203, 184}, kBlack, kArrow}}},
        });
        c.fill(Box(120, 73, 123, 109), kBlack); // AB
        FilledHead(c, Box(113, 64, 131, 81), Points::Up, 4);
        for (const QRect &dash : {Box(83, 37, 86, 49), Box(83, 58, 86, 73), Box(83, 82, 86, 95),
                                  Box(83, 99, 86, 110)})
            c.fill(dash, kBlack); // A1B1, dashed: virtual
        FilledHead(c, Box(81, 16, 93, 31), Points::Up, 3);
    });
}

// Diverging lens: a virtual, upright, reduced image between F and the lens.
QImage Diverging(const QImage &bare, const QFont &font)
{
    const Lettering letters{Box(54, 153, 64, 164), Box(54, 31, 63, 42), Box(109, 127, 125, 138),
                            Box(109, 72, 125, 83)};
    return Construct(bare, DivergingFrame(), font, letters, [](LensCanvas &c) {
        c.dot(127, 77, kGround);
        c.dot(143, 61, kGround);
        // The refracted rays seem to come from the object-side focus.
        const QPointF focus(101.5, 108.5);
        c.dashedLine({{151, 54}, {119.5, 88.5}, focus}, kDash, kGap, kBlack);
        c.dashedLine({{150, 150}, {119, 123}, focus}, kDash, kGap, kBlack);
        DrawRays(c, {
            {{{68, 54}, {114, 54}, {151, 54}, {190, 9}},
             {{{114, 54}, kBlack, kArrow}, {{190, 9}, kBlack, kArrow}}},
            {{{68, 150}, {120, 150}, {150, 150}, {200, 196}},
             {{{120, 150}, kBlack, kArrow}, {{200, 196}, kBlack, kArrow}}},
            {{{68, 55}, {105, 80}, {119.5, 88.5}, {150, 108.5}, {271, 186}},
             {{{105, 80}, kPurple, kArrow}, {{271, 186}, kBlack, kArrow}}},
            {{{68, 148}, {94, 134}, {119, 123}, {150, 108.5}, {277, 47}},
             {{{94, 134}, kPurple, kArrow}, {{277, 47}, kBlack, kArrow}}},
        });
        c.fill(Box(64, 54, 67, 150), kBlack); // AB
        OpenHead(c, Box(58, 54, 74, 74), Points::Up, kBoldStroke);
        FilledHead(c, Box(113, 86, 126, 99), Points::Up, 3); // A1B1, dashed: virtual
        c.fill(Box(117, 102, 120, 112), kBlack);
        c.fill(Box(118, 113, 119, 114), kBlack);
        c.fill(Box(117, 115, 120, 126), kBlack);
    });
}

bool Save(const QImage &image, const QDir &folder, int number)
{
    // Without alpha, Qt writes a BMP of 24 bits per pixel, uncompressed.
    const QString path = folder.filePath(QStringLiteral("image%1.bmp").arg(number));
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}
} // namespace

bool WriteLensDrawings(const QDir &folder)
{
    QTextStream err(stderr);
    const std::optional<QFont> font = LetterFont();
    if (!font) {
        err << "drawpictures: the letters need the font " << kLetterFamily
            << " Bold, which is not installed (Debian: fonts-liberation2)\n";
        return false;
    }
    const QImage converging = BareConverging(*font);
    const QImage diverging = BareDiverging(*font);
    return Save(converging, folder, 1) && Save(diverging, folder, 2)
        && Save(BeyondTwoF(converging, *font), folder, 3) && Save(InsideF(converging, *font), folder, 4)
        && Save(BetweenFAndTwoF(converging, *font), folder, 5) && Save(Diverging(diverging, *font), folder, 6);
}
