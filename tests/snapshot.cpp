// Renders the window to a PNG after clicking the named controls in order, so that
// what the window shows can be looked at:  snapshot out.png Option1 Option5 Command4
// A name=text argument puts the text into that box first: Text1=0.5
//
//   snapshot out.png STEP...           the window painted whole (a full repaint)
//   snapshot --screen out.png STEP...  what the screen shows after each step was
//                                      painted as it happened (offscreen platform)
//   snapshot --compare a.png b.png [diff.png]
//                                      exit 0 when both hold the same pixels; else
//                                      count the differing ones and mark them in red
#include "form1.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextStream>

namespace {

int Compare(const QString &a, const QString &b, const QString &diffPath)
{
    const QImage first = QImage(a).convertToFormat(QImage::Format_RGB32);
    const QImage second = QImage(b).convertToFormat(QImage::Format_RGB32);
    QTextStream out(stdout);
    if (first.isNull() || second.isNull() || first.size() != second.size()) {
        out << a << " and " << b << ": not two pictures of one size\n";
        return 1;
    }
    QImage diff = first;
    qsizetype differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y)) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    if (differing && !diffPath.isEmpty())
        diff.save(diffPath);
    if (differing)
        out << a << " and " << b << ": " << differing << " pixels differ\n";
    return differing ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == u"--compare" && (args.size() == 3 || args.size() == 4))
        return Compare(args[1], args[2], args.value(3));
    const bool screen = args.value(0) == u"--screen";
    if (screen)
        args.removeFirst();
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: snapshot [--screen] <out.png> [control | box=text]...\n"
                               "       snapshot --compare <a.png> <b.png> [diff.png]\n";
        return 2;
    }
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    for (const QString &step : args.mid(1)) {
        const qsizetype equals = step.indexOf(u'=');
        if (equals > 0) {
            SetBoxText(form.findChild<QWidget *>(step.left(equals)), step.mid(equals + 1));
        } else if (auto button = form.findChild<QAbstractButton *>(step)) {
            // Pressed and released apart, as a hand does: the pressed look is painted first.
            QTest::mousePress(button, Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseRelease(button, Qt::LeftButton);
        } else {
            QTextStream(stderr) << "no button " << step << "\n";
            return 2;
        }
        // Each step is painted as it comes, as on a screen: only what changed.
        QApplication::processEvents();
    }
    const QPixmap shot = screen ? form.screen()->grabWindow(form.winId()) : form.grab();
    return shot.save(args[0]) ? 0 : 1;
}
