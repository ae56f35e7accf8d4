// The program's start, up to its first painted frame.
#include "firstpaint.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Фокарий"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    Form1 form;
    QuitAfterFirstPaint quit(&form);
    form.show();
    return app.exec();
}
