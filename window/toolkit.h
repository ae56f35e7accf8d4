#pragma once

#include <QString>

class QWidget;

// The few toolkit services the handlers rely on, so that each handler reads like
// its steps. Numbers are read and written with the system's decimal separator.

// Twips are 1/1440 inch; at 96 dpi a pixel is 15 twips. Rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

// The decimal separator that Qt's system locale shows ("," for ru_RU).
QChar SystemDecimalSeparator();

double ReadNumber(const QString &text);
QString WriteSingle(float value);

// Equal only when both hold the same characters, case and blanks included.
bool TextEquals(const QString &a, const QString &b);

// The whole text of a text box, single- or multi-line alike (also the combo's field).
QString BoxText(const QWidget *box);
void SetBoxText(QWidget *box, const QString &text);
