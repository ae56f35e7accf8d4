#include "imagebox.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPictureLoader(std::function<QImage()> load)
{
    m_picture = QImage();
    m_load = std::move(load);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

const QImage &ImageBox::picture() const
{
    if (m_load)
        m_picture = std::exchange(m_load, nullptr)();
    return m_picture;
}

void ImageBox::paintEvent(QPaintEvent *event)
{
    if (m_load) {
        const QImage &loaded = picture();
        // An opaque picture covers the whole box, so Qt need not paint what lies beneath.
        setAttribute(Qt::WA_OpaquePaintEvent, !loaded.isNull() && !loaded.hasAlphaChannel());
    }
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (m_picture.size() == inside.size()) {
        // Copied one rectangle of the region at a time: Qt copies a plain rectangle
        // straight, where a region of many goes through its general, threaded filler.
        for (const QRect &part : event->region()) {
            painter.setClipRect(part);
            painter.drawImage(inside.topLeft(), m_picture);
        }
        painter.setClipping(false);
    } else if (!m_picture.isNull()) {
        // Stretched only where the box is not the size the picture was made for.
        painter.drawImage(inside, m_picture);
    }
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
