#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

// Pixel-exact drawing for the lens drawings. The layouts name single pixels, so
// geometry is in pixel centres: pixel (x, y) is the point (x, y), and every
// rectangle is inclusive of both ends. Only the lettering is antialiased.
class LensCanvas
{
public:
    LensCanvas(int width, int height, QColor ground);
    explicit LensCanvas(const QImage &start);

    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QColor pixel(int x, int y) const;

    void dot(int x, int y, QColor colour);
    void dot(QPoint p, QColor colour) { dot(p.x(), p.y(), colour); }
    void fill(const QRect &box, QColor colour);

    // Every pixel whose centre lies within thickness / 2 of the segment, kept
    // inside clip: thick strokes whose ends reach exactly the pixels named.
    void stroke(QPointF from, QPointF to, double thickness, const QRect &clip, QColor colour);
    // Every pixel whose centre lies inside the polygon or within half a pixel of
    // its outline, kept inside clip.
    void polygon(const std::vector<QPointF> &corners, const QRect &clip, QColor colour);

    // The 1-pixel line through the points, one pixel per step of its major axis,
    // so that every point given is itself on it.
    static std::vector<QPoint> linePixels(const std::vector<QPointF> &points);
    void line(const std::vector<QPointF> &points, QColor colour);
    // The same line in dashes of `dash` pixels and gaps of `gap`, counted from
    // the last point back, so that a dash ends on it.
    void dashedLine(const std::vector<QPointF> &points, int dash, int gap, QColor colour);

    // Antialiased text whose outline is stretched to fill the box exactly.
    void text(const QString &text, const QRect &box, const QFont &font, QColor colour);

private:
    QImage m_image;
};
