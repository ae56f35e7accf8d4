// The two sixteen-colour icons: the temple front (the window's and the program's
// icon) and the speech bubble with a question mark (the help button).
#include "decorations_art.h"

#include <QPainter>
#include <QPolygon>

namespace {

QRgb PaletteColour(char key)
{
    switch (key) {
    case 'K': return qRgb(0, 0, 0);
    case 'O': return qRgb(128, 128, 0);
    case 'T': return qRgb(0, 128, 128);
    case 'S': return qRgb(192, 192, 192);
    case 'G': return qRgb(128, 128, 128);
    case 'Y': return qRgb(255, 255, 0);
    case 'B': return qRgb(0, 0, 255);
    case 'W': return qRgb(255, 255, 255);
    default: return 0; // transparent
    }
}

QImage FromRows(const char *const rows[], int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, PaletteColour(rows[y][x]));
    return image;
}

// Pediment with white raking edges over a yellow tympanum, a black cornice with
// its frieze, three columns (silver light, yellow body, olive shade) and between
// them openings lit white above a teal and silver checkered floor; a stepped base.
const char *const Temple32[32] = {
    "................................",
    "................................",
    "...............KK...............",
    ".............KKWWKK.............",
    "...........KKWWYYWWKK...........",
    ".........KKWWYYYYYYWWKK.........",
    ".......KKWWYYYYOOYYYYWWKK.......",
    ".....KKWWYYYYYYOOYYYYYYWWKK.....",
    "...KKWWYYYYYYYYYYYYYYYYYYWWKK...",
    ".KKWWWWWWWWWWWWWWWWWWWWWWWWWWKK.",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    ".KYYOOYYOOYYOOYYOOYYOOYYOOYYOOK.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    "..KYYYYYOKGGKYYYYYOKGGKYYYYYOK..",
    "...KSYYOKWWWWKSYYOKWWWWKSYYOK...",
    "...KSYYOKWWWWKSYYOKWWWWKSYYOK...",
    "...KSYYOKWWWWKSYYOKWWWWKSYYOK...",
    "...KSYYOKSTSTKSYYOKSTSTKSYYOK...",
    "...KSYYOKTSTSKSYYOKTSTSKSYYOK...",
    "...KSYYOKSTSTKSYYOKSTSTKSYYOK...",
    "...KSYYOKTSTSKSYYOKTSTSKSYYOK...",
    "...KSYYOKSTSTKSYYOKSTSTKSYYOK...",
    "...KSYYOKTSTSKSYYOKTSTSKSYYOK...",
    "...KSYYOKSTSTKSYYOKSTSTKSYYOK...",
    "..KYYYYYOKSTKYYYYYOKSTKYYYYYOK..",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KYYYYYYYYYYYYYYYYYYYYYYYYYYYGK.",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWWGK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "................................",
    "................................",
};

// The same front with two-pixel columns between black joints.
const char *const Temple16[16] = {
    ".......KK.......",
    ".....KKWWKK.....",
    "...KKWWYYWWKK...",
    ".KKWWYYYYYYWWKK.",
    "KKKKKKKKKKKKKKKK",
    "KYOYOYOYOYOYOYOK",
    "KKKKKKKKKKKKKKKK",
    "KSYKGGKSYKGGKSYK",
    "KSOKWWKSOKWWKSOK",
    "KYOKTSKYOKTSKYOK",
    "KYOKSTKYOKSTKYOK",
    "KYOKTSKYOKTSKYOK",
    "KKKKKKKKKKKKKKKK",
    "KYYYYYYYYYYYYYGK",
    "KWWWWWWWWWWWWWGK",
    "KKKKKKKKKKKKKKKK",
};

const char *const Question32[] = {
    "..BBBBB..",
    ".BBBBBBB.",
    "BBB...BBB",
    "BBB...BBB",
    "......BBB",
    ".....BBB.",
    "....BBB..",
    "...BBB...",
    "...BBB...",
    ".........",
    "...BBB...",
    "...BBB...",
};

// At 16 x 16 the bubble is drawn pixel by pixel: rim, shadow, tail and mark.
const char *const Question16[16] = {
    "................",
    "...GGGGGGGK.....",
    ".GGWWWWWWWWKK...",
    "GWWWWWBBBWWWWK..",
    "GWWWWBBWBBWWWKG.",
    "GWWWWWWWBBWWWKG.",
    "GWWWWWWBBWWWWKG.",
    "GWWWWWWBWWWWWKG.",
    ".GWWWWWWWWWWKGG.",
    "..GWWWWBWWWKKG..",
    "...GWWKKKKKGG...",
    "...GWK..........",
    "...GK...........",
    "...K............",
    "................",
    "................",
};

} // namespace

QImage DrawTemple(int size)
{
    return FromRows(size == 16 ? Temple16 : Temple32, size);
}

QImage DrawQuestion(int size)
{
    if (size == 16)
        return FromRows(Question16, 16);

    // The bubble's body, an oval with a tail below, left of the middle, pointing down.
    QImage body(size, size, QImage::Format_ARGB32);
    body.fill(0);
    {
        QPainter painter(&body);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawEllipse(QRect(1, 1, 28, 21));
        painter.drawPolygon(QPolygon({QPoint(7, 18), QPoint(15, 18), QPoint(7, 29)}));
    }
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && qAlpha(body.pixel(x, y)) != 0;
    };

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(0);
    const QRgb white = PaletteColour('W');
    const QRgb grey = PaletteColour('G');
    const QRgb black = PaletteColour('K');
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y)) {
                // The shadow: the body moved right and down, seen along its right side.
                if (x > 15 && (inside(x - 2, y - 1) || inside(x - 1, y - 2)))
                    image.setPixel(x, y, grey);
                continue;
            }
            const bool darkEdge = !inside(x + 1, y) || !inside(x, y + 1);
            const bool lightEdge = !inside(x - 1, y) || !inside(x, y - 1);
            // The light comes from the upper left: the lower and right rim is black.
            image.setPixel(x, y, darkEdge ? black : (lightEdge ? grey : white));
        }
    }

    const int left = 11;
    const int top = 6;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 9; ++x)
            if (Question32[y][x] == 'B')
                image.setPixel(left + x, top + y, PaletteColour('B'));
    return image;
}
