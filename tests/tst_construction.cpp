/*
 * Checks what Command4 does with the current choice of lens (Option1 or Option2) and distance
 * (Option3, Option5 or Option6). Rows are click sequences played on a fresh window, after which
 * the visible pictures, the topmost picture and four texts are compared. Visible and topmost are
 * checked apart because, with Option1 chosen, a construction lies over Image1, which stays visible
 * beneath it. The other two tests cover what the button must leave alone and its work while the
 * help box is open.
 */
#include "windowfixture.h"

// The construction button: which picture is seen and what the four boxes say.
class ConstructionTest : public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { m_form.reset(); }

    void shouldShowTheConstructionOfTheChosenCase_data();
    void shouldShowTheConstructionOfTheChosenCase();
    void shouldTouchNothingButPicturesCaptionAndItsFourBoxes();
    void shouldBuildBeneathTheOpenHelpBox();
};

namespace {
// The four texts of a row stand in the order Text5, Text6, Text7, Text3, so the last one, the use
// of the lens, belongs to Text3. The test reads the boxes in that same order.
const QStringList kNone = {"", "", "", ""};
const QStringList kRow1 = {"действительное", "перевернутое", "уменьшенное", "фотоаппарат, глаз"};
const QStringList kRow2 = {"действительное", "перевернутое", "увеличенное",
                           "кинопроектор, диапроектор, очки (при дальнозоркости)"};
const QStringList kRow3 = {"мнимое", "прямое", "увеличенное", "лупа, микроскоп"};
const QStringList kRow4 = {"мнимое", "прямое", "уменьшенное", "очки (при близорукости)"};
// Inside the rectangle the six lens pictures share.
const QPoint kPictureArea(200, 140);
} // namespace

void ConstructionTest::shouldShowTheConstructionOfTheChosenCase_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QStringList>("texts"); // Text5, Text6, Text7, Text3

    QTest::newRow("first click at start: photograph gone, no picture, boxes empty")
        << QStringList{"Command4"} << QStringList{} << "" << kNone;
    QTest::newRow("F<r<2F with no lens chosen")
        << QStringList{"Option5", "Command4"} << QStringList{"Image5"} << "Image5" << kRow2;
    QTest::newRow("r>2F over the bare converging lens")
        << QStringList{"Option1", "Option3", "Command4"} << QStringList{"Image1", "Image3"} << "Image3" << kRow1;
    QTest::newRow("r<F over the bare converging lens")
        << QStringList{"Option1", "Option6", "Command4"} << QStringList{"Image1", "Image4"} << "Image4" << kRow3;
    QTest::newRow("switching r>2F to r<F")
        << QStringList{"Option1", "Option3", "Command4", "Option6", "Command4"}
        << QStringList{"Image1", "Image4"} << "Image4" << kRow3;
    // Option6 is still the chosen distance after the click on Option2, yet the result is Image6
    // with kRow4, and both Image1 and Image4 are gone.
    QTest::newRow("diverging lens overrides the distance option kept")
        << QStringList{"Option1", "Option6", "Command4", "Option2", "Command4"}
        << QStringList{"Image6"} << "Image6" << kRow4;
    QTest::newRow("diverging lens without a distance option")
        << QStringList{"Option2", "Command4"} << QStringList{"Image6"} << "Image6" << kRow4;
    QTest::newRow("converging lens without a distance option leaves the boxes")
        << QStringList{"Option1", "Command4"} << QStringList{"Image1"} << "Image1" << kNone;
    // With Option1 and no distance chosen the button writes no texts, so those of the diverging
    // lens remain although Image6 is hidden.
    QTest::newRow("texts outlive a change of lens")
        << QStringList{"Option2", "Command4", "Option1", "Command4"} << QStringList{"Image1"} << "Image1" << kRow4;
    QTest::newRow("repeated click changes nothing")
        << QStringList{"Option1", "Option5", "Command4", "Command4"}
        << QStringList{"Image1", "Image5"} << "Image5" << kRow2;
    // Command3 leaves six pictures visible. After Option3 and Command4, Image4, Image5 and Image6
    // are hidden, while Image1 and Image2 stay beneath Image3.
    QTest::newRow("after the help closed, the distance row hides the other constructions")
        << QStringList{"Command6", "Command3", "Option3", "Command4"}
        << QStringList{"Image1", "Image2", "Image3"} << "Image3" << kRow1;
}

void ConstructionTest::shouldShowTheConstructionOfTheChosenCase()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    QFETCH(QString, seen);
    QFETCH(QStringList, texts);
    clickAll(clicks);

    // Every row holds a click on Command4, so the photograph must be hidden and the caption
    // visible whatever was chosen, even in the row with no choice at all.
    QVERIFY(!control("Image7")->isVisible());
    QVERIFY(control("Label5")->isVisible());
    QCOMPARE(shownLensPictures(), shown);
    // With no lens picture shown the window's background is seen there.
    QCOMPARE(seenAt(kPictureArea), seen);
    QCOMPARE((QStringList{text("Text5"), text("Text6"), text("Text7"), text("Text3")}), texts);
}

void ConstructionTest::shouldTouchNothingButPicturesCaptionAndItsFourBoxes()
{
    click("Option1");
    click("Option5");
    type("Combo1", "F");
    type("Text1", "0.5");
    // Text2 and Text4 hold words instead of numbers, which must come back letter for letter after
    // two clicks on the button.
    type("Text2", "старое");
    type("Text4", "abc");
    const double F = m_form->FocalLength;
    click("Command4");
    click("Command4");
    QCOMPARE(text("Combo1"), QStringLiteral("F"));
    QCOMPARE(text("Text1"), QStringLiteral("0.5"));
    QCOMPARE(text("Text2"), QStringLiteral("старое"));
    QCOMPARE(text("Text4"), QStringLiteral("abc"));
    QCOMPARE(m_form->FocalLength, F);
    QVERIFY(selected("Option1") && selected("Option5"));
    QVERIFY(!control("Text8")->isVisible());
    QCOMPARE(control("Command4")->pos(), QPoint(369, 223));
}

void ConstructionTest::shouldBuildBeneathTheOpenHelpBox()
{
    click("Command6");
    click("Option1");
    click("Option3");
    click("Command4");
    // The boxes lie outside the help box and are written.
    QCOMPARE(text("Text3"), kRow1[3]);
    // The picture and the caption are shown, beneath the help box.
    QVERIFY(control("Image3")->isVisible());
    QVERIFY(control("Label5")->isVisible());
    QCOMPARE(seenAt(kPictureArea), QStringLiteral("Text8"));
    QCOMPARE(seenAt({200, 270}), QStringLiteral("Text8")); // where Label5 lies
}

QTEST_MAIN(ConstructionTest)
#include "tst_construction.moc"
