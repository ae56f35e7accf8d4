// Renders the window to a PNG after clicking the named controls in order, so that
// what the window shows can be looked at:  snapshot out.png Option1 Option5 Command4
// A name=text argument puts the text into that box first: Text1=0.5
//
//   snapshot out.png STEP...           the window painted whole (a full repaint)
//   snapshot --screen out.png STEP...  what the screen shows after each step was
//                                      painted as it happened (offscreen platform)
//   snapshot --reference out.png STEP...
//                                      painted whole, and where a picture box is seen
//                                      its picture painted whole, not in pieces: the
//                                      pixels that a picture scaled once must give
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

// Where an image box is seen, what it paints when painted by itself, in one piece.
QImage WithPicturesWhole(QWidget &form)
{
    QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QWidget *box : form.findChildren<QWidget *>()) {
        if (!box->objectName().startsWith(u"Image") || !box->isVisible())
            continue;
        const QImage alone = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = box->geometry() & form.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (form.childAt(x, y) == box)
                    shot.setPixel(x, y, alone.pixel(x - box->x(), y - box->y()));
            }
        }
    }
    return shot;
}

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
    const QString mode = args.value(0).startsWith(u"--") ? args.takeFirst() : QString();
    if (args.isEmpty() || (!mode.isEmpty() && mode != u"--screen" && mode != u"--reference")) {
        QTextStream(stderr) << "usage: snapshot [--screen | --reference] <out.png> [control | box=text]...\n"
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
    QImage shot;
    if (mode == u"--screen")
        shot = form.screen()->grabWindow(form.winId()).toImage();
    else if (mode == u"--reference")
        shot = WithPicturesWhole(form);
    else
        shot = form.grab().toImage();
    return shot.save(args[0]) ? 0 : 1;
}
