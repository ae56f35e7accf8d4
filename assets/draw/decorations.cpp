/*
 * Draws the decorative pictures and writes them below one folder as icons, a bitmap, JPEGs, PNGs
 * and raw icon resource bytes. The drawing functions supply the pixels; the writers encode them
 * and return a bool, reporting a failure to stderr through one shared helper. The calls are
 * chained with &&, so the first failure ends the run and leaves the files written before it in
 * place.
 */
#include "decorations.h"

#include "decorations_art.h"
#include "icofile.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTextStream>

namespace {

// Returns false in every case, so a writer can report and give up in one return statement.
bool Fail(const QString &what)
{
    QTextStream(stderr) << "drawpictures: " << what << "\n";
    return false;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    // Empty bytes are refused before the file is opened, because Truncate would already have
    // emptied an existing one.
    if (bytes.isEmpty())
        return Fail(path + QStringLiteral(": nothing to write"));
    QFile file(path);
    // A short write counts as a failure too, and both cases share the file's own error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return Fail(path + QStringLiteral(": ") + file.errorString());
    return true;
}

bool WriteIcon(const QDir &folder, const char *name, QImage (*draw)(int))
{
    return WriteBytes(folder.filePath(QString::fromLatin1(name)),
                      IconFileBytes({draw(32), draw(16)}));
}

// Baseline (not progressive) colour JPEG.
bool WriteJpeg(const QDir &folder, const char *name, const QImage &image)
{
    QImageWriter writer(folder.filePath(QString::fromLatin1(name)), "jpeg");
    writer.setQuality(90);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return Fail(writer.fileName() + QStringLiteral(": ") + writer.errorString());
    return true;
}

bool WriteBmp(const QDir &folder, const char *name, const QImage &image)
{
    // From RGB888 Qt writes an uncompressed 24-bit bitmap.
    QImageWriter writer(folder.filePath(QString::fromLatin1(name)), "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return Fail(writer.fileName() + QStringLiteral(": ") + writer.errorString());
    return true;
}

// The desktop's icon is the window icon's own pixels, as PNG.
bool WriteLinuxIcons(const QDir &folder)
{
    // mkpath also succeeds when the folder is already there, so a repeated run passes here.
    if (!folder.mkpath(QStringLiteral("linux")))
        return Fail(QStringLiteral("cannot make linux/"));
    for (int size : {16, 32}) {
        const QString path = folder.filePath(QStringLiteral("linux/fokariy-%1.png").arg(size));
        if (!DrawTemple(size).save(path, "PNG"))
            return Fail(path);
    }
    return true;
}

// The executable's icon group 1 holds icons 30001 and 30002; the resource script
// takes their bytes and the group directory from these files.
bool WriteWindowsIcons(const QDir &folder)
{
    if (!folder.mkpath(QStringLiteral("windows")))
        return Fail(QStringLiteral("cannot make windows/"));
    // One list feeds the two image files and the group directory, so its order, 32 before 16, has
    // to match the file names below.
    const QList<QImage> images = {DrawTemple(32), DrawTemple(16)};
    return WriteBytes(folder.filePath(QStringLiteral("windows/temple-32.icon")), IconImageBytes(images[0]))
        && WriteBytes(folder.filePath(QStringLiteral("windows/temple-16.icon")), IconImageBytes(images[1]))
        && WriteBytes(folder.filePath(QStringLiteral("windows/temple.group")), IconGroupBytes(images, 30001));
}

} // namespace

bool WriteDecorations(const QDir &folder)
{
    return WriteIcon(folder, "temple.ico", DrawTemple)
        && WriteIcon(folder, "question.ico", DrawQuestion)
        && WriteBmp(folder, "cross.bmp", DrawCross())
        && WriteJpeg(folder, "heart.jpg", DrawHeart())
        && WriteJpeg(folder, "bear.jpg", DrawBear())
        && WriteJpeg(folder, "photo.jpg", DrawPhoto())
        && WriteJpeg(folder, "engraving.jpg", DrawEngraving())
        && WriteLinuxIcons(folder)
        && WriteWindowsIcons(folder);
}
