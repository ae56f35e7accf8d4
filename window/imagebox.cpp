#include "imagebox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // An opaque picture covers the whole box, so Qt need not paint what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel());
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (!m_picture.isNull())
        painter.drawPixmap(inside, m_picture);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
