/*
 * Holds the window's layout as constant data: the window itself, a row for each control, and the
 * order in which Tab visits them. BuildControl in controlfactory.cpp makes a widget from a row.
 * Places and sizes are in twips, 15 to a pixel. A row's index in the table equals its id, and its
 * stack place is one higher, so an id leads straight to its row. The functions at the end check
 * these rules during compilation, and a table that breaks one does not build.
 */
#include "controltable.h"

namespace layout {

namespace {
// Styles are single bits that FontOf tests one by one. The font column can join them with |, and 0
// stands for plain type, as in the row of Text3. Command5 has U alone and so is underlined but not
// bold.
constexpr Font::Style B = Font::Bold;
constexpr Font::Style U = Font::Underline;
// The kind decides which builder makes the control, and with it how other columns are read. A
// combo box takes its caption as a list of items split at "\n", and a text box looks at MultiLine
// to choose between its two widget classes. Moving a row to another kind therefore means looking
// at its caption and look columns too.
constexpr Kind Label = Kind::Label, TextBox = Kind::TextBox, Frame = Kind::Frame,
               Button = Kind::Button, OptionButton = Kind::OptionButton,
               ComboBox = Kind::ComboBox, ImageBox = Kind::ImageBox;
// Values for the column "in", which names the container. Left and top of a control in a frame
// count from the frame's corner: Option6 at 240, 720 in Frame2, itself at 5520, 1680, lies at
// 5760, 2400 in the window, which is pixel 384, 160. Moving a frame thus moves its options along
// with it.
constexpr Id Form1 = Id::Form1, Frame1 = Id::Frame1, Frame2 = Id::Frame2;
// The background of both frames and of many other rows. A change here recolours all of these
// together; the options in Frame2 have a shade of their own and would keep it.
constexpr Colour Pink = Rgb(255, 192, 255);
// The look shared by every image box in the table. Joining two flags gives a plain number, hence
// unsigned.
constexpr unsigned Image = Stretched | SingleBorder;
} // namespace

// The first two numbers are the window's inner size: 7635 / 15 is 509 pixels and 6990 / 15 is 466.
// A control may reach past that edge and is cut off there: Command5 ends at 6240 + 1455 = 7695
// twips, which is pixel 513.
const Window kForm1 = {
    "Фокарий", 7635, 6990, 3855, 2115, "temple.ico",
    SystemWindow, Rgb(255, 0, 255), Rgb(255, 0, 0), {"Arial", 12, B},
};

// clang-format off
constexpr std::array<Control, kControlCount> kControls = {{
//  stack id               name            kind          in       left  top   width height caption / items                       picture                          background        foreground        font                          look
    { 1, Id::Text8,        "Text8",        TextBox,      Form1,      0,    0, 5535, 4695, "",                                      nullptr,                         Pink,             SystemWindowText, {"Arial", 12, B},             MultiLine | VerticalScroll | Centred },
    { 2, Id::Command6,     "Command6",     Button,       Form1,   6720,    0,  495,  495, "",                                      "question.ico",                  Rgb(255, 255, 0), NoColour,         NoFont,                       Graphical },
    { 3, Id::Command5,     "Command5",     Button,       Form1,   6240, 5520, 1455, 1455, "Вычисление F",                          "bear.jpg",                      Rgb(255, 128, 128), SystemButtonText, {"Arial", 9.75, U},         Graphical },
    { 4, Id::Combo1,       "Combo1",       ComboBox,     Form1,   2040, 5040, 2295,  405, "F\nD",                                  nullptr,                         SystemWindow,     SystemWindowText, {"Arial", 12, B},             EditableList },
    { 5, Id::Text4,        "Text4",        TextBox,      Form1,   2280, 5880, 1575,  465, "",                                      nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 12, B},             Centred },
    { 6, Id::Text3,        "Text3",        TextBox,      Form1,   4320, 6000, 1935,  975, "",                                      nullptr,                         Pink,             Rgb(0, 0, 0),     {"Arial", 9.75, 0},           MultiLine | VerticalScroll | Centred },
    { 7, Id::Command4,     "Command4",     Button,       Form1,   5520, 3360, 2175,  495, "Построение изображения",                nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, B},           Graphical },
    { 8, Id::Frame2,       "Frame2",       Frame,        Form1,   5520, 1680, 2175, 1695, "d относительно F",                      nullptr,                         Pink,             Rgb(128, 0, 128), {"Arial", 9.75, B},           Plain },
    { 9, Id::Option6,      "Option6",      OptionButton, Frame2,  240,  720, 1575,  375, "r<F",                                   nullptr,                         Rgb(255, 128, 255), SystemButtonText, {"Arial", 9.75, B},         Plain },
    {10, Id::Option5,      "Option5",      OptionButton, Frame2,  240,  360, 1575,  375, "F<r<2F",                                nullptr,                         Rgb(255, 128, 255), SystemButtonText, {"Arial", 9.75, B},         Plain },
    {11, Id::Option3,      "Option3",      OptionButton, Frame2,  240, 1080, 1575,  375, "r>2F",                                  nullptr,                         Rgb(255, 128, 255), SystemButtonText, {"Arial", 9.75, B},         Plain },
    {12, Id::Text7,        "Text7",        TextBox,      Form1,    480, 6480, 1575,  495, "",                                      nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 9.75, 0},           LeftAligned },
    {13, Id::Text6,        "Text6",        TextBox,      Form1,    480, 6000, 1575,  495, "",                                      nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 9.75, 0},           LeftAligned },
    {14, Id::Text5,        "Text5",        TextBox,      Form1,    480, 5520, 1575,  495, "",                                      nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 9.75, 0},           LeftAligned },
    {15, Id::Command3,     "Command3",     Button,       Form1,   7200,    0,  495,  495, "",                                      "cross.bmp",                     Rgb(255, 0, 255), NoColour,         NoFont,                       Graphical },
    {16, Id::Command2,     "Command2",     Button,       Form1,   6240, 5160, 1455,  495, "Очистить ",                             nullptr,                         Rgb(255, 128, 128), SystemButtonText, {"Arial", 9.75, B},         Graphical },
    {17, Id::Text2,        "Text2",        TextBox,      Form1,   2280, 6360, 1575,  615, "",                                      nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 8.25, B},           MultiLine | Centred },
    {18, Id::Text1,        "Text1",        TextBox,      Form1,   2280, 5400, 1575,  465, "",                                      nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 12, B},             Centred },
    {19, Id::Command1,     "Command1",     Button,       Form1,   6240, 3840, 1455, 1335, "Вычислить D",                           "heart.jpg",                     Rgb(255, 128, 128), SystemButtonText, {"MS Sans Serif", 9.75, U}, Graphical },
    {20, Id::Frame1,       "Frame1",       Frame,        Form1,   5520,    0, 2175, 1695, "Линза",                                 nullptr,                         Pink,             Rgb(192, 0, 192), {"MS Sans Serif", 13.5, B},   Plain },
    {21, Id::Option1,      "Option1",      OptionButton, Frame1,  240,  480, 1695,  495, "Выпуклая (собирающая)",                 nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, 0},           Plain },
    {22, Id::Option2,      "Option2",      OptionButton, Frame1,  240,  960, 1815,  615, "Вогнутая (рассеивающая)",               nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, 0},           Plain },
    {23, Id::Image8,       "Image8",       ImageBox,     Form1,   5520, 3840,  735,  855, nullptr,                                 "engraving.jpg",                 NoColour,         NoColour,         NoFont,                       Image },
    {24, Id::Label13,      "Label13",      Label,        Form1,   4320, 4680, 1935, 1335, "Где применяются данные изображения",    nullptr,                         Rgb(255, 128, 255), Rgb(128, 0, 0), {"Arial", 14.25, 0},          Centred },
    {25, Id::Label11,      "Label11",      Label,        Form1,   2040, 5880,  255,  495, "r",                                     nullptr,                         Pink,             SystemButtonText, {"Arial", 14.25, B},          Centred },
    {26, Id::Label3_1,     "Label3(1)",    Label,        Form1,   3840, 5880,  495,  495, "м",                                     nullptr,                         Pink,             SystemButtonText, {"Arial", 14.25, B},          Centred },
    {27, Id::Label5,       "Label5",       Label,        Form1,    600, 3960, 4695,  375, "A1B1 - изображение AB",                 nullptr,                         Pink,             Rgb(255, 0, 0),   {"Arial", 12, 0},             Centred },
    {28, Id::Label10,      "Label10",      Label,        Form1,   3840, 6360,  495,  615, "дптр",                                  nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, 0},           Centred },
    {29, Id::Label3_0,     "Label3(0)",    Label,        Form1,   3840, 5400,  495,  495, "м",                                     nullptr,                         Pink,             SystemButtonText, {"Arial", 14.25, B},          Centred },
    {30, Id::Image6,       "Image6",       ImageBox,     Form1,    600,  360, 4695, 3495, nullptr,                                 "image6.bmp",                    NoColour,         NoColour,         NoFont,                       Image },
    {31, Id::Image4,       "Image4",       ImageBox,     Form1,    600,  360, 4695, 3495, nullptr,                                 "image4.bmp",                    NoColour,         NoColour,         NoFont,                       Image },
    {32, Id::Image5,       "Image5",       ImageBox,     Form1,    600,  360, 4695, 3495, nullptr,                                 "image5.bmp",                    NoColour,         NoColour,         NoFont,                       Image },
    {33, Id::Image3,       "Image3",       ImageBox,     Form1,    600,  360, 4695, 3495, nullptr,                                 "image3.bmp",                    NoColour,         NoColour,         NoFont,                       Image },
    {34, Id::Image2,       "Image2",       ImageBox,     Form1,    600,  360, 4695, 3495, nullptr,                                 "image2.bmp",                    NoColour,         NoColour,         NoFont,                       Image },
    {35, Id::Image1,       "Image1",       ImageBox,     Form1,    600,  360, 4695, 3495, nullptr,                                 "image1.bmp",                    NoColour,         NoColour,         NoFont,                       Image },
    {36, Id::Label9,       "Label9",       Label,        Form1,      0, 6480,  495,  495, "3",                                     nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, B},           Centred },
    {37, Id::Label8,       "Label8",       Label,        Form1,      0, 6000,  495,  495, "2",                                     nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, B},           Centred },
    {38, Id::Label7,       "Label7",       Label,        Form1,      0, 5520,  495,  495, "1",                                     nullptr,                         Pink,             SystemButtonText, {"Arial", 9.75, B},           Centred },
    {39, Id::Label6,       "Label6",       Label,        Form1,      0, 4680, 2055,  855, "Характеристики изображения:",           nullptr,                         Pink,             Rgb(192, 0, 192), {"Arial", 14.25, 0},          Centred },
    {40, Id::Label4,       "Label4",       Label,        Form1,   2040, 5400,  255,  495, "F",                                     nullptr,                         Pink,             SystemButtonText, {"MS Sans Serif", 13.5, B},   LeftAligned },
    {41, Id::Label2_0,     "Label2(0)",    Label,        Form1,   2040, 6360,  255,  615, "D",                                     nullptr,                         Pink,             SystemButtonText, {"MS Sans Serif", 13.5, B},   LeftAligned },
    {42, Id::Label1,       "Label1",       Label,        Form1,   2040, 4680, 2295,  375, "Дано:",                                 nullptr,                         Pink,             Rgb(192, 0, 192), {"MS Sans Serif", 13.5, B},   Centred },
    {43, Id::Image7,       "Image7",       ImageBox,     Form1,      0, -120, 6255, 7695, nullptr,                                 "photo.jpg",                     NoColour,         NoColour,         NoFont,                       Image },
}};

// This order is independent of the table's: Option2 comes before Option1 here, and the options of
// Frame1 follow seven places after their frame. The table has 43 rows, 8 of them image boxes,
// which leaves 35 controls; as the check below allows no place twice, each of those has exactly
// one. A new control that is not an image box needs an entry here and a larger array size. If the
// size grows without an entry, the spare place becomes id 0, Text8, which is then listed twice and
// stops the build.
constexpr std::array<Id, 35> kTabOrder = {
    Id::Frame1,  Id::Label1,   Id::Command1, Id::Label2_0, Id::Text1,    Id::Text2,    Id::Label4,
    Id::Option2, Id::Option1,  Id::Command2, Id::Command3, Id::Label6,   Id::Text5,    Id::Text6,
    Id::Text7,   Id::Label7,   Id::Label8,   Id::Label9,   Id::Frame2,   Id::Option3,  Id::Option5,
    Id::Option6, Id::Command4, Id::Label3_0, Id::Label10,  Id::Label5,   Id::Text3,    Id::Text4,
    Id::Label3_1, Id::Label11, Id::Label13,  Id::Combo1,   Id::Command5, Id::Command6, Id::Text8,
};
// clang-format on

// The table checks itself as it compiles: a row out of place, a name given twice,
// a container that is not a frame built before its options, or a tab place given
// twice or to an image box is an error here, not a fault at run time.
namespace {

// Compares two texts during compilation, where strcmp cannot be relied on. Neither pointer may be
// null.
constexpr bool SameText(const char *a, const char *b)
{
    // Testing the end of a is enough: if b ends first, its zero differs from the letter in a and
    // the loop stops as well.
    while (*a && *a == *b)
        ++a, ++b;
    // Both stand at their ending zero if the texts are equal. For "Text1" and "Text" the loop
    // stops at "1" against zero, and the answer is false, whichever comes first.
    return *a == *b;
}

// Goes through the rows in order and stops at the first that breaks a rule. Because index and id
// agree once this holds, kControls can be indexed by an id, as is done here for the container and
// in TabPlacesDistinct.
constexpr bool RowsInPlace()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const Control &row = kControls[i];
        // A row inserted in the middle shifts those behind it, so their stack numbers and the
        // order of the ids must be changed to match. Option6, for example, is at index 8 and needs
        // stack place 9 and the id with value 8.
        if (row.stack != int(i) + 1 || row.id != Id(i))
            return false;
        const bool inWindow = row.in == Id::Form1;
        // The comparison comes first, so the container's row is looked up only if it lies before
        // this one. Option1 at index 20 passes, since Frame1 is at index 19 and is a frame. Were
        // the frame moved behind its options, they would be built before their container existed.
        const bool inEarlierFrame = int(row.in) < int(i) && kControls[std::size_t(row.in)].kind == Kind::Frame;
        if (!inWindow && !inEarlierFrame)
            return false;
        // Comparing with the earlier rows is enough to meet each pair once. Names must differ
        // because BuildControl uses them as object names and LoadPicture uses them to find a
        // picture; with a name given twice, findChild would return just one of the two controls.
        for (std::size_t j = 0; j < i; ++j) {
            if (SameText(kControls[j].name, row.name))
                return false;
        }
    }
    return true;
}

// Relies on ids being indexes into the table, which RowsInPlace establishes.
constexpr bool TabPlacesDistinct()
{
    for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
        // Form1 is ruled out before the look-up, because it is the window and has no row in
        // kControls. Image boxes are refused since they take no part in the Tab order.
        if (kTabOrder[i] == Id::Form1 || kControls[std::size_t(kTabOrder[i])].kind == Kind::ImageBox)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kTabOrder[j] == kTabOrder[i])
                return false;
        }
    }
    return true;
}

// Both checks cost nothing at run time. They can be made here because the table and the Tab order
// are constexpr and defined above, so an edit that turns either into ordinary data would no longer
// compile.
static_assert(RowsInPlace(), "each row at its stack place and id, with its own name, in the window or an earlier frame");
static_assert(TabPlacesDistinct(), "each tab place a distinct control that can hold one");

} // namespace

} // namespace layout
