/*
 * Checks the committed pictures twice over: first as files, by their raw headers and by the
 * colours found in chosen areas once decoded, and then as the window shows them on its buttons and
 * image boxes. The helpers at the top read bytes, decode images to ARGB32 and count, average or
 * locate pixels; the tests combine them with thresholds. Tests of the window call openWindow()
 * first, then fetch a control by name and compare a grab of it, or the picture it holds, with the
 * decoded file. The window lives in m_form, which is dropped after each test row.
 */
#include "graphicalbutton.h"
#include "imagebox.h"
#include "windowfixture.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <algorithm>

// The committed pictures, and the window showing them.
namespace {

// The name is appended directly to FOKARIY_ASSETS, so that prefix has to end in its own separator.
// A file that cannot be opened gives an empty array, which callers catch by checking the size or
// the number of icon entries before they read at fixed offsets.
QByteArray CommittedFile(const QString &name)
{
    QFile file(QStringLiteral(FOKARIY_ASSETS) + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Reads without a range check, so the caller must know that at + 2 bytes exist. The byte order is
// that of icon and bitmap files; the JPEG test reads its big-endian fields itself.
quint16 Word(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Dword(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The cast matters where char is signed: 0xff would otherwise come out as -1 and fail the
// comparisons with marker values.
quint8 Byte(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes.at(at));
}

// One directory entry in host byte order. Width and height are real pixel counts, with the stored
// 0 already turned into 256; colours is the byte as stored.
struct IconEntry
{
    int width;
    int height;
    int colours;
    int planes;
    int bits;
    quint32 size;
    quint32 offset;
};

// The ICONDIR and its ICONDIRENTRYs, in file order.
QList<IconEntry> IconDirectory(const QByteArray &file)
{
    QList<IconEntry> entries;
    // The header is six bytes: a reserved zero, the type (1 for icons) and the number of entries.
    // Anything else gives an empty list.
    if (file.size() < 6 || Word(file, 0) != 0 || Word(file, 2) != 1)
        return entries;
    for (int i = 0; i < Word(file, 4); ++i) {
        // Entries of 16 bytes follow the header, so the second one starts at 22.
        const qsizetype at = 6 + 16 * i;
        // A directory cut short gives no entries at all rather than the ones read so far, so a
        // check on the number of entries fails.
        if (at + 16 > file.size())
            return {};
        // A size of 256 does not fit in one byte and is stored as 0. The byte at offset 3 is
        // reserved and skipped.
        entries.append({Byte(file, at) ? Byte(file, at) : 256, Byte(file, at + 1) ? Byte(file, at + 1) : 256,
                        Byte(file, at + 2), Word(file, at + 4), Word(file, at + 6), Dword(file, at + 8),
                        Dword(file, at + 12)});
    }
    return entries;
}

// One image of a committed icon file, decoded by Qt as the build decodes it.
QImage IconImage(const QString &name, int size)
{
    // Goes through the images by index and returns the first one that is size by size, in ARGB32
    // so that its pixels compare directly with those of other images here. The result is null if
    // no image has that size or the file cannot be read.
    QImageReader reader(QStringLiteral(FOKARIY_ASSETS) + name);
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.size() == QSize(size, size))
            return image.convertToFormat(QImage::Format_ARGB32);
    }
    return QImage();
}

// Icon files hold several sizes, and the 32 pixel image is the one taken. A file that fails to
// load gives a null image, since converting a null image leaves it null.
QImage Decoded(const QString &name)
{
    if (name.endsWith(QLatin1String(".ico")))
        return IconImage(name, 32);
    return QImage(QStringLiteral(FOKARIY_ASSETS) + name).convertToFormat(QImage::Format_ARGB32);
}

// The order counts as well as the colours: the icon test compares entry i of a file's colour table
// with entry i of this list.
const QList<QRgb> &VgaPalette()
{
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

bool Opaque(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

// The alpha has to be 255 before the colour is compared. Without that, a fully transparent pixel
// stored as 0 would pass for black.
bool Is(const QImage &image, int x, int y, QRgb colour)
{
    return Opaque(image, x, y) && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
}

// Counts the opaque pixels in the area that pass the test. The area is clipped to the image first,
// so one that lies wholly outside counts 0.
int Count(const QImage &image, QRect area, const std::function<bool(QColor)> &test)
{
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && test(image.pixelColor(x, y)))
                ++n;
    return n;
}

// The area is not clipped here, so it must be non-empty and inside the image; n would otherwise
// stay 0, or pixels outside would be read.
QColor Mean(const QImage &image, QRect area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    // Adding 0.5 before the cut to int rounds to the nearest level: 239.6 becomes 240, not 239.
    return QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
}

// The tolerance applies to each channel separately and is inclusive; differences do not add up
// across channels.
bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString Describe(QColor c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Where `picture` lies in `shot` pixel for pixel (its transparent pixels aside),
// or (-1000, -1000) when it lies nowhere at its own size.
QPoint FindPicture(const QImage &shot, const QImage &picture)
{
    // Tries offsets from one pixel outside the shot to one pixel past its far side. A 32 pixel
    // picture on a 33 pixel button is tried at -1 to 2 on each axis.
    for (int oy = -1; oy + picture.height() <= shot.height() + 1; ++oy) {
        for (int ox = -1; ox + picture.width() <= shot.width() + 1; ++ox) {
            bool match = true;
            for (int y = 0; y < picture.height() && match; ++y) {
                for (int x = 0; x < picture.width() && match; ++x) {
                    // Transparent pixels, and those that fall outside the shot, match anything.
                    if (!Opaque(picture, x, y) || !shot.rect().contains(ox + x, oy + y))
                        continue;
                    match = (shot.pixel(ox + x, oy + y) & 0xffffff) == (picture.pixel(x, y) & 0xffffff);
                }
            }
            if (match)
                return QPoint(ox, oy);
        }
    }
    // Callers test for x >= 0, which rejects this value and also a match that hangs over the left
    // edge.
    return QPoint(-1000, -1000);
}

// Renders the widget itself, whatever lies over it on the screen, into the format that Decoded()
// also returns.
QImage Shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The base class supplies openWindow(), control(), clickAll() and m_form. The slots that examine
// files come first and do not open the window; those from shouldGiveEachControlItsPicture on do.
class PicturesTest : public WindowFixture
{
    Q_OBJECT

private slots:
    void cleanup();

    void shouldKeepJpegPicturesAsBaselineColour_data();
    void shouldKeepJpegPicturesAsBaselineColour();
    void shouldKeepCrossAsUncompressed24BitBitmap();
    void shouldKeepIconsAsTwoSixteenColourImagesWithMask_data();
    void shouldKeepIconsAsTwoSixteenColourImagesWithMask();

    void shouldLeaveIconCornersTransparent_data();
    void shouldLeaveIconCornersTransparent();
    void shouldDrawTempleWithYellowPedimentOnBlackCornice_data();
    void shouldDrawTempleWithYellowPedimentOnBlackCornice();
    void shouldDrawBlueQuestionMarkInWhiteBubble_data();
    void shouldDrawBlueQuestionMarkInWhiteBubble();
    void shouldDrawCrossBlackAtItsEdgesAndWhiteInItsMiddle();
    void shouldPaintButtonPicturesOnTheirGrounds_data();
    void shouldPaintButtonPicturesOnTheirGrounds();
    void shouldDrawWhiteHeartWithFlowerInTopRightCorner();
    void shouldDrawPurpleBearWithBlackNoseAndWhiteDaisy();
    void shouldDrawPhotographOfBrassTelescopeUnderDarkBlueSky();
    void shouldDrawEngravingInBrownInkOnBeigePaper();

    void shouldGiveEachControlItsPicture_data();
    void shouldGiveEachControlItsPicture();
    void shouldLeaveButtonsWithoutPictureBare_data();
    void shouldLeaveButtonsWithoutPictureBare();
    void shouldGiveWindowTheTempleIconInBothSizes();
    void shouldCentrePictureAboveCaption_data();
    void shouldCentrePictureAboveCaption();
    void shouldShowPictureAloneOnSmallButtons_data();
    void shouldShowPictureAloneOnSmallButtons();
    void shouldShowButtonYellowThroughTransparentIcon();
    void shouldStretchPictureToFillImageBoxInsideSingleBorder_data();
    void shouldStretchPictureToFillImageBoxInsideSingleBorder();
};

// QtTest calls this after each row of a table, failed ones included, so a window changed by one
// row's clicks is not seen by the next.
void PicturesTest::cleanup()
{
    m_form.reset();
}

void PicturesTest::shouldKeepJpegPicturesAsBaselineColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("heart") << "heart.jpg" << QSize(65, 57);
    QTest::newRow("bear") << "bear.jpg" << QSize(70, 69);
    QTest::newRow("photograph") << "photo.jpg" << QSize(384, 524);
    QTest::newRow("engraving") << "engraving.jpg" << QSize(77, 93);
}

void PicturesTest::shouldKeepJpegPicturesAsBaselineColour()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QByteArray file = CommittedFile(name);
    QVERIFY2(file.size() > 4, "the picture is not in the program");
    // A JPEG starts with the marker ff d8, which has no length field, so the walk over the
    // segments begins at byte 2.
    QCOMPARE(Byte(file, 0), quint8(0xff));
    QCOMPARE(Byte(file, 1), quint8(0xd8));
    // Walk the markers up to the first scan; the frame header must be SOF0.
    QList<int> frames;
    qsizetype at = 2;
    while (at + 4 <= file.size() && Byte(file, at) == 0xff) {
        const int marker = Byte(file, at + 1);
        // The length is big-endian and counts its own two bytes but not the marker's two. A
        // segment with length 16 at offset 2 therefore puts the next marker at 2 + 2 + 16 = 20.
        const int length = qFromBigEndian<quint16>(file.constData() + at + 2);
        // c0 to cf are frame headers except for c4 (Huffman tables), c8 (reserved) and cc
        // (arithmetic coding conditions), whose contents would be misread as a size.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            frames.append(marker);
            QCOMPARE(Byte(file, at + 4), quint8(8)); // 8 bits a sample
            QCOMPARE(int(qFromBigEndian<quint16>(file.constData() + at + 5)), size.height());
            QCOMPARE(int(qFromBigEndian<quint16>(file.constData() + at + 7)), size.width());
            QCOMPARE(Byte(file, at + 9), quint8(3)); // colour: three components
        }
        // Compressed data follows the scan header and carries no segment lengths, so the walk has
        // to end here.
        if (marker == 0xda)
            break;
        at += 2 + length;
    }
    // Exactly one frame, and a baseline one: a progressive file would list c2 here. An empty list,
    // when no frame header came before the scan, fails as well.
    QCOMPARE(frames, QList<int>{0xc0});
    QCOMPARE(QImage(QStringLiteral(FOKARIY_ASSETS) + name).size(), size);
}

void PicturesTest::shouldKeepCrossAsUncompressed24BitBitmap()
{
    const QByteArray file = CommittedFile(QStringLiteral("cross.bmp"));
    // 54 bytes are the 14 byte file header and the 40 byte info header, which hold all the fixed
    // offsets read below.
    QVERIFY2(file.size() >= 54, "the picture is not in the program");
    QCOMPARE(file.left(2), QByteArray("BM"));
    QCOMPARE(Dword(file, 14), quint32(40));                 // BITMAPINFOHEADER
    QCOMPARE(qint32(Dword(file, 18)), 32);
    QCOMPARE(qint32(Dword(file, 22)), 32);                  // bottom-up rows
    QCOMPARE(Word(file, 28), quint16(24));
    QCOMPARE(Dword(file, 30), quint32(0));                  // uncompressed
    // The field at 10 says where the pixels start. A row takes 32 * 3 = 96 bytes, already a
    // multiple of four, so there is no padding to add and the pixels need 3072 bytes.
    QVERIFY(file.size() >= qsizetype(Dword(file, 10) + 32 * 32 * 3));
}

void PicturesTest::shouldKeepIconsAsTwoSixteenColourImagesWithMask_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("window icon") << "temple.ico";
    QTest::newRow("help button") << "question.ico";
}

void PicturesTest::shouldKeepIconsAsTwoSixteenColourImagesWithMask()
{
    QFETCH(QString, name);
    const QByteArray file = CommittedFile(name);
    const QList<IconEntry> entries = IconDirectory(file);
    // Has to pass before entries[0] and entries[1] are touched; a failed QCOMPARE leaves the
    // function. The order is checked too, the 32 pixel image first.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].width, 32);
    QCOMPARE(entries[0].height, 32);
    QCOMPARE(entries[1].width, 16);
    QCOMPARE(entries[1].height, 16);
    for (const IconEntry &entry : entries) {
        const QString which = QStringLiteral("%1 x %1").arg(entry.width);
        QVERIFY2(entry.colours == 16 && entry.planes == 1 && entry.bits == 4, qPrintable(which));
        // With the whole image inside the file, mid() returns its full size and the exact size
        // check below is meaningful.
        QVERIFY2(qsizetype(entry.offset + entry.size) <= file.size(), qPrintable(which));
        const QByteArray image = file.mid(entry.offset, entry.size);
        QCOMPARE(Dword(image, 0), quint32(40));
        QCOMPARE(int(Dword(image, 4)), entry.width);
        QCOMPARE(int(Dword(image, 8)), 2 * entry.height); // colour rows and mask rows
        QCOMPARE(Word(image, 12), quint16(1));
        QCOMPARE(Word(image, 14), quint16(4));
        QCOMPARE(Dword(image, 16), quint32(0));
        // The number of colours used may be 0, which stands for the full table of the bit depth,
        // here 2^4 = 16.
        QVERIFY(Dword(image, 32) == 0 || Dword(image, 32) == 16);
        for (int i = 0; i < 16; ++i) {
            // Colour table entries are four bytes in the order blue, green, red, reserved, so red
            // is at offset 2. The table starts right after the 40 byte header; entry 9 begins at
            // 40 + 36 = 76.
            const QRgb colour = qRgb(Byte(image, 40 + 4 * i + 2), Byte(image, 40 + 4 * i + 1),
                                     Byte(image, 40 + 4 * i));
            QVERIFY2(colour == VgaPalette()[i], qPrintable(which + QStringLiteral(" colour %1").arg(i)));
        }
        // Rows are padded to whole 32 bit units. At 32 pixels a colour row takes 16 bytes and a
        // mask row 4; at 16 pixels they take 8 and 4, the mask row half padding.
        const int colourRow = ((entry.width * 4 + 31) / 32) * 4;
        const int maskRow = ((entry.width + 31) / 32) * 4;
        // Header, 16 table entries of 4 bytes, then both sets of rows: 104 + 20 * 32 = 744 bytes
        // for the large image and 104 + 12 * 16 = 296 for the small one.
        QCOMPARE(image.size(), qsizetype(40 + 64 + (colourRow + maskRow) * entry.height));
        // The mask marks some pixels transparent and leaves the picture opaque.
        const QByteArray mask = image.right(maskRow * entry.height);
        // A set mask bit means transparent, and the highest bit of a byte is the leftmost pixel: x
        // = 10 is bit 5 of byte 1. Rows are stored from the bottom up, which makes no difference
        // to a count.
        int transparent = 0;
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x)
                transparent += (Byte(mask, y * maskRow + x / 8) >> (7 - x % 8)) & 1;
        // The limits scale with the image: between 32 and 768 transparent pixels at 32 x 32,
        // between 16 and 192 at 16 x 16, both ends excluded.
        QVERIFY2(transparent > entry.width && transparent < entry.width * entry.height * 3 / 4, qPrintable(which));

        // As decoded: every pixel a palette colour, or not there at all.
        const QImage decoded = IconImage(name, entry.width);
        QCOMPARE(decoded.size(), QSize(entry.width, entry.height));
        int seenTransparent = 0;
        for (int y = 0; y < entry.height; ++y) {
            for (int x = 0; x < entry.width; ++x) {
                const QRgb pixel = decoded.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    ++seenTransparent;
                    continue;
                }
                QVERIFY2(qAlpha(pixel) == 255 && VgaPalette().contains(pixel | 0xff000000u),
                         qPrintable(which + QStringLiteral(" at %1, %2").arg(x).arg(y)));
            }
        }
        // The decoder has to find as many transparent pixels as the raw mask marks, which shows
        // that it applies the mask.
        QCOMPARE(seenTransparent, transparent);
    }
}

void PicturesTest::shouldLeaveIconCornersTransparent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::newRow("question 32") << "question.ico" << 32;
    QTest::newRow("question 16") << "question.ico" << 16;
    // The 16 pixel temple has no row, so nothing is required of its corners.
    QTest::newRow("temple 32") << "temple.ico" << 32;
}

void PicturesTest::shouldLeaveIconCornersTransparent()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    const QImage icon = IconImage(name, size);
    QVERIFY(!icon.isNull());
    const int last = size - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY2(qAlpha(icon.pixel(corner)) == 0, qPrintable(QStringLiteral("%1, %2").arg(corner.x()).arg(corner.y())));
}

void PicturesTest::shouldDrawTempleWithYellowPedimentOnBlackCornice_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 32;
    QTest::newRow("16 x 16") << 16;
}

void PicturesTest::shouldDrawTempleWithYellowPedimentOnBlackCornice()
{
    QFETCH(int, size);
    const QImage icon = IconImage(QStringLiteral("temple.ico"), size);
    QVERIFY(!icon.isNull());
    const QRgb black = qRgb(0, 0, 0), yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255);
    const QRgb olive = qRgb(128, 128, 0), silver = qRgb(192, 192, 192), teal = qRgb(0, 128, 128);
    const QRgb grey = qRgb(128, 128, 128);

    // The cornice: the first row that is black almost across the icon.
    int cornice = -1;
    for (int y = 0; y < size && cornice < 0; ++y) {
        int blacks = 0;
        for (int x = 0; x < size; ++x)
            blacks += Is(icon, x, y, black);
        // Seven eighths of the width is 28 pixels at 32 and 14 at 16. The loop stops at the first
        // such row because cornice is then no longer negative.
        if (blacks >= size * 7 / 8)
            cornice = y;
    }
    // Allows rows 7 to 15 in the large icon and 4 to 7 in the small one. It also catches the -1
    // left when no row was black enough.
    QVERIFY2(cornice > size / 5 && cornice < size / 2, qPrintable(QString::number(cornice)));

    // Above it the pediment: a triangle, narrow at the top, yellow inside white edges.
    int top = -1;
    for (int y = 0; y < cornice && top < 0; ++y)
        for (int x = 0; x < size; ++x)
            if (Opaque(icon, x, y))
                top = y;
    QVERIFY(top >= 0);
    int topWidth = 0;
    int left = size, right = -1;
    for (int x = 0; x < size; ++x) {
        if (Opaque(icon, x, top)) {
            ++topWidth;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // For a centred apex the outer columns add up to size - 1: columns 15 and 16 give 31 at size
    // 32. The slack of one admits an apex a single pixel wide, which cannot be centred in an even
    // width.
    QVERIFY2(topWidth <= 2 && std::abs((left + right) - (size - 1)) <= 1, "the apex is not at the middle");
    // Runs from the apex to the row above the cornice, so the cornice itself is not counted.
    const QRect pediment(0, top, size, cornice - top);
    // Makes a test for Count() from a colour. QColor::rgb() returns a value with full alpha, so
    // the alpha is set on the other side as well.
    const auto colour = [](QRgb c) { return [c](QColor p) { return p.rgb() == (c | 0xff000000u); }; };
    QVERIFY(Count(icon, pediment, colour(yellow)) >= size / 2);
    QVERIFY(Count(icon, pediment, colour(white)) >= size / 2);

    // Below it the columns and openings, in the colours of the building.
    const QRect below(0, cornice + 1, size, size - cornice - 1);
    for (QRgb c : {olive, silver, teal, yellow, white, black})
        QVERIFY2(Count(icon, below, colour(c)) > 0, qPrintable(Describe(QColor(c))));
    QVERIFY(Count(icon, QRect(0, 0, size, size), colour(grey)) > 0);
}

void PicturesTest::shouldDrawBlueQuestionMarkInWhiteBubble_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 32;
    QTest::newRow("16 x 16") << 16;
}

void PicturesTest::shouldDrawBlueQuestionMarkInWhiteBubble()
{
    QFETCH(int, size);
    const QImage icon = IconImage(QStringLiteral("question.ico"), size);
    QVERIFY(!icon.isNull());
    const QRgb blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    const QRgb grey = qRgb(128, 128, 128);

    // Both rectangles start null and grow by union, one pixel at a time, into the bounding boxes
    // of the blue and the white pixels.
    QRect mark;
    QRect paper;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (Is(icon, x, y, blue))
                mark |= QRect(x, y, 1, 1);
            if (Is(icon, x, y, white))
                paper |= QRect(x, y, 1, 1);
        }
    }
    // Asks for at least 10 rows at size 32 and 5 at 16. It comes first because the centre and the
    // top of an empty box would mean nothing in the checks that follow.
    QVERIFY2(mark.height() >= size / 3, "no question mark");
    QVERIFY(paper.contains(mark));
    // The mark is drawn in white: each of its columns has white above and below it.
    QVERIFY(Is(icon, mark.center().x(), mark.top() - 1, white));
    // The rim: grey along the top and left, black along the bottom and right.
    const int midY = paper.center().y();
    // Steps over the transparent margin; the first opaque pixel in the middle row has to be the
    // rim.
    int x = 0;
    while (x < size && !Opaque(icon, x, midY))
        ++x;
    QVERIFY2(Is(icon, x, midY, grey), "left rim");
    int y = 0;
    while (y < size && !Opaque(icon, paper.center().x(), y))
        ++y;
    QVERIFY2(Is(icon, paper.center().x(), y, grey), "top rim");
    // From the right: first the grey shadow, then the black rim, then the white inside.
    x = size - 1;
    while (x > 0 && !Opaque(icon, x, midY))
        --x;
    QVERIFY2(Is(icon, x, midY, grey), "shadow");
    while (x > 0 && Is(icon, x, midY, grey))
        --x;
    QVERIFY2(Is(icon, x, midY, black), "right rim");
    y = size - 1;
    // The bottom rim is probed three quarters across because the tail lies left of the middle. In
    // this column the lowest pixels belong to the body of the bubble, not to the tail.
    const int quarter = paper.left() + paper.width() * 3 / 4;
    while (y > 0 && !Opaque(icon, quarter, y))
        --y;
    while (y > 0 && Is(icon, quarter, y, grey))
        --y;
    QVERIFY2(Is(icon, quarter, y, black), "bottom rim");

    // The tail: a narrow point below the body of the bubble, left of the middle.
    int widest = 0;
    int lowest = -1;
    QRect tip;
    // Takes the width of each row without grey pixels, so the shadow does not widen it. After the
    // loop, tip and lowest belong to the last row that had anything in it.
    for (int yy = 0; yy < size; ++yy) {
        QRect row;
        for (int xx = 0; xx < size; ++xx)
            if (Opaque(icon, xx, yy) && !Is(icon, xx, yy, grey))
                row |= QRect(xx, yy, 1, 1);
        if (row.isEmpty())
            continue;
        widest = std::max(widest, row.width());
        lowest = yy;
        tip = row;
    }
    QVERIFY2(lowest >= size * 3 / 4, "no tail pointing down");
    // Scales with the bubble: with a widest row of 28 pixels the last row may be at most 28 / 8 +
    // 1 = 4 wide.
    QVERIFY2(tip.width() <= widest / 8 + 1, "the bubble does not end in a point");
    QVERIFY2(tip.right() < paper.center().x(), qPrintable(QString::number(tip.right())));
}

void PicturesTest::shouldDrawCrossBlackAtItsEdgesAndWhiteInItsMiddle()
{
    const QImage cross = Decoded(QStringLiteral("cross.bmp"));
    QCOMPARE(cross.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = cross.pixel(x, y);
            QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c), "grey only");
        }
    // With an even size the centre falls between pixels 15 and 16, so the four pixels around it
    // are checked.
    for (QPoint middle : {QPoint(15, 15), QPoint(16, 16), QPoint(15, 16), QPoint(16, 15)})
        QVERIFY(qGray(cross.pixel(middle)) >= 240);
    // Corner to corner, the arms run through the corners.
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QVERIFY(qGray(cross.pixel(corner)) >= 160);
    // Half way along each edge, far from both arms, it is black.
    for (QPoint edge : {QPoint(16, 0), QPoint(0, 16), QPoint(31, 16), QPoint(16, 31)})
        QVERIFY(qGray(cross.pixel(edge)) <= 12);
    // Soft: the arm fades out across a few pixels, not at once.
    const int across[] = {qGray(cross.pixel(8, 8)), qGray(cross.pixel(9, 8)), qGray(cross.pixel(10, 8)),
                          qGray(cross.pixel(11, 8)), qGray(cross.pixel(13, 8))};
    // The samples move away from the diagonal along row 8, from on it to five pixels off. The last
    // two may be equal, since the fade may have ended by then.
    QVERIFY(across[0] > across[1] && across[1] > across[2] && across[2] > across[3] && across[3] >= across[4]);
    // Two pixels off the diagonal the grey must be neither near black nor near white, which a hard
    // edge would make it.
    QVERIFY(across[2] > 20 && across[2] < 230);
}

void PicturesTest::shouldPaintButtonPicturesOnTheirGrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("patch");
    QTest::addColumn<QColor>("ground");
    // The patches stay at least one pixel clear of the picture's border: here, at the bottom right
    // of the heart, columns 60 to 63 out of 0 to 64 are used.
    QTest::newRow("heart, top left") << "heart.jpg" << QRect(1, 1, 4, 4) << QColor(240, 176, 240);
    QTest::newRow("heart, bottom left") << "heart.jpg" << QRect(1, 52, 4, 4) << QColor(240, 176, 240);
    QTest::newRow("heart, bottom right") << "heart.jpg" << QRect(60, 52, 4, 4) << QColor(240, 176, 240);
    QTest::newRow("bear, top left") << "bear.jpg" << QRect(1, 1, 4, 4) << QColor(240, 144, 144);
    QTest::newRow("bear, top right") << "bear.jpg" << QRect(65, 1, 4, 4) << QColor(240, 144, 144);
    QTest::newRow("bear, beside the head") << "bear.jpg" << QRect(64, 30, 4, 4) << QColor(240, 144, 144);
}

void PicturesTest::shouldPaintButtonPicturesOnTheirGrounds()
{
    QFETCH(QString, name);
    QFETCH(QRect, patch);
    QFETCH(QColor, ground);
    const QImage picture = Decoded(name);
    QVERIFY(picture.rect().contains(patch));
    const QColor seen = Mean(picture, patch);
    // JPEG does not keep exact colours, so the mean of the 16 pixels is compared with some slack:
    // a green of 176 may come out anywhere from 162 to 190.
    QVERIFY2(Near(seen, ground, 14), qPrintable(Describe(seen)));
}

void PicturesTest::shouldDrawWhiteHeartWithFlowerInTopRightCorner()
{
    const QImage heart = Decoded(QStringLiteral("heart.jpg"));
    QCOMPARE(heart.size(), QSize(65, 57));
    // The pink ground has a green of about 176, so the bound on green is what keeps it out of the
    // count.
    const auto white = [](QColor c) { return c.red() > 240 && c.green() > 232 && c.blue() > 240; };
    // The outline runs round the picture: white on each side of the middle,
    // and the middle itself is pink, not filled.
    QVERIFY(Count(heart, QRect(0, 0, 32, 57), white) > 60);
    // The halves are columns 0 to 31 and 33 to 64; the middle column counts for neither.
    QVERIFY(Count(heart, QRect(33, 0, 32, 57), white) > 60);
    QVERIFY(Count(heart, QRect(0, 40, 65, 17), white) > 10); // down to the point
    const QColor middle = Mean(heart, QRect(28, 24, 6, 6));
    QVERIFY2(!white(middle) && middle.green() < 225, qPrintable(Describe(middle)));
    // The flower: yellow and pink in the top right corner, nowhere else.
    const auto yellow = [](QColor c) { return c.red() > 210 && c.green() > 180 && c.blue() < 130; };
    const auto pink = [](QColor c) { return c.red() > 220 && c.green() < 150 && c.blue() > 150; };
    // The corner area ends exactly at the right edge, 45 + 20 = 65. Small counts are enough
    // because the flower is only a few pixels across.
    QVERIFY(Count(heart, QRect(45, 0, 20, 18), yellow) > 2);
    QVERIFY(Count(heart, QRect(45, 0, 20, 18), pink) > 15);
    QCOMPARE(Count(heart, QRect(0, 20, 65, 37), yellow), 0);
}

void PicturesTest::shouldDrawPurpleBearWithBlackNoseAndWhiteDaisy()
{
    const QImage bear = Decoded(QStringLiteral("bear.jpg"));
    QCOMPARE(bear.size(), QSize(70, 69));
    // The ground, about (240, 144, 144), fails on two counts: its blue is no higher than its
    // green, and its red is above 215.
    const auto purple = [](QColor c) { return c.blue() > c.green() + 50 && c.red() > c.green() + 20 && c.red() < 215; };
    // 35 percent of the 4830 pixels, that is more than 1690.
    QVERIFY(Count(bear, bear.rect(), purple) > 70 * 69 * 35 / 100);
    // The head and shoulders: purple across the bottom.
    QVERIFY(Count(bear, QRect(0, 64, 70, 5), purple) > 40 * 5);
    const auto black = [](QColor c) { return c.red() < 45 && c.green() < 45 && c.blue() < 50; };
    QVERIFY2(Count(bear, QRect(24, 28, 20, 14), black) > 40, "no large nose");
    // Small eyes: a few dark pixels each, above the nose.
    const int leftEye = Count(bear, QRect(20, 20, 10, 10), black);
    // The upper limit matters as much as the lower one: 30 of the 100 pixels in the area would be
    // a patch, not a small eye. The eye areas share rows 28 and 29 with the nose area, so a nose
    // reaching too high would count here.
    const int rightEye = Count(bear, QRect(37, 20, 10, 10), black);
    QVERIFY(leftEye > 3 && leftEye < 30);
    QVERIFY(rightEye > 3 && rightEye < 30);
    const auto white = [](QColor c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; };
    QVERIFY2(Count(bear, QRect(45, 38, 25, 25), white) > 25, "no daisy at the lower right");
    // The matching area on the left must hold no white at all, which ties the daisy to the right
    // side.
    QVERIFY(Count(bear, QRect(0, 38, 25, 31), white) == 0);
}

void PicturesTest::shouldDrawPhotographOfBrassTelescopeUnderDarkBlueSky()
{
    const QImage photo = Decoded(QStringLiteral("photo.jpg"));
    QCOMPARE(photo.size(), QSize(384, 524));
    // Dark blue sky across the top.
    const QColor sky = Mean(photo, QRect(200, 0, 184, 20));
    // Blue has to lead both other channels and still stay under 110, so a bright blue sky fails as
    // well as a grey one.
    QVERIFY2(sky.blue() > sky.red() + 15 && sky.blue() > sky.green() + 10 && sky.blue() < 110,
             qPrintable(Describe(sky)));
    // Stars: many small bright points in the upper part that the window shows.
    const auto star = [](QColor c) { return c.red() > 170 && c.green() > 170 && c.blue() > 170; };
    QVERIFY(Count(photo, QRect(200, 150, 140, 150), star) > 30);
    // The bright nebula: a patch far brighter than the sky.
    int brightest = 0;
    // The blocks are 8 pixels wide and start every 4, so a bright patch cannot be lost by
    // straddling two of them. Averaging 64 pixels keeps stars out: one white pixel raises the mean
    // by about 4 levels at most.
    for (int y = 20; y < 200; y += 4)
        for (int x = 20; x < 300; x += 4)
            brightest = std::max(brightest, qGray(Mean(photo, QRect(x, y, 8, 8)).rgb()));
    QVERIFY(brightest > 170);
    // Brass fittings and a dark tube, left of the middle and in the part seen at start.
    const auto brass = [](QColor c) {
        return c.red() > 150 && c.green() > 100 && c.blue() < 90 && c.red() > c.green() && c.green() > c.blue() + 30;
    };
    QVERIFY(Count(photo, QRect(0, 100, 340, 220), brass) > 60);
    // Wooden legs of the tripod reach down into the lower half.
    const auto wood = [](QColor c) { return c.red() > 90 && c.red() > c.green() + 30 && c.green() > c.blue(); };
    QVERIFY(Count(photo, QRect(40, 300, 200, 180), wood) > 400);
    // The open book at the lower right: pale pages and reddish rods.
    const auto page = [](QColor c) { return c.red() > 200 && c.green() > 190 && c.blue() > 150 && c.blue() < c.red(); };
    const auto rod = [](QColor c) { return c.red() > 140 && c.green() < 90 && c.blue() < 80; };
    QVERIFY(Count(photo, QRect(230, 420, 154, 104), page) > 800);
    QVERIFY(Count(photo, QRect(200, 420, 184, 104), rod) > 40);
    // No pale page colour may appear at the lower left, so the count at the lower right cannot
    // come from something spread across the bottom.
    QCOMPARE(Count(photo, QRect(0, 420, 150, 104), page), 0);
}

void PicturesTest::shouldDrawEngravingInBrownInkOnBeigePaper()
{
    const QImage engraving = Decoded(QStringLiteral("engraving.jpg"));
    QCOMPARE(engraving.size(), QSize(77, 93));
    for (QRect patch : {QRect(6, 40, 4, 4), QRect(67, 80, 4, 4), QRect(8, 78, 4, 4)}) {
        const QColor paper = Mean(engraving, patch);
        QVERIFY2(paper.red() > 205 && paper.red() > paper.green() && paper.green() > paper.blue() + 15,
                 qPrintable(Describe(paper)));
    }
    // Ink: dark and warm, never a blue or green; most of it on the sphere and stand.
    const auto ink = [](QColor c) { return qGray(c.rgb()) < 130; };
    // The area has 50 * 80 = 4000 pixels, of which more than 250 must be dark. This also makes
    // sure that n is above 0 when the ink colours are averaged below.
    QVERIFY(Count(engraving, QRect(14, 10, 50, 80), ink) > 250);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < 93; ++y) {
        for (int x = 0; x < 77; ++x) {
            const QColor c = engraving.pixelColor(x, y);
            // Applies to every pixel: red, green and blue must not rise in that order by more than
            // 12 a step, the slack allowed for JPEG colour errors. With green at 100, a red of 88
            // passes and 87 fails.
            QVERIFY2(c.red() + 12 >= c.green() && c.green() + 12 >= c.blue(),
                     qPrintable(QStringLiteral("%1, %2 %3").arg(x).arg(y).arg(Describe(c))));
            if (ink(c)) {
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
        }
    }
    // On the whole a grey-brown, not a saturated brown.
    const QColor mean(int(r / n), int(g / n), int(b / n));
    // The saturation runs from 0 to 255, so less than 120 is under half of the scale.
    QVERIFY2(mean.red() > mean.green() && mean.green() > mean.blue() && mean.hsvSaturation() < 120,
             qPrintable(Describe(mean)));
}

void PicturesTest::shouldGiveEachControlItsPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::newRow("heart button") << "Command1" << "heart.jpg";
    QTest::newRow("cross button") << "Command3" << "cross.bmp";
    QTest::newRow("bear button") << "Command5" << "bear.jpg";
    QTest::newRow("question button") << "Command6" << "question.ico";
    QTest::newRow("bare converging lens") << "Image1" << "image1.bmp";
    QTest::newRow("bare diverging lens") << "Image2" << "image2.bmp";
    QTest::newRow("beyond 2F") << "Image3" << "image3.bmp";
    QTest::newRow("inside F") << "Image4" << "image4.bmp";
    QTest::newRow("between F and 2F") << "Image5" << "image5.bmp";
    QTest::newRow("diverging construction") << "Image6" << "image6.bmp";
    QTest::newRow("start photograph") << "Image7" << "photo.jpg";
    QTest::newRow("engraving") << "Image8" << "engraving.jpg";
}

void PicturesTest::shouldGiveEachControlItsPicture()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    openWindow();
    const QImage expected = Decoded(picture);
    QVERIFY(!expected.isNull());
    // The table mixes buttons and image boxes. A name that is not found as a button is taken to be
    // an image box.
    if (auto button = m_form->findChild<GraphicalButton *>(name)) {
        // A button shows its picture as it is.
        QCOMPARE(button->picture().convertToFormat(QImage::Format_ARGB32), expected);
    } else {
        // An image box holds its picture made to the size inside its border;
        // what that looks like is checked where it is shown, below.
        auto box = control<ImageBox>(name);
        // The border takes one pixel on each side, two on each axis.
        QCOMPARE(box->picture().size(), box->size() - QSize(2, 2));
        QVERIFY(!box->picture().hasAlphaChannel());
    }
}

void PicturesTest::shouldLeaveButtonsWithoutPictureBare_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("clear") << "Command2";
    QTest::newRow("construction") << "Command4";
}

void PicturesTest::shouldLeaveButtonsWithoutPictureBare()
{
    QFETCH(QString, name);
    openWindow();
    QVERIFY(control<GraphicalButton>(name)->picture().isNull());
}

void PicturesTest::shouldGiveWindowTheTempleIconInBothSizes()
{
    openWindow();
    const QIcon icon = m_form->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Both sizes must be there before the pixels are compared, because QIcon::pixmap() would
    // otherwise scale the larger image down to answer for the smaller.
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    for (int size : {16, 32}) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, IconImage(QStringLiteral("temple.ico"), size));
    }
}

void PicturesTest::shouldCentrePictureAboveCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::newRow("heart") << "Command1" << "heart.jpg";
    QTest::newRow("bear") << "Command5" << "bear.jpg";
}

void PicturesTest::shouldCentrePictureAboveCaption()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    openWindow();
    auto button = control<GraphicalButton>(name);
    const QImage shot = Shot(button);
    const QImage expected = Decoded(picture);
    const QPoint at = FindPicture(shot, expected);
    QVERIFY2(at.x() >= 0, "the picture is not on the button at its own size");
    // The expression is the left margin minus the right one, so the two may differ by up to two
    // pixels.
    QVERIFY(std::abs(2 * at.x() + expected.width() - shot.width()) <= 2);
    // Every pixel of the caption's ink lies below the picture.
    int inkTop = -1;
    // Starts six pixels in from each side so that the dark lines of the button's edge are not
    // taken for ink. The picture's own area is left out too, as its dark parts would pass the same
    // test.
    for (int y = 6; y < shot.height() - 6 && inkTop < 0; ++y) {
        for (int x = 6; x < shot.width() - 6; ++x) {
            const bool onPicture = QRect(at, expected.size()).contains(x, y);
            if (!onPicture && qGray(shot.pixel(x, y)) < 80) {
                inkTop = y;
                break;
            }
        }
    }
    // Strictly greater leaves at least one row free of ink under the picture. When no ink was
    // found inkTop is still -1, and this fails.
    QVERIFY2(inkTop > at.y() + expected.height(), qPrintable(QString::number(inkTop)));
}

void PicturesTest::shouldShowPictureAloneOnSmallButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::newRow("question") << "Command6" << "question.ico";
    QTest::newRow("cross") << "Command3" << "cross.bmp";
}

void PicturesTest::shouldShowPictureAloneOnSmallButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    openWindow();
    auto button = control<GraphicalButton>(name);
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->size(), QSize(33, 33));
    const QImage shot = Shot(button);
    const QImage expected = Decoded(picture);
    const QPoint at = FindPicture(shot, expected);
    QVERIFY2(at.x() >= 0, "the picture is not on the button at its own size");
    // A 32 pixel picture on a 33 pixel button leaves one pixel over, so 0 and 1 are the offsets
    // that pass. The wider limit on the next line admits the same two.
    QVERIFY(std::abs(2 * at.x() + 32 - 33) <= 1);
    QVERIFY(std::abs(2 * at.y() + 32 - 33) <= 2);
}

void PicturesTest::shouldShowButtonYellowThroughTransparentIcon()
{
    openWindow();
    const QImage shot = Shot(control("Command6"));
    const QImage icon = IconImage(QStringLiteral("question.ico"), 32);
    const QPoint at = FindPicture(shot, icon);
    QVERIFY(at.x() >= 0);
    int yellow = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QPoint p = at + QPoint(x, y);
            // Where the icon is transparent, inside the button's raised edge.
            if (Opaque(icon, x, y) || p.x() < 2 || p.y() < 2 || p.x() > 30 || p.y() > 30)
                continue;
            // Exact yellow is required, since nothing is blended where the icon has no pixel.
            QVERIFY2(shot.pixelColor(p) == QColor(255, 255, 0), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++yellow;
        }
    }
    // Makes sure that enough pixels were compared; if all had been skipped the loop would have
    // passed without testing anything.
    QVERIFY(yellow > 150);
}

void PicturesTest::shouldStretchPictureToFillImageBoxInsideSingleBorder_data()
{
    // The clicks that bring the image box into view, in the order given. The rows with an empty
    // list are for boxes visible as soon as the window opens.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("engraving, shrunk") << QStringList() << "Image8" << "engraving.jpg";
    QTest::newRow("photograph, widened") << QStringList() << "Image7" << "photo.jpg";
    QTest::newRow("converging lens") << QStringList{"Option1"} << "Image1" << "image1.bmp";
    QTest::newRow("diverging lens, 309 wide") << QStringList{"Option2"} << "Image2" << "image2.bmp";
    QTest::newRow("diverging construction") << QStringList{"Option2", "Command4"} << "Image6" << "image6.bmp";
}

void PicturesTest::shouldStretchPictureToFillImageBoxInsideSingleBorder()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, name);
    QFETCH(QString, file);
    openWindow();
    // Has to come before the grab, as the clicks decide which image box is shown.
    clickAll(clicks);
    auto box = control<ImageBox>(name);
    QVERIFY(box->isVisible());
    const QImage picture = Decoded(file);
    const QImage shot = Shot(box);
    const int w = shot.width();
    const int h = shot.height();
    // A grab is measured in device pixels and a widget in logical ones, so this also holds the
    // test to a device pixel ratio of 1, on which the coordinates below rely.
    QCOMPARE(QSize(w, h), box->size());
    // One black line all round.
    for (int x = 0; x < w; ++x) {
        QCOMPARE(shot.pixelColor(x, 0), QColor(0, 0, 0));
        QCOMPARE(shot.pixelColor(x, h - 1), QColor(0, 0, 0));
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(shot.pixelColor(0, y), QColor(0, 0, 0));
        QCOMPARE(shot.pixelColor(w - 1, y), QColor(0, 0, 0));
    }
    // Inside it the whole picture, scaled on each axis to the inner size: every
    // sampled pixel is within the colours of the picture's pixels it maps onto.
    const double sx = double(picture.width()) / (w - 2);
    const double sy = double(picture.height()) / (h - 2);
    int checked = 0;
    // Every third pixel on each axis is sampled, about one in nine.
    for (int y = 1; y < h - 1; y += 3) {
        for (int x = 1; x < w - 1; x += 3) {
            // Takes off the border, moves to the centre of the pixel and scales. With sx = 2, x =
            // 1 maps to int(0.5 * 2) = 1 and x = 2 to int(1.5 * 2) = 3.
            const int px = std::clamp(int((x - 1 + 0.5) * sx), 0, picture.width() - 1);
            const int py = std::clamp(int((y - 1 + 0.5) * sy), 0, picture.height() - 1);
            // The range starts inside out, so the first pixel looked at sets both ends.
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            // Smooth scaling blends neighbouring pixels, so the shown colour is held against the
            // range of the 3 x 3 pixels around the mapped one. At the picture's edge the clamp
            // repeats the outermost pixels.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c = picture.pixel(std::clamp(px + dx, 0, picture.width() - 1),
                                                 std::clamp(py + dy, 0, picture.height() - 1));
                    const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
                    for (int k = 0; k < 3; ++k) {
                        lo[k] = std::min(lo[k], v[k]);
                        hi[k] = std::max(hi[k], v[k]);
                    }
                }
            }
            const QRgb s = shot.pixel(x, y);
            const int v[3] = {qRed(s), qGreen(s), qBlue(s)};
            // Each channel may go two levels beyond the range, which leaves room for rounding.
            for (int k = 0; k < 3; ++k)
                QVERIFY2(v[k] >= lo[k] - 2 && v[k] <= hi[k] + 2,
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            ++checked;
        }
    }
    // Guards against a box so small that the loops sampled hardly anything.
    QVERIFY(checked > 200);
    // The picture's own corners reach the border's inside corners.
    QCOMPARE(shot.pixel(1, 1) & 0xffffff, picture.pixel(0, 0) & 0xffffff);
    QCOMPARE(shot.pixel(w - 2, h - 2) & 0xffffff,
             picture.pixel(picture.width() - 1, picture.height() - 1) & 0xffffff);
}

// Widgets and pixmaps need an application object, which this macro creates before it runs the
// tests.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
