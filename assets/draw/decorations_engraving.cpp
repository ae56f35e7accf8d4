// The small engraving: an armillary sphere on an ornate stand, printed in
// grey-brown ink on beige paper, with the straight lines of a star chart behind.
#include "decorations_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace art;

namespace {

constexpr int Width = 77;
constexpr int Height = 93;

const QColor Ink(80, 66, 52);

QPen InkPen(double width, int alpha = 255)
{
    QColor c = Ink;
    c.setAlpha(alpha);
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A ring of the sphere: a circle of radius r turned to the viewer, seen as an
// ellipse rotated by `tilt`; drawn as two lines with hatching between them.
void Ring(QPainter &p, QPointF c, double rx, double ry, double tilt, double width, bool front)
{
    p.save();
    p.translate(c);
    p.rotate(tilt);
    const double span = front ? 180 : 360;
    const double start = front ? 180 : 0;
    QPainterPath outer;
    QPainterPath inner;
    const int steps = 72;
    for (int i = 0; i <= steps; ++i) {
        const double a = (start + span * i / steps) * std::numbers::pi / 180;
        const QPointF po(rx * std::cos(a), -ry * std::sin(a));
        const QPointF pi((rx - width) * std::cos(a), -(ry - width * ry / rx) * std::sin(a));
        i == 0 ? outer.moveTo(po) : outer.lineTo(po);
        i == 0 ? inner.moveTo(pi) : inner.lineTo(pi);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(1.15));
    p.drawPath(outer);
    p.setPen(InkPen(0.8));
    p.drawPath(inner);
    // Short strokes across the band, like the graduation of a brass ring.
    p.setPen(InkPen(0.45, 200));
    for (int i = 0; i < 36; ++i) {
        const double a = (start + span * (i + 0.5) / 36) * std::numbers::pi / 180;
        p.drawLine(QPointF(rx * std::cos(a), -ry * std::sin(a)),
                   QPointF((rx - width) * std::cos(a), -(ry - width * ry / rx) * std::sin(a)));
    }
    p.restore();
}

} // namespace

QImage DrawEngraving()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // Beige paper with a little tone and fibre.
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double n = Fractal(x / 6.0, y / 6.0, 3, 201) - 0.5;
            const double f = Random(x, y, 203) - 0.5;
            const double edge = std::min({x, y, Width - 1 - x, Height - 1 - y}) < 3 ? -10 : 0;
            image.setPixel(x, y, qRgb(int(230 + 14 * n + 5 * f + edge), int(214 + 14 * n + 5 * f + edge),
                                      int(178 + 12 * n + 5 * f + edge)));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The star chart behind: straight lines joining a few stars, and two chart lines.
    p.setPen(InkPen(0.5, 90));
    p.drawLine(QPointF(0, 18), QPointF(Width, 6));
    p.drawLine(QPointF(14, 0), QPointF(30, Height));
    p.drawLine(QPointF(Width, 30), QPointF(40, Height));
    const QPointF stars[] = {{6, 8}, {15, 14}, {11, 27}, {60, 6}, {71, 15}, {66, 28}, {72, 44},
                             {5, 52}, {9, 66}, {68, 62}, {63, 75}};
    const int joins[][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 6}, {7, 8}, {9, 10}};
    p.setPen(InkPen(0.55, 110));
    for (const auto &j : joins)
        p.drawLine(stars[j[0]], stars[j[1]]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Ink.red(), Ink.green(), Ink.blue(), 170));
    for (QPointF s : stars)
        p.drawEllipse(s, 0.9, 0.9);

    const QPointF c(38.5, 36);
    const double r = 24;

    // The rings' far halves first, then the little earth, then the near halves.
    Ring(p, c, r, r * 0.34, -23, 2.6, false);   // ecliptic band
    Ring(p, c, r, r * 0.30, 0, 1.6, false);     // equator
    Ring(p, c, r * 0.3, r, 20, 1.6, false);     // colure

    // The earth, hatched on its shaded side.
    p.setPen(InkPen(0.8));
    p.setBrush(QColor(214, 196, 160));
    p.drawEllipse(c, 6.5, 6.5);
    p.save();
    QPainterPath globe;
    globe.addEllipse(c, 6.5, 6.5);
    p.setClipPath(globe);
    p.setPen(InkPen(0.5, 200));
    for (double x = -4; x <= 7; x += 1.6)
        p.drawLine(QPointF(c.x() + x, c.y() - 7), QPointF(c.x() + x + 3, c.y() + 7));
    p.restore();

    Ring(p, c, r, r * 0.34, -23, 2.6, true);
    Ring(p, c, r, r * 0.30, 0, 1.6, true);
    Ring(p, c, r * 0.3, r, 20, 1.6, true);
    // The meridian, a full circle round everything, and the polar axis.
    Ring(p, c, r + 1.5, r + 1.5, 0, 2.2, false);
    p.setPen(InkPen(1.0));
    const double tilt = 20 * std::numbers::pi / 180;
    const QPointF axis(std::sin(tilt) * (r + 6), -std::cos(tilt) * (r + 6));
    p.drawLine(c - axis, c + axis);
    p.setBrush(Ink);
    p.drawEllipse(c + axis, 1.4, 1.4);

    // The stand: a baluster with a knop, a spreading foot on a round plinth.
    QPainterPath stem;
    const double sx = c.x();
    stem.moveTo(sx - 2.2, c.y() + r + 2);
    stem.cubicTo(sx - 2.2, 66, sx - 6.5, 67, sx - 6, 71);
    stem.cubicTo(sx - 5.5, 74, sx - 2.6, 74, sx - 2.6, 77);
    stem.cubicTo(sx - 2.6, 80, sx - 12, 82, sx - 15, 85);
    stem.lineTo(sx + 15, 85);
    stem.cubicTo(sx + 12, 82, sx + 2.6, 80, sx + 2.6, 77);
    stem.cubicTo(sx + 2.6, 74, sx + 5.5, 74, sx + 6, 71);
    stem.cubicTo(sx + 6.5, 67, sx + 2.2, 66, sx + 2.2, c.y() + r + 2);
    stem.closeSubpath();
    p.setPen(InkPen(0.9));
    p.setBrush(QColor(224, 206, 168));
    p.drawPath(stem);
    // Shading of the right side of the stand, in fine parallel strokes.
    p.save();
    p.setClipPath(stem);
    p.setPen(InkPen(0.5, 220));
    for (double y = c.y() + r + 2; y < 86; y += 1.5)
        p.drawLine(QPointF(sx + 0.5, y), QPointF(sx + 16, y));
    p.restore();
    // The plinth with its moulding, and small scrolls on the foot.
    p.setPen(InkPen(0.9));
    p.setBrush(QColor(218, 198, 158));
    p.drawRoundedRect(QRectF(sx - 19, 85, 38, 4.5), 1.5, 1.5);
    p.setPen(InkPen(0.5));
    p.drawLine(QPointF(sx - 18, 87.2), QPointF(sx + 18, 87.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(0.7));
    for (int side : {-1, 1}) {
        QPainterPath scroll;
        scroll.moveTo(sx + side * 6, 80.5);
        scroll.cubicTo(sx + side * 10, 78, sx + side * 14, 79.5, sx + side * 12.5, 82);
        scroll.cubicTo(sx + side * 11.5, 83.3, sx + side * 10, 82.5, sx + side * 10.8, 81.4);
        p.drawPath(scroll);
    }
    // The horizon ring on its supports, crossing in front of the sphere's foot.
    p.setPen(InkPen(0.8));
    p.drawLine(QPointF(sx - 4, 66), QPointF(sx - 20, c.y() + 6));
    p.drawLine(QPointF(sx + 4, 66), QPointF(sx + 20, c.y() + 6));
    Ring(p, QPointF(c.x(), c.y() + 6), r + 3.5, 6, 0, 2.4, true);

    // The plate's border line.
    p.setPen(InkPen(0.6, 160));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, Width - 7, Height - 7));
    return image;
}
