#include "form1.h"

#include "controlfactory.h"
#include "controltable.h"
#include "graphicalbutton.h"
#include "imagebox.h"
#include "numbers.h"
#include "toolkit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

namespace {

const QString kNotFitting = QStringLiteral("не удовлетворяет условию");
const QString kChooseLens = QStringLiteral("выберите линзу");
const QString kHelpText = QStringLiteral(
    "Данная программа создана в учебных целях. Предназначена для решения задач по физике "
    "в 9 классе по теме <Оптика>. Она позволяет строить изображения в различных линзах и "
    "расчитывать оптическую силу или фокусное расстояние(в зависимости от условия задачи).");

const QString kGivenF = QStringLiteral("F");
const QString kGivenD = QStringLiteral("D");

// The comparisons of F and r that a step of the optical power calculation makes.
// None fills the rows that make fewer than four.
enum class Comparison { None, FPositive, RPositive, RAboveF, RBelowF, RAboveTwiceF, RBelowTwiceF };
constexpr Comparison FPositive = Comparison::FPositive, RPositive = Comparison::RPositive,
                     RAboveF = Comparison::RAboveF, RBelowF = Comparison::RBelowF,
                     RAboveTwiceF = Comparison::RAboveTwiceF, RBelowTwiceF = Comparison::RBelowTwiceF;

bool Holds(Comparison comparison, double F, double r)
{
    // 2F beyond the double range (F of 2^1023 or more) cannot be compared with r.
    const bool twiceFinite = std::isfinite(2 * F);
    switch (comparison) {
    case Comparison::None: return true;
    case Comparison::FPositive: return F > 0;
    case Comparison::RPositive: return r > 0;
    case Comparison::RAboveF: return r > F;
    case Comparison::RBelowF: return r < F;
    case Comparison::RAboveTwiceF: return (r > 2 * F) & twiceFinite;
    case Comparison::RBelowTwiceF: return (r < 2 * F) & twiceFinite;
    }
    return false;
}

void MoveTwips(QWidget *control, int left, int top)
{
    control->move(TwipsToPixels(left), TwipsToPixels(top));
}

bool IsSelected(const QRadioButton *option)
{
    return option->isChecked();
}

// A control as the class that the code uses it as. Ids cannot be misspelt; a row
// whose kind changed without the code stops the program at once, naming it.
template <class T>
T *As(QWidget *control, layout::Id id)
{
    T *typed = qobject_cast<T *>(control);
    if (!typed)
        qFatal("Form1: control %s is not a %s", layout::Row(id).name, T::staticMetaObject.className());
    return typed;
}

} // namespace

struct Form1::Wiring
{
    layout::Id control;
    void (Form1::*handler)();
};

// The nine events that run code; the load event is the constructor's last step.
const Form1::Wiring Form1::kWiring[] = {
    {layout::Id::Option1, &Form1::SelectConvergingLens},
    {layout::Id::Option2, &Form1::SelectDivergingLens},
    {layout::Id::Command4, &Form1::BuildImage},
    {layout::Id::Command1, &Form1::ComputeOpticalPower},
    {layout::Id::Command5, &Form1::ComputeFocalLength},
    {layout::Id::Command2, &Form1::ClearInputs},
    {layout::Id::Command6, &Form1::ShowHelp},
    {layout::Id::Command3, &Form1::CloseHelp},
};

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    const layout::Window &window = layout::kForm1;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(window.caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QIcon icon;
    for (const char *picture : {"Form1-32", "Form1-16"})
        icon.addPixmap(QPixmap::fromImage(LoadPicture(QLatin1String(picture))));
    setWindowIcon(icon);
    setFont(FontOf(window.font));
    m_backColor = ColourOf(window.storedBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The client area's place and size; the frame around it is the toolkit's.
    setGeometry(TwipsToPixels(window.left), TwipsToPixels(window.top),
                TwipsToPixels(window.clientWidth), TwipsToPixels(window.clientHeight));
    setFixedSize(size());

    // A text box lays out its empty document in the application's font before it
    // takes its own: with the window's font there, no font is loaded that nothing shows.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(font());
    const Controls built = BuildControls();
    QApplication::setFont(applicationFont);
    BindControls(built);
    WireEvents(built);
    InitWindow();
    Command1->setFocus();
}

Form1::Controls Form1::BuildControls()
{
    Controls built{};
    for (const layout::Control &row : layout::kControls) {
        QWidget *container = row.in == layout::Id::Form1 ? this : built[std::size_t(row.in)];
        built[std::size_t(row.id)] = BuildControl(row, container);
    }

    // Qt draws a later sibling above an earlier one: raise from the bottom of the
    // stack up, so that the table's first row ends on top.
    for (auto control = built.rbegin(); control != built.rend(); ++control)
        (*control)->raise();

    QWidget *previous = nullptr;
    for (layout::Id id : layout::kTabOrder) {
        QWidget *control = built[std::size_t(id)];
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    return built;
}

void Form1::BindControls(const Controls &built)
{
    using layout::Id;
    auto bind = [&built](auto *&member, Id id) {
        member = As<std::remove_reference_t<decltype(*member)>>(built[std::size_t(id)], id);
    };
    bind(Image1, Id::Image1);
    bind(Image2, Id::Image2);
    bind(Image3, Id::Image3);
    bind(Image4, Id::Image4);
    bind(Image5, Id::Image5);
    bind(Image6, Id::Image6);
    bind(Image7, Id::Image7);
    bind(Label5, Id::Label5);
    bind(Text1, Id::Text1);
    bind(Text2, Id::Text2);
    bind(Text3, Id::Text3);
    bind(Text4, Id::Text4);
    bind(Text5, Id::Text5);
    bind(Text6, Id::Text6);
    bind(Text7, Id::Text7);
    bind(Text8, Id::Text8);
    bind(Combo1, Id::Combo1);
    bind(Option1, Id::Option1);
    bind(Option2, Id::Option2);
    bind(Option3, Id::Option3);
    bind(Option5, Id::Option5);
    bind(Option6, Id::Option6);
    bind(Frame2, Id::Frame2);
    bind(Command1, Id::Command1);
    bind(Command4, Id::Command4);
}

void Form1::WireEvents(const Controls &built)
{
    for (const Wiring &wiring : kWiring) {
        auto button = As<QAbstractButton>(built[std::size_t(wiring.control)], wiring.control);
        connect(button, &QAbstractButton::clicked, this, wiring.handler);
    }
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_backColor);
}

void Form1::SetBackColor(const QColor &colour)
{
    m_backColor = colour;
    update();
}

void Form1::InitWindow()
{
    Image1->hide();
    Image2->hide();
    Image3->hide();
    Image4->hide();
    Image5->hide();
    Image6->hide();
    Image7->show();
    Label5->hide();
    Text8->hide();
    SetBackColor(ColourOf(layout::kForm1.loadBackground));
}

void Form1::SelectConvergingLens()
{
    Image1->show();
    Image2->hide();
    Image3->hide();
    Image4->hide();
    Image5->hide();
    Image6->hide();
    Frame2->setEnabled(true);
    Frame2->show();
    MoveTwips(Command4, 5540, 3350);
}

void Form1::SelectDivergingLens()
{
    Image1->hide();
    Image2->show();
    Image3->hide();
    Image4->hide();
    Image5->hide();
    Image6->hide();
    Frame2->setEnabled(false);
    Frame2->hide();
    MoveTwips(Command4, 5500, 2000);
}

struct Form1::ConstructionRow
{
    QRadioButton *Form1::*test;
    ImageBox *Form1::*shown;
    ImageBox *Form1::*hidden[5];
    const char *characteristics[3]; // Text5, Text6, Text7
    const char *uses;               // Text3
};

const Form1::ConstructionRow Form1::kConstructionRows[] = {
    // 1. r>2F
    {&Form1::Option3, &Form1::Image3, {&Form1::Image5, &Form1::Image4, &Form1::Image6},
     {"действительное", "перевернутое", "уменьшенное"}, "фотоаппарат, глаз"},
    // 2. F<r<2F
    {&Form1::Option5, &Form1::Image5, {&Form1::Image3, &Form1::Image4, &Form1::Image6},
     {"действительное", "перевернутое", "увеличенное"},
     "кинопроектор, диапроектор, очки (при дальнозоркости)"},
    // 3. r<F
    {&Form1::Option6, &Form1::Image4, {&Form1::Image3, &Form1::Image5, &Form1::Image6},
     {"мнимое", "прямое", "увеличенное"}, "лупа, микроскоп"},
    // 4. diverging lens: last, so it overrides a distance option left selected beside it
    {&Form1::Option2, &Form1::Image6,
     {&Form1::Image1, &Form1::Image2, &Form1::Image3, &Form1::Image4, &Form1::Image5},
     {"мнимое", "прямое", "уменьшенное"}, "очки (при близорукости)"},
};

void Form1::ApplyConstructionRow(const ConstructionRow &row)
{
    (this->*row.shown)->show();
    for (ImageBox *Form1::*hidden : row.hidden) {
        if (hidden)
            (this->*hidden)->hide();
    }
    SetBoxText(Text5, QString::fromUtf8(row.characteristics[0]));
    SetBoxText(Text6, QString::fromUtf8(row.characteristics[1]));
    SetBoxText(Text7, QString::fromUtf8(row.characteristics[2]));
    SetBoxText(Text3, QString::fromUtf8(row.uses));
}

void Form1::BuildImage()
{
    Image7->hide();
    Label5->show();
    // Each row's test is made whatever the earlier ones found.
    for (const ConstructionRow &row : kConstructionRows) {
        if (IsSelected(this->*row.test))
            ApplyConstructionRow(row);
    }
}

// The lens case of a calculation's step: its lens option and, for the converging
// lens, its distance option selected, and the given quantity's letter in Combo1.
struct Form1::LensCaseTest
{
    QRadioButton *Form1::*lens;
    QRadioButton *Form1::*distance; // nullptr: no distance option is looked at
};

bool Form1::CaseHolds(const LensCaseTest &test, const QString &given) const
{
    const bool distance = test.distance ? IsSelected(this->*test.distance) : true;
    // Every part is evaluated; '&' does not stop at the first false one.
    return IsSelected(this->*test.lens) & distance & TextEquals(BoxText(Combo1), given);
}

struct Form1::OpticalPowerStep
{
    LensCaseTest test;
    Comparison comparisons[4]; // in the order they are made
    double dividend;
};

const Form1::OpticalPowerStep Form1::kOpticalPowerSteps[] = {
    // 1. converging lens, object between F and 2F
    {{&Form1::Option1, &Form1::Option5}, {FPositive, RPositive, RAboveF, RBelowTwiceF}, 1},
    // 2. converging lens, object inside F
    {{&Form1::Option1, &Form1::Option6}, {FPositive, RPositive, RBelowF}, 1},
    // 3. converging lens, object beyond 2F
    {{&Form1::Option1, &Form1::Option3}, {FPositive, RPositive, RAboveTwiceF}, 1},
    // 4. diverging lens
    {{&Form1::Option2, nullptr}, {FPositive, RPositive}, -1},
};

void Form1::RunOpticalPowerStep(const OpticalPowerStep &step)
{
    FocalLength = ReadNumber(BoxText(Text1));
    ObjectDistance = ReadNumber(BoxText(Text4));
    const double F = FocalLength;
    const double r = ObjectDistance;
    // The case test once more, then every comparison of the row, none skipped.
    // Values read beyond the double range have no answer either.
    bool holds = CaseHolds(step.test, kGivenF);
    for (Comparison comparison : step.comparisons)
        holds = holds & Holds(comparison, F, r);
    holds = holds & std::isfinite(F) & std::isfinite(r);
    if (holds) {
        const double quotient = step.dividend / F;
        // No finite D to show when the quotient leaves the single range or rounds to 0.
        if (numbers::FitsSingle(quotient) && float(quotient) != 0.0f) {
            OpticalPower = float(quotient);
            SetBoxText(Text2, WriteSingle(OpticalPower));
            return;
        }
    }
    SetBoxText(Text2, kNotFitting);
}

void Form1::ComputeOpticalPower()
{
    // Steps 1 to 4: each makes its own case test, whatever the others found.
    for (const OpticalPowerStep &step : kOpticalPowerSteps) {
        if (CaseHolds(step.test, kGivenF))
            RunOpticalPowerStep(step);
    }
    // 5. No lens.
    if (!IsSelected(Option1) & !IsSelected(Option2))
        SetBoxText(Text2, kChooseLens);
}

struct Form1::FocalLengthBlock
{
    LensCaseTest test;
    int sign; // that D must have
};

const Form1::FocalLengthBlock Form1::kFocalLengthBlocks[] = {
    // 1. converging lens, object between F and 2F
    {{&Form1::Option1, &Form1::Option5}, +1},
    // 2. converging lens, object inside F
    {{&Form1::Option1, &Form1::Option6}, +1},
    // 3. converging lens, object beyond 2F
    {{&Form1::Option1, &Form1::Option3}, +1},
    // 4. diverging lens; a distance option beside it has no effect
    {{&Form1::Option2, nullptr}, -1},
};

void Form1::RunFocalLengthBlock(const FocalLengthBlock &block)
{
    const double read = ReadNumber(BoxText(Text2));
    // A number too large for a single cannot be held as D.
    const bool held = numbers::FitsSingle(read);
    OpticalPower = held ? float(read) : float(std::copysign(HUGE_VALF, read));
    ObjectDistance = ReadNumber(BoxText(Text4));
    const float D = OpticalPower;
    const double r = ObjectDistance;
    const bool hasSign = block.sign > 0 ? D > 0 : D < 0;
    const bool holds = CaseHolds(block.test, kGivenD) & hasSign & (r > 0) & held & std::isfinite(r);
    if (holds) {
        const float quotient = 1.0f / D;
        // A D of magnitude 2^-128 or less gives a quotient beyond the single range.
        if (std::isfinite(quotient)) {
            FocalLength = quotient;
            SetBoxText(Text1, WriteSingle(quotient));
            return;
        }
    }
    SetBoxText(Text1, kNotFitting);
}

void Form1::ComputeFocalLength()
{
    // Blocks 1 to 4: each makes its own case test, whatever the others found.
    for (const FocalLengthBlock &block : kFocalLengthBlocks) {
        if (CaseHolds(block.test, kGivenD))
            RunFocalLengthBlock(block);
    }
    // No lens: the message goes into the box of D.
    if (!IsSelected(Option1) & !IsSelected(Option2))
        SetBoxText(Text2, kChooseLens);
}

void Form1::ClearInputs()
{
    SetBoxText(Text1, QString());
    SetBoxText(Text2, QString());
    SetBoxText(Text4, QString());
}

void Form1::ShowHelp()
{
    Image1->hide();
    Image2->hide();
    Image3->hide();
    Image4->hide();
    Image5->hide();
    Image6->hide();
    Image7->hide();
    Text8->show();
    Text8->setEnabled(true);
    SetBoxText(Text8, kHelpText);
}

void Form1::CloseHelp()
{
    Text8->hide();
    Text8->setEnabled(false);
    Image1->show();
    Image2->show();
    Image3->show();
    Image4->show();
    Image5->show();
    Image6->show();
}
