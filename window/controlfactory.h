#pragma once

#include "controltable.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QWidget;

// Turns rows of the layout table into widgets.
QColor ColourOf(const layout::Colour &colour, QColor systemDefault = QColor());
QFont FontOf(const layout::Font &font);
// A picture as a control shows it, made when the program was built (named after
// the control, or Form1-32 and Form1-16 for the window icon). Nothing is decoded:
// a picture shown from the start shares the program's own bytes, a lens drawing
// is unpacked.
QImage LoadPicture(const QString &name);
QWidget *BuildControl(const layout::Control &row, QWidget *container);
