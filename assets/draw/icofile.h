#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// Sixteen-colour icons written byte by byte: Qt's own ICO writer knows only
// 32-bit images, and the window icon must stay a 4-bit icon with a 1-bit mask.

// The standard 16-colour palette in its usual order (black, maroon, ... white).
const QList<QRgb> &StandardPalette();

// The index of an exact palette colour, or -1.
int PaletteIndex(QRgb colour);

// One icon image as it is stored in an icon file or an RT_ICON resource:
// BITMAPINFOHEADER (height doubled), the palette, the 4-bit colour rows and the
// AND mask, both bottom-up and padded to 4 bytes. Every pixel of `image` must be
// fully transparent or exactly a palette colour; otherwise the result is empty.
QByteArray IconImageBytes(const QImage &image);

// A whole .ico file: ICONDIR, one ICONDIRENTRY per image, then the images.
QByteArray IconFileBytes(const QList<QImage> &images);

// The RT_GROUP_ICON directory naming the images by resource ids firstId, firstId+1, ...
QByteArray IconGroupBytes(const QList<QImage> &images, quint16 firstId);
