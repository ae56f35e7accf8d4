#pragma once

#include "controltable.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

class QWidget;

// Turns rows of the layout table into widgets.
QColor ColourOf(const layout::Colour &colour, QColor systemDefault = QColor());
QFont FontOf(const layout::Font &font);
// A picture from the resources, decoded once; of an icon file the 32 x 32 image.
QPixmap LoadPicture(const char *path);
QWidget *BuildControl(const layout::Control &row, QWidget *container);
