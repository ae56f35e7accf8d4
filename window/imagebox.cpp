/*
 * Holds a loader until the first paint or picture() call needs the pixmap, then runs it once,
 * keeps the result and stretches it inside a one-pixel black border.
 */
#include "imagebox.h"

#include <QPainter>

#include <utility>

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPictureLoader(std::function<QPixmap()> load)
{
    m_picture = QPixmap();
    m_load = std::move(load);
    // The next picture may be null or translucent, so opacity is not claimed until it has loaded.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

const QPixmap &ImageBox::picture() const
{
    // The exchange empties m_load first, so a loader that yields a null picture is not run again.
    if (m_load)
        m_picture = std::exchange(m_load, nullptr)();
    return m_picture;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_load) {
        const QPixmap &loaded = picture();
        // An opaque picture covers the whole box, so Qt need not paint what lies beneath.
        setAttribute(Qt::WA_OpaquePaintEvent, !loaded.isNull() && !loaded.hasAlphaChannel());
    }
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (!m_picture.isNull())
        painter.drawPixmap(inside, m_picture);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
