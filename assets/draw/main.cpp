// Draws every picture of the window into the folder given on the command line.
#include "decorations.h"
#include "lensdrawings.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: drawpictures <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool ok = WriteLensDrawings(folder) && WriteDecorations(folder);
    return ok ? 0 : 1;
}
