// PLACEHOLDER: plain pictures of the right sizes until they are drawn.
#include "decorations.h"

#include <QDir>
#include <QImage>

namespace {
bool Plain(const QDir &folder, const char *name, int w, int h, QColor colour, const char *format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(folder.filePath(QString::fromLatin1(name)), format);
}
} // namespace

bool WriteDecorations(const QDir &folder)
{
    return Plain(folder, "temple.ico", 32, 32, QColor(255, 255, 0), "ICO")
        && Plain(folder, "question.ico", 32, 32, QColor(255, 255, 255), "ICO")
        && Plain(folder, "cross.bmp", 32, 32, QColor(0, 0, 0), "BMP")
        && Plain(folder, "heart.jpg", 65, 57, QColor(240, 176, 240), "JPG")
        && Plain(folder, "bear.jpg", 70, 69, QColor(240, 144, 144), "JPG")
        && Plain(folder, "photo.jpg", 384, 524, QColor(20, 30, 80), "JPG")
        && Plain(folder, "engraving.jpg", 77, 93, QColor(230, 215, 180), "JPG");
}
