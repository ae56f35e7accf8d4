// Thousands of seeded random user actions on the real window, with hostile texts
// among them; after every action the window must still be in a state its handlers
// can produce. FOKARIY_SEED=<n> repeats a run; the seed is printed on every run.
#include "windowfixture.h"
#include "writtennumber.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// The two messages a calculation may leave in place of a number. SystemTexts() accepts the first
// in Text1 and both in Text2.
const QString kNotFitting = QStringLiteral("не удовлетворяет условию");
const QString kChooseLens = QStringLiteral("выберите линзу");

// Drawn with equal chance. Hidden controls may stay in the list, because a click goes to a
// position and lands on whatever is on top there.
const QStringList kClickable = {
    QStringLiteral("Option1"),  QStringLiteral("Option2"),  QStringLiteral("Option3"),
    QStringLiteral("Option5"),  QStringLiteral("Option6"),  QStringLiteral("Command1"),
    QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4"),
    QStringLiteral("Command5"), QStringLiteral("Command6"),
};
// Text8 can be hidden, so the random run looks at a box's visibility before it types. Combo1 is
// added there by hand, as its text goes through an edit field.
const QStringList kBoxes = {
    QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"),
    QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7"), QStringLiteral("Text8"),
};

// What each box that a handler writes may hold besides the empty text, the text the
// test last put there, and (Text1, Text2) a number as the program writes it.
QHash<QString, QStringList> SystemTexts()
{
    // Text3, Text5, Text6 and Text7 have closed lists: a text outside them is legal there just
    // when the test put it in. Text4 and Text8 have no entry, so violation() does not look at
    // their contents.
    return {
        {QStringLiteral("Text1"), {kNotFitting}},
        {QStringLiteral("Text2"), {kNotFitting, kChooseLens}},
        {QStringLiteral("Text5"), {QStringLiteral("действительное"), QStringLiteral("мнимое")}},
        {QStringLiteral("Text6"), {QStringLiteral("перевернутое"), QStringLiteral("прямое")}},
        {QStringLiteral("Text7"), {QStringLiteral("уменьшенное"), QStringLiteral("увеличенное")}},
        {QStringLiteral("Text3"),
         {QStringLiteral("фотоаппарат, глаз"),
          QStringLiteral("кинопроектор, диапроектор, очки (при дальнозоркости)"),
          QStringLiteral("лупа, микроскоп"), QStringLiteral("очки (при близорукости)")}},
    };
}

// Texts a pupil might type, and many no pupil should.
QStringList HostileTexts()
{
    // Many numbers sit on either side of a limit. 3.4028235e38 still fits a single while
    // 3.4028236e38 rounds to infinity; 1e-45 rounds to the smallest subnormal single while 7e-46
    // rounds to zero; 1e400 and 1e-400 lie outside even the double range.
    QStringList texts = {
        QString(), QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("\t"),
        QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("."), QStringLiteral(","),
        QStringLiteral("-."), QStringLiteral("1e"), QStringLiteral("1e+"), QStringLiteral("e5"),
        QStringLiteral("1e400"), QStringLiteral("-1e400"), QStringLiteral("1e-400"),
        QStringLiteral("-1e-400"), QStringLiteral("1e99999999999999999999"),
        QStringLiteral("0x10"), QStringLiteral("nan"), QStringLiteral("NaN"), QStringLiteral("-nan"),
        QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("Infinity"),
        QStringLiteral("∞"), QStringLiteral("-∞"), QStringLiteral("١٢٣"), QStringLiteral("٣٫٥"),
        QStringLiteral("१२३"), QStringLiteral("１２３"), QStringLiteral("๓.๕"), QStringLiteral("Ⅻ"),
        QStringLiteral("\u200b1"), QStringLiteral("1\u00a0000"), QStringLiteral("\x01\x02\x1b[0m"),
        QString(3, QChar(0)), QStringLiteral("\r\n2"), QStringLiteral("F"), QStringLiteral("D"),
        QStringLiteral("f"), QStringLiteral("d"), QStringLiteral("F "), QStringLiteral(" F"),
        QStringLiteral("D "), QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("-0.0"),
        QStringLiteral("0.5"), QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("1e-39"),
        QStringLiteral("-1e-39"), QStringLiteral("1e38"), QStringLiteral("-1e38"), QStringLiteral("1e-45"),
        QStringLiteral("3.4028235e38"), QStringLiteral("3.4028236e38"), QStringLiteral("1e308"),
        QStringLiteral("-1e308"), QStringLiteral("2.938736e-39"), QStringLiteral("2.9387359e-39"),
        QStringLiteral("-2.9387359e-39"), QStringLiteral("1.1754942e-38"), QStringLiteral("-3.4028235e38"),
        QStringLiteral("7e-46"), QStringLiteral("-7e-46"), QStringLiteral("8.9884657e307"),
        QStringLiteral("-8.9884657e307"), QStringLiteral("9e37"), QStringLiteral("1.5e45"),
        QStringLiteral("3"), QStringLiteral("2,5"), QStringLiteral("0,5"), QStringLiteral("0.75"),
        QStringLiteral("0.4"), QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("0.1"),
        QStringLiteral("0.001"), QStringLiteral("0.03"), QStringLiteral("12abc"), QStringLiteral(".5"),
        QStringLiteral("не удовлетворяет условию"), QStringLiteral("выберите линзу"),
    };
    // Built at run time for their length: 100000 nines, a zero fraction of 100000 characters in
    // total, a one with 400 zeros, which is beyond a double, and 100000 letters.
    texts << QString(100000, u'9') << QStringLiteral("0.") + QString(99998, u'0')
          << QStringLiteral("1") + QString(400, u'0') << QString(100000, u'x');
    return texts;
}

// One number in a random form: as the program writes it anywhere in the single
// range, a pupil's everyday value, or digits with a fraction and an exponent.
QString RandomNumber(QRandomGenerator &random)
{
    const bool negative = random.bounded(4) == 0;
    switch (random.bounded(3)) {
    case 0: {
        // The upper bound is exclusive, so the exponent runs from -47 to 38 and the value stays
        // below 1e39. Drawing the exponent evenly makes tiny numbers as frequent as huge ones; an
        // even draw over the whole range would hardly ever give a tiny one.
        const double value = random.generateDouble() * 10 * std::pow(10.0, random.bounded(-47, 39));
        const float single = float(negative ? -value : value);
        // The cast can overflow: 9 times 10 to the 38th is a fine double but an infinite single.
        // Such a draw becomes a plain 1.
        if (std::isfinite(single))
            return WriteSingle(single);
        return QStringLiteral("1");
    }
    case 1:
        // The whole number runs from 1 to 99, so the result lies between 0.1 and 9.9 in size. A
        // draw of 24 with the minus sign gives -25 / 10.0 = -2.5; dividing by 10.0 and not 10
        // keeps the fraction.
        return WriteSingle(float((negative ? -1 : 1) * (1 + random.bounded(99)) / 10.0));
    default:
        break;
    }
    QString text;
    // A leading plus is optional input as well, so one in eight of the positive texts carries it.
    if (negative || random.bounded(8) == 0)
        text += negative ? u'-' : u'+';
    // One text in three may have up to 20 digits before the separator, far more than a single can
    // hold; the rest have one to four. Leading zeros are possible.
    const int digits = 1 + random.bounded(random.bounded(3) == 0 ? 20 : 4);
    for (int i = 0; i < digits; ++i)
        text += QChar(u'0' + random.bounded(10));
    if (random.bounded(2)) {
        // The separator does not follow the system's, so both kinds occur on either system. The
        // fraction has zero to seven digits, so a text may end in its separator, such as "12.".
        text += random.bounded(4) ? u'.' : u',';
        for (int i = random.bounded(8); i > 0; --i)
            text += QChar(u'0' + random.bounded(10));
    }
    // Exponents run from -60 to 59, past both ends of the single range but within that of a
    // double, even with 20 digits in front.
    if (random.bounded(3) == 0)
        text += QStringLiteral("e%1").arg(int(random.bounded(-60, 60)));
    return text;
}

// Makes a text fit for a one-line message or a row name; it is for display and cannot be turned
// back into the text.
QString Shown(const QString &text)
{
    QString shown;
    for (QChar c : text.left(40))
        shown += c.isPrint() ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    // The count is that of the full text: 100000 nines show as 40 nines followed by the number
    // 100000.
    if (text.size() > 40)
        shown += QStringLiteral("… (%1 characters)").arg(text.size());
    return u'"' + shown + u'"';
}

// Why `text` is not a number as the program writes it, or the empty text when it is.
QString NotAWrittenNumber(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("empty");
    // Words for infinity and not-a-number are looked for in the text itself, in either case,
    // before anything is made of its value.
    const QString lower = text.toLower();
    if (lower.contains(u"inf") || lower.contains(u"nan"))
        return QStringLiteral("not finite");
    // The value has to be looked at too, since "-0.5" also begins with "-0" but is a proper
    // number, while "-0.0" is not one the program may write.
    if (text == u"-0" || text.startsWith(u"-0") && ReadNumber(text) == 0)
        return QStringLiteral("a negative zero");
    const double value = ReadNumber(text);
    // Catches a value that is infinite although the text holds neither word.
    if (!std::isfinite(value))
        return QStringLiteral("not finite");
    if (writtennumber::SignificantDigits(text) > 7)
        return QStringLiteral("more than seven significant digits");
    // A written number should survive reading and writing unchanged. The one tolerated difference
    // is left to JustBelowPowerOfTen(), which gets both texts and the separator they were written
    // with.
    const QString again = WriteSingle(float(value));
    if (again != text && !writtennumber::JustBelowPowerOfTen(text, again, SystemDecimalSeparator()))
        return QStringLiteral("written again as %1").arg(Shown(again));
    // Even where the first rewriting differed, the second must not: the text may move once and
    // then has to stay put.
    if (WriteSingle(float(ReadNumber(again))) != again)
        return QStringLiteral("never settles on one text");
    return QString();
}

} // namespace

// Both tests drive the window through clickAt(), put() and pick(), which log what they do, and
// then ask violation() whether the state is still legal. That check needs history as well as the
// window: what was last put into a box, and whether the photograph has gone or the caption has
// appeared. Actions that bypass put() or pick() would leave m_lastPut stale and make a typed text
// look like a wrong result.
class RandomEvents : public WindowFixture
{
    Q_OBJECT

    QHash<QString, QString> m_lastPut;
    // Covers the current window alone, since earlier windows cannot have influenced it.
    QStringList m_events;
    // This and m_captionShown hold what the previous call of violation() saw, which is how a
    // forbidden step back is noticed.
    bool m_photoGone = false;
    bool m_captionShown = false;
    // Empty in the table-driven test, which draws nothing at random; failWith() then reports "no
    // seed".
    std::optional<quint32> m_seed;
    int m_windows = 0;

    void openFreshWindow()
    {
        // The memory below must be dropped together with the old window. A new window shows the
        // photograph again, and with m_photoGone still set violation() would call that a comeback.
        WindowFixture::openWindow();
        m_lastPut.clear();
        m_photoGone = false;
        m_captionShown = false;
        // A window's state depends only on what was done to it.
        m_events.clear();
        // Counts on across windows, so a failure message tells which window of the run it was;
        // cleanup() sets it back to zero.
        ++m_windows;
    }

    // A click where the control is seen; what is on top there gets it, as a user's
    // click would, so a hidden or covered control is not reached.
    void clickAt(const QString &name)
    {
        QWidget *target = control(name);
        // The centre is in the control's own coordinates, while both childAt() and the click need
        // those of the window.
        const QPoint at = target->mapTo(m_form.get(), target->rect().center());
        // Looked up for the log alone, and before the click, because the click may move or hide
        // controls. It is null where no child lies at the point.
        QWidget *hit = m_form->childAt(at);
        m_events << QStringLiteral("click %1 at %2,%3 (reaches %4)")
                        .arg(name).arg(at.x()).arg(at.y())
                        .arg(hit ? hit->objectName() : QStringLiteral("the window"));
        // Sent to the native window so that Qt picks the receiver. A click sent to the widget
        // itself would reach it even when covered.
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
    }

    void put(const QString &box, QString text)
    {
        // Replaces the whole text in one go, without key events, so a text of 100000 characters
        // costs one step.
        QWidget *widget = control(box);
        m_events << QStringLiteral("put %1 into %2").arg(Shown(text), box);
        if (auto combo = qobject_cast<QComboBox *>(widget))
            combo->lineEdit()->setText(text);
        else
            SetBoxText(widget, text);
        // As the box keeps it: a multi-line box turns a CR LF into one line break.
        m_lastPut.insert(box, BoxText(widget));
    }

    // Picking an item of the list writes that item into the combo's field.
    void pick(int item)
    {
        auto combo = control<QComboBox>(QStringLiteral("Combo1"));
        m_events << QStringLiteral("pick item %1 of Combo1").arg(item);
        // Setting the index a combo already has does nothing. If F was picked, the field then
        // overwritten with "2" and F picked again, the field would keep the "2" without this
        // branch.
        if (combo->currentIndex() == item)
            combo->setEditText(combo->itemText(item));
        else
            combo->setCurrentIndex(item);
        m_lastPut.insert(QStringLiteral("Combo1"), combo->currentText());
    }

    // What must hold after any sequence of actions; empty when all of it does.
    QString violation()
    {
        // Returns the first broken rule it meets. It also updates the photograph and caption
        // memory further down, so it belongs after each action and not just at the end of a
        // series.
        const auto checked = [this](const char *name) {
            return control<QRadioButton>(QLatin1String(name))->isChecked();
        };
        if (int(checked("Option1")) + int(checked("Option2")) > 1)
            return QStringLiteral("both lens options selected");
        // Counted apart from the lens: a distance option may stay selected while its frame is
        // hidden, and none need be selected.
        if (int(checked("Option3")) + int(checked("Option5")) + int(checked("Option6")) > 1)
            return QStringLiteral("more than one distance option selected");

        auto frame2 = control<QGroupBox>(QStringLiteral("Frame2"));
        // isVisibleTo() asks about the frame relative to the form, so the answer does not depend
        // on whether the form itself is on screen.
        if (frame2->isVisibleTo(m_form.get()) != frame2->isEnabled())
            return QStringLiteral("Frame2 shown %1 but enabled %2")
                .arg(frame2->isVisibleTo(m_form.get())).arg(frame2->isEnabled());
        // The two must be opposites, so equality is the error. With no lens chosen the frame is
        // shown and Option2 is off, which passes.
        if (frame2->isVisibleTo(m_form.get()) == checked("Option2"))
            return QStringLiteral("Frame2 shown while the diverging lens is chosen, or hidden without it");

        // Fifteen twips make one pixel here. The sum is done in the test, without the program's
        // TwipsToPixels(), so a mistake there cannot hide itself.
        const auto place = [](int left, int top) {
            return QPoint(int(std::lround(left / 15.0)), int(std::lround(top / 15.0)));
        };
        const QPoint at = control(QStringLiteral("Command4"))->pos();
        // The three places come out as (367, 133), (369, 223) and (368, 224). The last is right
        // just as long as neither lens option is selected.
        const QPoint expected = checked("Option2") ? place(5500, 2000)
                                : checked("Option1") ? place(5540, 3350)
                                                     : place(5520, 3360);
        if (at != expected)
            return QStringLiteral("Command4 at %1,%2, not at %3,%4")
                .arg(at.x()).arg(at.y()).arg(expected.x()).arg(expected.y());

        // Built once and kept, as this check runs after thousands of actions.
        static const QHash<QString, QStringList> systemTexts = SystemTexts();
        for (auto it = systemTexts.cbegin(); it != systemTexts.cend(); ++it) {
            const QString text = BoxText(control(it.key()));
            if (text.isEmpty() || it.value().contains(text))
                continue;
            // Must come before the number check: "12abc" put into Text1 by the test is legal while
            // it stands there, though it is no written number.
            if (m_lastPut.contains(it.key()) && m_lastPut.value(it.key()) == text)
                continue;
            // From here on the text can only be a calculation's result, and results belong in
            // these two boxes.
            if (it.key() != u"Text1" && it.key() != u"Text2")
                return QStringLiteral("%1 holds %2").arg(it.key(), Shown(text));
            if (const QString why = NotAWrittenNumber(text); !why.isEmpty())
                return QStringLiteral("%1 holds %2: %3").arg(it.key(), Shown(text), why);
        }

        QWidget *text8 = control(QStringLiteral("Text8"));
        if (text8->isVisibleTo(m_form.get()) && !text8->isEnabled())
            return QStringLiteral("the help box is shown but cannot be used");

        // The photograph never comes back once gone; the caption never goes once shown.
        const bool photoShown = control(QStringLiteral("Image7"))->isVisibleTo(m_form.get());
        // On a new window both flags are false, so the first check cannot fail here and simply
        // records the start state.
        if (m_photoGone && photoShown)
            return QStringLiteral("the start photograph came back");
        m_photoGone = !photoShown;
        const bool captionShown = control(QStringLiteral("Label5"))->isVisibleTo(m_form.get());
        if (m_captionShown && !captionShown)
            return QStringLiteral("the caption A1B1 went away");
        m_captionShown = captionShown;

        if (!m_form->isVisible() || m_form->size() != QSize(509, 466))
            return QStringLiteral("the window is gone or resized");
        if (m_form->BackColor() != QColor(255, 0, 255))
            return QStringLiteral("the background is no longer magenta");
        return QString();
    }

    // QFAIL leaves this function and no other, so callers have to return themselves or ask
    // QTest::currentTestFailed().
    void failWith(const QString &why)
    {
        const QString seed = m_seed ? QStringLiteral("seed %1").arg(*m_seed) : QStringLiteral("no seed");
        qInfo().noquote() << seed << QStringLiteral("- the events on window %1 up to the failure:").arg(m_windows);
        for (qsizetype i = 0; i < m_events.size(); ++i)
            qInfo().noquote() << QStringLiteral("  %1: %2").arg(i).arg(m_events[i]);
        // The event number is the index of the last line in the list above, and -1 when the window
        // failed before any event. Seed and reason go into one arg() call, so a percent sign in a
        // quoted text is not taken for a placeholder.
        QFAIL(qPrintable(QStringLiteral("after event %1 on window %2 (%3): %4")
                             .arg(m_events.size() - 1).arg(m_windows).arg(seed, why)));
    }

    void clickButton(const QString &name)
    {
        clickAt(name);
        if (const QString why = violation(); !why.isEmpty())
            failWith(why);
    }

private slots:
    // Qt Test runs this after each test function and each table row, so the window count and the
    // seed never carry over to the next.
    void cleanup()
    {
        m_form.reset();
        m_events.clear();
        m_seed.reset();
        m_windows = 0;
    }

    // Every hostile text, typed as each quantity in every case of the lens, with
    // either letter given: both calculations answer with a message or a number.
    void shouldAnswerAnyTypedValueWithAMessageOrAWrittenNumber_data()
    {
        QTest::addColumn<QString>("typed");
        const QStringList hostile = HostileTexts();
        // The index keeps row names distinct even where two long texts look alike once cut to 40
        // characters.
        for (qsizetype i = 0; i < hostile.size(); ++i)
            QTest::addRow("%d: %s", int(i), qPrintable(Shown(hostile[i]))) << hostile[i];
    }

    void shouldAnswerAnyTypedValueWithAMessageOrAWrittenNumber()
    {
        QFETCH(QString, typed);
        // One window serves the whole row: six lens cases, two letters and three pairs make 36
        // calculations, each starting from what the previous ones left behind.
        openFreshWindow();
        // The cases in the order a window can pass through them: no lens, the
        // converging lens alone, with each distance, then the diverging lens with a
        // distance option still selected.
        const QList<QStringList> cases = {
            {}, {QStringLiteral("Option1")}, {QStringLiteral("Option3")}, {QStringLiteral("Option5")},
            {QStringLiteral("Option6")}, {QStringLiteral("Option2")},
        };
        for (const QStringList &clicks : cases) {
            for (const QString &option : clicks)
                clickButton(option);
            for (const QString &letter : {QStringLiteral("F"), QStringLiteral("D")}) {
                put(QStringLiteral("Combo1"), letter);
                // The letter decides which box holds the given quantity and which button is
                // pressed: F goes with Text1 and Command1, D with Text2 and Command5.
                const QString quantity = letter == u"F" ? QStringLiteral("Text1") : QStringLiteral("Text2");
                const QString button = letter == u"F" ? QStringLiteral("Command1") : QStringLiteral("Command5");
                // The text is tried as the quantity beside a plain distance, as the distance
                // beside a plain quantity, and as both. Both boxes are filled anew each time,
                // because a calculation may have overwritten them.
                for (const auto &[value, distance] : {std::pair{typed, QStringLiteral("1")},
                                                      std::pair{QStringLiteral("0.5"), typed},
                                                      std::pair{typed, typed}}) {
                    put(quantity, value);
                    put(QStringLiteral("Text4"), distance);
                    clickButton(button);
                    // A failed check inside clickButton() does not end this function, and going on
                    // would bury the first failure under later ones.
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }

    void shouldStayInAHandlersStateUnderRandomActions()
    {
        bool fromEnvironment = false;
        // An unset variable, a text that is no decimal number and a value above 4294967295 all
        // leave the flag false, and the default seed is used.
        const quint32 given = qEnvironmentVariable("FOKARIY_SEED").toUInt(&fromEnvironment);
        const quint32 seed = fromEnvironment ? given : 20240901u;
        m_seed = seed;
        qInfo().noquote() << "seed" << seed
                          << (fromEnvironment ? "(from FOKARIY_SEED)" : "(default; set FOKARIY_SEED to change)");
        // One generator feeds all windows in turn, so window 5 depends on the draws made for
        // windows 1 to 4. A failure is repeated by running from the start with its seed, and an
        // added or removed draw changes everything after it.
        QRandomGenerator random(seed);
        const QStringList hostile = HostileTexts();
        const QStringList boxes = kBoxes + QStringList{QStringLiteral("Combo1")};

        // Fresh windows now and then, so that the state before any lens is chosen
        // is visited again and again.
        constexpr int kWindows = 12;
        // Twelve windows of 400 events make 4800 actions in a full run.
        constexpr int kEventsPerWindow = 400;
        for (int w = 0; w < kWindows; ++w) {
            openFreshWindow();
            if (QTest::currentTestFailed())
                return;
            // Checks the untouched window, and gives the photograph and caption flags their first
            // values.
            if (const QString why = violation(); !why.isEmpty())
                return failWith(QStringLiteral("at start: ") + why);
            for (int e = 0; e < kEventsPerWindow; ++e) {
                // The ranges give 55 clicks, 10 picks from the list and 35 typed texts in a
                // hundred draws.
                const int kind = random.bounded(100);
                if (kind < 55) {
                    clickAt(kClickable[random.bounded(int(kClickable.size()))]);
                } else if (kind < 65) {
                    pick(random.bounded(2));
                } else {
                    const QString box = boxes[random.bounded(int(boxes.size()))];
                    QWidget *widget = control(box);
                    // Only a box the user can see and use can be typed into.
                    if (!widget->isVisible() || !widget->isEnabled()) {
                        // Nothing was done, so the turn is given back: at event 7 the counter
                        // drops to 6 and the loop raises it to 7 again, with a new kind drawn.
                        --e;
                        continue;
                    }
                    // Half the typed texts are numbers, so that calculations often get past their
                    // input checks; the other half come from the hostile list.
                    put(box, random.bounded(2) == 0 ? RandomNumber(random)
                                                    : hostile[random.bounded(int(hostile.size()))]);
                }
                if (const QString why = violation(); !why.isEmpty())
                    return failWith(why);
            }
        }
    }
};

QTEST_MAIN(RandomEvents)
#include "tst_randomevents.moc"
