// PLACEHOLDER: plain canvases until the lens drawings are drawn.
#include "lensdrawings.h"

#include <QDir>
#include <QImage>

bool WriteLensDrawings(const QDir &folder)
{
    bool ok = true;
    for (int i = 1; i <= 6; ++i) {
        QImage image((i == 2 || i == 6) ? 309 : 312, 228, QImage::Format_RGB888);
        image.fill(QColor(255, 192, 255));
        ok &= image.save(folder.filePath(QStringLiteral("image%1.bmp").arg(i)), "BMP");
    }
    return ok;
}
