#pragma once

#include <QRadioButton>

// An option button whose caption breaks into lines at blanks when it is too long
// for one, beside a selection mark centred on the left, all on its own colour.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect markRect() const;
    QRect captionRect() const;
};
