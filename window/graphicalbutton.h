#pragma once

#include <QImage>
#include <QPushButton>

// A push button painted flat in its own background colour with a raised edge,
// its picture centred above its caption (or alone when there is no caption).
class GraphicalButton : public QPushButton
{
    Q_OBJECT

public:
    explicit GraphicalButton(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
