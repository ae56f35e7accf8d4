// Prepares each picture as its control shows it, from the committed files, so that
// the program neither decodes nor scales a picture at run time:
//   derivepictures <assets folder> <output folder> NAME...
// For each control of the layout table that has a picture it writes NAME (the
// control's name): a button's picture at its own size, an image box's scaled into
// the box inside its border exactly as Qt's painter draws it there; for the window
// icon Form1-32 and Form1-16. NAME... is the set the build embeds: a table that
// gives another set stops the build. Output is written whole or not at all.
#include "controltable.h"
#include "rawpicture.h"
#include "toolkit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <map>

namespace {

QTextStream err(stderr);

// The image of SIDE x SIDE pixels for icons, the only image otherwise; in the form
// a raster pixmap holds it, as the window used to draw it.
QImage Read(const QString &path, int side)
{
    QImageReader reader(path);
    QImage image;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        image = reader.read();
        if (reader.imageCount() <= 1 || image.size() == QSize(side, side))
            break;
        image = QImage();
    }
    if (image.isNull()) {
        err << "derivepictures: cannot read " << path << ": " << reader.errorString() << "\n";
        return image;
    }
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// Stretched to SIZE by the painter, as an image box draws its picture.
QImage Stretched(const QImage &source, QSize size)
{
    QImage target(size, source.format());
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return target;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        err << "usage: derivepictures <assets folder> <output folder> NAME...\n";
        return 2;
    }
    const QDir assets(args[1]);
    const QDir output(args[2]);

    std::map<QString, QImage> pictures;
    const QString icon = assets.filePath(QString::fromUtf8(layout::kForm1.icon));
    pictures[QStringLiteral("Form1-32")] = Read(icon, 32);
    pictures[QStringLiteral("Form1-16")] = Read(icon, 16);
    for (const layout::Control &row : layout::kControls) {
        if (!row.picture)
            continue;
        QImage image = Read(assets.filePath(QString::fromUtf8(row.picture)), 32);
        if (row.kind == layout::Kind::ImageBox && !image.isNull()) {
            // Inside the single border.
            const QSize inside(TwipsToPixels(row.width) - 2, TwipsToPixels(row.height) - 2);
            image = Stretched(image, inside);
        }
        pictures[QString::fromLatin1(row.name)] = image;
    }

    QStringList expected = args.mid(3);
    expected.sort();
    QStringList made;
    for (const auto &[name, image] : pictures)
        made << name;
    if (made != expected) {
        err << "derivepictures: the table gives the pictures " << made.join(u' ')
            << " but the build embeds " << expected.join(u' ') << "\n";
        return 1;
    }

    if (!output.mkpath(QStringLiteral("."))) {
        err << "derivepictures: cannot make " << output.path() << "\n";
        return 1;
    }
    for (const auto &[name, image] : pictures) {
        const QByteArray bytes = rawpicture::Encode(image);
        QSaveFile file(output.filePath(name));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit()) {
            err << "derivepictures: cannot write " << file.fileName() << "\n";
            return 1;
        }
    }
    return 0;
}
