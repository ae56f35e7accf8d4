// Reading and writing numbers with any bytes: read as UTF-8 and as UTF-16 they never
// crash and give a defined number; read as a single they are written as a finite
// text of at most seven significant digits that reads back as what it says.
#include "numbers.h"
#include "writtennumber.h"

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
        if (writtennumber::SignificantDigits(text) > 7)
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
        if (again != text && !writtennumber::JustBelowPowerOfTen(text, again, separator))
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
