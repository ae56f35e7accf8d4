// What each of the window's handlers costs, run by clicking its real control on a
// shown window. Run: QT_QPA_PLATFORM=offscreen bench_handlers [-iterations N]
#include "windowfixture.h"

// In the click benchmarks the button is looked up before QBENCHMARK, so the search is not timed,
// and the check after the loop shows that the handler took effect.
class HandlerBench : public WindowFixture
{
    Q_OBJECT

    QAbstractButton *button(const char *name) const { return control<QAbstractButton>(QLatin1String(name)); }
    // Runs the clicks and lets the window repaint, so every iteration starts settled.
    void settle() const { QCoreApplication::processEvents(); }

private slots:
    // Qt Test calls this before each benchmark slot and cleanup() after it, so an option or text
    // left by one does not reach the next.
    void init() { openWindow(); }
    void cleanup() { m_form.reset(); }

    // The load handler runs as the last step of building the window.
    void InitWindow_BuildingTheWindow()
    {
        // The form goes out of scope at the end of each pass, so its destruction is timed along
        // with its construction.
        QBENCHMARK {
            Form1 form;
        }
    }

    void SelectConvergingLens()
    {
        // Nothing is reset between passes, so from the second pass on the click lands on an option
        // that was already chosen.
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
        // Repaints caused by the two option clicks are worked off here, before timing starts.
        settle();
        QAbstractButton *build = button("Command4");
        QBENCHMARK {
            build->click();
        }
        QCOMPARE(text("Text7"), QStringLiteral("увеличенное"));
    }

    void ComputeOpticalPower()
    {
        button("Option1")->click();
        button("Option5")->click();
        // F = 0.5 and r = 0.75 satisfy F < r < 2F, so the handler goes all the way to D = 1 / 0.5
        // = 2.
        type("Combo1", QStringLiteral("F"));
        type("Text1", QStringLiteral("0.5"));
        type("Text4", QStringLiteral("0.75"));
        settle();
        QAbstractButton *compute = button("Command1");
        QBENCHMARK {
            compute->click();
        }
        QCOMPARE(text("Text2"), QStringLiteral("2"));
    }

    void ComputeFocalLength()
    {
        button("Option1")->click();
        button("Option5")->click();
        type("Combo1", QStringLiteral("D"));
        type("Text2", QStringLiteral("3"));
        type("Text4", QStringLiteral("1"));
        settle();
        QAbstractButton *compute = button("Command5");
        QBENCHMARK {
            compute->click();
        }
        // A third has no exact decimal text, so WriteSingle makes the expected one from the
        // nearest single.
        QCOMPARE(text("Text1"), WriteSingle(1.0f / 3.0f));
    }

    void ClearInputs()
    {
        QAbstractButton *clear = button("Command2");
        // Each clear empties the boxes, so they are refilled inside the loop and the typing is
        // part of the measured time.
        QBENCHMARK {
            type("Text1", QStringLiteral("0.5"));
            type("Text2", QStringLiteral("2"));
            type("Text4", QStringLiteral("0.75"));
            clear->click();
        }
        QVERIFY(text("Text2").isEmpty());
    }

    void ShowHelp()
    {
        QAbstractButton *show = button("Command6");
        QBENCHMARK {
            show->click();
        }
        QVERIFY(control("Text8")->isVisible());
    }

    void CloseHelp()
    {
        QAbstractButton *close = button("Command3");
        QBENCHMARK {
            close->click();
        }
        QVERIFY(!control("Text8")->isVisible());
    }
};

QTEST_MAIN(HandlerBench)
#include "handlers.moc"
