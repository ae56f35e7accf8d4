/*
 * Encodes small generated images, decodes the bytes and compares the result, which pins the layout
 * to a 16-byte header followed by four bytes per pixel. Qt Test runs a test once per row of the
 * slot with the same name plus _data. Other tests check when the decoded image points into the
 * caller's bytes, and that damaged input gives a null image and unsupported formats give empty
 * bytes.
 */
#include "rawpicture.h"

#include <QTest>

#include <cstring>

// Pictures kept as their pixels: what the build writes, the window reads back.
class RawPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadBackWhatItWrites_data();
    void shouldReadBackWhatItWrites();
    void shouldShareAlignedBytesAndCopyOthers();
    void shouldRefuseWhatIsNoSuchPicture_data();
    void shouldRefuseWhatIsNoSuchPicture();
    void shouldWriteNothingOfAnotherFormat();
};

namespace {

// Varies every channel with position, so swapped rows, columns or channels show up in a
// comparison. Colours are premultiplied because setPixel stores the value as given in the
// premultiplied format.
QImage Sample(QImage::Format format, QSize size)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qPremultiply(qRgba(x * 7 % 256, y * 13 % 256, (x + y) % 256, (x * y) % 256)));
    }
    return image;
}

} // namespace

void RawPictureTest::shouldReadBackWhatItWrites_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("opaque") << Sample(QImage::Format_RGB32, {5, 3});
    QTest::newRow("with alpha") << Sample(QImage::Format_ARGB32_Premultiplied, {32, 32});
    QTest::newRow("one pixel") << Sample(QImage::Format_RGB32, {1, 1});
}

void RawPictureTest::shouldReadBackWhatItWrites()
{
    QFETCH(QImage, image);
    const QByteArray bytes = rawpicture::Encode(image);
    // Rows carry no padding: 5 x 3 pixels give 16 + 60 = 76 bytes.
    QCOMPARE(bytes.size(), 16 + 4 * image.width() * image.height());
    QCOMPARE(bytes.left(4), QByteArray("FKPX"));
    const QImage read = rawpicture::Decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    QCOMPARE(read.format(), image.format());
    QCOMPARE(read, image);
}

void RawPictureTest::shouldShareAlignedBytesAndCopyOthers()
{
    const QImage image = Sample(QImage::Format_RGB32, {7, 4});
    const QByteArray bytes = rawpicture::Encode(image);
    // Room to place the bytes at an aligned address and one byte past it.
    QByteArray room(bytes.size() + 16, '\0');
    uchar *aligned = reinterpret_cast<uchar *>(room.data());
    // An address with remainder 5 moves on by 11; the outer % 16 turns a step of 16 into 0. With
    // at most 15 bytes skipped and a shift of 1, the 16 spare bytes suffice.
    aligned += (16 - reinterpret_cast<quintptr>(aligned) % 16) % 16;
    for (int shift : {0, 1}) {
        std::memcpy(aligned + shift, bytes.constData(), size_t(bytes.size()));
        // A shared image borrows this buffer, so it must be gone before the next round overwrites
        // the bytes.
        const QImage read = rawpicture::Decode(aligned + shift, bytes.size());
        QCOMPARE(read, image);
        const bool shared = read.constBits() == aligned + shift + 16;
        QCOMPARE(shared, shift == 0);
    }
}

void RawPictureTest::shouldRefuseWhatIsNoSuchPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = rawpicture::Encode(Sample(QImage::Format_RGB32, {2, 2}));
    // Works on a copy, so each row differs from the valid bytes in a single header word.
    auto withWord = [&good](int at, quint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut") << good.left(15);
    QTest::newRow("pixels cut") << good.chopped(1);
    QTest::newRow("bytes left over") << good + '\0';
    QTest::newRow("other tag") << QByteArray("FKPY") + good.mid(4);
    QTest::newRow("zero width") << withWord(4, 0);
    QTest::newRow("zero height") << withWord(8, 0);
    // Times four bytes this is 0x100000004, which wraps to 4 in 32 bits.
    QTest::newRow("width beyond any picture") << withWord(4, 0x40000001);
    QTest::newRow("height overflowing the size") << withWord(8, 0xffffffff);
    QTest::newRow("format not stored") << withWord(12, quint32(QImage::Format_RGB888));
    QTest::newRow("format out of range") << withWord(12, 1000);
    // The explicit length keeps the embedded zero bytes and makes the input as long as a whole
    // header.
    QTest::newRow("a JPEG") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16);
}

void RawPictureTest::shouldRefuseWhatIsNoSuchPicture()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(rawpicture::Decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).isNull());
}

void RawPictureTest::shouldWriteNothingOfAnotherFormat()
{
    QVERIFY(rawpicture::Encode(QImage()).isEmpty());
    QVERIFY(rawpicture::Encode(Sample(QImage::Format_RGB32, {3, 3}).convertToFormat(QImage::Format_RGB888)).isEmpty());
    // This format also takes four bytes per pixel, so pixel size alone doesn't make an image
    // storable.
    QVERIFY(rawpicture::Encode(Sample(QImage::Format_ARGB32_Premultiplied, {3, 3})
                                   .convertToFormat(QImage::Format_ARGB32)).isEmpty());
}

QTEST_APPLESS_MAIN(RawPictureTest)
#include "tst_rawpicture.moc"
