#include "colours.h"

namespace nazwij {

QColor ColourOf(TRgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

QColor ColourOf(TColour colour)
{
    return ColourOf(RgbOf(colour));
}

QPalette WindowPalette(const QPalette& fusion)
{
    QPalette palette = fusion;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, ColourOf(TColour::clBtnFace));
        palette.setColor(group, QPalette::Base, ColourOf(TColour::clWindow));
        palette.setColor(group, QPalette::WindowText, ColourOf(TColour::clWindowText));
    }
    return palette;
}

} // namespace nazwij
