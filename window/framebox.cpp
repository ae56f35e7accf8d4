/*
 * Paints a group box by hand instead of through the style: an etched border first, then the title
 * over it.
 */
#include "framebox.h"

#include <QPainter>

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
    setAutoFillBackground(true);
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // The top edge runs through the middle of the caption: with a font 16 pixels high it lies at y
    // = 8.
    const QRect border = rect().adjusted(0, lineY, -1, -1);

    // Etched: a grey line with a white one just inside and below it.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(border.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption) + 2, metrics.height());
    // Blanks out the border behind the caption, so it has to come after both rectangles.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}
