#pragma once

#include <QChar>
#include <QString>

#include <cstdlib>

// What a number written by the program looks like, for the tests that check every
// written text: the random-event test and the number fuzzer.
namespace writtennumber {

// Digits of the mantissa, leading zeros not counted.
inline int SignificantDigits(const QString &text)
{
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == u'E')
            break;
        if (!c.isDigit() || (leading && c == u'0'))
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// Where singles lie farther apart than seven digits just above a power of ten
// (1E+28, and 1E-38 among the denormals), "1E..." reads back as the single below
// the power, written "9.999999E..." with one less exponent.
inline bool JustBelowPowerOfTen(const QString &text, const QString &again, QChar separator)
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

} // namespace writtennumber
