/*
 * Turns images into 16-colour icon data by appending little-endian fields to byte arrays.
 * IconImageBytes builds the body of one image, and both directory builders call it, taking each
 * entry's size from the body's length. An empty body means the image cannot be expressed in the
 * palette, and that failure makes the whole file or group empty too.
 */
#include "icofile.h"

#include <QtEndian>

namespace {

void PutWord(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutDword(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

int RowBytes(int width, int bitsPerPixel)
{
    // Rounds the bits up to whole 32-bit units: 48 pixels at 1 bit give (48 + 31) / 32 = 2 units,
    // so 8 bytes rather than 6.
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// What the directory entries say of one image; shared by the file and the group.
void PutEntryHead(QByteArray &out, const QImage &image, quint32 bytesInRes)
{
    // The size fields are single bytes, so 256 does not fit and is stored as 0.
    out.append(char(image.width() >= 256 ? 0 : image.width()));
    out.append(char(image.height() >= 256 ? 0 : image.height()));
    out.append(char(16)); // colours in the palette
    out.append(char(0));
    PutWord(out, 1);      // planes
    PutWord(out, 4);      // bits per pixel
    PutDword(out, bytesInRes);
}

} // namespace

const QList<QRgb> &StandardPalette()
{
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

int PaletteIndex(QRgb colour)
{
    // The palette entries are opaque and compared as whole values, so alpha is forced to 255
    // before the search.
    return int(StandardPalette().indexOf(colour | 0xff000000u));
}

QByteArray IconImageBytes(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int colourRow = RowBytes(w, 4);
    const int maskRow = RowBytes(w, 1);

    QByteArray out;
    PutDword(out, 40);        // BITMAPINFOHEADER
    PutDword(out, quint32(w));
    PutDword(out, quint32(2 * h)); // colour rows and mask rows together
    PutWord(out, 1);
    PutWord(out, 4);
    PutDword(out, 0);         // uncompressed
    // For a 32 x 32 image the rows take 16 and 4 bytes, giving (16 + 4) * 32 = 640.
    PutDword(out, quint32((colourRow + maskRow) * h));
    PutDword(out, 0);
    PutDword(out, 0);
    PutDword(out, 16);
    PutDword(out, 0);
    for (QRgb colour : StandardPalette()) {
        // Palette entries are stored blue first, with a zero fourth byte.
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }

    // Both arrays must start zeroed, because the loop below only ORs bits into them.
    QByteArray colours(colourRow * h, '\0');
    QByteArray mask(maskRow * h, '\0');
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y; // bottom-up
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            int index = 0;
            // The leftmost pixel is the highest mask bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1
            // of its row.
            if (qAlpha(pixel) == 0) {
                // Transparent: colour 0 under a set mask bit leaves the screen as it is.
                mask[row * maskRow + x / 8] = char(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
            } else if (qAlpha(pixel) == 255) {
                index = PaletteIndex(pixel);
                if (index < 0)
                    return QByteArray();
            } else {
                return QByteArray();
            }
            // Two pixels share a byte, the even x in the high half: index 9 is ORed in as 0x90 at
            // x = 4 and as 0x09 at x = 5.
            char &byte = colours[row * colourRow + x / 2];
            byte = char(byte | (x % 2 == 0 ? index << 4 : index));
        }
    }
    out.append(colours);
    out.append(mask);
    return out;
}

QByteArray IconFileBytes(const QList<QImage> &images)
{
    // All bodies are built first, since the directory precedes them and needs their sizes.
    QList<QByteArray> bodies;
    for (const QImage &image : images) {
        bodies.append(IconImageBytes(image));
        if (bodies.last().isEmpty())
            return QByteArray();
    }
    QByteArray out;
    PutWord(out, 0);
    PutWord(out, 1); // icon, not cursor
    PutWord(out, quint16(images.size()));
    // The first body follows the 6-byte header and 16 bytes per entry. With two images it starts
    // at 38; if it is 744 bytes long, the second starts at 782.
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        PutEntryHead(out, images[i], quint32(bodies[i].size()));
        PutDword(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        out.append(body);
    return out;
}

QByteArray IconGroupBytes(const QList<QImage> &images, quint16 firstId)
{
    QByteArray out;
    PutWord(out, 0);
    PutWord(out, 1);
    PutWord(out, quint16(images.size()));
    for (qsizetype i = 0; i < images.size(); ++i) {
        // Only the length is used here; the body itself does not go into the group.
        const QByteArray body = IconImageBytes(images[i]);
        if (body.isEmpty())
            return QByteArray();
        PutEntryHead(out, images[i], quint32(body.size()));
        // An entry ends in a 2-byte id where the file has a 4-byte offset, so it takes 14 bytes,
        // not 16.
        PutWord(out, quint16(firstId + i));
    }
    return out;
}
