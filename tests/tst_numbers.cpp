/*
 * Checks, through QtTest data tables, a reader that takes the number at the front of a text, a
 * writer that gives a float seven significant digits, and a test of whether a double fits a float.
 * A function ending in _data fills a table, and QtTest then runs the slot of the same name once
 * per row, fetching the columns by name. The round-trip test chains all three: it writes a float,
 * reads the text back, checks that it fits and writes it again. No state is shared between tests,
 * and no application object is needed.
 */
#include "numbers.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using numbers::FitsSingle;
using numbers::ReadLeading;
using numbers::WriteSingle;

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadTheLeadingNumber_data();
    void shouldReadTheLeadingNumber();
    void shouldNeverReadNegativeZero();
    void shouldWriteSevenSignificantDigits_data();
    void shouldWriteSevenSignificantDigits();
    void shouldReadBackWhatItWrites_data();
    void shouldReadBackWhatItWrites();
    void shouldTellWhetherADoubleFitsASingle_data();
    void shouldTellWhetherADoubleFitsASingle();
};

void NumbersTest::shouldReadTheLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("expected");

    const QChar dot = u'.';
    const QChar comma = u',';
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("empty") << "" << dot << 0.0;
    QTest::newRow("integer") << "2" << dot << 2.0;
    QTest::newRow("negative") << "-2" << dot << -2.0;
    QTest::newRow("plus sign") << "+5" << dot << 5.0;
    QTest::newRow("point first") << ".5" << dot << 0.5;
    QTest::newRow("point last") << "5." << dot << 5.0;
    QTest::newRow("negative point first") << "-.25" << dot << -0.25;
    QTest::newRow("trailing letters") << "12abc" << dot << 12.0;
    QTest::newRow("second point stops") << "1.2.3" << dot << 1.2;
    // Blanks are dropped even between digits, so the parts join up: 1, 2, point, 5 give 12.5.
    QTest::newRow("blanks anywhere") << " 1 2 . 5 " << dot << 12.5;
    QTest::newRow("tabs and line breaks") << "\t-\n3\r\n4" << dot << -34.0;
    QTest::newRow("blank after sign") << "- 5" << dot << -5.0;
    // With a dot as separator a comma ends the number, so "0,5" stops after the 0. The reverse
    // does not hold: a dot is accepted on a comma system too, as "2.5" shows below.
    QTest::newRow("comma on a dot system") << "0,5" << dot << 0.0;
    QTest::newRow("1,5 on a dot system") << "1,5" << dot << 1.0;
    QTest::newRow("2,5 on a dot system") << "2,5" << dot << 2.0;
    QTest::newRow("comma on a comma system") << "0,5" << comma << 0.5;
    QTest::newRow("2,5 on a comma system") << "2,5" << comma << 2.5;
    QTest::newRow("0,25 on a comma system") << "0,25" << comma << 0.25;
    QTest::newRow("dot on a comma system") << "2.5" << comma << 2.5;
    // Whichever sign comes first is the decimal point; the second one ends the number.
    QTest::newRow("comma then dot") << "1,5.3" << comma << 1.5;
    QTest::newRow("comma first on a comma system") << ",5" << comma << 0.5;
    QTest::newRow("exponent") << "1e-39" << dot << 1e-39;
    QTest::newRow("capital exponent") << "1E308" << dot << 1e308;
    QTest::newRow("exponent with plus") << "2.5e+2" << dot << 250.0;
    QTest::newRow("exponent with blanks") << "1 e 5" << dot << 1e5;
    // An exponent mark counts only with digits after it. Without them the mark and its sign are
    // ignored and the mantissa stands.
    QTest::newRow("exponent without digits") << "1e" << dot << 1.0;
    QTest::newRow("exponent sign without digits") << "1e-" << dot << 1.0;
    QTest::newRow("exponent then text") << "3e2x" << dot << 300.0;
    QTest::newRow("subnormal double") << "1e-310" << dot << 1e-310;
    QTest::newRow("beyond the double range") << "1e400" << dot << inf;
    QTest::newRow("beyond the double range, negative") << "-1e400" << dot << -inf;
    // This exponent does not fit a signed 64-bit integer, so it must saturate rather than wrap
    // round to a small or negative value.
    QTest::newRow("huge exponent") << "1e99999999999999999999" << dot << inf;
    QTest::newRow("below the double range") << "1e-400" << dot << 0.0;
    // A zero mantissa decides the result before the size of the exponent does.
    QTest::newRow("zero with a huge exponent") << "0e999999" << dot << 0.0;
    QTest::newRow("many digits") << QString(400, u'9') << dot << inf;
    QTest::newRow("many digits after the point") << "1." + QString(2000, u'3') << dot << 1.3333333333333333;
    // The digits alone are 1e-501, below the double range, and the exponent alone is 1e500, above
    // it. Together they make 0.1, so neither may be rounded to zero or infinity by itself.
    QTest::newRow("many zeros after the point") << "0." + QString(500, u'0') + "1e500" << dot << 0.1;
    QTest::newRow("sign alone") << "-" << dot << 0.0;
    QTest::newRow("two signs") << "--5" << dot << 0.0;
    QTest::newRow("point alone") << "." << dot << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << dot << 0.0;
    QTest::newRow("nan") << "nan" << dot << 0.0;
    QTest::newRow("inf") << "inf" << dot << 0.0;
    QTest::newRow("infinity sign") << "∞" << dot << 0.0;
    // Only ASCII digits count. QChar::isDigit() would accept these and the fullwidth ones below.
    QTest::newRow("arabic-indic digits") << "١٢٣" << dot << 0.0;
    QTest::newRow("fullwidth digits") << "１２" << dot << 0.0;
    // QChar::isSpace() is true for a no-break space, yet here it ends the number instead of being
    // dropped like a tab or a blank.
    QTest::newRow("no-break space stops") << "1\u00a0000" << dot << 1.0;
    QTest::newRow("message") << "не удовлетворяет условию" << dot << 0.0;
}

void NumbersTest::shouldReadTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(double, expected);
    // QCOMPARE takes doubles as equal within about one part in 10^12, but an expected zero is
    // matched only by zero.
    QCOMPARE(ReadLeading(text, separator), expected);
}

void NumbersTest::shouldNeverReadNegativeZero()
{
    // QCOMPARE finds 0.0 and -0.0 equal, so the sign bit is looked at directly. "-1e-400" gets to
    // zero by underflow, "-" by having no digits.
    for (const char *text : {"-0", "-0.000", "-1e-400", "-"})
        QVERIFY2(!std::signbit(ReadLeading(QString::fromLatin1(text))), text);
}

void NumbersTest::shouldWriteSevenSignificantDigits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    const QChar dot = u'.';
    const QChar comma = u',';
    QTest::newRow("whole") << 2.0f << dot << "2";
    QTest::newRow("negative whole") << -2.0f << dot << "-2";
    QTest::newRow("half") << 0.5f << dot << "0.5";
    QTest::newRow("2.5 with a dot") << 2.5f << dot << "2.5";
    QTest::newRow("2.5 with a comma") << 2.5f << comma << "2,5";
    QTest::newRow("negative half with a comma") << -0.5f << comma << "-0,5";
    QTest::newRow("a third") << 1.0f / 3.0f << dot << "0.3333333";
    QTest::newRow("1/1.5") << float(1 / 1.5) << dot << "0.6666667";
    // 0.001f lies slightly above 0.001 and the quotient rounds to the float 999.99994, so seven
    // digits give 999.9999 and not 1000.
    QTest::newRow("1/0.001") << 1.0f / 0.001f << dot << "999.9999";
    QTest::newRow("1/0.03") << 1.0f / 0.03f << dot << "33.33334";
    QTest::newRow("1/0.12") << 1.0f / 0.12f << dot << "8.333334";
    QTest::newRow("no grouping") << 1234567.0f << comma << "1234567";
    QTest::newRow("a million") << 1000000.0f << dot << "1000000";
    // Plain notation covers 0.0001 up to 9999999. From 1e7 on, and below 0.0001, an exponent with
    // a sign and at least two digits is used.
    QTest::newRow("ten million") << 1e7f << dot << "1E+07";
    QTest::newRow("rounded to seven digits") << 12345678.0f << comma << "1,234568E+07";
    QTest::newRow("smallest plain") << 0.0001f << dot << "0.0001";
    QTest::newRow("smallest plain, digits") << 0.00012345f << comma << "0,00012345";
    QTest::newRow("just below 1E-04") << 9.999999e-5f << comma << "9,999999E-05";
    QTest::newRow("1.5E-05") << 1.5e-5f << dot << "1.5E-05";
    QTest::newRow("small exponent") << 1e-5f << dot << "1E-05";
    QTest::newRow("largest plain") << 9999999.0f << dot << "9999999";
    QTest::newRow("largest single") << FLT_MAX << dot << "3.402823E+38";
    QTest::newRow("smallest normal") << FLT_MIN << comma << "1,175494E-38";
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << dot << "1.401298E-45";
    QTest::newRow("zero") << 0.0f << dot << "0";
    // The sign of a negative zero is dropped, in step with the reader, which does not return one
    // either.
    QTest::newRow("negative zero") << -0.0f << dot << "0";
    QTest::newRow("infinity is not written") << std::numeric_limits<float>::infinity() << dot << "";
    QTest::newRow("nan is not written") << std::numeric_limits<float>::quiet_NaN() << dot << "";
}

void NumbersTest::shouldWriteSevenSignificantDigits()
{
    QFETCH(float, value);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(WriteSingle(value, separator), expected);
}

void NumbersTest::shouldReadBackWhatItWrites_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QChar>("separator");
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        // 999.99994f needs more than seven digits, and FLT_MAX and denorm_min() sit at the ends of
        // the range, where a rounded text could fall outside it.
        for (float value : {2.5f, -2.0f, 1.0f / 3.0f, 999.99994f, 1e-20f, 1.5e30f, FLT_MAX,
                            std::numeric_limits<float>::denorm_min(), 9.536743e-07f}) {
            QTest::addRow("%g with '%c'", double(value), char(separator.unicode()))
                << value << separator;
        }
    }
}

void NumbersTest::shouldReadBackWhatItWrites()
{
    QFETCH(float, value);
    QFETCH(QChar, separator);
    const QString written = WriteSingle(value, separator);
    const double read = ReadLeading(written, separator);
    QVERIFY(FitsSingle(read));
    // The texts are compared, not the floats, because seven digits do not always identify a float:
    // 999.99994f is written 999.9999, which narrows to its neighbour 999.99988f, and that is
    // written 999.9999 again.
    QCOMPARE(WriteSingle(float(read), separator), written);
    // The system's own output on a comma system is not cut at the comma.
    QCOMPARE(ReadLeading(WriteSingle(2.5f, separator), separator), 2.5);
}

void NumbersTest::shouldTellWhetherADoubleFitsASingle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    // The midpoint between the largest single, 2^128 - 2^104, and 2^128 is
    // 2^128 - 2^103 = 340282356779733661637539395458142568448.
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("largest single") << 340282346638528859811704183484516925440.0 << true;
    // This is the next double below the midpoint, so narrowing still rounds it down to the largest
    // float.
    QTest::newRow("just below the midpoint") << 0x1.fffffefffffffp+127 << true;
    // A tie rounds to the even neighbour, which here is 2^128, so narrowing the midpoint itself
    // gives infinity.
    QTest::newRow("the midpoint") << 340282356779733661637539395458142568448.0 << false;
    QTest::newRow("negative midpoint") << -0x1.ffffffp+127 << false;
    QTest::newRow("1e39") << 1e39 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
    // Underflow does not count against a value: 1e-300 narrows to zero and still fits.
    QTest::newRow("tiny") << 1e-300 << true;
}

void NumbersTest::shouldTellWhetherADoubleFitsASingle()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QCOMPARE(FitsSingle(value), fits);
    if (fits)
        QVERIFY(std::isfinite(float(value)));
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
