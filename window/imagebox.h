#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Shows its picture stretched to fill the box exactly, inside a single border.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget *parent = nullptr);

    // The picture comes already at the size inside the border, so that painting
    // it, whole or in part, copies the same pixels and scales nothing. It is taken
    // when first needed, as most boxes start hidden and some are never shown.
    void setPictureLoader(std::function<QImage()> load);
    const QImage &picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QImage m_picture;
    mutable std::function<QImage()> m_load;
};
