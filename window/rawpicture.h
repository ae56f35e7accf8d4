#pragma once

#include <QByteArray>
#include <QImage>

// A picture kept as the pixels that are drawn, so that showing it takes no decoder:
// a 16-byte header (the tag "FKPX", then width, height and QImage::Format, each a
// 32-bit number in the machine's order) and the rows, four bytes a pixel. The build
// writes these from the committed pictures; the program only reads them.
namespace rawpicture {

// An image of Format_RGB32 or Format_ARGB32_Premultiplied; anything else gives an
// empty array.
QByteArray Encode(const QImage &image);

// The picture in the bytes, sharing them where they are aligned for it (so they
// must outlive it) and copied where not; null when they hold no such picture.
QImage Decode(const uchar *data, qsizetype size);

} // namespace rawpicture
