/*
 * Compares a newly opened window with fixed expectations: position, size, captions, fonts,
 * stacking and Tab order, and then what choosing a lens shows, hides and moves. A new window is
 * opened before each test function and each table row, so a row's clicks start from the untouched
 * state. The tables give expected values as literal pixels and texts, while the test functions
 * look controls up by object name, click them in the listed order and compare. Order matters in
 * those click lists, because several rows check what an earlier choice leaves behind.
 */
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>


// The window as it opens, and the lens choice.
class WindowTest : public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldOpenAsAFixedWindowAtItsPlace();
    void shouldStartWithEveryControlInItsStartState();
    void shouldLayOutControlsAtTheirPlaces_data();
    void shouldLayOutControlsAtTheirPlaces();
    void shouldShowCaptionsAndFontsOfTheLayout_data();
    void shouldShowCaptionsAndFontsOfTheLayout();
    void shouldStackControlsInTableOrder();
    void shouldMoveFocusInTabOrder_data();
    void shouldMoveFocusInTabOrder();
    void shouldOfferFThenDInTheCombo();

    void shouldShowTheChosenLensOnly_data();
    void shouldShowTheChosenLensOnly();
    void shouldKeepDistanceOptionWhileDivergingLensChosen();
    void shouldHideFrameWhenDivergingLensChosen();

};

void WindowTest::init()
{
    // Runs before each table row as well, which lets a row assume that nothing has been clicked
    // yet.
    openWindow();
}

void WindowTest::cleanup()
{
    // Runs after a failed test too, so a broken window does not stay open beside the next one.
    m_form.reset();
}

void WindowTest::shouldOpenAsAFixedWindowAtItsPlace()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Фокарий"));
    // 7635 x 6990 twips at 3855, 2115: the client area, not the frame.
    QCOMPARE(m_form->geometry(), QRect(257, 141, 509, 466));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(m_form->minimumSize(), QSize(509, 466));
    QCOMPARE(m_form->maximumSize(), QSize(509, 466));
    // Closing must be offered, minimising and maximising must not.
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The first display already shows magenta; the stored colour is never seen.
    QCOMPARE(m_form->BackColor(), QColor(255, 0, 255));
    // The last pixel of the 509 by 466 picture. Command5 ends at row 464, so row 465 below it
    // shows the bare background.
    QCOMPARE(m_form->grab().toImage().pixelColor(508, 465), QColor(255, 0, 255));
}

void WindowTest::shouldStartWithEveryControlInItsStartState()
{
    const QStringList hidden = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
                                "Label5", "Text8"};
    // Direct children leave out the options inside the two frames; those are looked at separately
    // below.
    for (QWidget *widget : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Skips helper widgets without a name and child windows, which are not controls of the
        // layout.
        if (widget->objectName().isEmpty() || widget->isWindow())
            continue;
        const QString name = widget->objectName();
        // One comparison covers both directions: a listed control that is visible fails, and so
        // does an unlisted one that is hidden.
        QVERIFY2(widget->isVisible() == !hidden.contains(name), qPrintable(name));
        QVERIFY2(widget->isEnabled(), qPrintable(name));
    }
    // This search goes down into the frames, so it finds the options of both groups.
    for (QRadioButton *option : m_form->findChildren<QRadioButton *>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Combo1"})
        QVERIFY2(BoxText(control(QLatin1String(box))).isEmpty(), box);
    QVERIFY(control("Image7")->isVisible());
    QVERIFY(control("Frame2")->isVisible() && control("Frame2")->isEnabled());
    // The start place, one pixel away from the one for the converging lens. Once a lens is chosen
    // the button leaves it.
    QCOMPARE(control("Command4")->pos(), QPoint(368, 224));
    QCOMPARE(QApplication::focusWidget(), control("Command1"));
}

void WindowTest::shouldLayOutControlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    // Positions are relative to the container named in the row, not to the window.
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("help box") << "Text8" << "Form1" << QRect(0, 0, 369, 313);
    QTest::newRow("question button") << "Command6" << "Form1" << QRect(448, 0, 33, 33);
    // Reaches to x = 512 while the window ends at 508, so its last four columns are cut off.
    // Command1, Command5 and Frame2 run over the same edge.
    QTest::newRow("cross button") << "Command3" << "Form1" << QRect(480, 0, 33, 33);
    QTest::newRow("combo") << "Combo1" << "Form1" << QRect(136, 336, 153, 27);
    QTest::newRow("result box") << "Text2" << "Form1" << QRect(152, 424, 105, 41);
    QTest::newRow("heart button") << "Command1" << "Form1" << QRect(416, 256, 97, 89);
    QTest::newRow("bear button") << "Command5" << "Form1" << QRect(416, 368, 97, 97);
    QTest::newRow("distance frame") << "Frame2" << "Form1" << QRect(368, 112, 145, 113);
    // Frame2 stands at (368, 112), so this option appears at (384, 136) in the window.
    QTest::newRow("F<r<2F in its frame") << "Option5" << "Frame2" << QRect(16, 24, 105, 25);
    QTest::newRow("diverging lens in its frame") << "Option2" << "Frame1" << QRect(16, 64, 121, 41);
    QTest::newRow("lens picture") << "Image3" << "Form1" << QRect(40, 24, 313, 233);
    QTest::newRow("photograph above the client area") << "Image7" << "Form1" << QRect(0, -8, 417, 513);
    QTest::newRow("engraving") << "Image8" << "Form1" << QRect(368, 256, 49, 57);
    // The number in brackets is part of the object name; the labels sharing a name are told apart
    // by it.
    QTest::newRow("second metre label") << "Label3(1)" << "Form1" << QRect(256, 392, 33, 33);
    QTest::newRow("D label") << "Label2(0)" << "Form1" << QRect(136, 424, 17, 41);
}

void WindowTest::shouldLayOutControlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, pixels);
    QWidget *widget = control(name);
    // Checked before the geometry, because the same numbers in another container would mean
    // another place on screen.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), pixels);
}

void WindowTest::shouldShowCaptionsAndFontsOfTheLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    // Boxes have no caption, so for them the caption column stays empty and the row is about the
    // font.
    QTest::newRow("F box") << "Text1" << "" << 12.0 << true << false;
    QTest::newRow("r box") << "Text4" << "" << 12.0 << true << false;
    QTest::newRow("help box") << "Text8" << "" << 12.0 << true << false;
    QTest::newRow("combo") << "Combo1" << "" << 12.0 << true << false;
    QTest::newRow("D box") << "Text2" << "" << 8.25 << true << false;
    // The blank at the end belongs to the caption; a trimmed text would fail the comparison.
    QTest::newRow("clear button, blank at the end") << "Command2" << "Очистить " << 9.75 << true << false;
    QTest::newRow("power button") << "Command1" << "Вычислить D" << 9.75 << false << true;
    QTest::newRow("focal button") << "Command5" << "Вычисление F" << 9.75 << false << true;
    QTest::newRow("construction button") << "Command4" << "Построение изображения" << 9.75 << true << false;
    QTest::newRow("first metre") << "Label3(0)" << "м" << 14.25 << true << false;
    QTest::newRow("second metre") << "Label3(1)" << "м" << 14.25 << true << false;
    QTest::newRow("dioptre") << "Label10" << "дптр" << 9.75 << false << false;
    QTest::newRow("uses title") << "Label13" << "Где применяются данные изображения" << 14.25 << false << false;
    QTest::newRow("characteristics title") << "Label6" << "Характеристики изображения:" << 14.25 << false << false;
    QTest::newRow("given") << "Label1" << "Дано:" << 13.5 << true << false;
    QTest::newRow("image caption") << "Label5" << "A1B1 - изображение AB" << 12.0 << false << false;
    QTest::newRow("lens frame") << "Frame1" << "Линза" << 13.5 << true << false;
    QTest::newRow("distance frame") << "Frame2" << "d относительно F" << 9.75 << true << false;
    QTest::newRow("converging") << "Option1" << "Выпуклая (собирающая)" << 9.75 << false << false;
    QTest::newRow("diverging") << "Option2" << "Вогнутая (рассеивающая)" << 9.75 << false << false;
    QTest::newRow("r>2F") << "Option3" << "r>2F" << 9.75 << true << false;
    QTest::newRow("F<r<2F") << "Option5" << "F<r<2F" << 9.75 << true << false;
    QTest::newRow("r<F") << "Option6" << "r<F" << 9.75 << true << false;
}

void WindowTest::shouldShowCaptionsAndFontsOfTheLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QWidget *widget = control(name);
    QString shown;
    // QAbstractButton covers push buttons and radio buttons alike. A box matches none of the three
    // casts and leaves the text empty.
    if (auto label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);
    const QFont font = widget->font();
    // Sizes such as 8.25 and 9.75 need pointSizeF(); pointSize() would give whole numbers.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    // Arial, or its metric twin where Arial itself is not installed.
    const QString family = QFontInfo(font).family();
    // QFontInfo names the font that is really used, whereas QFont would just repeat the name asked
    // for.
    QVERIFY2(family == u"Arial" || family == u"Liberation Sans", qPrintable(family));
}

void WindowTest::shouldStackControlsInTableOrder()
{
    // Where controls overlap the one higher in the stack is seen.
    const struct { QPoint at; const char *seen; } probes[] = {
        {{100, 100}, "Image7"},     // the photograph fills the picture area at start
        {{20, 330}, "Label6"},      // labels lie above the photograph
        {{380, 220}, "Frame2"},     // the frame above the photograph
        {{400, 224}, "Command4"},   // the button covers the frame's lowest row
        {{450, 392}, "Command5"},   // and Command5 covers the bottom of Command2
        {{460, 4}, "Command6"},     // the picture buttons stand over Frame1's corner
    };
    // These points are probed before any click, on the start picture. Row 224 shows how tight they
    // are: Frame2 covers rows 112 to 224 and Command4 starts at 224, so they share just that row.
    for (const auto &probe : probes)
        QCOMPARE(seenAt(probe.at), QLatin1String(probe.seen));
    // The help box lies above everything it covers, the six lens pictures included.
    click("Command3");
    QCOMPARE(seenAt({200, 150}), QStringLiteral("Image6"));
    // Command3 had to come first, to have a lens picture under the point. The help box spans 369
    // by 313 pixels from the corner, so (200, 150) lies inside it.
    click("Command6");
    QCOMPARE(seenAt({200, 150}), QStringLiteral("Text8"));
}

void WindowTest::shouldMoveFocusInTabOrder_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");
    // Qt's Tab stops once in each option group.
    const QStringList start = {"Text1", "Text2", "Option2", "Command2", "Command3",
                               "Text5", "Text6", "Text7", "Option3", "Command4", "Text3",
                               "Text4", "Combo1", "Command5", "Command6", "Command1"};
    QTest::newRow("at start") << QStringList() << start;
    QStringList help = start;
    // Command1 ends the list because the walk starts from it, so inserting before it makes the
    // help box the last stop before the circle closes.
    help.insert(help.indexOf("Command1"), "Text8");
    QTest::newRow("help box shown") << QStringList{"Command6"} << help;
    QStringList diverging = start;
    // Option3 stands for the whole distance group, which cannot take the focus while its frame is
    // hidden. Option2 does the same for the lens group.
    diverging.removeOne("Option3");
    QTest::newRow("distance options hidden") << QStringList{"Option2"} << diverging;
}

void WindowTest::shouldMoveFocusInTabOrder()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    // Focus belongs to the active window, so without activation focusWidget() could be null and
    // the key presses would have no receiver.
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(QApplication::focusWidget(), control("Command1"));
    for (const QString &name : clicks)
        click(name);
    // The clicks may have moved the focus; each walk has to begin at the same control to match its
    // list.
    control("Command1")->setFocus();
    QStringList visited;
    // As many presses as there are expected stops, the last of which must be Command1 again. This
    // proves that the circle closes and skips nothing.
    for (int i = 0; i < expected.size(); ++i) {
        // The receiver is looked up anew for each press, since the previous Tab has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The combo's field takes the focus on the combo's behalf.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited, expected);
}

void WindowTest::shouldOfferFThenDInTheCombo()
{
    auto combo = control<QComboBox>("Combo1");
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("F"));
    QCOMPARE(combo->itemText(1), QStringLiteral("D"));
    // The list has items, yet the field starts empty: neither letter is preselected.
    QCOMPARE(combo->currentText(), QString());
    // Typed text stays as typed: no completion, and Enter adds nothing to the list.
    QApplication::setActiveWindow(m_form.get());
    combo->setFocus();
    // The small letter is the telling case: completion that ignores case would turn it into the F
    // of the list.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("f"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("f"));
    // An editable combo adds an entered text to its list by default, which would make the count
    // three.
    QCOMPARE(combo->count(), 2);
}

void WindowTest::shouldShowTheChosenLensOnly_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<QPoint>("buttonAt");
    const QPoint converging(369, 223); // 5540, 3350 twips
    const QPoint diverging(367, 133);  // 5500, 2000 twips
    QTest::newRow("converging") << QStringList{"Option1"} << QStringList{"Image1"} << true << converging;
    QTest::newRow("diverging") << QStringList{"Option2"} << QStringList{"Image2"} << false << diverging;
    QTest::newRow("converging twice") << QStringList{"Option1", "Option1"} << QStringList{"Image1"} << true << converging;
    // The start place (368, 224) is so close to the converging one that a return to it could be
    // overlooked; the row expects (369, 223).
    QTest::newRow("back from diverging, never the stored place")
        << QStringList{"Option2", "Option1"} << QStringList{"Image1"} << true << converging;
    QTest::newRow("after the help closed, converging")
        << QStringList{"Command6", "Command3", "Option1"} << QStringList{"Image1"} << true << converging;
    QTest::newRow("after the help closed, diverging")
        << QStringList{"Command6", "Command3", "Option2"} << QStringList{"Image2"} << false << diverging;
    // A construction leaves a picture of its own behind, which the lens choice must replace and
    // not merely join.
    QTest::newRow("construction r<F before a lens, then converging")
        << QStringList{"Option6", "Command4", "Option1"} << QStringList{"Image1"} << true << converging;
    QTest::newRow("diverging construction, then converging")
        << QStringList{"Option2", "Command4", "Option1"} << QStringList{"Image1"} << true << converging;
}

void WindowTest::shouldShowTheChosenLensOnly()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    QFETCH(bool, frameShown);
    QFETCH(QPoint, buttonAt);
    for (const QString &name : clicks)
        click(name);
    // The whole list is compared, so a second picture left visible behind the right one fails as
    // well.
    QCOMPARE(shownLensPictures(), shown);
    QCOMPARE(control("Frame2")->isVisible(), frameShown);
    // The frame has to be disabled when hidden and enabled again when shown, not just out of
    // sight.
    QCOMPARE(control("Frame2")->isEnabled(), frameShown);
    QCOMPARE(control("Command4")->pos(), buttonAt);
    // Choosing a lens moves the button but must not resize it.
    QCOMPARE(control("Command4")->size(), QSize(145, 33));
}

void WindowTest::shouldKeepDistanceOptionWhileDivergingLensChosen()
{
    // The distance is chosen first, while its frame can still be clicked.
    click("Option3");
    click("Option2");
    QVERIFY(control<QRadioButton>("Option3")->isChecked());
    // The option is hidden through its frame, and that must not clear its selection.
    QVERIFY(!control("Option3")->isVisible());
    click("Option1");
    QVERIFY(control("Frame2")->isVisible());
    // Coming back to the converging lens brings the old distance choice back into view without
    // another click.
    QVERIFY(control<QRadioButton>("Option3")->isChecked());
    // The photograph stays in view around the lens picture until a construction.
    QVERIFY(control("Image7")->isVisible());
}

void WindowTest::shouldHideFrameWhenDivergingLensChosen()
{
    click("Option2");
    QVERIFY(!control("Frame2")->isVisible());
    // Option5 is disabled because its frame is; Qt passes the disabled state on to child widgets.
    QVERIFY(!control("Option5")->isEnabled());
    // A click where the hidden option stood reaches no option.
    QTest::mouseClick(m_form.get(), Qt::LeftButton, {}, QPoint(400, 150));
    // Point (400, 150) is (32, 38) within Frame2, inside Option5, which covers 105 by 25 pixels
    // from (16, 24). With the frame shown, the click would have selected it.
    for (const char *name : {"Option3", "Option5", "Option6"})
        QVERIFY(!control<QRadioButton>(name)->isChecked());
    // The stray click must leave the lens choice alone too.
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
    QVERIFY(!control<QRadioButton>("Option1")->isChecked());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
