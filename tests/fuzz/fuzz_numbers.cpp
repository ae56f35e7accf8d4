// Reading and writing numbers with any bytes: read as UTF-8 and as UTF-16 they never
// crash and give a defined number; read as a single they are written as a finite
// text of at most seven significant digits that reads back as what it says.
#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>

namespace {

[[noreturn]] void Fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

void CheckRead(QStringView text)
{
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const double value = numbers::ReadLeading(text, separator);
        if (std::isnan(value))
            Fail("read as NaN", text.toString());
        if (value == 0 && std::signbit(value))
            Fail("read as -0", text.toString());
    }
}

int SignificantDigits(const QString &text)
{
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == u'E')
            break;
        if (!c.isDigit())
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// Where singles lie farther apart than seven digits just above a power of ten
// (1E+28, and 1E-38 among the denormals), "1E..." reads back as the single below
// the power, written "9.999999E..." with one less exponent.
bool JustBelowPowerOfTen(const QString &text, const QString &again, QChar separator)
{
    const bool negative = text.startsWith(u'-');
    const QString bare = negative ? text.mid(1) : text;
    if (bare.size() < 5 || !bare.startsWith(u"1E"))
        return false;
    bool ok = false;
    const int exponent = bare.mid(2).toInt(&ok);
    if (!ok)
        return false;
    const int below = exponent - 1;
    const QString expected = QString(negative ? QStringLiteral("-") : QString()) + u'9' + separator
        + QStringLiteral("999999E") + (below < 0 ? u'-' : u'+')
        + QStringLiteral("%1").arg(std::abs(below), 2, 10, QChar(u'0'));
    return again == expected;
}

void CheckWrite(float value)
{
    if (!std::isfinite(value))
        return;
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const QString text = numbers::WriteSingle(value, separator);
        if (text.isEmpty())
            Fail("a finite single written as nothing", text);
        const QString lower = text.toLower();
        if (lower.contains(u"inf") || lower.contains(u"nan"))
            Fail("written as a non-number", text);
        if (text.startsWith(u"-0") && value == 0)
            Fail("written as -0", text);
        if (SignificantDigits(text) > 7)
            Fail("more than seven significant digits", text);
        if (separator == u',' && text.contains(u'.'))
            Fail("a point where the separator is the comma", text);

        const double read = numbers::ReadLeading(text, separator);
        if (!numbers::FitsSingle(read))
            Fail("reads back beyond the single range", text);
        // The text is the single rounded to seven digits: within half a unit of its last.
        if (std::fabs(read - double(value)) > 5.0000001e-7 * std::fabs(read))
            Fail("reads back as another number", text);
        const QString again = numbers::WriteSingle(float(read), separator);
        if (again != text && !JustBelowPowerOfTen(text, again, separator))
            Fail("written again differently", text + QStringLiteral("\" then \"") + again);
        if (numbers::WriteSingle(float(numbers::ReadLeading(again, separator)), separator) != again)
            Fail("never settles on one text", again);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckRead(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    // The same bytes as UTF-16; an odd last byte is left out.
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * sizeof(QChar));
    CheckRead(utf16);

    if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        CheckWrite(value);
    }
    return 0;
}
