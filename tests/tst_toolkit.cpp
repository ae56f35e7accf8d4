/*
 * Checks the helpers for comparing texts, turning twips into pixels, filling and reading boxes,
 * and writing and reading numbers. Qt Test calls initTestCase first; it notes from LC_ALL which
 * decimal separator to expect, and the two number tests choose their expected values by that. The
 * functions ending in _data supply the rows for the test of the same name. The box test builds a
 * real Form1 for each row, so it covers the widgets as the program sets them up.
 */
#include "form1.h"
#include "toolkit.h"

#include <QComboBox>
#include <QTest>

#include <clocale>
#include <cstdlib>
#include <memory>

// The services the handlers stand on. This test runs twice: on a system whose
// decimal separator is "." and, with LC_ALL=ru_RU.UTF-8, on one whose separator is ",".
class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void shouldCompareTextsExactly_data();
    void shouldCompareTextsExactly();
    void shouldRoundTwipsToNearestPixel_data();
    void shouldRoundTwipsToNearestPixel();
    void shouldSetAndReadEveryKindOfBox_data();
    void shouldSetAndReadEveryKindOfBox();
    void shouldUseTheSystemDecimalSeparator();
    void shouldIgnoreTheCLibraryLocale();

private:
    bool m_comma = false;
};

void ToolkitTest::initTestCase()
{
    // An unset LC_ALL gives an empty string, so the test then expects "." as the separator.
    m_comma = qEnvironmentVariable("LC_ALL").startsWith(u"ru_RU");
}

void ToolkitTest::shouldCompareTextsExactly_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same letter") << "F" << "F" << true;
    QTest::newRow("lower case") << "f" << "F" << false;
    QTest::newRow("blank behind") << "F " << "F" << false;
    QTest::newRow("blank before") << " F" << "F" << false;
    QTest::newRow("empty and letter") << "" << "F" << false;
    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("other letter") << "D" << "F" << false;
    QTest::newRow("cyrillic lookalike") << "Д" << "D" << false;
}

void ToolkitTest::shouldCompareTextsExactly()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(TextEquals(a, b), equal);
    // Asked both ways round, so a comparison that ignored extra characters on one side would be
    // caught.
    QCOMPARE(TextEquals(b, a), equal);
}

void ToolkitTest::shouldRoundTwipsToNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under half") << 7 << 0;
    // A pixel is 15 twips: 8 / 15 is 0.53 and rounds up to 1, while 7 / 15 is 0.47 and rounds down
    // to 0.
    QTest::newRow("just over half") << 8 << 1;
    QTest::newRow("client width") << 7635 << 509;
    QTest::newRow("converging place, left") << 5540 << 369;
    QTest::newRow("converging place, top") << 3350 << 223;
    QTest::newRow("diverging place, left") << 5500 << 367;
    QTest::newRow("diverging place, top") << 2000 << 133;
    QTest::newRow("above the client area") << -120 << -8;
    // -8 / 15 is -0.53. Cutting off the fraction would give 0, so this row fails if the rounding
    // treats negative values like positive ones.
    QTest::newRow("negative, rounds to nearest") << -8 << -1;
}

void ToolkitTest::shouldRoundTwipsToNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
}

void ToolkitTest::shouldSetAndReadEveryKindOfBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Longer than the 32767 characters a QLineEdit holds by default, so the single-line boxes pass
    // only with their limit raised.
    const QString longText(100000, u'7');
    for (const char *box : {"Text1", "Text2", "Text3", "Text8", "Combo1"}) {
        QTest::addRow("%s empty", box) << box << "";
        QTest::addRow("%s blanks kept", box) << box << " F ";
        QTest::addRow("%s message", box) << box << "не удовлетворяет условию";
        QTest::addRow("%s long text not cut", box) << box << longText;
        // QTextEdit's plain text turns a no-break space into an ordinary blank, so a multi-line
        // box needs more than toPlainText to pass this row.
        QTest::addRow("%s no-break space kept", box) << box << "2\u00a05";
    }
    // A multi-line box reads back its line breaks as such, and nothing else changed.
    for (const char *box : {"Text2", "Text3", "Text8"}) {
        QTest::addRow("%s line breaks", box) << box << "a\nb\n";
        // U+2028 is also what Qt's documents use inside for a soft line break, and plain text
        // reports it as "\n". The row demands that the character itself comes back.
        QTest::addRow("%s line separator kept", box) << box << "a\u2028b";
    }
}

void ToolkitTest::shouldSetAndReadEveryKindOfBox()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    Form1 form;
    QWidget *widget = form.findChild<QWidget *>(box);
    QVERIFY(widget);
    // Old contents come first, so that a write that appended, or that skipped an empty text, would
    // show.
    SetBoxText(widget, QStringLiteral("old"));
    SetBoxText(widget, text);
    QCOMPARE(BoxText(widget), text);
}

void ToolkitTest::shouldUseTheSystemDecimalSeparator()
{
    QCOMPARE(SystemDecimalSeparator(), m_comma ? QChar(u',') : QChar(u'.'));
    QCOMPARE(WriteSingle(2.5f), m_comma ? QStringLiteral("2,5") : QStringLiteral("2.5"));
    QCOMPARE(WriteSingle(1234567.0f), QStringLiteral("1234567"));
    QCOMPARE(ReadNumber(QStringLiteral("2.5")), 2.5);
    // The program reads back what it writes; a "." system still cuts "2,5" at the comma.
    QCOMPARE(ReadNumber(QStringLiteral("2,5")), m_comma ? 2.5 : 2.0);
    // Without a comma locale reading stops at the comma, which leaves just the "0".
    QCOMPARE(ReadNumber(QStringLiteral("0,25")), m_comma ? 0.25 : 0.0);
    // One third has no exact decimal form, so the test compares the written texts: write, read,
    // narrow to a single and write again must give the same digits.
    QCOMPARE(WriteSingle(float(ReadNumber(WriteSingle(1.0f / 3.0f)))), WriteSingle(1.0f / 3.0f));
}

void ToolkitTest::shouldIgnoreTheCLibraryLocale()
{
    if (!m_comma)
        QSKIP("runs where LC_ALL names a comma locale");
    // QApplication has called setlocale(LC_ALL, ""); strtod now wants a comma.
    char *end = nullptr;
    // A probe of the C library: strtod reads 2.5 from this text if the comma locale is in force,
    // and stops at 2 otherwise. Without that locale the checks below would prove nothing.
    if (std::strtod("2,5", &end) != 2.5)
        QSKIP("ru_RU.UTF-8 is not generated on this machine");
    QCOMPARE(ReadNumber(QStringLiteral("2.5")), 2.5);
    // Below the normal range of a single, which ends near 1.18e-38, but an ordinary value for a
    // double.
    QCOMPARE(ReadNumber(QStringLiteral("1e-39")), 1e-39);
    QCOMPARE(WriteSingle(0.5f), QStringLiteral("0,5"));
    // Eight digits are one too many: 1.2345678 is rounded to seven digits and written with an
    // exponent, while 1234567 above stays plain.
    QCOMPARE(WriteSingle(12345678.0f), QStringLiteral("1,234568E+07"));
}

QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
