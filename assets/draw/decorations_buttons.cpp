// The three button pictures: the glowing cross, the fluffy heart and the bear.
#include "decorations_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace art;

namespace {

// A soft round dab of colour, full in the middle and fading out at `radius`.
void Dab(QPainter &painter, QPointF centre, double radius, QColor colour, double strength)
{
    // The gradient and the ellipse at the end share centre and radius, so alpha reaches zero
    // exactly at the ellipse's rim and no hard edge shows.
    QRadialGradient gradient(centre, radius);
    QColor full = colour;
    full.setAlphaF(float(strength));
    QColor half = colour;
    // The middle stop holds 0.55 of the strength where a straight ramp would hold 0.5, which makes
    // the dab a little fuller. The strength is an alpha and must stay within 0 to 1; DrawHeart
    // passes 0.55 up to just under 0.95.
    half.setAlphaF(float(strength * 0.55));
    QColor none = colour;
    none.setAlphaF(0);
    gradient.setColorAt(0, full);
    gradient.setColorAt(0.5, half);
    gradient.setColorAt(1, none);
    // The pen and brush set here stay on the painter after the call, so a caller must set its own
    // before it draws again.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// The classic heart curve, t in [0, 2 pi), scaled to about 1 across.
QPointF HeartPoint(double t)
{
    // The curve repeats every 2 pi, so a t slightly past the end is still valid. The y is negated
    // because image rows count downwards: t = 0 gives (0, -5/32), the notch at the top, and t = pi
    // gives (0, 17/32), the tip below.
    const double s = std::sin(t);
    const double x = 16 * s * s * s;
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    return QPointF(x / 32.0, -y / 32.0);
}

void Flower(QPainter &painter, QPointF centre, double size, QColor petal, QColor heart, int petals,
            double turn)
{
    painter.setPen(QPen(petal.darker(135), 0.6));
    painter.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / petals;
        // Saving and restoring round each petal keeps one petal's shift and turn from adding to
        // the next; the pen and brush set before the loop survive it.
        painter.save();
        painter.translate(centre);
        painter.rotate(a * 180 / std::numbers::pi);
        painter.drawEllipse(QPointF(size * 0.55, 0), size * 0.5, size * 0.26);
        painter.restore();
    }
    // The heart disc comes last because it hides the petals' inner ends, which start almost at the
    // centre.
    painter.setPen(QPen(heart.darker(140), 0.6));
    painter.setBrush(heart);
    painter.drawEllipse(centre, size * 0.27, size * 0.27);
}

} // namespace

QImage DrawCross()
{
    QImage image(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // Distances from the pixel's centre to the two diagonals, x = y and x + y = 32. The
            // nearer one decides the brightness, so both arms come from one formula.
            const double d1 = std::abs(px - py) / std::sqrt(2.0);
            const double d2 = std::abs(px + py - 32) / std::sqrt(2.0);
            const double d = std::min(d1, d2);
            const double r = std::hypot(px - 16, py - 16);
            // Three lights are added: a narrow bright core along the arms, a wider faint fall-off
            // beside them and a glow round the middle. On an arm the sum passes 1 and turns white;
            // at pixel (16, 0), far from both arms, it is about 0.004, which gives grey 1.
            double v = std::exp(-(d / 1.25) * (d / 1.25)) + 0.32 * std::exp(-d / 1.9)
                     + 0.25 * std::exp(-r / 3.5);
            // Near the crossing the sum approaches 1.57, and qRgb keeps just the low eight bits of
            // a channel, so without the clamp the brightest pixels would wrap round to dark ones.
            v = Clamp01(v);
            const int grey = int(std::lround(255 * v));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    // A few faint specks of dust in the dark.
    const QPoint specks[] = {{15, 3}, {27, 12}, {4, 20}, {20, 27}, {9, 14}, {24, 21}};
    int shade = 70;
    for (QPoint p : specks) {
        const int old = qGray(image.pixel(p));
        // Taking the larger value means that a speck can lighten the dark ground but cannot punch
        // a darker dot into the glow of the cross.
        const int grey = std::max(old, shade);
        image.setPixel(p, qRgb(grey, grey, grey));
        shade = shade == 70 ? 52 : 70;
    }
    return image;
}

// Painted from back to front: glow, tufts, wisps, core line, flower. The random numbers depend on
// the index, a column and a seed, so changing a column or seed moves the fluff but leaves it the
// same on every run.
QImage DrawHeart()
{
    QImage image(65, 57, QImage::Format_RGB32);
    image.fill(QColor(240, 176, 240));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A faint lighter glow inside the heart.
    const QPointF middle(31, 25);
    // At this scale the heart spans x from 8 to 54 round its middle at 31, and its tip lies near
    // row 49, which leaves room for the fluff inside 65 x 57.
    const double scale = 46;
    QPainterPath outline;
    // The last step, 200, lands on t = 2 pi, the starting point again, so the outline meets itself
    // without closeSubpath.
    for (int i = 0; i <= 200; ++i) {
        const QPointF p = middle + HeartPoint(2 * std::numbers::pi * i / 200) * scale;
        i == 0 ? outline.moveTo(p) : outline.lineTo(p);
    }
    {
        QRadialGradient glow(middle + QPointF(0, -3), 22);
        glow.setColorAt(0, QColor(255, 225, 255, 120));
        glow.setColorAt(1, QColor(255, 225, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawPath(outline);
    }

    // The outline, of many soft white tufts along the curve.
    const int tufts = 170;
    for (int i = 0; i < tufts; ++i) {
        // The random part moves a tuft only inside its own 1/170 of the turn, so the tufts look
        // irregular but leave no large gaps.
        const double t = 2 * std::numbers::pi * (i + Random(i, 1, 7)) / tufts;
        const QPointF p = middle + HeartPoint(t) * scale;
        const QPointF q = middle + HeartPoint(t + 0.01) * scale;
        // The short step from p to q gives the curve's direction; swapping its parts and negating
        // one turns it by a right angle. Should both points coincide, the length is zero, the
        // division is skipped and the tuft sits on the curve itself.
        QPointF normal(q.y() - p.y(), p.x() - q.x());
        const double n = std::hypot(normal.x(), normal.y());
        if (n > 0)
            normal /= n;
        const double offset = (Random(i, 2, 7) - 0.5) * 4.2;
        const double radius = 2.2 + 2.4 * Random(i, 3, 7);
        Dab(painter, p + normal * offset, radius, QColor(255, 255, 255), 0.55 + 0.4 * Random(i, 4, 7));
    }
    // Wisps standing out of the fluff on both sides.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 90; ++i) {
        const double t = 2 * std::numbers::pi * Random(i, 5, 9);
        const QPointF p = middle + HeartPoint(t) * scale;
        const double a = 2 * std::numbers::pi * Random(i, 6, 9);
        const double len = 2.5 + 3 * Random(i, 7, 9);
        painter.setPen(QPen(QColor(255, 255, 255, 110), 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(p, p + QPointF(std::cos(a), std::sin(a)) * len);
    }
    // The core of the outline, so that it reads as one line at its small size.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);

    // The little flower in the top right corner.
    Flower(painter, QPointF(56.5, 8), 8.5, QColor(255, 120, 190), QColor(255, 225, 0), 5, -0.3);
    return image;
}

QImage DrawBear()
{
    QImage image(70, 69, QImage::Format_RGB32);
    image.fill(QColor(240, 144, 144));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor fur(128, 64, 176);
    const QColor furLight(170, 112, 214);
    const QColor furDark(86, 36, 128);
    const QColor ink(52, 18, 78);
    const QPen outline(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The gradient's centre lies up and to the left of the shape's, which puts the highlight there
    // and the dark stop at the lower right rim. It is set in image coordinates, so the centre
    // passed in has to match the shape drawn with the brush.
    const auto shaded = [&](QPointF centre, double radius) {
        QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
        g.setColorAt(0, furLight);
        g.setColorAt(0.55, fur);
        g.setColorAt(1, furDark);
        return QBrush(g);
    };

    // Shoulders and chest.
    QPainterPath body;
    body.moveTo(2, 69);
    body.cubicTo(3, 55, 14, 47, 34, 47);
    body.cubicTo(54, 47, 66, 55, 68, 69);
    body.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(shaded(QPointF(34, 60), 30));
    painter.drawPath(body);

    // Ears, then the head over them.
    for (double x : {15.5, 51.5}) {
        painter.setPen(outline);
        painter.setBrush(shaded(QPointF(x, 13), 8));
        painter.drawEllipse(QPointF(x, 13), 8, 8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(196, 150, 226));
        // The ears stand 18 pixels either side of the head's middle at 33.5; the sign moves each
        // inner ear towards the head, so the two mirror each other.
        painter.drawEllipse(QPointF(x + (x < 34 ? 0.8 : -0.8), 13.8), 4.4, 4.4);
    }
    painter.setPen(outline);
    painter.setBrush(shaded(QPointF(33.5, 30), 21));
    painter.drawEllipse(QPointF(33.5, 30), 21, 19.5);

    // Muzzle, nose, mouth.
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(QColor(204, 166, 232));
    painter.drawEllipse(QPointF(33.5, 39), 11.5, 8.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 8, 16));
    painter.drawEllipse(QPointF(33.5, 35), 8.2, 5.8);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(QPointF(30.8, 32.9), 2.5, 1.3);
    painter.setPen(QPen(QColor(12, 8, 16), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(33.5, 40), QPointF(33.5, 42.5));
    QPainterPath smile;
    smile.moveTo(28.5, 42.5);
    smile.quadTo(33.5, 46.5, 38.5, 42.5);
    painter.drawPath(smile);

    // Small eyes with a glint.
    for (double x : {25.0, 42.0}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(10, 6, 14));
        painter.drawEllipse(QPointF(x, 26), 2.1, 2.4);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(x - 0.6, 25.2), 0.7, 0.7);
    }

    // The daisy in the lower right, held up by a paw.
    painter.setPen(QPen(QColor(40, 120, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(53, 63);
    stem.quadTo(55, 58, 57.5, 52);
    painter.drawPath(stem);
    painter.setPen(QPen(QColor(170, 170, 190), 0.6));
    painter.setBrush(QColor(255, 255, 255));
    // The petals start 1.4 pixels from the middle, and the yellow disc of radius 2.7 drawn after
    // them covers those inner ends.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12 + 0.2;
        painter.save();
        painter.translate(57.5, 50);
        painter.rotate(a * 180 / std::numbers::pi);
        painter.drawEllipse(QPointF(5.0, 0), 3.6, 1.6);
        painter.restore();
    }
    painter.setPen(QPen(QColor(190, 130, 0), 0.6));
    painter.setBrush(QColor(255, 210, 0));
    painter.drawEllipse(QPointF(57.5, 50), 2.7, 2.7);

    // The paw is painted after the stem because it has to cover the stem's lower end at (53, 63),
    // which makes the flower look held.
    painter.setPen(outline);
    painter.setBrush(shaded(QPointF(52, 63), 7));
    painter.drawEllipse(QPointF(52, 63.5), 7.5, 6);
    painter.setPen(QPen(ink, 0.9));
    painter.drawLine(QPointF(50, 59), QPointF(50.5, 62));
    painter.drawLine(QPointF(54, 59), QPointF(54.5, 62));
    return image;
}
