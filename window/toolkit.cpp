/*
 * Links the handlers to the locale-free number functions and to Qt's text widgets. Reading and
 * writing numbers ask for the same separator, so written text reads back.
 */
#include "toolkit.h"

#include "numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTextDocument>
#include <QTextEdit>

QChar SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // The locale gives a string, but the number functions take one QChar, so any other length
    // falls back to a point.
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

double ReadNumber(const QString &text)
{
    return numbers::ReadLeading(text, SystemDecimalSeparator());
}

QString WriteSingle(float value)
{
    return numbers::WriteSingle(value, SystemDecimalSeparator());
}

bool TextEquals(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseSensitive) == 0;
}

QString BoxText(const QWidget *box)
{
    // qobject_cast gives null for a null pointer too, so no box reads as empty text, like an
    // unsupported widget.
    if (auto line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto edit = qobject_cast<const QTextEdit *>(box)) {
        // toPlainText() would turn a no-break space into a blank; the raw text
        // changes nothing but the paragraph separator, which is a line break here.
        QString text = edit->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, u'\n');
        return text;
    }
    if (auto combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return QString();
}

void SetBoxText(QWidget *box, const QString &text)
{
    if (auto line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto edit = qobject_cast<QTextEdit *>(box))
        edit->setPlainText(text);
    else if (auto combo = qobject_cast<QComboBox *>(box))
        combo->setEditText(text);
}
