// Renders the window to a PNG after clicking the named controls in order, so that
// what the window shows can be looked at:  snapshot out.png Option1 Option5 Command4
// A name=text argument puts the text into that box first: Text1=0.5
#include "form1.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: snapshot <out.png> [control | box=text]...\n";
        return 2;
    }
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    for (int i = 2; i < argc; ++i) {
        const QString step = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = step.indexOf(u'=');
        if (equals > 0) {
            SetBoxText(form.findChild<QWidget *>(step.left(equals)), step.mid(equals + 1));
            continue;
        }
        auto button = form.findChild<QAbstractButton *>(step);
        if (!button) {
            QTextStream(stderr) << "no button " << step << "\n";
            return 2;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
