/*
 * Turns an image into a flat block of bytes and back. Encode writes tag, header and rows without
 * padding; Decode checks all of these before it builds an image. Both rely on the same header size
 * and four-byte pixels, so a layout change must be made in both.
 */
#include "rawpicture.h"

#include <cstring>

namespace rawpicture {

namespace {

constexpr char kTag[4] = {'F', 'K', 'P', 'X'};
constexpr qsizetype kHeaderSize = 16;
// Far beyond any picture of the window; keeps the size arithmetic small.
constexpr quint32 kLargestSide = 4096;

bool Stored(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray Encode(const QImage &image)
{
    if (image.isNull() || !Stored(image.format()))
        return QByteArray();
    const quint32 header[3] = {quint32(image.width()), quint32(image.height()), quint32(image.format())};
    const qsizetype row = qsizetype(image.width()) * 4;
    QByteArray bytes;
    bytes.reserve(kHeaderSize + row * image.height());
    bytes.append(kTag, sizeof kTag);
    bytes.append(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), row);
    return bytes;
}

QImage Decode(const uchar *data, qsizetype size)
{
    if (!data || size < kHeaderSize || std::memcmp(data, kTag, sizeof kTag) != 0)
        return QImage();
    quint32 header[3];
    std::memcpy(header, data + sizeof kTag, sizeof header);
    const auto [width, height, format] = header;
    // Bounding the sides first keeps the size product at 64 MiB or less, so it cannot overflow
    // below.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide
        || !Stored(QImage::Format(format)))
        return QImage();
    const qsizetype row = qsizetype(width) * 4;
    // The length must match exactly: a 2 by 3 picture takes 16 + 8 * 3 = 40 bytes.
    if (size != kHeaderSize + row * height)
        return QImage();

    const uchar *pixels = data + kHeaderSize;
    // QImage needs 32-bit aligned rows in a buffer it borrows; memcpy below has no such need.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return QImage(pixels, int(width), int(height), row, QImage::Format(format));
    QImage copy{int(width), int(height), QImage::Format(format)};
    // If the image could not be allocated, its height is 0, the loop is skipped and a null image
    // is returned.
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels + y * row, size_t(row));
    return copy;
}

} // namespace rawpicture
