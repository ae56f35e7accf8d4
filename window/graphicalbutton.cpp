/*
 * Paints a push button itself, leaving only the focus frame to the style. setPicture stores the
 * image and asks for a repaint. paintEvent then reads picture, caption, pressed state and palette
 * afresh, so no layout is kept between paints.
 */
#include "graphicalbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

GraphicalButton::GraphicalButton(QWidget *parent)
    : QPushButton(parent)
{
    // Qt no longer clears the area first, so paintEvent must cover every pixel, which its opening
    // fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphicalButton::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QSize GraphicalButton::sizeHint() const
{
    // The hint is the current size, so caption and picture never ask for another one.
    return size();
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect all = rect();
    const bool sunken = isDown();
    painter.fillRect(all, palette().color(QPalette::Button));

    // Two-pixel edge: light over dark when raised, the other way round when pressed.
    const QColor light = sunken ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor shade(128, 128, 128);
    const QColor dark = sunken ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const int r = all.right();
    const int b = all.bottom();
    // The light lines stop a pixel short, leaving the top right and bottom left corners to the
    // dark ones.
    painter.setPen(light);
    painter.drawLine(0, 0, r - 1, 0);
    painter.drawLine(0, 0, 0, b - 1);
    painter.setPen(dark);
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
    painter.setPen(shade);
    painter.drawLine(1, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, 1, r - 1, b - 1);

    const int offset = sunken ? 1 : 0;
    // Pressing moves the content without resizing it: a 100 by 40 button has a 94 by 34 inner
    // area, at (3, 3) raised and (4, 4) pressed.
    const QRect inner = all.adjusted(3 + offset, 3 + offset, -3 + offset, -3 + offset);
    const QString caption = text();
    const QFontMetrics metrics(font());
    const QRect captionBox = caption.isEmpty()
        ? QRect()
        : metrics.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, caption);
    const int captionHeight = caption.isEmpty() ? 0 : captionBox.height();
    const int gap = (!m_picture.isNull() && !caption.isEmpty()) ? 2 : 0;
    const QSize pictureSize = m_picture.deviceIndependentSize().toSize();
    const int blockHeight = pictureSize.height() + gap + captionHeight;
    // Picture, gap and caption are centred as one block: heights 16, 2 and 14 in an inner height
    // of 34 leave 2, so y starts one pixel down.
    int y = inner.top() + (inner.height() - blockHeight) / 2;
    if (!m_picture.isNull()) {
        const int x = all.left() + offset + (all.width() - pictureSize.width()) / 2;
        painter.drawImage(x, y, m_picture);
        y += pictureSize.height() + gap;
    }
    if (!caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(QRect(inner.left(), y, inner.width(), captionHeight),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = all.adjusted(4, 4, -4, -4);
        focus.backgroundColor = palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
