// The six lens drawings as the window carries them: their files, the bare lens
// frame, and the ray constructions drawn over it.
#include <QFile>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {
const QRgb kGround = qRgb(255, 192, 255);
const QRgb kPurple = qRgb(128, 0, 128);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// Both corners belong to the box, so Box(18, 109, 306, 110) is 289 wide and 2 high. Loops over a
// box therefore run up to and including right() and bottom().
QRect Box(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }

// The upper end is included when a step lands on it: Every8(8, 304) gives 38 values, the last one
// 304.
QList<int> Every8(int from, int to)
{
    QList<int> v;
    for (int i = from; i <= to; i += 8)
        v << i;
    return v;
}

// The bare drawing: grid, axis, focal ticks with their labels, and the lens.
struct Frame
{
    int width;
    // A grid dot is a single pixel where one of these columns crosses one of these rows.
    QList<int> columns, rows;
    QRect axis;
    // The axis's arrowhead is open: two strokes run from arrowTip back to arrowUp and arrowDown.
    QPoint arrowTip, arrowUp, arrowDown;
    QList<QRect> ticks;
    QList<QRect> labels; // "2F", "F", "F", "2F", "X"
    QRect shaft;
    QList<QPoint> lensEnds; // the apexes and stroke ends of the lens's arrowheads
    // Boxes around the two arrowheads whose stroke ends are listed in lensEnds.
    QRect lensTop, lensBottom;

    bool onGrid(QPoint p) const { return columns.contains(p.x()) && rows.contains(p.y()); }
    // Knows the grid and the ground alone, so it holds just for pixels that no axis, tick, label
    // or lens covers. In kConverging (8,6) is a dot and gives black, (9,6) gives the ground
    // colour.
    QRgb background(QPoint p) const { return onGrid(p) ? kBlack : kGround; }
};

// The values follow the order of the fields in Frame. This frame serves images 1, 3, 4 and 5.
const Frame kConverging{
    312, Every8(8, 304), Every8(6, 222), Box(18, 109, 306, 110), {306, 109}, {296, 101}, {296, 118},
    {Box(55, 100, 56, 119), Box(102, 99, 103, 117), Box(199, 98, 200, 117), Box(247, 99, 248, 117)},
    {Box(42, 125, 59, 136), Box(96, 122, 103, 133), Box(184, 124, 191, 135), Box(235, 126, 252, 137),
     Box(286, 124, 296, 135)},
    Box(150, 37, 152, 177),
    {{151, 21}, {139, 42}, {163, 41}, {152, 187}, {136, 166}, {165, 168}},
    Box(139, 21, 163, 42), Box(136, 166, 165, 187),
};

// The grid here is not even, so it is joined from pieces: the columns step by 7 from 48 to 55, 151
// to 158 and 254 to 261, and the rows by 9 from 109 to 118. One Every8 over the whole width would
// drift off the dots.
const Frame kDiverging{
    309, Every8(8, 48) + Every8(55, 151) + Every8(158, 254) + Every8(261, 301),
    Every8(5, 109) + Every8(118, 222), Box(18, 108, 303, 109), {303, 108}, {293, 100}, {293, 118},
    {Box(54, 99, 55, 119), Box(101, 98, 102, 117), Box(197, 97, 198, 117), Box(245, 98, 246, 117)},
    {Box(42, 125, 58, 136), Box(95, 122, 102, 133), Box(182, 124, 189, 135), Box(233, 126, 250, 137),
     Box(283, 124, 293, 135)},
    Box(149, 36, 151, 181),
    {{150, 36}, {140, 21}, {160, 22}, {150, 181}, {139, 196}, {164, 194}},
    Box(140, 21, 160, 36), Box(139, 181, 164, 196),
};

struct Tip
{
    // Has to equal a point of the ray's path other than the first, because Backwards looks it up
    // there and reads the point before it.
    QPointF at;
    QRgb colour;
};

struct Ray
{
    QString name;
    // Neighbouring points must differ, since the distance and step calculations divide by the
    // length between them. Halves are deliberate: 109.5 lies between the two pixel rows of the
    // axis, 109 and 110.
    QList<QPointF> path; // in the light's direction, through every point the drawing names
    QList<Tip> tips;
    // Dashed rays are left out of the test for whole lines and have their own test, which measures
    // dashes and gaps.
    bool dashed = false;
};

struct Construction
{
    int number;
    // The picture without rays that this one is compared with pixel by pixel. It must have the
    // same size and the frame that FrameOf gives for number.
    int bare;
    // A dashed image is listed piece by piece. In image 4 one piece ends at row 49 and the next
    // begins at row 58, and the gap between them covers rows 50 to 57.
    QList<QRect> bars;    // object and image, black
    // The object's head comes first and the image's second; the box test names them by index.
    QList<QRect> heads;   // their arrowheads, black, filling the box
    // Exactly four, in this order, because the box test reads them by index too.
    QList<QRect> letters; // A, B, A1, B1
    // Not part of InMask: a gap must look like the bare drawing, except where a ray passes through
    // it.
    QList<QRect> gaps;    // where a dashed image is left open
    QList<Ray> rays;
    // These pixels are black in the bare drawing and ground here. Unless they are listed, the
    // comparison with the bare drawing reports them as changes outside the construction.
    QList<QPoint> erased; // grid dots of the bare drawing left out
};

// Images 1 and 2 are the bare drawings and have no entry. The tables are the single source for the
// test rows and for the mask, so moving a box or a path point here changes what several tests
// accept.
const QList<Construction> kConstructions{
    {3, 1,
     {Box(22, 47, 25, 152), Box(230, 80, 233, 151)},
     {Box(11, 47, 35, 67), Box(222, 137, 239, 151)},
     {Box(9, 18, 19, 29), Box(12, 162, 21, 173), Box(221, 159, 237, 170), Box(220, 54, 236, 65)},
     {},
     {{"ray 1", {{26, 48}, {87, 48}, {151, 48}, {200, 108}, {233, 149}, {280, 208}},
       {{{87, 48}, kBlack}, {{280, 208}, kBlack}}},
      {"ray 2", {{26, 152}, {89, 152}, {152, 152}, {200, 110}, {230, 83}, {302, 24}},
       {{{89, 152}, kBlack}, {{302, 24}, kBlack}}},
      {"ray 3", {{26, 49}, {98, 83}, {151, 109.5}, {233, 149}, {304, 183}},
       {{{98, 83}, kPurple}, {{304, 183}, kBlack}}},
      {"ray 4", {{26, 150}, {88, 130}, {151, 109.5}, {230, 83}, {298, 62}},
       {{{88, 130}, kPurple}, {{298, 62}, kBlack}}}},
     {}},
    {4, 1,
     {Box(120, 64, 123, 109), Box(83, 37, 86, 49), Box(83, 58, 86, 73), Box(83, 82, 86, 95),
      Box(83, 99, 86, 110)},
     {Box(113, 64, 131, 81), Box(81, 16, 93, 31)},
     {Box(114, 124, 124, 135), Box(114, 45, 123, 56), Box(73, 119, 89, 130), Box(65, 6, 81, 17)},
     {Box(83, 32, 86, 36), Box(83, 50, 86, 57), Box(83, 74, 86, 81), Box(83, 96, 86, 98)},
     {{"ray 1", {{124, 68}, {139, 68}, {150, 68}, {200, 110}, {275, 170}},
       {{{139, 68}, kBlack}, {{275, 170}, kBlack}}},
      {"ray 1 drawn on backwards", {{150, 68}, {87, 19}, {66, 2}}, {}},
      {"ray 2 and its prolongation", {{82, 12}, {87, 19}, {141, 94}, {151, 110}, {203, 184}},
       {{{141, 94}, kBlack}, {{203, 184}, kBlack}}}},
     {}},
    {5, 1,
     {Box(73, 63, 77, 109), Box(277, 110, 280, 188)},
     {Box(68, 63, 80, 80), Box(270, 170, 286, 188)},
     {Box(64, 43, 74, 54), Box(68, 121, 77, 132), Box(264, 193, 280, 204), Box(266, 78, 282, 89)},
     {},
     {{"ray 1", {{78, 63}, {126, 63}, {150, 63}, {200, 110}, {278, 185}, {303, 209}},
       {{{126, 63}, kBlack}, {{303, 209}, kBlack}}},
      {"ray 2", {{78, 65}, {127, 94}, {151, 109.5}, {278, 185}, {305, 201}},
       {{{127, 94}, kBlack}, {{305, 201}, kBlack}}}},
     {}},
    {6, 2,
     {Box(64, 54, 67, 150), Box(117, 102, 120, 112), Box(118, 113, 119, 114), Box(117, 115, 120, 126)},
     {Box(58, 54, 74, 74), Box(113, 86, 126, 99)},
     {Box(54, 153, 64, 164), Box(54, 31, 63, 42), Box(109, 127, 125, 138), Box(109, 72, 125, 83)},
     {Box(117, 100, 120, 101), Box(117, 113, 117, 114), Box(120, 113, 120, 114)},
     {{"ray 1", {{68, 54}, {114, 54}, {151, 54}, {190, 9}}, {{{114, 54}, kBlack}, {{190, 9}, kBlack}}},
      {"ray 1 prolongation", {{151, 54}, {119.5, 88.5}, {101.5, 108.5}}, {}, true},
      {"ray 2", {{68, 150}, {120, 150}, {150, 150}, {200, 196}}, {{{120, 150}, kBlack}, {{200, 196}, kBlack}}},
      {"ray 2 prolongation", {{150, 150}, {119, 123}, {101.5, 108.5}}, {}, true},
      {"ray 3", {{68, 55}, {105, 80}, {119.5, 88.5}, {150, 108.5}, {271, 186}},
       {{{105, 80}, kPurple}, {{271, 186}, kBlack}}},
      {"ray 4", {{68, 148}, {94, 134}, {119, 123}, {150, 108.5}, {277, 47}},
       {{{94, 134}, kPurple}, {{277, 47}, kBlack}}}},
     {{127, 77}, {143, 61}}},
};

// Any number other than 2 and 6 gets the converging frame, without a range check.
const Frame &FrameOf(int number) { return (number == 2 || number == 6) ? kDiverging : kConverging; }

// Null means a bare drawing. Callers that walk through numbers 1 to 6 must test for it; those
// whose rows come from kConstructions dereference the result directly.
const Construction *ConstructionOf(int number)
{
    for (const Construction &c : kConstructions)
        if (c.number == number)
            return &c;
    return nullptr;
}

// Loads a picture on first use and keeps it, as the tests read single pixels many thousands of
// times. FOKARIY_ASSETS must be a string literal ending in a separator, since the file name is
// joined straight onto it. The conversion to RGB32 gives pixels full alpha, as qRgb does, so
// colours can be compared as plain numbers. A failed load is kept as a null image.
const QImage &Picture(int number)
{
    static QMap<int, QImage> cache;
    if (!cache.contains(number))
        cache[number] = QImage(QStringLiteral(FOKARIY_ASSETS "image%1.bmp").arg(number))
                            .convertToFormat(QImage::Format_RGB32);
    return cache[number];
}

// The point must lie inside the picture, since QImage leaves the result undefined elsewhere. Code
// that scans around a point tests rect() first.
QRgb At(int number, QPoint p) { return Picture(number).pixel(p); }

// Projects p onto the line through a and b and clamps the position t to the segment, so beyond an
// end the distance is measured to that end. From (0,0) to (10,0), the point (5,3) has t 0.5 and
// distance 3, while (13,4) has t 1.3, clamped to 1, and distance 5.
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF off = p - (a + t * d);
    return std::hypot(off.x(), off.y());
}

// The smallest distance to any stretch of the path. With fewer than two points there is no stretch
// and the result stays at 1e9, far from everything.
double DistanceToPath(QPointF p, const QList<QPointF> &path)
{
    double best = 1e9;
    for (qsizetype i = 1; i < path.size(); ++i)
        best = std::min(best, DistanceToSegment(p, path[i - 1], path[i]));
    return best;
}

// Backwards from the tip, along the stretch the tip sits on.
QPointF Backwards(const Ray &ray, QPointF tip)
{
    // Matching the tip to its path point tells which stretches meet there.
    const qsizetype i = ray.path.indexOf(tip);
    // At an inner point the direction runs from the next point to the previous one, which evens
    // out a slight bend at the tip. At the last point the tip stands in for the next one. For the
    // tip (87,48) of ray 1 in image 3 that is (26,48) minus (151,48), scaled to (-1,0).
    const QPointF ahead = i + 1 < ray.path.size() ? ray.path[i + 1] : ray.path[i];
    const QPointF d = ray.path[i - 1] - ahead;
    return d / std::hypot(d.x(), d.y());
}

// Angle in degrees of v from the unit vector u, signed by the side v lies on.
double SignedAngle(QPointF u, QPointF v)
{
    // The cross product gives the side and the dot product how far v agrees with u, so v need not
    // have length 1. With u (-1,0), v (-3,1) gives about -18 degrees and v (-3,-1) about +18.
    return std::atan2(u.x() * v.y() - u.y() * v.x(), QPointF::dotProduct(u, v)) * 180 / M_PI;
}

// Where an arrowhead's strokes may be: behind its tip, a little to either side.
bool InArrowCone(QPointF p, const Ray &ray, const Tip &tip)
{
    // The mask takes 22 pixels and 40 degrees, a longer reach than the arrowhead test counts, so
    // the ends of strokes still fall inside it. Within 1.5 pixels of the tip the angle is ignored,
    // because so close a pixel may lie on any side.
    const QPointF v = p - tip.at;
    const double r = std::hypot(v.x(), v.y());
    return r <= 22 && (r < 1.5 || std::abs(SignedAngle(Backwards(ray, tip.at), v)) <= 40);
}

// Dashed rays count along their full length, open stretches included. Beside a level ray at row 48
// the default reach takes in rows 46 to 50, and the 1.2 used by the arrowhead test rows 47 to 49.
bool NearRay(QPointF p, const Construction &c, double reach = 2.0)
{
    for (const Ray &ray : c.rays)
        if (DistanceToPath(p, ray.path) <= reach)
            return true;
    return false;
}

// Everything the construction may draw on, less one box if asked.
bool InMask(QPoint p, const Construction &c, const QRect &except = QRect())
{
    // Boxes are compared by value with except. The default, an empty QRect, equals none of the
    // listed boxes, so nothing is skipped then. Leaving out a box does not leave out rays or
    // arrowheads that cross the same place.
    auto inAny = [&](const QList<QRect> &boxes) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const QRect &b) { return b != except && b.contains(p); });
    };
    if (inAny(c.bars) || inAny(c.heads) || inAny(c.letters) || c.erased.contains(p) || NearRay(p, c))
        return true;
    for (const Ray &ray : c.rays)
        for (const Tip &tip : ray.tips)
            if (InArrowCone(p, ray, tip))
                return true;
    return false;
}

// Solid purple passes with green 0 and red equal to blue. The ground fails on green 192, black on
// red 0, and the lens's red because red and blue differ by 255.
bool Purplish(QRgb c)
{
    // Purple lettering smoothed into the pink, or into black where it crosses a line.
    return qGreen(c) <= 150 && qRed(c) >= 60 && std::abs(qRed(c) - qBlue(c)) <= 16;
}

// The one-pixel border just outside the box. The top and bottom rows take the corners and the side
// columns run over the box's own height, so no pixel comes twice: a box of 11 by 12 gives 26 + 24
// = 50 points.
QList<QPoint> Ring(const QRect &box)
{
    QList<QPoint> ring;
    const QRect out = box.adjusted(-1, -1, 1, 1);
    for (int x = out.left(); x <= out.right(); ++x)
        ring << QPoint(x, out.top()) << QPoint(x, out.bottom());
    for (int y = box.top(); y <= box.bottom(); ++y)
        ring << QPoint(out.left(), y) << QPoint(out.right(), y);
    return ring;
}

// Drops the alpha and pads to six digits, so kPurple reads "#800080" in a failure message.
QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffffu, 6, 16, QLatin1Char('0')); }
} // namespace

// The bare drawings are checked against the Frame tables, and the constructions against both their
// own tables and the bare drawing beneath. A fault in image 1 or 2 can therefore show up in the
// tests of the pictures built on it. Rows carry numbers and indexes, and the tests look the
// geometry up again.
class LensDrawingsTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldBeUncompressed24BitBmpOfItsSize_data();
    void shouldBeUncompressed24BitBmpOfItsSize();
    void shouldShowEachNamedPixelInItsColour_data();
    void shouldShowEachNamedPixelInItsColour();
    void shouldKeepEachElementFillingItsBox_data();
    void shouldKeepEachElementFillingItsBox();
    void shouldDrawObjectAndImageBarsSolidAndVirtualImageGapsOpen_data();
    void shouldDrawObjectAndImageBarsSolidAndVirtualImageGapsOpen();
    void shouldDrawEveryRayWholeThroughThePointsItMeets_data();
    void shouldDrawEveryRayWholeThroughThePointsItMeets();
    void shouldPointRayArrowheadsAlongTheLightInTheirColour_data();
    void shouldPointRayArrowheadsAlongTheLightInTheirColour();
    void shouldDashTheProlongationsToTheFocus_data();
    void shouldDashTheProlongationsToTheFocus();
    void shouldLeaveTheBareDrawingWhereverTheConstructionIsNot_data();
    void shouldLeaveTheBareDrawingWhereverTheConstructionIsNot();
};

void LensDrawingsTest::shouldBeUncompressed24BitBmpOfItsSize_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    for (int n = 1; n <= 6; ++n)
        QTest::addRow("image%d", n) << n << FrameOf(n).width;
}

void LensDrawingsTest::shouldBeUncompressed24BitBmpOfItsSize()
{
    QFETCH(int, number);
    QFETCH(int, width);
    QFile file(QStringLiteral(FOKARIY_ASSETS "image%1.bmp").arg(number));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file header takes 14 bytes and the usual info header 40. The check comes first because
    // the fields below are read by offset without a bounds test.
    QVERIFY(bytes.size() > 54);
    // Reads n bytes with the lowest first, as BMP stores them. The bytes 38 01 00 00 in hex at
    // offset 18 give 0x138, which is 312. The cast to quint8 keeps bytes above 127 from turning
    // negative.
    auto le = [&bytes](int at, int n) {
        qint64 v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | quint8(bytes[at + i]);
        return v;
    };
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le(18, 4), qint64(width));
    // A BMP may store its rows top down and then has a negative height. The cast to 32 bits brings
    // the sign back, and either order is accepted.
    QCOMPARE(std::abs(qint32(le(22, 4))), 228);
    QCOMPARE(le(28, 2), qint64(24)); // bits per pixel
    QCOMPARE(le(30, 4), qint64(0));  // no compression
    // Rows are padded to a multiple of 4 bytes: 309 pixels take 927 bytes and so 928, while 312
    // pixels take 936 and need no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    // Offset 10 holds the start of the pixel data. Extra bytes at the end are allowed, missing
    // rows are not.
    QVERIFY(bytes.size() >= le(10, 4) + rowBytes * 228);
    QCOMPARE(Picture(number).size(), QSize(width, 228));
}

void LensDrawingsTest::shouldShowEachNamedPixelInItsColour_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");

    // The frame, in every drawing that holds it, wherever its construction leaves it free.
    for (int n = 1; n <= 6; ++n) {
        const Frame &f = FrameOf(n);
        // Null for images 1 and 2, where nothing is filtered and the whole list of points becomes
        // rows.
        const Construction *c = ConstructionOf(n);
        const int last = f.width - 1;
        const int top = f.axis.top(), bottom = f.axis.bottom();
        // Leaves out points where the construction may have drawn over the frame, so the same list
        // serves all six pictures and yields fewer rows for those with rays.
        auto add = [&](const char *what, QPoint p, QRgb colour) {
            if (c && InMask(p, *c))
                return;
            QTest::addRow("image%d %s (%d,%d)", n, what, p.x(), p.y()) << n << p << colour;
        };
        for (int y : {0, 114, 227}) {
            add("grey strip", {0, y}, qRgb(157, 157, 161));
            add("dark grey strip", {1, y}, qRgb(113, 111, 100));
            add("light grey strip", {last, y}, qRgb(241, 239, 226));
        }
        add("ground", {4, 3}, kGround);
        add("ground", {last - 5, 225}, kGround);
        // Four pixels right and down from the first dot is the middle of a grid cell of 8.
        add("ground between dots", {f.columns[0] + 4, f.rows[0] + 4}, kGround);
        for (int x : {f.columns.first(), f.columns[f.columns.size() / 2], f.columns.last()})
            for (int y : {f.rows.first(), f.rows[f.rows.size() / 4], f.rows.last()})
                add("grid dot", {x, y}, kBlack);
        // Later elements cover the grid.
        const int shaftColumn = *std::find_if(f.columns.begin(), f.columns.end(),
                                              [&](int x) { return f.shaft.left() <= x && x <= f.shaft.right(); });
        // The search results are dereferenced at once, so a frame needs a grid row within its axis
        // and, likewise, a grid column within its shaft. In kConverging these are row 110 in 109
        // to 110 and column 152 in 150 to 152.
        const int axisRow = *std::find_if(f.rows.begin(), f.rows.end(), [&](int y) { return top <= y && y <= bottom; });
        add("grid dot under the shaft", {shaftColumn, f.rows[12]}, kRed);
        add("grid dot under the axis", {f.columns[5], axisRow}, kPurple);
        add("axis start", {18, top}, kPurple);
        add("axis start", {18, bottom}, kPurple);
        add("before the axis", {17, top}, kGround);
        for (int x : {30, 140, 260}) {
            add("axis", {x, top}, kPurple);
            add("axis", {x, bottom}, kPurple);
            // The pixels just beyond the axis fix its thickness at two rows, not merely its
            // presence.
            add("above the axis", {x, top - 1}, f.background({x, top - 1}));
            add("below the axis", {x, bottom + 1}, f.background({x, bottom + 1}));
        }
        add("arrow tip", f.arrowTip, kPurple);
        add("beyond the arrow tip", f.arrowTip + QPoint(1, 0), kGround);
        add("arrow stroke end", f.arrowUp, kPurple);
        add("arrow stroke end", f.arrowDown, kPurple);
        // Ground between the strokes shows that the head is two lines and not a filled triangle.
        add("inside the open arrowhead", f.arrowUp + QPoint(1, 4), kGround);
        add("inside the open arrowhead", f.arrowDown + QPoint(1, -4), kGround);
        for (const QRect &t : f.ticks) {
            add("tick end", t.topLeft(), kPurple);
            add("tick end", t.bottomRight(), kPurple);
            add("above the tick", t.topLeft() - QPoint(0, 1), f.background(t.topLeft() - QPoint(0, 1)));
            add("below the tick", t.bottomRight() + QPoint(0, 1), f.background(t.bottomRight() + QPoint(0, 1)));
            for (int y : {t.top() + 3, t.bottom() - 3}) {
                add("left of the tick", {t.left() - 1, y}, f.background({t.left() - 1, y}));
                // The neighbour of a tick can be a grid dot, so plain ground would be the wrong
                // expectation. For the tick in columns 102 to 103 starting at row 99, the pixel
                // (104,102) lies on the grid and must be black.
                add("right of the tick", {t.right() + 1, y}, f.background({t.right() + 1, y}));
            }
        }
        add("shaft end", f.shaft.topLeft(), kRed);
        add("shaft end", f.shaft.bottomRight(), kRed);
        for (int y : {f.shaft.top() + 30, f.shaft.bottom() - 30}) {
            add("shaft", {f.shaft.left(), y}, kRed);
            add("shaft", {f.shaft.right(), y}, kRed);
            add("left of the shaft", {f.shaft.left() - 1, y}, f.background({f.shaft.left() - 1, y}));
            add("right of the shaft", {f.shaft.right() + 1, y}, f.background({f.shaft.right() + 1, y}));
        }
        for (const QPoint &p : f.lensEnds)
            add("lens arrowhead stroke end", p, kRed);
    }
    // The converging lens's arrowheads stand apart beyond the shaft's ends.
    QTest::addRow("image1 above the top apex") << 1 << QPoint(151, 20) << kGround;
    QTest::addRow("image1 below the bottom apex") << 1 << QPoint(152, 188) << kGround;
    QTest::addRow("image1 between top apex and shaft") << 1 << QPoint(151, 30) << kGround;
    QTest::addRow("image1 between shaft and bottom apex") << 1 << QPoint(152, 180) << kGround;
    // The diverging lens's forks leave the shaft's ends.
    QTest::addRow("image2 above the top fork") << 2 << QPoint(150, 28) << kGround;
    QTest::addRow("image2 below the bottom fork") << 2 << QPoint(150, 190) << kGround;

    // The constructions' points: ends of object and image, points on the lens,
    // the focus passed, and where the rays meet.
    const struct
    {
        // Many points come in pairs, one on the last pixel of an element and one just past it,
        // which pins the end to the exact row.
        int number;
        const char *what;
        QPoint at;
        QRgb colour;
    } points[] = {
        {3, "A", {23, 47}, kBlack},
        {3, "above A", {23, 46}, kGround},
        {3, "B", {24, 152}, kBlack},
        {3, "below B", {24, 153}, kGround},
        {3, "B1", {231, 80}, kBlack},
        {3, "above B1", {231, 79}, kGround},
        {3, "A1", {231, 151}, kBlack},
        {3, "below A1", {231, 152}, kGround},
        {3, "ray 1 at the lens", {151, 48}, kBlack},
        {3, "ray 1 at the focus", {200, 108}, kBlack},
        {3, "ray 2 at the lens", {152, 152}, kBlack},
        {3, "ray 2 at the focus", {200, 110}, kBlack},
        {3, "rays 1 and 3 meet at A1", {233, 149}, kBlack},
        {3, "rays 2 and 4 meet at B1", {230, 83}, kBlack},
        {5, "A", {74, 63}, kBlack},
        {5, "above A", {74, 62}, kGround},
        {5, "B on the axis", {75, 109}, kBlack},
        {5, "under B the axis", {75, 110}, kPurple},
        {5, "B1 on the axis", {278, 110}, kBlack},
        {5, "A1", {278, 188}, kBlack},
        {5, "below A1", {278, 189}, kGround},
        {5, "ray 1 at the lens", {150, 63}, kBlack},
        {5, "ray 1 at the focus", {200, 110}, kBlack},
        {5, "rays 1 and 2 meet at A1", {278, 185}, kBlack},
        {4, "B", {122, 64}, kBlack},
        {4, "above B", {122, 63}, kGround},
        {4, "A on the axis", {121, 109}, kBlack},
        {4, "B1", {87, 16}, kBlack},
        {4, "above B1", {87, 15}, kGround},
        {4, "A1 on the axis", {84, 110}, kBlack},
        {4, "ray 1 at the lens", {150, 68}, kBlack},
        {4, "ray 1 at the focus", {200, 110}, kBlack},
        {4, "ray 2 through O", {151, 110}, kBlack},
        {4, "ray 1 drawn on back to the top", {66, 2}, kBlack},
        {4, "ray 2 drawn on back", {82, 12}, kBlack},
        {4, "the prolongations meet at B1", {87, 19}, kBlack},
        {6, "B", {66, 54}, kBlack},
        {6, "above B", {66, 53}, kGround},
        {6, "A", {65, 150}, kBlack},
        {6, "below A", {65, 151}, kGround},
        {6, "B1", {119, 86}, kBlack},
        {6, "above B1", {118, 85}, kGround},
        {6, "A1", {118, 126}, kBlack},
        {6, "below A1", {118, 127}, kGround},
        {6, "ray 1 at the lens", {151, 54}, kBlack},
        {6, "ray 2 at the lens", {150, 150}, kBlack},
        {6, "prolongation 1 meets ray 3 at B1", {120, 89}, kBlack},
        {6, "prolongation 2 meets ray 4 at A1", {119, 123}, kBlack},
        {2, "grid dot left out of image6", {127, 77}, kBlack},
        {2, "grid dot left out of image6", {143, 61}, kBlack},
        {6, "grid dot left out", {127, 77}, kGround},
        {6, "grid dot left out", {143, 61}, kGround},
    };
    // Added without the mask filter, because these points lie on what the construction itself
    // draws or right beside it.
    for (const auto &p : points)
        QTest::addRow("image%d %s (%d,%d)", p.number, p.what, p.at.x(), p.at.y()) << p.number << p.at << p.colour;
    // The tips have whole coordinates, so toPoint() does not shift them.
    for (const Construction &c : kConstructions)
        for (const Ray &ray : c.rays)
            for (const Tip &tip : ray.tips)
                QTest::addRow("image%d %s arrowhead tip (%g,%g)", c.number, qPrintable(ray.name), tip.at.x(),
                              tip.at.y())
                    << c.number << tip.at.toPoint() << tip.colour;
}

void LensDrawingsTest::shouldShowEachNamedPixelInItsColour()
{
    QFETCH(int, number);
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    QCOMPARE(Hex(At(number, at)), Hex(colour));
}

void LensDrawingsTest::shouldKeepEachElementFillingItsBox_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("lettering");
    // Follows the order of Frame::labels, from left to right.
    const char *const labels[] = {"2F", "F", "F", "2F", "X"};
    for (int n = 1; n <= 6; ++n)
        for (int i = 0; i < 5; ++i)
            QTest::addRow("image%d label %d \"%s\"", n, i, labels[i]) << n << FrameOf(n).labels[i] << true;
    const char *const letters[] = {"A", "B", "A1", "B1"};
    for (const Construction &c : kConstructions) {
        for (int i = 0; i < 4; ++i)
            QTest::addRow("image%d letter %s", c.number, letters[i]) << c.number << c.letters[i] << true;
        // The arrowheads are plain black shapes, so they are tested for exact black and not for
        // smoothed lettering.
        QTest::addRow("image%d object arrowhead", c.number) << c.number << c.heads[0] << false;
        QTest::addRow("image%d image arrowhead", c.number) << c.number << c.heads[1] << false;
    }
}

void LensDrawingsTest::shouldKeepEachElementFillingItsBox()
{
    QFETCH(int, number);
    QFETCH(QRect, box);
    QFETCH(bool, lettering);
    const Frame &f = FrameOf(number);
    const Construction *c = ConstructionOf(number);
    // Lettering has softened edges and may touch the box's border with a mixed colour, hence the
    // looser test for it.
    auto ink = [&](QPoint p) {
        const QRgb v = At(number, p);
        return lettering ? Purplish(v) : v == kBlack;
    };

    // It reaches every edge of its box...
    for (int x : {box.left(), box.right()}) {
        // One inked pixel in each border column and row is enough: together they show that the
        // element is no smaller than its box.
        bool found = false;
        for (int y = box.top(); y <= box.bottom(); ++y)
            found |= ink({x, y});
        QVERIFY2(found, qPrintable(QStringLiteral("nothing drawn in column %1").arg(x)));
    }
    for (int y : {box.top(), box.bottom()}) {
        bool found = false;
        for (int x = box.left(); x <= box.right(); ++x)
            found |= ink({x, y});
        QVERIFY2(found, qPrintable(QStringLiteral("nothing drawn in row %1").arg(y)));
    }
    if (lettering) {
        // ...in solid purple where the letters are whole...
        int solid = 0;
        // Purplish also accepts mixed tones, so a faint smear could reach all four edges. Fifteen
        // pixels of pure purple rule that out.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                solid += At(number, {x, y}) == kPurple;
        QVERIFY2(solid >= 15, qPrintable(QStringLiteral("%1 purple pixels").arg(solid)));
    }
    // ...and no further: just outside, only what the bare drawing or the other
    // elements of the construction put there.
    for (const QPoint &p : Ring(box)) {
        // In a bare drawing the ring may hold ground and grid dots and nothing else. In a
        // construction a pixel equal to the bare drawing passes, and a changed one must be
        // explained by another element, a ray or an arrowhead.
        const QRgb v = At(number, p);
        if (!c) {
            QVERIFY2(v == f.background(p), qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(Hex(v))));
        } else if (v != At(c->bare, p)) {
            QVERIFY2(InMask(p, *c, box), qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(Hex(v))));
        }
    }
}

void LensDrawingsTest::shouldDrawObjectAndImageBarsSolidAndVirtualImageGapsOpen_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("drawn");
    for (const Construction &c : kConstructions) {
        for (const QRect &bar : c.bars)
            QTest::addRow("image%d bar x %d-%d y %d-%d", c.number, bar.left(), bar.right(), bar.top(), bar.bottom())
                << c.number << bar << true;
        for (const QRect &gap : c.gaps)
            QTest::addRow("image%d gap x %d-%d y %d-%d", c.number, gap.left(), gap.right(), gap.top(), gap.bottom())
                << c.number << gap << false;
    }
}

void LensDrawingsTest::shouldDrawObjectAndImageBarsSolidAndVirtualImageGapsOpen()
{
    QFETCH(int, number);
    QFETCH(QRect, box);
    QFETCH(bool, drawn);
    const Construction &c = *ConstructionOf(number);
    // Counts the pixels really compared, since both branches skip some.
    int checked = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint p(x, y);
            if (drawn) {
                // A head may shape the bar's end; elsewhere the bar is solid.
                if (std::any_of(c.heads.begin(), c.heads.end(), [&](const QRect &h) { return h.contains(p); }))
                    continue;
                QVERIFY2(At(number, p) == kBlack, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            } else {
                // A ray may cross an open gap, so its pixels say nothing about the gap.
                if (NearRay(p, c))
                    continue;
                QVERIFY2(At(number, p) == At(c.bare, p), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
            ++checked;
        }
    // Demands at least two rows' worth of compared pixels, so a box that was skipped almost
    // entirely does not pass unseen. The gap in rows 100 to 101 of image 6 is two rows high and
    // must be compared in full.
    QVERIFY(checked >= box.width() * 2);
    if (drawn) {
        // Exactly as wide as given: the columns beside it are not the bar's.
        const int y = box.center().y();
        // A single row at mid-height is looked at, and a side pixel that another element may cover
        // is passed over.
        for (int x : {box.left() - 1, box.right() + 1})
            if (!InMask({x, y}, c, box))
                QCOMPARE(Hex(At(number, {x, y})), Hex(At(c.bare, {x, y})));
    }
}

void LensDrawingsTest::shouldDrawEveryRayWholeThroughThePointsItMeets_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("ray");
    for (const Construction &c : kConstructions)
        for (int i = 0; i < c.rays.size(); ++i)
            if (!c.rays[i].dashed)
                QTest::addRow("image%d %s", c.number, qPrintable(c.rays[i].name)) << c.number << i;
}

void LensDrawingsTest::shouldDrawEveryRayWholeThroughThePointsItMeets()
{
    QFETCH(int, number);
    QFETCH(int, ray);
    const Construction &c = *ConstructionOf(number);
    const Ray &r = c.rays[ray];
    // Every step along the line has its pixel, give or take one across it;
    // lettering is laid over the lines and hides them.
    int steps = 0;
    for (qsizetype i = 1; i < r.path.size(); ++i) {
        const QPointF a = r.path[i - 1], b = r.path[i];
        // The larger of the two extents, rounded up, so that a step moves at most one pixel in
        // either direction and no pixel along the line is jumped over.
        const int n = int(std::ceil(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
        // A steep line is searched sideways and a flat one up and down. Searching along the line
        // instead would find its neighbouring pixels and hide a break.
        const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
        for (int k = 0; k <= n; ++k) {
            const QPointF s = a + (b - a) * (double(k) / n);
            const QPoint p = s.toPoint();
            if (std::any_of(c.letters.begin(), c.letters.end(), [&](const QRect &l) { return l.contains(p); }))
                continue;
            bool found = false;
            for (int d = -1; d <= 1; ++d) {
                const QPoint q = steep ? p + QPoint(d, 0) : p + QPoint(0, d);
                const QRgb v = At(number, q);
                found |= v == kBlack;
                // An arrowhead may be purple on a black ray, so its colour counts as line close to
                // the tip, and nowhere else.
                for (const Tip &t : r.tips)
                    found |= v == t.colour && std::hypot(q.x() - t.at.x(), q.y() - t.at.y()) < 1.5;
            }
            QVERIFY2(found, qPrintable(QStringLiteral("no line at (%1,%2)").arg(s.x()).arg(s.y())));
            ++steps;
        }
    }
    // Steps beneath lettering are skipped, so this makes sure that enough of the ray was seen.
    QVERIFY(steps > 20);
}

void LensDrawingsTest::shouldPointRayArrowheadsAlongTheLightInTheirColour_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("ray");
    QTest::addColumn<int>("tip");
    for (const Construction &c : kConstructions)
        for (int i = 0; i < c.rays.size(); ++i)
            for (int t = 0; t < c.rays[i].tips.size(); ++t)
                QTest::addRow("image%d %s tip (%g,%g)", c.number, qPrintable(c.rays[i].name),
                              c.rays[i].tips[t].at.x(), c.rays[i].tips[t].at.y())
                    << c.number << i << t;
}

void LensDrawingsTest::shouldPointRayArrowheadsAlongTheLightInTheirColour()
{
    QFETCH(int, number);
    QFETCH(int, ray);
    QFETCH(int, tip);
    const Construction &c = *ConstructionOf(number);
    const Ray &r = c.rays[ray];
    const Tip &t = r.tips[tip];
    // Arrowheads come in black or purple, and the other of the two counts as a mistake.
    const QRgb other = t.colour == kBlack ? kPurple : kBlack;
    const QPointF back = Backwards(r, t.at);
    int left = 0, right = 0, wrong = 0;
    // A square of 41 by 41 pixels holds the whole reach of 17 that is counted below.
    for (int y = int(t.at.y()) - 20; y <= int(t.at.y()) + 20; ++y)
        for (int x = int(t.at.x()) - 20; x <= int(t.at.x()) + 20; ++x) {
            const QPoint p(x, y);
            const QPointF v = QPointF(p) - t.at;
            const double reach = std::hypot(v.x(), v.y());
            // The bounds test stands first because At needs a point inside the picture. Pixels
            // nearer than 3 are too close to tell a side, and those within 1.2 of a ray belong to
            // a line, not to a stroke.
            if (!Picture(number).rect().contains(p) || reach < 3 || reach > 17 || NearRay(p, c, 1.2))
                continue;
            // Whatever the bare drawing already has, such as grid dots, is not part of the
            // arrowhead.
            if (At(number, p) == At(c.bare, p))
                continue;
            const double angle = SignedAngle(back, v);
            if (std::abs(angle) > 40)
                continue;
            // Letters, heads and bars share the strokes' colours and would otherwise be counted as
            // strokes.
            const bool onElement = std::any_of(c.letters.begin(), c.letters.end(), [&](const QRect &b) { return b.contains(p); })
                || std::any_of(c.heads.begin(), c.heads.end(), [&](const QRect &b) { return b.contains(p); })
                || std::any_of(c.bars.begin(), c.bars.end(), [&](const QRect &b) { return b.contains(p); });
            if (onElement)
                continue;
            const QRgb v2 = At(number, p);
            // The sign of the angle tells the two strokes apart. At the tip (87,48) with back
            // (-1,0), a stroke pixel at (80,52) has v (-7,4) and about -30 degrees, so it counts
            // as left.
            if (v2 == t.colour)
                (angle < 0 ? left : right)++;
            else if (v2 == other)
                ++wrong;
        }
    // Two strokes, one on either side of the ray, leaving the tip backwards.
    QVERIFY2(left >= 3 && right >= 3, qPrintable(QStringLiteral("%1 and %2 pixels").arg(left).arg(right)));
    QCOMPARE(wrong, 0);
}

void LensDrawingsTest::shouldDashTheProlongationsToTheFocus_data()
{
    QTest::addColumn<int>("ray");
    // Image 6 is the one construction with dashed rays, so its number is fixed here and in the
    // test.
    const Construction &c = *ConstructionOf(6);
    for (int i = 0; i < c.rays.size(); ++i)
        if (c.rays[i].dashed)
            QTest::addRow("image6 %s", qPrintable(c.rays[i].name)) << i;
}

void LensDrawingsTest::shouldDashTheProlongationsToTheFocus()
{
    QFETCH(int, ray);
    const Construction &c = *ConstructionOf(6);
    const Frame &f = FrameOf(6);
    const Ray &r = c.rays[ray];
    // Walk the line from the lens to the focus, step by step; where it crosses
    // another element or a grid dot the step says nothing.
    enum Step { Unknown, Ink, Open };
    QList<Step> steps;
    QList<QPointF> where;
    // A copy without the ray under test. With the ray still in it, InMask would cover the whole
    // walk and turn every step into Unknown.
    Construction others = c;
    others.rays.removeAt(ray);
    for (qsizetype i = 1; i < r.path.size(); ++i) {
        const QPointF a = r.path[i - 1], b = r.path[i];
        const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
        // One step for each row (or column) the line crosses.
        const double from = steep ? a.y() : a.x(), to = steep ? b.y() : b.x();
        // Halves round upwards, the same way for both ends, so the end of one stretch and the
        // start of the next fall on the same row or column.
        const int first = int(std::floor(from + 0.5)), last = int(std::floor(to + 0.5));
        const int dir = last >= first ? 1 : -1;
        // Later stretches begin one step further on, so the joint is not counted twice.
        // Prolongation 1 walks rows 54 to 89 and then 90 to 109.
        for (int m = (i == 1 ? first : first + dir); m != last + dir; m += dir) {
            const QPointF s = a + (b - a) * ((m - from) / (to - from));
            const QPoint p(int(std::floor(s.x() + 0.5)), int(std::floor(s.y() + 0.5)));
            bool ink = false, dot = false;
            for (int d = -1; d <= 1; ++d) {
                const QPoint q = steep ? p + QPoint(d, 0) : p + QPoint(0, d);
                // A grid dot is as black as the line, so black on a dot does not prove ink.
                ink |= At(6, q) == kBlack && !f.onGrid(q);
                dot |= f.onGrid(q);
            }
            // A step is unknown when a dot is near without other ink, when another element may
            // cover it, or when the bare drawing has something other than ground there.
            const bool unknown = (dot && !ink) || InMask(p, others) || At(c.bare, p) != kGround;
            steps << (unknown ? Unknown : ink ? Ink : Open);
            where << s;
        }
    }
    // Runs of ink and of open steps whose both ends are known.
    QList<double> dashes, gaps;
    qsizetype start = 0;
    // Runs one index past the end, so that the last run is closed as well.
    for (qsizetype i = 1; i <= steps.size(); ++i) {
        if (i < steps.size() && steps[i] == steps[start])
            continue;
        // A run next to an unknown step, or at either end of the walk, may be longer than what was
        // seen, so its length is not measured. The test on i also keeps where[i] within the list.
        const bool bounded = start > 0 && i < steps.size() && steps[start - 1] != Unknown && steps[i] != Unknown;
        if (bounded && steps[start] != Unknown) {
            // Measured along the line from the first step of the run to the first step after it.
            // On the upper part of prolongation 1 a row is about 1.35 pixels of line, so a dash of
            // 5 rows is about 6.8 long.
            const QPointF d = where[i] - where[start];
            (steps[start] == Ink ? dashes : gaps) << std::hypot(d.x(), d.y());
        }
        start = i;
    }
    QVERIFY2(dashes.size() >= 1 && gaps.size() >= 2,
             qPrintable(QStringLiteral("%1 dashes, %2 gaps").arg(dashes.size()).arg(gaps.size())));
    for (double d : dashes)
        QVERIFY2(d >= 4 && d <= 12, qPrintable(QStringLiteral("dash of %1").arg(d)));
    for (double g : gaps)
        QVERIFY2(g >= 3 && g <= 6, qPrintable(QStringLiteral("gap of %1").arg(g)));
    // It starts at the lens and reaches the focus on the axis.
    QCOMPARE(Hex(At(6, r.path.first().toPoint())), Hex(kBlack));
    bool atFocus = false;
    // The path ends at (101.5,108.5), in the middle of these four pixels, so black in any one of
    // them will do. The axis here is purple and cannot be mistaken for the line.
    for (const QPoint &p : {QPoint(101, 108), QPoint(102, 108), QPoint(101, 109), QPoint(102, 109)})
        atFocus |= At(6, p) == kBlack;
    QVERIFY(atFocus);
}

void LensDrawingsTest::shouldLeaveTheBareDrawingWhereverTheConstructionIsNot_data()
{
    QTest::addColumn<int>("number");
    for (const Construction &c : kConstructions)
        QTest::addRow("image%d over image%d", c.number, c.bare) << c.number;
}

void LensDrawingsTest::shouldLeaveTheBareDrawingWhereverTheConstructionIsNot()
{
    QFETCH(int, number);
    const Construction &c = *ConstructionOf(number);
    const Frame &f = FrameOf(number);
    const QImage &picture = Picture(number);
    // Checked before the loop, because the same coordinates are read from both pictures.
    QCOMPARE(picture.size(), Picture(c.bare).size());
    int masked = 0, changed = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p(x, y);
            const bool inMask = InMask(p, c);
            masked += inMask;
            if (At(number, p) != At(c.bare, p)) {
                ++changed;
                QVERIFY2(inMask, qPrintable(QStringLiteral("(%1,%2) changed to %3 outside the construction")
                                                .arg(x).arg(y).arg(Hex(At(number, p)))));
            }
        }
    // A plain copy of the bare drawing would pass the loop above without a single difference; this
    // demands that something was really drawn.
    QVERIFY2(changed > 1000, qPrintable(QStringLiteral("%1 pixels drawn").arg(changed)));
    // A mask that covered most of the picture would excuse almost any change. For a picture of 312
    // by 228 the limit is 17784 pixels.
    QVERIFY2(masked < picture.width() * picture.height() / 4, qPrintable(QStringLiteral("mask of %1").arg(masked)));

    // So the lens, the axis, the ticks and their labels are all still there,
    // save where a line or letter of the construction crosses them.
    QList<QRect> elements{f.shaft, f.axis, f.lensTop, f.lensBottom};
    elements << f.ticks << f.labels;
    for (const QRect &e : elements) {
        // Pixels outside the mask have just been shown to equal the bare drawing, so counting them
        // is enough. At least half of an element's box must be free of the construction.
        int free = 0, all = 0;
        for (int y = e.top(); y <= e.bottom(); ++y)
            for (int x = e.left(); x <= e.right(); ++x, ++all)
                free += !InMask({x, y}, c);
        QVERIFY2(free * 2 >= all, qPrintable(QStringLiteral("element at (%1,%2) mostly covered: %3 of %4 free")
                                                      .arg(e.x()).arg(e.y()).arg(free).arg(all)));
    }
}

// QImage and QFile work without a window system, so the test needs no GUI application and can run
// without a display.
QTEST_GUILESS_MAIN(LensDrawingsTest)
#include "tst_lensdrawings.moc"
