#pragma once

#include <array>

// The window described as data: its own settings and its 43 controls, in stacking
// order (topmost first), with places and sizes in twips.
namespace layout {

enum class Kind { Label, TextBox, Frame, Button, OptionButton, ComboBox, ImageBox };

// Every control, in stacking order (topmost first): a control's id is its row in
// kControls, so the code names controls by id and a misspelt one does not compile.
// Label2(0), Label3(0) and Label3(1) are the elements of two control arrays.
enum class Id {
    Text8, Command6, Command5, Combo1, Text4, Text3, Command4, Frame2, Option6, Option5,
    Option3, Text7, Text6, Text5, Command3, Command2, Text2, Text1, Command1, Frame1,
    Option1, Option2, Image8, Label13, Label11, Label3_1, Label5, Label10, Label3_0, Image6,
    Image4, Image5, Image3, Image2, Image1, Label9, Label8, Label7, Label6, Label4,
    Label2_0, Label1, Image7,
    Form1, // not a control: the container of those that stand in no frame
};
constexpr int kControlCount = int(Id::Form1);

// A colour of the control's own, or the system colour of a role.
struct Colour
{
    enum Role { None, Own, SystemWindow, SystemWindowText, SystemButtonText };
    Role role;
    int red, green, blue;
};
constexpr Colour Rgb(int red, int green, int blue) { return {Colour::Own, red, green, blue}; }
constexpr Colour NoColour{Colour::None, 0, 0, 0};
constexpr Colour SystemWindow{Colour::SystemWindow, 0, 0, 0};
constexpr Colour SystemWindowText{Colour::SystemWindowText, 0, 0, 0};
constexpr Colour SystemButtonText{Colour::SystemButtonText, 0, 0, 0};

struct Font
{
    enum Style { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };
    const char *name; // nullptr: the control shows no text of its own font
    double points;
    int style;
};
constexpr Font NoFont{nullptr, 0, 0};

enum Look : unsigned {
    Plain = 0,
    MultiLine = 1u << 0,
    VerticalScroll = 1u << 1,
    Centred = 1u << 2,
    LeftAligned = 1u << 3,
    Graphical = 1u << 4,
    Stretched = 1u << 5,
    SingleBorder = 1u << 6,
    EditableList = 1u << 7,
};

struct Control
{
    int stack;             // 1 is the topmost; checked to be the row's place
    Id id;                 // checked to be the row's place
    const char *name;      // the widget's objectName
    Kind kind;
    Id in;                 // Form1, Frame1 or Frame2
    int left, top, width, height;
    const char *caption;   // caption, or for the combo box its items separated by '\n'
    const char *picture;   // its file in assets/, or nullptr
    Colour background;
    Colour foreground;
    Font font;
    unsigned look;
};

struct Window
{
    const char *caption;
    int clientWidth, clientHeight;
    int left, top;          // of the client area on the screen
    const char *icon;       // its file in assets/
    Colour storedBackground;
    Colour loadBackground;  // set by the load handler
    Colour foreground;
    Font font;
};

extern const Window kForm1;
extern const std::array<Control, kControlCount> kControls;
// Places 0 to 34; labels and frames hold places but never take the focus.
extern const std::array<Id, 35> kTabOrder;

inline const Control &Row(Id id) { return kControls[std::size_t(id)]; }

} // namespace layout
