// The start photograph: an old refracting telescope on a tall wooden tripod under
// a starry sky with a bright nebula, and an open book on a table at the lower right.
#include "decorations_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace art;

namespace {

// Most positions further down are plain pixel numbers chosen for this size, so a change here does
// not rescale the scene; the tripod, telescope, table and book would have to be moved by hand.
constexpr int Width = 384;
constexpr int Height = 524;

// Amounts of light, not colour values: they may go above 1 and are brought into 0 to 255 when
// Sky::image converts them.
struct Light
{
    double r = 0, g = 0, b = 0;
};

// The sky is built up in floating point, so that faint light adds up smoothly.
class Sky
{
public:
    // The pixels start at zero light and lie row by row, so a pixel's index is y * Width + x.
    Sky() : m_pixels(size_t(Width) * Height) {}

    // There is no range check here: add() tests its coordinates first, and PaintSky's loops stay
    // inside the image.
    Light &at(int x, int y) { return m_pixels[size_t(y) * Width + size_t(x)]; }

    // Adds a round spot with a Gaussian fall-off, centred at a fractional position. It stops at
    // three sigma, where the weight is down to about 0.011. A sigma of 0.42 gives a reach of 2,
    // thus 5 x 5 pixels. Parts outside the image are dropped, so stars may lie on or beyond the
    // edge.
    void add(double x, double y, double sigma, Light colour)
    {
        const int reach = int(std::ceil(sigma * 3));
        for (int py = int(y) - reach; py <= int(y) + reach; ++py) {
            for (int px = int(x) - reach; px <= int(x) + reach; ++px) {
                if (px < 0 || py < 0 || px >= Width || py >= Height)
                    continue;
                // The distance is taken from the pixel's centre, so a star at a fractional
                // position spreads its light unevenly over its neighbours instead of snapping to
                // one of them.
                const double dx = px + 0.5 - x;
                const double dy = py + 0.5 - y;
                const double w = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
                Light &l = at(px, py);
                l.r += colour.r * w;
                l.g += colour.g * w;
                l.b += colour.b * w;
            }
        }
    }

    QImage image() const
    {
        QImage out(Width, Height, QImage::Format_RGB32);
        for (int y = 0; y < Height; ++y) {
            auto line = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < Width; ++x) {
                const Light &l = m_pixels[size_t(y) * Width + size_t(x)];
                // A soft shoulder instead of a hard clip keeps bright cores round.
                const auto tone = [](double v) { return int(std::lround(255 * (1 - std::exp(-v * 1.15)) / (1 - std::exp(-1.15 * 1.4)))); };
                // The curve maps 0 to 0, 1.0 to about 218 and 1.4 to 255. Stronger light tends
                // towards 319, so the clamp is needed before qRgb, which would otherwise wrap the
                // value.
                line[x] = qRgb(std::clamp(tone(l.r), 0, 255), std::clamp(tone(l.g), 0, 255),
                               std::clamp(tone(l.b), 0, 255));
            }
        }
        return out;
    }

private:
    std::vector<Light> m_pixels;
};

// The two waves and the noise swing by at most 10, 7 and 4 pixels, so the line stays between rows
// 383 and 425. PaintSky uses it for the glow and PaintGround for the hills; both must call the
// same function or the glow would part from the skyline.
double Horizon(double x)
{
    return 404 + 10 * std::sin(x / 57.0 + 0.7) + 7 * std::sin(x / 23.0 + 2.1)
         + 8 * (Fractal(x / 30.0, 3.5, 3, 61) - 0.5);
}

// The first loop assigns each pixel its base colour and then adds the further lights to it, so it
// has to run before the stars, which it would otherwise wipe out.
void PaintSky(Sky &sky)
{
    const QPointF nebula(138, 104);
    const double tilt = -0.45;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            Light &l = sky.at(x, y);
            // The ramp ends at row 410, close to the horizon; rows below keep the final colour and
            // are mostly covered by the ground later.
            const double t = std::min(1.0, y / 410.0);
            // Deep blue above, a paler blue towards the horizon.
            l.r = 0.012 + 0.035 * t * t;
            l.g = 0.024 + 0.060 * t * t;
            l.b = 0.105 + 0.090 * t;
            const double haze = Fractal(x / 80.0, y / 80.0, 4, 11) - 0.5;
            l.r += 0.010 * haze;
            l.g += 0.014 * haze;
            l.b += 0.035 * haze;

            // A faint band of the Milky Way, rising to the right through the nebula.
            const double across = (y - (250 - 0.62 * x)) / 70.0;
            // The band is brightest on the line y = 250 - 0.62 x and falls to 37 percent at 70
            // pixels above or below it. At the nebula's column, 138, the line passes row 164, so
            // the nebula sits in the band's upper part. The noise varies the strength between 0.6
            // and 1.4.
            const double band = std::exp(-across * across) * (0.6 + 0.8 * Fractal(x / 26.0, y / 26.0, 4, 13));
            l.r += 0.030 * band;
            l.g += 0.036 * band;
            l.b += 0.055 * band;

            // The nebula: warped clouds inside a soft tilted oval, with a bright core.
            const double dx0 = (x - nebula.x()) / 80.0;
            const double dy0 = (y - nebula.y()) / 52.0;
            const double dx = dx0 * std::cos(tilt) - dy0 * std::sin(tilt);
            const double dy = dx0 * std::sin(tilt) + dy0 * std::cos(tilt);
            const double r2 = dx * dx + dy * dy;
            // Beyond three radii the halo is below 0.001 and the other terms are fainter still or
            // nearly so, so the costly noise is worked out just for pixels near the nebula.
            if (r2 < 9) {
                // The noise is read at a position that other noise has pushed by up to 2.2 cells,
                // which bends the plain blobs into curling clouds.
                const double wx = x / 34.0 + 2.2 * Fractal(x / 55.0, y / 55.0, 3, 21);
                const double wy = y / 34.0 + 2.2 * Fractal(x / 55.0 + 9, y / 55.0, 3, 23);
                const double cloud = Fractal(wx, wy, 5, 31);
                const double shape = std::exp(-r2 * 1.3);
                // Glowing red gas in the middle, bluish wisps further out.
                const double gas = shape * SmoothStep(0.3, 0.85, cloud * 0.8 + shape * 0.4);
                const double wisps = std::exp(-r2 * 0.55)
                                   * SmoothStep(0.5, 0.92, Fractal(wx * 1.7 + 3, wy * 1.7, 4, 37));
                const double core = std::exp(-r2 * 9.0);
                const double inner = std::exp(-r2 * 3.0) * cloud;
                // Dust darkens the nebula in lanes. It lies between 0 and 1, so the factor made
                // from it stays between 0.2 and 1. It acts on the nebula's own light alone; the
                // sky and the band, already added, and the halo below are not dimmed.
                const double dust = SmoothStep(0.56, 0.72, Fractal(x / 20.0, y / 20.0, 3, 41)) * shape;
                const double keep = 1 - 0.8 * dust;
                l.r += keep * (0.85 * gas + 0.10 * wisps + 0.45 * inner + 1.25 * core);
                l.g += keep * (0.22 * gas + 0.32 * wisps + 0.38 * inner + 1.10 * core);
                l.b += keep * (0.36 * gas + 0.58 * wisps + 0.30 * inner + 0.95 * core);
                const double halo = std::exp(-r2 * 0.5) * 0.07;
                l.r += halo * 0.5;
                l.g += halo * 0.55;
                l.b += halo * 1.0;
            }

            // Faint glow just over the horizon.
            const double above = Horizon(x) - y;
            // The glow belongs to the air above the hills: it starts at full strength on the
            // skyline and drops to 37 percent after 45 rows.
            if (above > 0) {
                const double glow = std::exp(-above / 45.0);
                l.r += 0.07 * glow;
                l.g += 0.10 * glow;
                l.b += 0.12 * glow;
            }
        }
    }

    // Stars: many faint ones, fewer bright ones, a handful with a glow.
    for (int i = 0; i < 1900; ++i) {
        // Positions are drawn down to row 430, past the lowest possible horizon, so that no
        // starless strip is left above the hills; stars that fall lower are painted over by the
        // ground.
        const double x = Random(i, 1, 101) * Width;
        const double y = Random(i, 2, 101) * 430;
        // The ninth power makes bright stars rare: a draw of 0.5 gives 0.002, 0.9 gives 0.39 and
        // 0.99 gives 0.91. The same number also widens the star further down, so bright ones look
        // larger too.
        const double m = std::pow(Random(i, 3, 101), 9.0);
        const double bright = 0.03 + 0.13 * Random(i, 5, 101) + 2.4 * m;
        const double hue = Random(i, 4, 101);
        // The tint changes at the ends of the draw: the top quarter gets more red, the bottom
        // quarter less blue, and the half between keeps the common bluish white.
        Light c{bright * (hue > 0.75 ? 1.0 : 0.8), bright * 0.88, bright * (hue < 0.25 ? 0.75 : 1.05)};
        sky.add(x, y, 0.42 + 0.45 * m, c);
    }
    struct Bright
    {
        double x, y, size;
    };
    const Bright bright[] = {
        {52, 38, 1.0}, {236, 30, 0.8}, {318, 150, 1.0}, {26, 170, 0.7}, {210, 176, 0.75},
        {352, 64, 0.65}, {102, 232, 0.6}, {286, 258, 0.9}, {352, 330, 0.7}, {168, 22, 0.55},
        {62, 352, 0.5}, {245, 360, 0.55}, {196, 86, 0.6}, {14, 96, 0.5},
    };
    for (const Bright &s : bright) {
        // A small strong core and a wide weak halo on the same spot. A light of 1.4 is the level
        // that the tone curve turns into full white.
        sky.add(s.x, s.y, 0.8 * s.size, {1.4, 1.4, 1.5});
        sky.add(s.x, s.y, 2.6 * s.size, {0.16, 0.18, 0.26});
        // Four faint spikes, as a lens draws a bright star.
        for (int k = 1; k <= int(12 * s.size); ++k) {
            // Spike length and fall-off both scale with the star's size. Size 1.0 takes 12 steps
            // and size 0.5 takes 6, and both end at the same faint 0.015, so no spike breaks off
            // visibly.
            const double f = 0.22 * std::exp(-k / (4.5 * s.size));
            for (QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                sky.add(s.x + d.x() * k, s.y + d.y() * k, 0.5, {f, f, f * 1.1});
        }
    }
}

QColor Mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The ground below the horizon: hills far off, then a dark meadow.
void PaintGround(QImage &image)
{
    // Works on the finished sky, since the skyline row is blended with the colour already there.
    // Pixels above the horizon are left untouched.
    for (int y = 0; y < Height; ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const double h = Horizon(x);
            if (y < h)
                continue;
            // Runs from 0 at the skyline to just under 1 in the bottom row. The noise is
            // multiplied by it, so distant hills stay smooth and the texture grows towards the
            // viewer.
            const double depth = Clamp01((y - h) / (Height - h));
            const double n = Fractal(x / 9.0, y / 4.0, 3, 71) - 0.5;
            const double r = 10 + 18 * depth + 10 * n * depth;
            const double g = 13 + 17 * depth + 10 * n * depth;
            const double b = 26 + 4 * depth + 8 * n * depth;
            // The edge of the hills against the sky is a little softened.
            const double edge = Clamp01(y - h);
            // The old colour counts in the first row below the skyline alone. With the horizon at
            // 404.3, row 405 takes 0.7 of the ground and 0.3 of the sky, and row 406 is all
            // ground.
            const QRgb old = line[x];
            line[x] = qRgb(int(qRed(old) + (r - qRed(old)) * edge), int(qGreen(old) + (g - qGreen(old)) * edge),
                           int(qBlue(old) + (b - qBlue(old)) * edge));
        }
    }
}

// The stops run across the shape, from y = -radius to y = +radius in the painter's own
// coordinates, so they turn and move with its transform. Outside that span the colour of the
// nearest end stop continues.
QLinearGradient Across(double radius, const QList<QPair<double, QColor>> &stops)
{
    QLinearGradient g(0, -radius, 0, radius);
    for (const auto &s : stops)
        g.setColorAt(s.first, s.second);
    return g;
}

// The brightest stop is at 0.18, which puts the highlight above the axis; with a radius of 10 it
// lies at y = -6.4.
QLinearGradient Brass(double radius)
{
    return Across(radius, {{0.0, QColor(92, 60, 18)},
                           {0.18, QColor(238, 204, 112)},
                           {0.32, QColor(196, 150, 58)},
                           {0.7, QColor(104, 70, 20)},
                           {1.0, QColor(58, 36, 10)}});
}

// The stops darken down to 0.75 and then rise again to a bluish tone, which gives the lower rim a
// faint reflection and keeps it apart from the dark sky.
QLinearGradient Lacquer(double radius)
{
    return Across(radius, {{0.0, QColor(40, 38, 42)},
                           {0.2, QColor(128, 122, 116)},
                           {0.3, QColor(58, 54, 56)},
                           {0.75, QColor(12, 12, 16)},
                           {0.93, QColor(20, 22, 34)},
                           {1.0, QColor(44, 50, 72)}});
}

// A cylinder along the local x axis, from x0 to x1, radius r0 to r1.
void Cylinder(QPainter &p, double x0, double x1, double r0, double r1, const QLinearGradient &g)
{
    // Both ends curve the same way, towards larger x, so the piece reads as round and pieces of
    // the same radius fit together. The control point at 0.18 of the radius moves the middle of
    // the curve by half of that, 0.09.
    QPainterPath path;
    path.moveTo(x0, -r0);
    path.lineTo(x1, -r1);
    path.quadTo(x1 + r1 * 0.18, 0, x1, r1);
    path.lineTo(x0, r0);
    path.quadTo(x0 + r0 * 0.18, 0, x0, -r0);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void Band(QPainter &p, double x, double width, double radius)
{
    // Callers pass a radius slightly above that of the tube beneath, 14.2 on the shield's 13.2 for
    // example, so the band stands out as a raised ring. It also covers the joint between two
    // cylinders, and so must be painted after them.
    Cylinder(p, x, x + width, radius, radius, Brass(radius));
    p.setPen(QPen(QColor(50, 32, 8, 160), 0.7));
    p.drawLine(QPointF(x, -radius), QPointF(x + 0.12 * radius, radius));
}

void PaintLeg(QPainter &p, QPointF top, QPointF foot, double w0, double w1, int seed)
{
    // The unit vector u runs along the leg and n stands at right angles to it; every corner below
    // is built from these two. The ends must differ, or the division by the length fails.
    const QPointF d = foot - top;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath leg;
    leg.moveTo(top + n * w0 / 2);
    leg.lineTo(foot + n * w1 / 2);
    leg.lineTo(foot - n * w1 / 2);
    leg.lineTo(top - n * w0 / 2);
    leg.closeSubpath();
    // Varnished wood, lit from the left.
    QLinearGradient g(top - n * w0 / 2, top + n * w0 / 2);
    const bool leftLit = n.x() < 0;
    const QColor light(176, 112, 58), mid(116, 66, 30), dark(48, 26, 12);
    g.setColorAt(0, leftLit ? light : dark);
    g.setColorAt(0.35, mid);
    g.setColorAt(1, leftLit ? dark : light);
    p.setPen(QPen(QColor(30, 16, 8), 0.8));
    p.setBrush(g);
    p.drawPath(leg);
    // Grain.
    p.save();
    p.setClipPath(leg);
    // Seven strokes follow the leg's taper: an offset of 4.8 at a head 12 wide becomes 3.2 at a
    // foot 8 wide. The clip cuts off whatever the bowed strokes push past the edge. Each leg
    // passes its own seed, so the grain does not repeat.
    for (int i = 0; i < 7; ++i) {
        const double off = (Random(i, 1, seed) - 0.5) * w0 * 0.8;
        const QPointF a = top + n * off;
        const QPointF b = foot + n * off * (w1 / w0);
        p.setPen(QPen(QColor(40, 20, 8, 70 + int(60 * Random(i, 2, seed))), 0.6));
        QPainterPath grain;
        grain.moveTo(a);
        grain.cubicTo(a + d * 0.3 + n * 1.2, a + d * 0.6 - n * 1.0, b);
        p.drawPath(grain);
    }
    p.restore();
    // A brass ferrule at the foot and a bolt at the head.
    const QPointF ferrule = foot - u * 9;
    // The shoe starts 9 pixels above the foot, a little wider than the wood, and its point goes 4
    // pixels past it. The middle leg's foot at row 519 thus ends near row 523, the last row of the
    // image.
    QPainterPath shoe;
    shoe.moveTo(ferrule + n * w1 * 0.6);
    shoe.lineTo(foot + n * w1 * 0.35);
    shoe.lineTo(foot + u * 4);
    shoe.lineTo(foot - n * w1 * 0.35);
    shoe.lineTo(ferrule - n * w1 * 0.6);
    shoe.closeSubpath();
    QLinearGradient bg(ferrule - n * w1, ferrule + n * w1);
    bg.setColorAt(0, QColor(230, 190, 100));
    bg.setColorAt(1, QColor(80, 50, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(shoe);
}

void PaintTripod(QPainter &p)
{
    const QPointF head(158, 262);
    // Back leg first, so that the others cross in front of it.
    PaintLeg(p, QPointF(176, 266), QPointF(258, 494), 11, 7, 5);
    PaintLeg(p, QPointF(146, 266), QPointF(50, 506), 12, 7.5, 6);
    PaintLeg(p, QPointF(162, 270), QPointF(168, 519), 12, 8, 7);

    // Brass stays from the outer legs to a collar on the middle one keep the spread.
    const QPointF collar(165, 398);
    // The end points and the collar lie on the centre lines of the legs painted above: at row 390
    // the outer legs pass x = 96 and x = 221, and at row 398 the middle one passes x = 165. If a
    // leg moves, these numbers must follow.
    for (QPointF end : {QPointF(97, 390), QPointF(220, 390)}) {
        p.setPen(QPen(QColor(70, 46, 14), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(end, collar);
        p.setPen(QPen(QColor(222, 184, 96), 1.0, Qt::SolidLine, Qt::RoundCap));
        // The thin bright line over the thick dark one, shifted up by 0.6, makes each stay look
        // like a lit rod.
        p.drawLine(end + QPointF(0, -0.6), collar + QPointF(0, -0.6));
    }
    p.setPen(QPen(QColor(60, 38, 10), 0.6));
    p.setBrush(Brass(4));
    p.drawRoundedRect(QRectF(collar.x() - 6, collar.y() - 4, 12, 8), 2, 2);

    // The head: a round plate and a brass pillar up to the cradle.
    p.setPen(QPen(QColor(30, 16, 8), 0.8));
    QLinearGradient plate(head.x() - 28, 0, head.x() + 28, 0);
    plate.setColorAt(0, QColor(150, 92, 44));
    plate.setColorAt(1, QColor(50, 28, 12));
    p.setBrush(plate);
    // The plate goes over the upper ends of the outer legs, which start at row 266, and the pillar
    // then stands on the plate. PaintTelescope runs afterwards, so the tube hides the pillar's
    // top.
    p.drawRoundedRect(QRectF(head.x() - 26, head.y() - 4, 52, 11), 5, 5);
    QLinearGradient pillar(head.x() - 7, 0, head.x() + 7, 0);
    pillar.setColorAt(0, QColor(110, 74, 22));
    pillar.setColorAt(0.3, QColor(240, 206, 116));
    pillar.setColorAt(1, QColor(70, 44, 12));
    p.setBrush(pillar);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(head.x() - 6, 236, 12, 28));
    p.drawEllipse(QPointF(head.x(), 250), 9, 4);
    // The bolts of the legs' hinges.
    for (double x : {head.x() - 17, head.x(), head.x() + 17}) {
        QRadialGradient bolt(QPointF(x - 1, head.y() + 1), 4);
        bolt.setColorAt(0, QColor(250, 224, 140));
        bolt.setColorAt(1, QColor(90, 58, 16));
        p.setBrush(bolt);
        p.drawEllipse(QPointF(x, head.y() + 2), 3, 3);
    }
}

void PaintTelescope(QPainter &p)
{
    const QPointF eye(46, 316);
    const QPointF objective(300, 114);
    const QPointF d = objective - eye;
    const double length = std::hypot(d.x(), d.y());
    const double angle = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    // This point of the axis has to rest above the tripod. With a length of about 324.5 it is
    // 144.4 from the eye end, which is (159, 226) in the image, over the pillar centred at x =
    // 158.
    const double balance = 0.445 * length;

    p.save();
    // From here to the matching restore the x axis runs along the tube, from the eyepiece end at 0
    // to the objective at its length, and negative y is the upper side. Shifting before turning
    // makes the tube rotate about the eye point, by about -38.5 degrees.
    p.translate(eye);
    p.rotate(angle);

    // The saddle under the tube, drawn first so that the tube lies in it.
    QLinearGradient saddle(0, 6, 0, 16);
    saddle.setColorAt(0, QColor(226, 190, 100));
    saddle.setColorAt(1, QColor(84, 54, 14));
    p.setPen(QPen(QColor(60, 38, 10), 0.6));
    p.setBrush(saddle);
    // The saddle covers y from 6 to 15 while the tube's radius here is about 10, so the tube hides
    // the upper part and a strip of roughly 5 shows below it.
    p.drawRoundedRect(QRectF(balance - 22, 6, 44, 9), 3, 3);

    // The tube, tapering a little towards the eyepiece, and its dew shield.
    const double shieldStart = length - 50;
    Cylinder(p, 0, shieldStart, 9.0, 11.2, Lacquer(11));
    Cylinder(p, shieldStart, length, 13.2, 13.6, Lacquer(13.6));
    // This band straddles the step from the tube to the wider dew shield, starting 2 before it and
    // ending 3 after.
    Band(p, shieldStart - 2, 5, 14.2);
    Band(p, length - 6, 6, 14.8);
    Band(p, balance - 24, 7, 12.2);
    Band(p, balance + 17, 7, 12.6);
    Band(p, -3, 6, 10.4);
    // A fine sheen along the lit side of the lacquer.
    p.setPen(QPen(QColor(200, 196, 190, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, -5.2), QPointF(shieldStart - 6, -6.6));

    // The finder on two little stalks.
    const double fy = -17.5;
    // The stalks reach from just under the finder's axis to y = -8.5, which is inside the tube, so
    // no gap shows at their foot. The finder painted next hides their upper ends.
    for (double x : {0.56 * length, 0.74 * length}) {
        p.setPen(Qt::NoPen);
        p.setBrush(Brass(2));
        p.drawRect(QRectF(x, fy + 2, 3, 7));
    }
    p.save();
    // The second shift puts the finder's own axis at y = 0, since Cylinder and Band draw round the
    // local x axis and their gradients are centred on it.
    p.translate(0, fy);
    Cylinder(p, 0.52 * length, 0.79 * length, 2.9, 3.4, Lacquer(3.4));
    Band(p, 0.79 * length - 2, 3, 4.0);
    Band(p, 0.52 * length - 4, 4, 2.6);
    p.restore();

    // The drawtube, its focusing knob and the eyepiece.
    Cylinder(p, -26, -2, 5.0, 5.0, Brass(5.0));
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(80, 50, 12, 150), 0.6));
        p.drawLine(QPointF(-22 + 4.2 * i, -4.8), QPointF(-22 + 4.2 * i, 4.8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Brass(3));
    p.drawRect(QRectF(-12, 8, 4.5, 9));
    p.drawRoundedRect(QRectF(-14.5, 15.5, 9.5, 5), 2, 2);
    Cylinder(p, -40, -26, 6.8, 6.0, Lacquer(6.8));
    Band(p, -40, 3, 7.2);
    p.restore();

    // The altitude bearing on the near side of the saddle, with its clamp.
    const double radians = angle * std::numbers::pi / 180;
    // The transform is gone by now, so the point (balance, 14) is turned by hand with the same
    // angle. It comes out near (168, 237), just below the tube and beside the pillar's top.
    // Working in image coordinates keeps the highlight and the lever independent of the tube's
    // slope.
    const QPointF pivot(eye.x() + std::cos(radians) * balance - std::sin(radians) * 14,
                        eye.y() + std::sin(radians) * balance + std::cos(radians) * 14);
    QRadialGradient disk(pivot + QPointF(-3, -3), 11);
    disk.setColorAt(0, QColor(248, 222, 138));
    disk.setColorAt(0.6, QColor(182, 136, 50));
    disk.setColorAt(1, QColor(78, 50, 14));
    p.setPen(QPen(QColor(60, 38, 10), 0.7));
    p.setBrush(disk);
    p.drawEllipse(pivot, 7.5, 7.5);
    p.setBrush(QColor(60, 40, 14));
    p.drawEllipse(pivot, 2, 2);
    p.setPen(QPen(QColor(70, 46, 14), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, pivot + QPointF(-11, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 12));
    p.drawEllipse(pivot + QPointF(-11.5, 6.3), 2.4, 2.4);
}

void PaintTable(QPainter &p)
{
    // The top, seen from a little above, running off the right edge.
    QPainterPath top;
    top.moveTo(214, 446);
    // The right corners lie 2 pixels outside the image, so the smoothed edge falls beyond it and
    // the table seems to go on.
    top.lineTo(Width + 2, 438);
    top.lineTo(Width + 2, 494);
    top.lineTo(196, 500);
    top.closeSubpath();
    QLinearGradient wood(196, 440, 384, 500);
    wood.setColorAt(0, QColor(112, 64, 32));
    wood.setColorAt(1, QColor(58, 32, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawPath(top);
    p.save();
    p.setClipPath(top);
    for (int i = 0; i < 14; ++i) {
        const double y = 442 + i * 4.4 + 2 * Random(i, 1, 81);
        p.setPen(QPen(QColor(40, 20, 8, 80), 0.7));
        p.drawLine(QPointF(190, y + 6), QPointF(Width + 2, y - 2));
    }
    // Besides removing the clip, this brings back the state saved above, without a pen, so the
    // front edge below is filled without an outline in the grain's colour.
    p.restore();
    // Front edge and apron.
    QPainterPath front;
    // The upper side repeats the two front corners of the table top, so both surfaces meet without
    // a gap; they have to be changed together.
    front.moveTo(196, 500);
    front.lineTo(Width + 2, 494);
    front.lineTo(Width + 2, Height + 2);
    front.lineTo(198, Height + 2);
    front.closeSubpath();
    QLinearGradient apron(0, 494, 0, Height);
    apron.setColorAt(0, QColor(150, 94, 50));
    apron.setColorAt(0.12, QColor(70, 40, 18));
    apron.setColorAt(1, QColor(26, 14, 8));
    p.setBrush(apron);
    p.drawPath(front);
}

void PaintBook(QPainter &p)
{
    const QColor paper(238, 228, 200);
    const QColor paperShade(196, 180, 146);
    const QColor ink(110, 96, 80);

    // Two loose sheets under the book, one hanging over the edge.
    const auto sheet = [&](QPointF c, double w, double h, double rot, QColor tone) {
        // The shift, turn and slant make a plain rectangle look like paper lying on the table. The
        // lines of writing end at random lengths taken from their own height, so they come out the
        // same on each run.
        p.save();
        p.translate(c);
        p.rotate(rot);
        p.shear(-0.55, 0);
        QLinearGradient g(-w / 2, 0, w / 2, 0);
        g.setColorAt(0, tone);
        g.setColorAt(1, tone.darker(118));
        p.setPen(QPen(QColor(120, 104, 80), 0.5));
        p.setBrush(g);
        p.drawRect(QRectF(-w / 2, -h / 2, w, h));
        p.setPen(QPen(ink.lighter(130), 0.6));
        for (double y = -h / 2 + 4; y < h / 2 - 3; y += 3.2)
            p.drawLine(QPointF(-w / 2 + 4, y), QPointF(w / 2 - 4 - 5 * Random(int(y * 10), 3, 91), y));
        p.restore();
    };
    sheet(QPointF(236, 488), 44, 22, 8, QColor(232, 222, 194));
    sheet(QPointF(262, 500), 40, 20, -12, QColor(226, 214, 182));

    // Cover, then the two page blocks curving up to the spine.
    QPainterPath cover;
    // The cover is painted before the pages and reaches past them at the outer sides and the foot,
    // where it stays visible as a red rim.
    cover.moveTo(254, 452);
    cover.lineTo(380, 446);
    cover.lineTo(384, 482);
    cover.lineTo(240, 492);
    cover.closeSubpath();
    p.setPen(QPen(QColor(40, 12, 8), 0.7));
    p.setBrush(QColor(102, 30, 22));
    p.drawPath(cover);

    // Both pages begin and end at these two points, so they join along the spine, and the line
    // drawn there last covers the seam.
    const QPointF spineTop(316, 446);
    const QPointF spineFoot(311, 484);
    QPainterPath left;
    left.moveTo(spineTop);
    left.cubicTo(300, 440, 276, 444, 258, 451);
    left.lineTo(246, 487);
    left.cubicTo(268, 481, 294, 480, spineFoot.x(), spineFoot.y());
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(spineTop);
    right.cubicTo(332, 439, 356, 440, 376, 444);
    right.lineTo(380, 479);
    right.cubicTo(358, 476, 330, 478, spineFoot.x(), spineFoot.y());
    right.closeSubpath();
    for (const QPainterPath *page : {&left, &right}) {
        const bool isLeft = page == &left;
        // The gradient runs from the page's outer side to x = 313 near the spine for either page,
        // and its last fifth darkens, so both pages sink into the fold.
        QLinearGradient g(isLeft ? QPointF(250, 0) : QPointF(378, 0), QPointF(313, 0));
        g.setColorAt(0, paper);
        g.setColorAt(0.8, paper);
        g.setColorAt(1, paperShade);
        p.setPen(QPen(QColor(130, 112, 84), 0.6));
        p.setBrush(g);
        p.drawPath(*page);
        // Lines of print, following the curve of the page.
        p.save();
        p.setClipPath(*page);
        p.setPen(QPen(ink, 0.55));
        for (int i = 0; i < 10; ++i) {
            // Spreads ten lines over the page without touching its top or foot: the first is at
            // 1/11 of the spine's height, about row 449, the last at 10/11. The outer ends vary by
            // up to 8 pixels like ragged text.
            const double f = (i + 1) / 11.0;
            const double y0 = spineTop.y() + (spineFoot.y() - spineTop.y()) * f;
            const double x0 = isLeft ? 306 : 318;
            const double x1 = isLeft ? 262 - 12 * f + 8 * Random(i, 1, 93) : 368 + 3 * f - 8 * Random(i, 2, 93);
            QPainterPath line;
            line.moveTo(x0, y0 + 1);
            line.quadTo((x0 + x1) / 2, y0 - 4, x1, y0 + 2.5 * (1 - f));
            p.drawPath(line);
        }
        p.restore();
    }
    p.setPen(QPen(QColor(150, 130, 100), 0.8));
    p.drawLine(spineTop, spineFoot);

    // Reddish rods lying across the pages and the table.
    const auto rod = [&](QPointF a, QPointF b, double w, QColor colour) {
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // Half the rod's width at right angles to its direction. The ends a and b must differ,
        // since the length is a divisor.
        const QPointF n(-d.y() / len * w / 2, d.x() / len * w / 2);
        QPainterPath path;
        path.moveTo(a + n);
        path.lineTo(b + n);
        path.lineTo(b - n);
        path.lineTo(a - n);
        path.closeSubpath();
        QLinearGradient g(a + n, a - n);
        g.setColorAt(0, colour.lighter(160));
        g.setColorAt(0.35, colour);
        g.setColorAt(1, colour.darker(220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // A translucent black copy, shifted right and down, is laid first and serves as the rod's
        // shadow.
        p.drawPath(path.translated(1.5, 2.5));
        p.setBrush(g);
        p.drawPath(path);
    };
    rod(QPointF(288, 470), QPointF(372, 494), 3.6, QColor(176, 52, 38));
    rod(QPointF(300, 462), QPointF(380, 470), 3.2, QColor(160, 70, 44));
    rod(QPointF(222, 506), QPointF(300, 514), 3.4, QColor(186, 60, 40));
}

// A lens and film never draw a perfectly sharp edge: a slight blur, film grain
// and the darker corners of an old lens.
void Develop(QImage &image)
{
    // The blur reads the neighbours of each pixel, so it needs an untouched copy; reading from the
    // image being written would mix in pixels that are already blurred.
    const QImage sharp = image.copy();
    for (int y = 0; y < Height; ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            double sum[3] = {0, 0, 0};
            double total = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // At the border the nearest edge pixel stands in for a missing neighbour, so
                    // the weights keep their full sum there and the edge does not darken.
                    const int sx = std::clamp(x + dx, 0, Width - 1);
                    const int sy = std::clamp(y + dy, 0, Height - 1);
                    // The centre weighs 8, the four direct neighbours 2 each and the corners 1
                    // each, 20 in all. A pixel thus keeps 40 percent of its own colour, and the
                    // blur stays slight.
                    const double w = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1) * (dx == 0 && dy == 0 ? 2.0 : 1.0);
                    const QRgb c = sharp.pixel(sx, sy);
                    sum[0] += w * qRed(c);
                    sum[1] += w * qGreen(c);
                    sum[2] += w * qBlue(c);
                    total += w;
                }
            }
            line[x] = qRgb(int(sum[0] / total + 0.5), int(sum[1] / total + 0.5), int(sum[2] / total + 0.5));
        }
    }
    // Shading and grain need a second pass after the blur, which would otherwise smooth the grain
    // away.
    for (int y = 0; y < Height; ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const double dx = (x - Width / 2.0) / (Width / 2.0);
            const double dy = (y - Height / 2.0) / (Height / 2.0);
            // The factor is 1 in the middle, 0.9 at the middle of a side and 0.8 in a corner,
            // where both squares reach 1.
            const double keep = 1 - 0.2 * (dx * dx + dy * dy) / 2;
            // Two draws added together favour small values; the result lies between -7 and 7. One
            // number serves all three channels, so the grain changes the brightness rather than
            // the hue.
            const double grain = (Random(x, y, 131) + Random(x, y, 137) - 1) * 7;
            const QRgb c = line[x];
            // Dark pixels can fall below zero through the grain, 3 - 7 for example, and would wrap
            // to a bright value in qRgb without the clamp.
            const auto f = [&](int v) { return std::clamp(int(std::lround(v * keep + grain)), 0, 255); };
            line[x] = qRgb(f(qRed(c)), f(qGreen(c)), f(qBlue(c)));
        }
    }
}

} // namespace

// The order is fixed by what each step reads: the sky is finished as light and converted once, the
// ground blends into those pixels, the objects are painted over both from back to front, and
// Develop treats the whole picture last.
QImage DrawPhoto()
{
    Sky sky;
    PaintSky(sky);
    QImage image = sky.image();
    PaintGround(image);
    {
        // The inner block ends the painter before Develop starts to rewrite the image's rows
        // directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        PaintTripod(p);
        PaintTelescope(p);
        PaintTable(p);
        PaintBook(p);
    }
    Develop(image);
    return image;
}
