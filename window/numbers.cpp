/*
 * Turns text into a double and a single into text without consulting a locale. Reading gathers the
 * digits without blanks or point, tracks their power of ten apart, and hands the rebuilt number to
 * std::from_chars. Writing lets std::to_chars round, then swaps in the caller's separator and a
 * capital E.
 */
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace numbers {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// More digits than this cannot change the nearest double.
constexpr int kMaxDigits = 800;
// Far beyond any double; keeps the exponent arithmetic in range.
constexpr long kExponentClamp = 100000;

} // namespace

double ReadLeading(QStringView text, QChar extraPoint)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto peek = [&]() -> QChar {
        while (i < n && isBlank(text[i]))
            ++i;
        return i < n ? text[i] : QChar();
    };

    bool negative = false;
    if (QChar c = peek(); c == u'+' || c == u'-') {
        negative = c == u'-';
        ++i;
    }

    std::string digits;        // significant digits, without leading zeros
    long exponent = 0;         // value = digits * 10^exponent
    bool anyDigit = false;
    bool afterPoint = false;
    for (QChar c = peek(); i < n; c = peek()) {
        if (isDigit(c)) {
            anyDigit = true;
            // Leading zeros are not stored but still count after the point: "0.05" gives digits
            // "5" and exponent -2.
            if (digits.empty() && c == u'0') {
                if (afterPoint)
                    --exponent;
            } else if (int(digits.size()) < kMaxDigits) {
                digits.push_back(char(c.unicode()));
                if (afterPoint)
                    --exponent;
            } else if (!afterPoint) {
                // A whole-number digit past the limit is dropped, so the exponent grows to keep
                // the magnitude.
                ++exponent;
            }
            ++i;
        } else if (!afterPoint && (c == u'.' || c == extraPoint)) {
            afterPoint = true;
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit || digits.empty())
        return 0.0;

    if (QChar c = peek(); c == u'e' || c == u'E') {
        const qsizetype mark = i;
        ++i;
        bool expNegative = false;
        if (QChar s = peek(); s == u'+' || s == u'-') {
            expNegative = s == u'-';
            ++i;
        }
        long value = 0;
        bool expDigit = false;
        for (QChar d = peek(); i < n && isDigit(d); d = peek()) {
            expDigit = true;
            // Clamping at every step keeps a long run of exponent digits from overflowing.
            value = std::min(kExponentClamp, value * 10 + (d.unicode() - u'0'));
            ++i;
        }
        if (expDigit)
            exponent += expNegative ? -value : value;
        else
            i = mark; // "1e" is the number 1 followed by other text
    }

    // "-1.25e3" arrives here as "125e1" and reads as 1250; the sign is applied at the end.
    const std::string number = digits + 'e' + std::to_string(exponent);
    double result = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), result);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: the decimal magnitude tells which.
        const long magnitude = long(digits.size()) + exponent;
        // "1e400" has magnitude 1 + 400, so it becomes infinity; "1e-400" has 1 - 400, so it
        // becomes 0.
        result = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (ec != std::errc()) {
        result = 0.0;
    }
    // Returning a literal zero drops the sign, so "-1e-400" does not give -0.
    if (result == 0.0)
        return 0.0;
    return negative ? -result : result;
}

QString WriteSingle(float value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return QString();
    // Negative zero also compares equal here; std::to_chars would write it as "-0".
    if (value == 0.0f)
        return QStringLiteral("0");

    // Seven digits need at most 13 characters, as in "-1.234568e-38", so the conversion cannot run
    // out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 7);
    QString text;
    text.reserve(int(result.ptr - buffer));
    for (const char *p = buffer; p != result.ptr; ++p) {
        if (*p == '.')
            text.append(decimalSeparator);
        else if (*p == 'e')
            text.append(u'E');
        else
            text.append(QLatin1Char(*p));
    }
    return text;
}

// The bound itself is excluded because it already rounds to infinity. NaN fails the comparison and
// gives false.
bool FitsSingle(double value)
{
    // The midpoint between the largest single and 2^128 rounds (to even) upwards.
    static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    return std::fabs(value) < limit;
}

} // namespace numbers
