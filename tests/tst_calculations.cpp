/*
 * Clicks and types in the program's window as a user would, then checks what its two compute
 * buttons write. Command1 turns F from Text1 into D = 1/F in Text2, with a minus for the diverging
 * lens; Command5 turns D from Text2 into F = 1/D in Text1; both read r from Text4. The _data
 * functions list clicks, texts and expected results, and the slot of the same name replays one row
 * in a window of its own. The last test keeps one window through several presses and looks at the
 * working values behind the boxes, so its steps depend on their order.
 */
#include "windowfixture.h"

#include <cmath>

// "Вычислить D" and "Вычисление F": the case tests, the checks, the messages and
// the limits. Runs on a "." system and, with LC_ALL=ru_RU.UTF-8, on a "," system.
class CalculationsTest : public WindowFixture
{
    Q_OBJECT

private slots:
    // QtTest runs this before the _data functions, which need m_comma to pick the rows for the
    // system's decimal separator.
    void initTestCase() { m_comma = SystemDecimalSeparator() == u','; }
    void init() { openWindow(); }
    // Runs after each row, so no click, text or working value of one row reaches the next.
    void cleanup() { m_form.reset(); }

    void shouldComputeOpticalPower_data();
    void shouldComputeOpticalPower();
    void shouldComputeFocalLength_data();
    void shouldComputeFocalLength();
    void shouldTurnAComputedPowerBackIntoTheFocalLength_data();
    void shouldTurnAComputedPowerBackIntoTheFocalLength();
    void shouldWriteWorkingValuesOnlyWhereTheCaseHolds();

private:
    bool m_comma = false;
};

namespace {
const QString kFails = QStringLiteral("не удовлетворяет условию");
const QString kNoLens = QStringLiteral("выберите линзу");
// Typed into the result box before the press. Finding it there afterwards shows that the button
// wrote nothing; an empty box could not be told from a cleared one.
const QString kLeft = QStringLiteral("left alone");
// Option1 and Option2 choose the converging and the diverging lens; Option5, Option6 and Option3
// choose F<r<2F, r<F and r>2F, which count only for the converging lens.
const QStringList kBetween = {"Option1", "Option5"};
const QStringList kInside = {"Option1", "Option6"};
const QStringList kBeyond = {"Option1", "Option3"};
const QStringList kDiverging = {"Option2"};
} // namespace

void CalculationsTest::shouldComputeOpticalPower_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("D"); // what Text2 then shows; numbers with "."

    // 0.5 < 0.75 < 1 holds, so D = 1/0.5 = 2. The next two rows put r on either bound and must
    // fail: the comparisons are strict.
    QTest::newRow("F<r<2F fits") << kBetween << "F" << "0.5" << "0.75" << "2";
    QTest::newRow("F<r<2F, r = F") << kBetween << "F" << "0.5" << "0.5" << kFails;
    QTest::newRow("F<r<2F, r = 2F") << kBetween << "F" << "0.5" << "1" << kFails;
    QTest::newRow("r<F fits") << kInside << "F" << "0.5" << "0.4" << "2";
    QTest::newRow("r<F, r = F") << kInside << "F" << "0.5" << "0.5" << kFails;
    QTest::newRow("r>2F, r = 2F") << kBeyond << "F" << "0.5" << "1" << kFails;
    QTest::newRow("r>2F fits") << kBeyond << "F" << "0.5" << "1.5" << "2";
    // F is typed as a positive length and the lens supplies the minus: D = -1/0.5. r is not
    // measured against F: 0.1, 0.5, 1 and 7 give the same D.
    QTest::newRow("diverging, r below F") << kDiverging << "F" << "0.5" << "0.1" << "-2";
    QTest::newRow("diverging, r = F") << kDiverging << "F" << "0.5" << "0.5" << "-2";
    QTest::newRow("diverging, r = 2F") << kDiverging << "F" << "0.5" << "1" << "-2";
    QTest::newRow("diverging, r beyond 2F") << kDiverging << "F" << "0.5" << "7" << "-2";
    QTest::newRow("diverging, negative F") << kDiverging << "F" << "-0.5" << "1" << kFails;
    QTest::newRow("diverging, r = 0") << kDiverging << "F" << "0.5" << "0" << kFails;
    QTest::newRow("F = 0") << kBeyond << "F" << "0" << "1" << kFails;
    QTest::newRow("negative r") << kInside << "F" << "0.5" << "-0.4" << kFails;
    QTest::newRow("empty F") << kBetween << "F" << "" << "0.75" << kFails;
    QTest::newRow("empty r") << kBetween << "F" << "0.5" << "" << kFails;
    QTest::newRow("text without a number") << kDiverging << "F" << "abc" << "1" << kFails;
    QTest::newRow("no lens, whatever the boxes") << QStringList{} << "F" << "0.5" << "0.75" << kNoLens;
    // The lens is tested before the combo: without a lens even an empty combo gets the message,
    // while with one an empty combo leaves Text2 alone.
    QTest::newRow("no lens, empty combo") << QStringList{} << "" << "" << "" << kNoLens;
    QTest::newRow("distance option without a lens") << QStringList{"Option5"} << "F" << "0.5" << "0.75" << kNoLens;
    QTest::newRow("lower-case f computes nothing") << kBetween << "f" << "0.5" << "0.75" << kLeft;
    QTest::newRow("F with a blank behind computes nothing") << kBetween << "F " << "0.5" << "0.75" << kLeft;
    QTest::newRow("empty combo computes nothing") << kDiverging << "" << "0.5" << "1" << kLeft;
    QTest::newRow("D in the combo computes nothing") << kDiverging << "D" << "0.5" << "1" << kLeft;
    QTest::newRow("converging lens without a distance option") << QStringList{"Option1"} << "F" << "0.5" << "0.75" << kLeft;
    // The diverging lens ignores the distance option clicked earlier, but the choice is kept: the
    // next row goes back to Option1 without clicking Option5 again and gets 2.
    QTest::newRow("distance option kept beside the diverging lens")
        << QStringList{"Option1", "Option5", "Option2"} << "F" << "0.5" << "0.75" << "-2";
    QTest::newRow("converging lens again brings its step back")
        << QStringList{"Option1", "Option5", "Option2", "Option1"} << "F" << "0.5" << "0.75" << "2";
    QTest::newRow("D rounded to single, seven digits") << kBetween << "F" << "1.5" << "2" << "0.6666667";
    QTest::newRow("a third") << kBetween << "F" << "3" << "4" << "0.3333333";
    QTest::newRow("exponent typed") << kInside << "F" << "2e-3" << "1e-3" << "500";
    // Limits: no finite D to show gets the message, never inf, nan or -0.
    QTest::newRow("quotient beyond the single range") << kInside << "F" << "1e-39" << "1e-40" << kFails;
    // 1/3e-39 is about 3.33E38, just below the largest single, about 3.40E38; the row above, with
    // 1/1e-39 = 1E39, is past it. The tiny r keeps r<F true.
    QTest::newRow("quotient just inside the single range") << kInside << "F" << "3e-39" << "1e-40" << "3.333333E+38";
    // 2F overflows a double, whose limit is about 1.8e308. Even if r counts as below it, D =
    // 1e-308 is 0 as a single, and a zero D gets the message.
    QTest::newRow("2F beyond the double range") << kBetween << "F" << "1e308" << "1.5e308" << kFails;
    QTest::newRow("2F beyond the double range, negative F") << kBeyond << "F" << "-1e308" << "1" << kFails;
    QTest::newRow("subnormal quotient is written") << kBetween << "F" << "1e38" << "1.5e38" << "9.999999E-39";
    // The smallest single is about 1.4E-45, so 1e-46 rounds to zero; with the minus of this lens
    // it would be -0.
    QTest::newRow("quotient rounding to zero") << kDiverging << "F" << "1e46" << "1" << kFails;
    QTest::newRow("F beyond the double range") << kInside << "F" << "1e400" << "1" << kFails;
    QTest::newRow("r beyond the double range") << kBeyond << "F" << "0.5" << "1e400" << kFails;
    QTest::newRow("no-break space ends F") << kInside << "F" << "2\u00a05" << "1" << "0.5";
    // A comma is a decimal point only where the system writes one.
    if (m_comma) {
        QTest::newRow("0,5 on a comma system") << kInside << "F" << "0,5" << "0,4" << "2";
        QTest::newRow("1,5 on a comma system") << kBetween << "F" << "1,5" << "2" << "0.6666667";
    } else {
        QTest::newRow("0,5 reads as 0") << kInside << "F" << "0,5" << "0.4" << kFails;
        // With F read as 1, r = 2 lies on the bound 2F and fails; with 1.5 read whole the same r
        // would fit.
        QTest::newRow("1,5 reads as 1, so r = 2F") << kBetween << "F" << "1,5" << "2" << kFails;
    }
}

void CalculationsTest::shouldComputeOpticalPower()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, given);
    QFETCH(QString, F);
    QFETCH(QString, r);
    QFETCH(QString, D);
    clickAll(clicks);
    type("Combo1", given);
    type("Text1", F);
    type("Text4", r);
    type("Text2", kLeft);
    click("Command1");
    // Messages and the marker are compared as they stand. A number has "." in the table and goes
    // through number() first, because the box shows the system's separator.
    QCOMPARE(text("Text2"), D == kFails || D == kNoLens || D == kLeft ? D : number(D));
    // Only Text2 is written.
    QCOMPARE(text("Text1"), F);
    QCOMPARE(text("Text4"), r);
}

void CalculationsTest::shouldComputeFocalLength_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("D");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("F");      // what Text1 then shows
    QTest::addColumn<QString>("shownD"); // what Text2 then shows

    for (const auto &[name, clicks] : {std::pair{"F<r<2F", kBetween}, std::pair{"r<F", kInside},
                                       std::pair{"r>2F", kBeyond}, std::pair{"diverging", kDiverging}}) {
        QTest::addRow("%s, empty D", name) << clicks << "D" << "" << "1" << kFails << "";
        QTest::addRow("%s, D = 0", name) << clicks << "D" << "0" << "1" << kFails << "0";
        QTest::addRow("%s, D without a number", name) << clicks << "D" << "abc" << "1" << kFails << "abc";
        // The sign of D that the lens accepts, so that in the two rows below only r can cause the
        // message.
        const QString fitting = clicks == kDiverging ? "-2" : "2";
        QTest::addRow("%s, r = 0", name) << clicks << "D" << fitting << "0" << kFails << fitting;
        QTest::addRow("%s, negative r", name) << clicks << "D" << fitting << "-1" << kFails << fitting;
    }
    QTest::newRow("converging, D = -2") << kBetween << "D" << "-2" << "1" << kFails << "-2";
    QTest::newRow("r<F, D = -2") << kInside << "D" << "-2" << "1" << kFails << "-2";
    QTest::newRow("diverging, D = 2") << kDiverging << "D" << "2" << "1" << kFails << "2";
    // F keeps the sign of D, 1/-2 = -0.5, although Command1 takes only a positive F for this lens.
    QTest::newRow("diverging, D = -2 gives a negative F") << kDiverging << "D" << "-2" << "1" << "-0.5" << "-2";
    // F is the result here, so r has only to be above 0: 0.1 passes although 2F is 1.
    QTest::newRow("r>2F, r not tested against F") << kBeyond << "D" << "2" << "0.1" << "0.5" << "2";
    QTest::newRow("distance option beside the diverging lens has no effect")
        << QStringList{"Option1", "Option6", "Option2"} << "D" << "-4" << "1" << "-0.25" << "-4";
    QTest::newRow("lower-case d computes nothing") << kBetween << "d" << "2" << "1" << kLeft << "2";
    QTest::newRow("D with a blank computes nothing") << kBetween << "D " << "2" << "1" << kLeft << "2";
    QTest::newRow("empty combo computes nothing") << kDiverging << "" << "-2" << "1" << kLeft << "-2";
    QTest::newRow("F in the combo computes nothing") << kDiverging << "F" << "-2" << "1" << kLeft << "-2";
    QTest::newRow("converging lens without a distance option") << QStringList{"Option1"} << "D" << "2" << "1" << kLeft << "2";
    // Text2 is this button's input, yet the message replaces it and Text1 keeps the marker. Hence
    // the separate shownD column.
    QTest::newRow("no lens: the message goes into the D box") << QStringList{} << "D" << "2" << "1" << kLeft << kNoLens;
    QTest::newRow("no lens, lower-case d") << QStringList{"Option3"} << "d" << "2" << "1" << kLeft << kNoLens;
    QTest::newRow("a message left in the D box reads as 0") << kBetween << "D" << kNoLens << "1" << kFails << kNoLens;
    QTest::newRow("both boxes empty") << kInside << "D" << "" << "" << kFails << "";
    // D is rounded to a single before the division: 0.001 becomes about 0.00100000005, the
    // quotient is about 999.99995, and its nearest single is written as 999.9999.
    QTest::newRow("D = 0.001 is a single above 0.001") << kBetween << "D" << "0.001" << "1" << "999.9999" << "0.001";
    QTest::newRow("D = 0.03") << kBetween << "D" << "0.03" << "1" << "33.33334" << "0.03";
    QTest::newRow("D = 0.12") << kInside << "D" << "0.12" << "1" << "8.333334" << "0.12";
    QTest::newRow("D = 3") << kBeyond << "D" << "3" << "1" << "0.3333333" << "3";
    // 7e-46 is just under half the smallest single, so D becomes 0 and cannot be divided by.
    QTest::newRow("D held as 0") << kBetween << "D" << "7e-46" << "1" << kFails << "7e-46";
    // As a single, 1e38 is about 9.9999997E37, which lifts the quotient to the next single up.
    // Command1 gives 9.999999E-39 for the same digits because F is held as a double.
    QTest::newRow("D = 1e38 gives a subnormal F") << kBetween << "D" << "1e38" << "1" << "1E-38" << "1e38";
    // Limits: no finite F to show gets the message.
    QTest::newRow("D too large for a single") << kBetween << "D" << "3.5e38" << "1" << kFails << "3.5e38";
    QTest::newRow("negative D too large for a single") << kDiverging << "D" << "-3.5e38" << "1" << kFails << "-3.5e38";
    QTest::newRow("largest single D") << kInside << "D" << "3.4028234e38" << "1" << "2.938736E-39" << "3.4028234e38";
    // 2e-39 still fits a single as a subnormal, but its quotient, 5E38, does not.
    QTest::newRow("quotient beyond the single range") << kBetween << "D" << "2e-39" << "1" << kFails << "2e-39";
    QTest::newRow("D beyond the double range") << kBetween << "D" << "1e400" << "1" << kFails << "1e400";
    QTest::newRow("r beyond the double range") << kBetween << "D" << "2" << "1e400" << kFails << "2";
    // The D box is multi-line: its text is read as it stands, like the F box's.
    QTest::newRow("no-break space ends D") << kBetween << "D" << "2\u00a05" << "1" << "0.5" << "2\u00a05";
    // The line break is skipped instead of ending the number, so D is 25 and F = 1/25. The
    // no-break space above ends it at 2.
    QTest::newRow("line break in D is a blank") << kBetween << "D" << "2\n5" << "1" << "0.04" << "2\n5";
    if (m_comma) {
        QTest::newRow("2,5 on a comma system") << kBetween << "D" << "2,5" << "1" << "0.4" << "2,5";
        QTest::newRow("0,25 on a comma system") << kBetween << "D" << "0,25" << "1" << "4" << "0,25";
    } else {
        QTest::newRow("2,5 reads as 2") << kBetween << "D" << "2,5" << "1" << "0.5" << "2,5";
        QTest::newRow("0,25 reads as 0") << kBetween << "D" << "0,25" << "1" << kFails << "0,25";
    }
}

void CalculationsTest::shouldComputeFocalLength()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, given);
    QFETCH(QString, D);
    QFETCH(QString, r);
    QFETCH(QString, F);
    QFETCH(QString, shownD);
    clickAll(clicks);
    type("Combo1", given);
    type("Text2", D);
    type("Text4", r);
    type("Text1", kLeft);
    click("Command5");
    QCOMPARE(text("Text1"), F == kFails || F == kLeft ? F : number(F));
    QCOMPARE(text("Text2"), shownD);
    QCOMPARE(text("Text4"), r);
}

void CalculationsTest::shouldTurnAComputedPowerBackIntoTheFocalLength_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("D");
    QTest::addColumn<QString>("backF");
    // The sign changes on the way back, so Text1 cannot match by merely keeping the F typed into
    // it.
    QTest::newRow("diverging: F 0.5 gives D -2 and F -0.5") << kDiverging << "0.5" << "1" << "-2" << "-0.5";
    // On a comma system Text2 shows 2,5. Were it read only up to the comma, D would be 2 and F
    // 0.5.
    QTest::newRow("fractional D, the system's separator read back") << kBetween << "0.4" << "0.6" << "2.5" << "0.4";
    // 1/0.3333333 is slightly above 3, and seven digits write it as 3.
    QTest::newRow("seven digits one way and back") << kInside << "3" << "1" << "0.3333333" << "3";
}

void CalculationsTest::shouldTurnAComputedPowerBackIntoTheFocalLength()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, F);
    QFETCH(QString, r);
    QFETCH(QString, D);
    QFETCH(QString, backF);
    clickAll(clicks);
    type("Combo1", "F");
    type("Text1", number(F));
    type("Text4", number(r));
    // This test never types into Text2: Command5 below must read the very text that this press
    // writes.
    click("Command1");
    QCOMPARE(text("Text2"), number(D));
    // Picked from the combo's list, as a pupil would.
    auto combo = control<QComboBox>("Combo1");
    combo->setCurrentIndex(combo->findText("D"));
    click("Command5");
    QCOMPARE(text("Text1"), number(backF));
}

void CalculationsTest::shouldWriteWorkingValuesOnlyWhereTheCaseHolds()
{
    // The lens and distance option stay chosen to the end; the later blocks change only the combo
    // and the boxes.
    clickAll(kBetween);
    type("Combo1", "F");
    type("Text1", "0.5");
    type("Text4", "0.75");
    click("Command1");
    QCOMPARE(m_form->FocalLength, 0.5);
    QCOMPARE(m_form->ObjectDistance, 0.75);
    QCOMPARE(m_form->OpticalPower, 2.0f);

    // A failing condition reads F and r but leaves D.
    type("Text4", "1");
    click("Command1");
    // r = 1 equals 2F, so the condition fails, but only after r has been stored.
    QCOMPARE(m_form->ObjectDistance, 1.0);
    QCOMPARE(m_form->OpticalPower, 2.0f);

    // No case: nothing is read.
    type("Combo1", "f");
    type("Text1", "9");
    click("Command1");
    // Text1 now says 9, which would appear here if "f" were taken for F.
    QCOMPARE(m_form->FocalLength, 0.5);

    // The reverse: D and r are read, F kept when the condition fails.
    type("Combo1", "D");
    type("Text2", "-4");
    type("Text4", "3");
    click("Command5");
    // The lens is still the converging one, so -4 fails its sign test, yet it has already replaced
    // the 2.
    QCOMPARE(m_form->OpticalPower, -4.0f);
    QCOMPARE(m_form->ObjectDistance, 3.0);
    QCOMPARE(m_form->FocalLength, 0.5);
    type("Text2", "4");
    click("Command5");
    // 1/4 = 0.25. r = 3 is not between F and 2F, which this direction does not ask for.
    QCOMPARE(m_form->FocalLength, 0.25);
    QVERIFY(!std::signbit(m_form->FocalLength));
}

// The class is declared in a source file, so its moc output is included below; QtTest finds the
// private slots through it.
QTEST_MAIN(CalculationsTest)
#include "tst_calculations.moc"
