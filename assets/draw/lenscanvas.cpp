/*
 * Draws shapes into an RGB32 image by testing or stepping through single pixels. Strokes and
 * polygons first narrow the work to a clipped bounding box, then decide each pixel by its distance
 * or by an inside test. Lines are first turned into an ordered pixel list, which the plain and
 * dashed forms both draw through dot, where pixels off the image are dropped. Text takes another
 * path: its outline is scaled to the box and painted by QPainter.
 */
#include "lenscanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
int Nearest(double v) { return int(std::floor(v + 0.5)); }

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    // t is the position of p's projection along the segment, 0 at a and 1 at b. Clamping it makes
    // points beyond an end measure to that end, which rounds stroke ends. A segment of no length
    // keeps t = 0 and measures to a.
    double t = length2 > 0 ? QPointF::dotProduct(p - a, d) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF off = p - (a + t * d);
    return std::hypot(off.x(), off.y());
}

bool Inside(QPointF p, const std::vector<QPointF> &corners)
{
    // Even-odd rule: each edge crossed to the right of p flips the answer.
    bool in = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const QPointF a = corners[i], b = corners[j];
        // One strict comparison on both ends counts a corner shared by two edges consistently, and
        // skips horizontal edges, so the division below never has a zero divisor.
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            in = !in;
    }
    return in;
}

// Inclusive pixel bounds of points, widened by margin and kept inside clip.
QRect Bounds(const std::vector<QPointF> &points, double margin, const QRect &clip)
{
    // There must be at least one point.
    double x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPointF &p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    // Rounding outwards may take in too many pixels but never too few; the callers test each one
    // exactly. If nothing is left after clipping, their loops do not run.
    const QRect wide(QPoint(int(std::floor(x0 - margin)), int(std::floor(y0 - margin))),
                     QPoint(int(std::ceil(x1 + margin)), int(std::ceil(y1 + margin))));
    return wide & clip;
}
} // namespace

LensCanvas::LensCanvas(int width, int height, QColor ground)
    : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(ground);
}

LensCanvas::LensCanvas(const QImage &start)
    : m_image(start.convertToFormat(QImage::Format_RGB32))
{
}

QColor LensCanvas::pixel(int x, int y) const { return m_image.pixelColor(x, y); }

void LensCanvas::dot(int x, int y, QColor colour)
{
    if (m_image.rect().contains(x, y))
        m_image.setPixelColor(x, y, colour);
}

void LensCanvas::fill(const QRect &box, QColor colour)
{
    const QRect r = box & m_image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            m_image.setPixelColor(x, y, colour);
}

void LensCanvas::stroke(QPointF from, QPointF to, double thickness, const QRect &clip, QColor colour)
{
    const double radius = thickness / 2;
    // With thickness 3 from (10, 10) to (20, 10) the radius is 1.5, so rows 9 to 11 and columns 9
    // to 21 are painted.
    const QRect r = Bounds({from, to}, radius, clip & m_image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (DistanceToSegment(QPointF(x, y), from, to) <= radius)
                m_image.setPixelColor(x, y, colour);
}

void LensCanvas::polygon(const std::vector<QPointF> &corners, const QRect &clip, QColor colour)
{
    const QRect r = Bounds(corners, 0.5, clip & m_image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPointF p(x, y);
            bool in = Inside(p, corners);
            // The inside test alone can miss pixels lying on an edge, so those within half a pixel
            // of the outline are added. The modulo closes the polygon from the last corner to the
            // first.
            for (size_t i = 0; !in && i < corners.size(); ++i)
                in = DistanceToSegment(p, corners[i], corners[(i + 1) % corners.size()]) <= 0.5;
            if (in)
                m_image.setPixelColor(x, y, colour);
        }
}

std::vector<QPoint> LensCanvas::linePixels(const std::vector<QPointF> &points)
{
    std::vector<QPoint> pixels;
    auto add = [&pixels](QPoint p) {
        // Consecutive segments share an end point; dropping the repeat keeps the dash count in
        // dashedLine right.
        if (pixels.empty() || pixels.back() != p)
            pixels.push_back(p);
    };
    // A single point has no segment, so the loop below would leave it out.
    if (points.size() == 1)
        add(QPoint(Nearest(points[0].x()), Nearest(points[0].y())));
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        // Stepping along the longer axis leaves no holes: (0, 0) to (4, 2) gives y = 0, 1, 1, 2, 2
        // for x = 0 to 4.
        if (std::abs(dx) >= std::abs(dy)) {
            const int x0 = Nearest(a.x()), x1 = Nearest(b.x()), step = x1 >= x0 ? 1 : -1;
            // The end test comes after the add, so the last pixel is included even when x0 equals
            // x1.
            for (int x = x0;; x += step) {
                // Here dx is 0 only if dy is 0 too, that is, when both points coincide.
                const double y = dx == 0 ? a.y() : a.y() + (x - a.x()) * dy / dx;
                add(QPoint(x, Nearest(y)));
                if (x == x1)
                    break;
            }
        } else {
            const int y0 = Nearest(a.y()), y1 = Nearest(b.y()), step = y1 >= y0 ? 1 : -1;
            for (int y = y0;; y += step) {
                add(QPoint(Nearest(a.x() + (y - a.y()) * dx / dy), y));
                if (y == y1)
                    break;
            }
        }
    }
    return pixels;
}

void LensCanvas::line(const std::vector<QPointF> &points, QColor colour)
{
    for (const QPoint &p : linePixels(points))
        dot(p, colour);
}

void LensCanvas::dashedLine(const std::vector<QPointF> &points, int dash, int gap, QColor colour)
{
    const std::vector<QPoint> pixels = linePixels(points);
    const int n = int(pixels.size());
    for (int i = 0; i < n; ++i)
        if ((n - 1 - i) % (dash + gap) < dash)
            dot(pixels[size_t(i)], colour);
}

void LensCanvas::text(const QString &text, const QRect &box, const QFont &font, QColor colour)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF from = path.boundingRect();
    // Pixel (x, y) covers [x, x + 1) for the painter, so the box's outer edges
    // are box.left() and box.right() + 1.
    const QRectF to(box.left(), box.top(), box.width(), box.height());
    // The steps apply to the path in reverse order: move the outline to the origin, scale it, then
    // move it to the box. Width and height scale separately, so proportions can change. The
    // outline must have a width and height above 0, as both are divisors.
    QTransform fit;
    fit.translate(to.left(), to.top());
    fit.scale(to.width() / from.width(), to.height() / from.height());
    fit.translate(-from.left(), -from.top());

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(box);
    // A pen would draw around the outline and widen the letters past the fitted size.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(fit.map(path));
}
