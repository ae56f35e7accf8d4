#pragma once

#include "form1.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTest>

#include <memory>

// A shown Form1 for each test function, and the few ways a user touches it.
class WindowFixture : public QObject
{

protected:
    std::unique_ptr<Form1> m_form;

    void openWindow()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    template <class T = QWidget>
    T *control(const QString &name) const
    {
        T *widget = m_form->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    // A mouse click on the real control, as the user makes it.
    void click(const QString &name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void clickAll(const QStringList &names)
    {
        for (const QString &name : names)
            click(name);
    }

    bool selected(const QString &option) const { return control<QRadioButton>(option)->isChecked(); }

    // Text put into a box or the combo's field as a whole, as if typed.
    void type(const QString &box, const QString &text)
    {
        QWidget *widget = control(box);
        if (auto combo = qobject_cast<QComboBox *>(widget))
            combo->lineEdit()->setText(text);
        else
            SetBoxText(widget, text);
    }
    QString text(const QString &box) const { return BoxText(control(box)); }

    QStringList shownLensPictures() const
    {
        QStringList shown;
        for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
            if (control(QLatin1String(name))->isVisible())
                shown << QLatin1String(name);
        }
        return shown;
    }

    // The control the user sees at a point of the window: the topmost one there.
    QString seenAt(QPoint at) const
    {
        QWidget *seen = m_form->childAt(at);
        // Climb out of a control's inner widgets (a text box's viewport, say).
        while (seen && seen->parentWidget() != m_form.get()
               && !qobject_cast<QGroupBox *>(seen->parentWidget()))
            seen = seen->parentWidget();
        return seen ? seen->objectName() : QString();
    }

    // The decimal point as this system writes it, for expected numbers.
    static QString number(QString text)
    {
        return text.replace(u'.', SystemDecimalSeparator());
    }
};
