/*
 * Looks system colours up in the given palette and builds the others from RgbOf.
 */
#include "colours.h"

namespace nazwij {

QColor ColourOf(TColour colour, const QPalette& palette)
{
    switch (colour) {
    // Naming the Active group keeps colours unchanged when the window loses focus.
    case TColour::clBtnFace: return palette.color(QPalette::Active, QPalette::Window);
    case TColour::clWindow: return palette.color(QPalette::Active, QPalette::Base);
    case TColour::clWindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    default: break;
    }
    const TRgb rgb = RgbOf(colour);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

} // namespace nazwij
