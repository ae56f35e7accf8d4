#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Numbers as the window reads and writes them. These functions know no locale:
// the caller passes the decimal separator that is shown to the user.
namespace numbers {

// The text's leading number: an optional sign, digits with at most one decimal
// point, an optional exponent ("1e-39", "1E308"). Blanks (space, tab, line
// breaks) are skipped wherever they stand; reading stops at the first character
// that cannot continue the number. "." is always a decimal point, and so is
// `extraPoint` (the system's separator, so that the program reads back what it
// writes). No leading number reads as 0; a number beyond the double range reads
// as +-infinity, one too small for it as 0. Never returns NaN or -0.
double ReadLeading(QStringView text, QChar extraPoint = QLatin1Char('.'));

// A single written with at most seven significant digits, no trailing zeros and
// no digit grouping. Where the value rounded to seven digits lies from 1E-04 up to
// below 1E+07 it is written plainly ("0,0001", "0,3333333", "1234567"); otherwise
// in exponent form with at least two exponent digits ("9,999999E-05", "1,5E-05",
// "1E+07", "1,401298E-45"). Zero of either sign is "0".
// Callers pass finite values only; anything else is written as the empty text.
QString WriteSingle(float value, QChar decimalSeparator = QLatin1Char('.'));

// True when the double rounds to a finite single, i.e. |value| < 2^128 - 2^103.
bool FitsSingle(double value);

} // namespace numbers
