#pragma once

#include <QGroupBox>

// A frame: filled with its own colour, an etched border round its rectangle and
// the caption at the top left, in the frame's font and foreground colour.
class FrameBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
