#pragma once

#include "controltable.h"

#include <QColor>
#include <QWidget>

class GraphicalButton;
class ImageBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The program's one window. Constructing it builds every control from the layout
// table and runs the load handler, so a Form1 that is shown is in its start state.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    QColor BackColor() const { return m_backColor; }

    // The working values of the last calculation; no handler reads what another wrote.
    double FocalLength = 0.0;
    double ObjectDistance = 0.0;
    float OpticalPower = 0.0f;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Event handlers, wired to their controls' clicks.
    void InitWindow();
    void SelectConvergingLens();
    void SelectDivergingLens();
    void BuildImage();
    void ComputeOpticalPower();
    void ComputeFocalLength();
    void ClearInputs();
    void ShowHelp();
    void CloseHelp();

    // Which click runs which handler.
    struct Wiring;
    static const Wiring kWiring[];

    // The handlers' case tables, one row for each case that a handler tests.
    struct LensCaseTest;
    struct ConstructionRow;
    struct OpticalPowerStep;
    struct FocalLengthBlock;
    static const ConstructionRow kConstructionRows[];
    static const OpticalPowerStep kOpticalPowerSteps[];
    static const FocalLengthBlock kFocalLengthBlocks[];

    using Controls = std::array<QWidget *, layout::kControlCount>;
    Controls BuildControls();
    void BindControls(const Controls &built);
    void WireEvents(const Controls &built);
    bool CaseHolds(const LensCaseTest &test, const QString &given) const;
    void ApplyConstructionRow(const ConstructionRow &row);
    void RunOpticalPowerStep(const OpticalPowerStep &step);
    void RunFocalLengthBlock(const FocalLengthBlock &block);
    void SetBackColor(const QColor &colour);

    QColor m_backColor;

    // The controls the handlers touch, named as in the layout table.
    ImageBox *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
             *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr;
    QLabel *Label5 = nullptr;
    QWidget *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
            *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QComboBox *Combo1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr;
    QGroupBox *Frame2 = nullptr;
    GraphicalButton *Command1 = nullptr, *Command4 = nullptr;
};
