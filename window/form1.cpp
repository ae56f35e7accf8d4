#include "form1.h"

#include "controlfactory.h"
#include "controltable.h"
#include "graphicalbutton.h"
#include "imagebox.h"
#include "numbers.h"
#include "toolkit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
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

void MoveTwips(QWidget *control, int left, int top)
{
    control->move(TwipsToPixels(left), TwipsToPixels(top));
}

bool IsSelected(const QRadioButton *option)
{
    return option->isChecked();
}

} // namespace

struct Form1::Wiring
{
    const char *control;
    void (Form1::*handler)();
};

// The nine events that run code; the load event is the constructor's last step.
const Form1::Wiring Form1::kWiring[] = {
    {"Option1", &Form1::SelectConvergingLens},
    {"Option2", &Form1::SelectDivergingLens},
    {"Command4", &Form1::BuildImage},
    {"Command1", &Form1::ComputeOpticalPower},
    {"Command5", &Form1::ComputeFocalLength},
    {"Command2", &Form1::ClearInputs},
    {"Command6", &Form1::ShowHelp},
    {"Command3", &Form1::CloseHelp},
};

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    const layout::Window &window = layout::kForm1;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(window.caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QString::fromLatin1(window.icon)));
    setFont(FontOf(window.font));
    m_backColor = ColourOf(window.storedBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The client area's place and size; the frame around it is the toolkit's.
    setGeometry(TwipsToPixels(window.left), TwipsToPixels(window.top),
                TwipsToPixels(window.clientWidth), TwipsToPixels(window.clientHeight));
    setFixedSize(size());

    BuildControls();
    BindControls();
    for (const Wiring &wiring : kWiring) {
        auto button = findChild<QAbstractButton *>(QLatin1String(wiring.control));
        connect(button, &QAbstractButton::clicked, this, wiring.handler);
    }
    InitWindow();
    Command1->setFocus();
}

void Form1::BuildControls()
{
    QHash<QByteArray, QWidget *> built;
    built.insert("Form1", this);
    for (const layout::Control &row : layout::kControls)
        built.insert(row.name, BuildControl(row, built.value(row.in)));

    // Qt draws a later sibling above an earlier one: raise from the bottom of the
    // stack up, so that the table's first row ends on top.
    for (auto row = layout::kControls.rbegin(); row != layout::kControls.rend(); ++row)
        built.value(row->name)->raise();

    QWidget *previous = nullptr;
    for (const char *name : layout::kTabOrder) {
        QWidget *control = built.value(name);
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

void Form1::BindControls()
{
    auto bind = [this](auto *&member, const char *name) {
        member = findChild<std::remove_reference_t<decltype(*member)> *>(QLatin1String(name));
        Q_ASSERT(member);
    };
    bind(Image1, "Image1");
    bind(Image2, "Image2");
    bind(Image3, "Image3");
    bind(Image4, "Image4");
    bind(Image5, "Image5");
    bind(Image6, "Image6");
    bind(Image7, "Image7");
    bind(Label5, "Label5");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Text3, "Text3");
    bind(Text4, "Text4");
    bind(Text5, "Text5");
    bind(Text6, "Text6");
    bind(Text7, "Text7");
    bind(Text8, "Text8");
    bind(Combo1, "Combo1");
    bind(Option1, "Option1");
    bind(Option2, "Option2");
    bind(Option3, "Option3");
    bind(Option5, "Option5");
    bind(Option6, "Option6");
    bind(Frame2, "Frame2");
    bind(Command1, "Command1");
    bind(Command4, "Command4");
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
    ImageBox *Form1::*shown;
    ImageBox *Form1::*hidden[5];
    const char *characteristics[3]; // Text5, Text6, Text7
    const char *uses;               // Text3
};

const Form1::ConstructionRow Form1::kConstructionRows[] = {
    // 1. r>2F
    {&Form1::Image3, {&Form1::Image5, &Form1::Image4, &Form1::Image6},
     {"действительное", "перевернутое", "уменьшенное"}, "фотоаппарат, глаз"},
    // 2. F<r<2F
    {&Form1::Image5, {&Form1::Image3, &Form1::Image4, &Form1::Image6},
     {"действительное", "перевернутое", "увеличенное"},
     "кинопроектор, диапроектор, очки (при дальнозоркости)"},
    // 3. r<F
    {&Form1::Image4, {&Form1::Image3, &Form1::Image5, &Form1::Image6},
     {"мнимое", "прямое", "увеличенное"}, "лупа, микроскоп"},
    // 4. diverging lens
    {&Form1::Image6, {&Form1::Image1, &Form1::Image2, &Form1::Image3, &Form1::Image4, &Form1::Image5},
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
    // Each test is made whatever the earlier ones found. The diverging row comes
    // last, so it overrides a distance option left selected beside that lens.
    if (IsSelected(Option3))
        ApplyConstructionRow(kConstructionRows[0]);
    if (IsSelected(Option5))
        ApplyConstructionRow(kConstructionRows[1]);
    if (IsSelected(Option6))
        ApplyConstructionRow(kConstructionRows[2]);
    if (IsSelected(Option2))
        ApplyConstructionRow(kConstructionRows[3]);
}

// One step of the optical power calculation, run when its case test holds.
template <class CaseTest, class Comparisons>
void Form1::OpticalPowerStep(CaseTest caseTest, Comparisons comparisons, double dividend)
{
    FocalLength = ReadNumber(BoxText(Text1));
    ObjectDistance = ReadNumber(BoxText(Text4));
    const double F = FocalLength;
    const double r = ObjectDistance;
    // Every part is evaluated; '&' does not stop at the first false one. Values
    // read beyond the double range have no answer either.
    const bool holds = caseTest() & comparisons(F, r) & std::isfinite(F) & std::isfinite(r);
    if (holds) {
        const double quotient = dividend / F;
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
    const auto givenF = [this] { return TextEquals(BoxText(Combo1), QStringLiteral("F")); };
    // 2F beyond the double range (F of 2^1023 or more) cannot be compared with r.
    const auto twiceF = [](double F) { return std::isfinite(2 * F); };

    // 1. Converging lens, object between F and 2F.
    const auto case1 = [&] { return IsSelected(Option1) & IsSelected(Option5) & givenF(); };
    if (case1())
        OpticalPowerStep(case1, [&](double F, double r) {
            return (F > 0) & (r > 0) & (r > F) & (r < 2 * F) & twiceF(F);
        }, 1);
    // 2. Converging lens, object inside F.
    const auto case2 = [&] { return IsSelected(Option1) & IsSelected(Option6) & givenF(); };
    if (case2())
        OpticalPowerStep(case2, [](double F, double r) {
            return (F > 0) & (r > 0) & (r < F);
        }, 1);
    // 3. Converging lens, object beyond 2F.
    const auto case3 = [&] { return IsSelected(Option1) & IsSelected(Option3) & givenF(); };
    if (case3())
        OpticalPowerStep(case3, [&](double F, double r) {
            return (F > 0) & (r > 0) & (r > 2 * F) & twiceF(F);
        }, 1);
    // 4. Diverging lens.
    const auto case4 = [&] { return IsSelected(Option2) & givenF(); };
    if (case4())
        OpticalPowerStep(case4, [](double F, double r) { return (F > 0) & (r > 0); }, -1);
    // 5. No lens.
    if (!IsSelected(Option1) & !IsSelected(Option2))
        SetBoxText(Text2, kChooseLens);
}

// One block of the focal length calculation, run when its case test holds.
template <class CaseTest, class SignTest>
void Form1::FocalLengthBlock(CaseTest caseTest, SignTest signTest)
{
    const double read = ReadNumber(BoxText(Text2));
    // A number too large for a single cannot be held as D.
    const bool held = numbers::FitsSingle(read);
    OpticalPower = held ? float(read) : float(std::copysign(HUGE_VALF, read));
    ObjectDistance = ReadNumber(BoxText(Text4));
    const float D = OpticalPower;
    const double r = ObjectDistance;
    const bool holds = caseTest() & signTest(D) & (r > 0) & held & std::isfinite(r);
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
    const auto givenD = [this] { return TextEquals(BoxText(Combo1), QStringLiteral("D")); };
    const auto positive = [](float D) { return D > 0; };
    const auto negative = [](float D) { return D < 0; };

    // 1. Converging lens, object between F and 2F.
    const auto case1 = [&] { return IsSelected(Option1) & IsSelected(Option5) & givenD(); };
    if (case1())
        FocalLengthBlock(case1, positive);
    // 2. Converging lens, object inside F.
    const auto case2 = [&] { return IsSelected(Option1) & IsSelected(Option6) & givenD(); };
    if (case2())
        FocalLengthBlock(case2, positive);
    // 3. Converging lens, object beyond 2F.
    const auto case3 = [&] { return IsSelected(Option1) & IsSelected(Option3) & givenD(); };
    if (case3())
        FocalLengthBlock(case3, positive);
    // 4. Diverging lens; a distance option beside it has no effect.
    const auto case4 = [&] { return IsSelected(Option2) & givenD(); };
    if (case4())
        FocalLengthBlock(case4, negative);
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
