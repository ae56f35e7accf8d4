/*
 * Drives the window through simulated clicks and typing, then checks what Command2, Command6 and
 * Command3 leave behind. The data tables name the controls to click in order, and snapshot()
 * flattens texts, selections and layout into strings, so that comparing the lists before and after
 * an action shows the wanted change and side effects alike. A test edits the earlier snapshot into
 * the expected one and compares it with a fresh one. The window is opened before each test row and
 * dropped after it, so no row depends on another.
 */
#include "windowfixture.h"

// "Очистить " and the help box opened by the question mark, closed by the cross.
class ClearHelpTest : public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { m_form.reset(); }

    void shouldClearOnlyTheThreeNumberBoxes_data();
    void shouldClearOnlyTheThreeNumberBoxes();
    void shouldShowHelpOverThePictures();
    void shouldReplaceTypedTextWhenHelpShownAgain();
    void shouldShowAllSixLensPicturesWhenHelpClosed_data();
    void shouldShowAllSixLensPicturesWhenHelpClosed();
    void shouldKeepLensChoiceAndConstructionMadeWhileHelpOpen();

private:
    // Every text and selection that clearing and the help box leave alone.
    QStringList snapshot() const;
};

namespace {
const QString kHelp = QStringLiteral(
    "Данная программа создана в учебных целях. Предназначена для решения задач по физике в 9 "
    "классе по теме <Оптика>. Она позволяет строить изображения в различных линзах и расчитывать "
    "оптическую силу или фокусное расстояние(в зависимости от условия задачи).");
const QPoint kPictureArea(200, 140);
} // namespace

QStringList ClearHelpTest::snapshot() const
{
    QStringList state;
    for (const char *box : {"Combo1", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        state << QStringLiteral("%1=%2").arg(QLatin1String(box), text(QLatin1String(box)));
    for (const char *option : {"Option1", "Option2", "Option3", "Option5", "Option6"})
        state << QStringLiteral("%1=%2").arg(QLatin1String(option)).arg(selected(QLatin1String(option)));
    // findChildren also returns nested widgets, such as the inner parts of a text edit. Keeping
    // direct children of the form or of a group box limits the list to the laid-out controls.
    // Text8 is left out because it is the help box itself. A visible Image1 at x 24 gives
    // "Image1+24", a hidden one "Image1-24".
    for (QWidget *widget : m_form->findChildren<QWidget *>()) {
        const bool layoutControl = widget->parentWidget() == m_form.get()
            || qobject_cast<QGroupBox *>(widget->parentWidget());
        if (layoutControl && widget->objectName() != u"Text8")
            state << widget->objectName() + (widget->isVisible() ? u'+' : u'-') + QString::number(widget->x());
    }
    return state;
}

void ClearHelpTest::shouldClearOnlyTheThreeNumberBoxes_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("D");
    QTest::newRow("after a calculation") << QStringList{"Option1", "Option5", "Command1"} << "F" << "0.5" << "";
    QTest::newRow("after a construction") << QStringList{"Option2", "Command4"} << "D" << "0.5" << "-2";
    QTest::newRow("messages are cleared like numbers") << QStringList{"Command1", "Option1", "Option3", "Command5"} << "D" << "" << "";
    QTest::newRow("already empty") << QStringList{} << "" << "" << "";
}

void ClearHelpTest::shouldClearOnlyTheThreeNumberBoxes()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, given);
    QFETCH(QString, F);
    QFETCH(QString, D);
    // The values go in before the clicks, because the buttons work on what the boxes hold.
    type("Combo1", given);
    type("Text1", F);
    type("Text2", D);
    type("Text4", "0.75");
    clickAll(clicks);
    // The numbers behind the boxes are read after the clicks and compared again at the end:
    // clearing empties the boxes but must not reset what was last worked out.
    const double workingF = m_form->FocalLength;
    const float workingD = m_form->OpticalPower;
    QStringList expected = snapshot();
    // The equals sign in the prefix matters. "Text1=0.5" becomes "Text1=", while the layout entry
    // of the same box, "Text1+" and its x, does not match and must stay as it was.
    for (QString &entry : expected) {
        for (const char *box : {"Text1=", "Text2=", "Text4="}) {
            if (entry.startsWith(QLatin1String(box)))
                entry = QLatin1String(box);
        }
    }
    click("Command2");
    QCOMPARE(snapshot(), expected);
    QCOMPARE(m_form->FocalLength, workingF);
    QCOMPARE(m_form->OpticalPower, workingD);
}

void ClearHelpTest::shouldShowHelpOverThePictures()
{
    click("Option1");
    click("Option5");
    click("Command4");
    // Taken after the construction and before the help opens, so its pictures are still marked
    // visible.
    const QStringList before = snapshot();
    click("Command6");
    QWidget *help = control("Text8");
    QVERIFY(help->isVisible());
    QVERIFY(help->isEnabled());
    QCOMPARE(text("Text8"), kHelp);
    // The length is a number of its own, so an accidental edit of kHelp does not pass just because
    // both sides changed.
    QCOMPARE(text("Text8").size(), 253);
    QCOMPARE(shownLensPictures(), QStringList{});
    QVERIFY(!control("Image7")->isVisible());
    // It covers the picture area and the caption below it; the buttons stay outside.
    QCOMPARE(seenAt(kPictureArea), QStringLiteral("Text8"));
    QCOMPARE(seenAt({200, 270}), QStringLiteral("Text8"));
    QCOMPARE(seenAt({460, 10}), QStringLiteral("Command6"));
    QCOMPARE(seenAt({495, 10}), QStringLiteral("Command3"));
    // The help text breaks into several centred lines.
    auto edit = qobject_cast<QTextEdit *>(help);
    // kHelp has no line break in it, so a document higher than three font lines can only come from
    // wrapping.
    QVERIFY(edit->document()->documentLayout()->documentSize().height() > 3 * edit->fontMetrics().height());
    QCOMPARE(edit->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Nothing else changed but the seven pictures hidden.
    QStringList expected = before;
    // Flipping the sign turns "Image1+24" into "Image1-24" and leaves x as it was. An image other
    // than these two that vanished with the click would make the comparison fail.
    for (QString &entry : expected) {
        for (const char *image : {"Image1+", "Image5+"}) {
            if (entry.startsWith(QLatin1String(image)))
                entry.replace(u'+', u'-');
        }
    }
    QCOMPARE(snapshot(), expected);
}

void ClearHelpTest::shouldReplaceTypedTextWhenHelpShownAgain()
{
    click("Command6");
    auto edit = control<QTextEdit>("Text8");
    // A widget gets keyboard focus only in the active window. The cursor then goes to the end, so
    // that the typed text follows the help text instead of landing in front of it.
    QApplication::setActiveWindow(m_form.get());
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit->viewport(), QStringLiteral(" typed"));
    QCOMPARE(text("Text8"), kHelp + QStringLiteral(" typed"));
    // The typed text survives closing, until the next opening writes the help over it.
    click("Command3");
    QCOMPARE(text("Text8"), kHelp + QStringLiteral(" typed"));
    click("Command6");
    QCOMPARE(text("Text8"), kHelp);
    // A second click with the box already open must neither close it nor append the text again.
    click("Command6");
    QCOMPARE(text("Text8"), kHelp);
    QVERIFY(control("Text8")->isVisible());
}

void ClearHelpTest::shouldShowAllSixLensPicturesWhenHelpClosed_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("photograph");
    QTest::newRow("right after start") << QStringList{"Command3"} << true;
    QTest::newRow("closed twice") << QStringList{"Command3", "Command3"} << true;
    // Opening the help hides Image7 and closing does not bring it back, hence false here and true
    // in the rows that only close.
    QTest::newRow("after the help was open") << QStringList{"Command6", "Command3"} << false;
    QTest::newRow("converging construction before") << QStringList{"Option1", "Option6", "Command4", "Command6", "Command3"} << false;
}

void ClearHelpTest::shouldShowAllSixLensPicturesWhenHelpClosed()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, photograph);
    clickAll(clicks);
    QCOMPARE(shownLensPictures(), (QStringList{"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}));
    // Six pictures are visible at once, so this asks which of them lies on top.
    QCOMPARE(seenAt(kPictureArea), QStringLiteral("Image6"));
    QVERIFY(!control("Text8")->isVisible());
    QVERIFY(!control("Text8")->isEnabled());
    // Once hidden, the photograph does not come back; where it lay the background shows.
    QCOMPARE(control("Image7")->isVisible(), photograph);
    QCOMPARE(seenAt({10, 10}), photograph ? QStringLiteral("Image7") : QString());
}

void ClearHelpTest::shouldKeepLensChoiceAndConstructionMadeWhileHelpOpen()
{
    click("Command6");
    click("Option1");
    // Frame2 and Command4 change in view; the lens picture lies beneath the help box.
    QVERIFY(control("Frame2")->isVisible());
    QCOMPARE(control("Command4")->pos(), QPoint(369, 223));
    QCOMPARE(seenAt(kPictureArea), QStringLiteral("Text8"));
    click("Option5");
    click("Command4");
    // The result text appears while the box still covers the pictures, which shows that the
    // construction ran at the click and was not put off until closing.
    QCOMPARE(text("Text5"), QStringLiteral("действительное"));
    click("Command3");
    // Closing shows the diverging construction, whatever was built.
    QCOMPARE(seenAt(kPictureArea), QStringLiteral("Image6"));
    QCOMPARE(text("Text7"), QStringLiteral("увеличенное"));
    QVERIFY(selected("Option1") && selected("Option5"));
    QVERIFY(control("Label5")->isVisible());
}

QTEST_MAIN(ClearHelpTest)
#include "tst_clearhelp.moc"
