/*
 * Turns rows of the layout table into Qt widgets. BuildControl picks a builder by the row's kind,
 * and the builder makes the widget inside its container and sets what is special to that kind;
 * BuildControl then adds the name, place and font common to them. Colours go through SetColours
 * and ColourOf, which fall back on the system's palette where a row names none. Pictures come from
 * the program's resources through LoadPicture, which is also usable by itself.
 */
#include "controlfactory.h"

#include "framebox.h"
#include "graphicalbutton.h"
#include "imagebox.h"
#include "optionbutton.h"
#include "rawpicture.h"
#include "toolkit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResource>
#include <QTextEdit>

#include <limits>

using namespace layout;

// The three System roles are looked up in the application's palette at each call. A colour of role
// None gives systemDefault, which is an invalid QColor if the caller passed nothing.
QColor ColourOf(const Colour &colour, QColor systemDefault)
{
    const QPalette system = QApplication::palette();
    switch (colour.role) {
    case Colour::Own:
        return QColor(colour.red, colour.green, colour.blue);
    case Colour::SystemWindow:
        return system.color(QPalette::Base);
    case Colour::SystemWindowText:
        return system.color(QPalette::Text);
    case Colour::SystemButtonText:
        return system.color(QPalette::ButtonText);
    case Colour::None:
        break;
    }
    return systemDefault;
}

QFont FontOf(const Font &font)
{
    QString family = QString::fromUtf8(font.name);
#ifndef Q_OS_WIN
    // "MS Sans Serif" ships with Windows only; elsewhere a look-up would land on
    // whatever sans-serif the system prefers, so Arial (or its metric twin) stands in.
    if (family == u"MS Sans Serif")
        family = QStringLiteral("Arial");
#endif
    QFont result(family);
    // The table has sizes such as 9.75 and 8.25 points, which the whole-number setPointSize could
    // not take.
    result.setPointSizeF(font.points);
    result.setBold(font.style & Font::Bold);
    result.setItalic(font.style & Font::Italic);
    result.setUnderline(font.style & Font::Underline);
    return result;
}

// The name is a control's name, not the file name in the table's picture column. A missing picture
// ends the program in qFatal, so a caller never gets a null image.
QImage LoadPicture(const QString &name)
{
    const QResource resource(QStringLiteral(":/pictures/") + name);
    QImage picture;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        picture = rawpicture::Decode(resource.data(), resource.size());
    } else {
        const QByteArray bytes = resource.uncompressedData();
        // A copy of its own: the unpacked bytes go.
        picture = rawpicture::Decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).copy();
    }
    // The build makes every picture; one missing or damaged is a fault of the build.
    if (picture.isNull())
        qFatal("Form1: picture %s is missing or damaged", qPrintable(name));
    return picture;
}

namespace {

// Each of the four values is rounded by itself. Text1, at 2280, 5400 and 1575 by 465 twips,
// becomes 152, 360 and 105 by 31 pixels.
QRect Geometry(const Control &row)
{
    return QRect(TwipsToPixels(row.left), TwipsToPixels(row.top),
                 TwipsToPixels(row.width), TwipsToPixels(row.height));
}

// The caller names the two roles, because widgets paint with different ones: text boxes with Base
// and Text, buttons with Button and ButtonText, labels and frames with Window and WindowText. With
// the wrong pair the colours would be set but not seen.
void SetColours(QWidget *widget, const Control &row, QPalette::ColorRole back,
                QPalette::ColorRole fore)
{
    QPalette palette = widget->palette();
    const QPalette system = QApplication::palette();
    // Set every role explicitly: a child must not inherit its frame's colours.
    palette.setColor(back, ColourOf(row.background, system.color(back)));
    palette.setColor(fore, ColourOf(row.foreground, system.color(fore)));
    widget->setPalette(palette);
}

// The MultiLine flag decides the class: QTextEdit with it, QLineEdit without. Code that handles a
// text box by its name must therefore cope with both.
QWidget *BuildTextBox(const Control &row, QWidget *container)
{
    const Qt::Alignment horizontal = (row.look & Centred) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (row.look & MultiLine) {
        auto edit = new QTextEdit(container);
        edit->setAcceptRichText(false);
        // Without this, Tab would put a tab character into the text and not move on to the next
        // control.
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        // Lines break at blanks only. (Breaking a long word as well costs Qt time
        // that grows with the square of the word: seconds for a pasted 100 000.)
        edit->setWordWrapMode(QTextOption::WordWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((row.look & VerticalScroll) ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
        // Narrow margins, as in a plain edit control: the result box is small.
        edit->document()->setDocumentMargin(1);
        // Changes the alignment in a copy of the present option, so its other settings stay. As
        // the document's default it also covers text set later, with no need to align each new
        // text.
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(horizontal);
        edit->document()->setDefaultTextOption(option);
        SetColours(edit, row, QPalette::Base, QPalette::Text);
        return edit;
    }
    auto line = new QLineEdit(container);
    // A QLineEdit cuts texts at 32767 characters unless told otherwise.
    line->setMaxLength(std::numeric_limits<int>::max());
    line->setAlignment(horizontal | Qt::AlignVCenter);
    SetColours(line, row, QPalette::Base, QPalette::Text);
    return line;
}

QWidget *BuildComboBox(const Control &row, QWidget *container)
{
    auto combo = new QComboBox(container);
    // Has to come first: until the combo is editable it has no line edit, and lineEdit() below
    // would return null.
    combo->setEditable(true);
    // A combo's caption column holds its items, one to a line: "F\nD" gives F at index 0 and D at
    // index 1.
    combo->addItems(QString::fromUtf8(row.caption).split(u'\n'));
    // A fixed list: Enter must not add the typed text, and nothing may complete it.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // Adding items to an empty combo selects the first one, so without these two lines the box
    // would start with "F" in it.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    SetColours(combo, row, QPalette::Base, QPalette::Text);
    return combo;
}

QWidget *BuildButton(const Control &row, QWidget *container)
{
    auto button = new GraphicalButton(container);
    button->setText(QString::fromUtf8(row.caption));
    if (row.picture)
        button->setPicture(LoadPicture(QString::fromLatin1(row.name)));
    // In a dialog, an auto-default button can be pressed by Enter typed in another control.
    button->setAutoDefault(false);
    SetColours(button, row, QPalette::Button, QPalette::ButtonText);
    return button;
}

QWidget *BuildLabel(const Control &row, QWidget *container)
{
    auto label = new QLabel(QString::fromUtf8(row.caption), container);
    label->setWordWrap(true);
    label->setAlignment(((row.look & Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    // A QLabel does not paint its own background by default; without this the row's background
    // colour would not show.
    label->setAutoFillBackground(true);
    SetColours(label, row, QPalette::Window, QPalette::WindowText);
    return label;
}

QWidget *BuildFrame(const Control &row, QWidget *container)
{
    auto frame = new FrameBox(QString::fromUtf8(row.caption), container);
    SetColours(frame, row, QPalette::Window, QPalette::WindowText);
    return frame;
}

QWidget *BuildOptionButton(const Control &row, QWidget *container)
{
    auto option = new OptionButton(QString::fromUtf8(row.caption), container);
    SetColours(option, row, QPalette::Window, QPalette::WindowText);
    return option;
}

// Hands over a function and not the picture, so building the box loads nothing yet. The function
// keeps its own copy of the name and does not depend on the row.
QWidget *BuildImageBox(const Control &row, QWidget *container)
{
    auto box = new ImageBox(container);
    if (row.picture)
        box->setPictureLoader([name = QString::fromLatin1(row.name)] { return LoadPicture(name); });
    return box;
}

} // namespace

// The container becomes the Qt parent: it deletes the widget, and the row's left and top count
// from its corner. A frame must therefore exist before the options inside it are built.
QWidget *BuildControl(const Control &row, QWidget *container)
{
    QWidget *widget = nullptr;
    // A new Kind needs its case here, since the lines after the switch use widget without asking
    // whether it was made.
    switch (row.kind) {
    case Kind::Label: widget = BuildLabel(row, container); break;
    case Kind::TextBox: widget = BuildTextBox(row, container); break;
    case Kind::Frame: widget = BuildFrame(row, container); break;
    case Kind::Button: widget = BuildButton(row, container); break;
    case Kind::OptionButton: widget = BuildOptionButton(row, container); break;
    case Kind::ComboBox: widget = BuildComboBox(row, container); break;
    case Kind::ImageBox: widget = BuildImageBox(row, container); break;
    }
    // The name from the table is what findChild looks for, brackets included, as in "Label3(1)".
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(Geometry(row));
    // Without a font of its own, the widget takes the one inherited from its container.
    if (row.font.name)
        widget->setFont(FontOf(row.font));
    return widget;
}
