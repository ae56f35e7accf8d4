/*
 * Paints a radio button from two rectangles, the style's mark at the left and the wrapped caption
 * in the remaining width, while QRadioButton keeps the checked and pressed state that the painting
 * reads.
 */
#include "optionbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // paintEvent draws no background, so Qt has to fill it beforehand.
    setAutoFillBackground(true);
}

QRect OptionButton::markRect() const
{
    const int side = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    return QRect(1, (height() - side) / 2, side, side);
}

QRect OptionButton::captionRect() const
{
    // right() is the mark's last pixel: a 13-pixel mark ends at 13 and the caption starts at 18.
    const int left = markRect().right() + 5;
    return QRect(left, 0, width() - left, height());
}

// Clicks count anywhere in the widget, including the blank space beside a short caption.
bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    QStyleOptionButton mark;
    mark.initFrom(this);
    mark.rect = markRect();
    mark.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        mark.state |= QStyle::State_Sunken;
    // Focus is shown by the frame round the caption, not on the mark.
    mark.state &= ~QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &painter, this);

    const QRect area = captionRect();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(area, flags, text()).adjusted(-1, 0, 1, 0) & rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
