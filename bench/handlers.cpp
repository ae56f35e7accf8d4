// What each of the window's handlers costs, run by clicking its real control on a
// shown window. Run: QT_QPA_PLATFORM=offscreen bench_handlers [-iterations N]
#include "form1.h"
#include "toolkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

class HandlerBench : public QObject
{
    Q_OBJECT

    std::unique_ptr<Form1> m_form;

    QAbstractButton *button(const char *name) const
    {
        auto found = m_form->findChild<QAbstractButton *>(QLatin1String(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }
    QWidget *box(const char *name) const
    {
        auto found = m_form->findChild<QWidget *>(QLatin1String(name));
        if (!found)
            qFatal("no box %s", name);
        return found;
    }
    void given(const QString &letter) const
    {
        m_form->findChild<QComboBox *>(QStringLiteral("Combo1"))->lineEdit()->setText(letter);
    }
    // Runs the clicks and lets the window repaint, so every iteration starts settled.
    void settle() const { QCoreApplication::processEvents(); }

private slots:
    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

    // The load handler runs as the last step of building the window.
    void InitWindow_BuildingTheWindow()
    {
        QBENCHMARK {
            Form1 form;
        }
    }

    void SelectConvergingLens()
    {
        QAbstractButton *option = button("Option1");
        QBENCHMARK {
            option->click();
        }
        QVERIFY(option->isChecked());
    }

    void SelectDivergingLens()
    {
        QAbstractButton *option = button("Option2");
        QBENCHMARK {
            option->click();
        }
        QVERIFY(option->isChecked());
    }

    void BuildImage()
    {
        button("Option1")->click();
        button("Option5")->click();
        settle();
        QAbstractButton *build = button("Command4");
        QBENCHMARK {
            build->click();
        }
        QCOMPARE(BoxText(box("Text7")), QStringLiteral("увеличенное"));
    }

    void ComputeOpticalPower()
    {
        button("Option1")->click();
        button("Option5")->click();
        given(QStringLiteral("F"));
        SetBoxText(box("Text1"), QStringLiteral("0.5"));
        SetBoxText(box("Text4"), QStringLiteral("0.75"));
        settle();
        QAbstractButton *compute = button("Command1");
        QBENCHMARK {
            compute->click();
        }
        QCOMPARE(BoxText(box("Text2")), QStringLiteral("2"));
    }

    void ComputeFocalLength()
    {
        button("Option1")->click();
        button("Option5")->click();
        given(QStringLiteral("D"));
        SetBoxText(box("Text2"), QStringLiteral("3"));
        SetBoxText(box("Text4"), QStringLiteral("1"));
        settle();
        QAbstractButton *compute = button("Command5");
        QBENCHMARK {
            compute->click();
        }
        QCOMPARE(BoxText(box("Text1")), WriteSingle(1.0f / 3.0f));
    }

    void ClearInputs()
    {
        QAbstractButton *clear = button("Command2");
        QBENCHMARK {
            SetBoxText(box("Text1"), QStringLiteral("0.5"));
            SetBoxText(box("Text2"), QStringLiteral("2"));
            SetBoxText(box("Text4"), QStringLiteral("0.75"));
            clear->click();
        }
        QVERIFY(BoxText(box("Text2")).isEmpty());
    }

    void ShowHelp()
    {
        QAbstractButton *show = button("Command6");
        QBENCHMARK {
            show->click();
        }
        QVERIFY(box("Text8")->isVisible());
    }

    void CloseHelp()
    {
        QAbstractButton *close = button("Command3");
        QBENCHMARK {
            close->click();
        }
        QVERIFY(!box("Text8")->isVisible());
    }
};

QTEST_MAIN(HandlerBench)
#include "handlers.moc"
