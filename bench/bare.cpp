// The least a Qt program with one window can cost: a window of Form1's client size
// with one line of text, started and ended the same way.
#include "firstpaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Фокарий"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    QWidget window;
    window.setFixedSize(509, 466);
    QLabel label(QStringLiteral("Фокарий"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    label.setFont(font);
    label.move(20, 20);
    label.adjustSize();

    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
