#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// Shows its picture stretched to fill the box exactly, inside a single border.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget *parent = nullptr);

    // The picture is decoded only when it is first needed, as most boxes start
    // hidden and some are never shown in a run.
    void setPictureLoader(std::function<QPixmap()> load);
    const QPixmap &picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_load;
};
