#include "window_colours.h"

namespace nazwij {

const char* NameOf(TColour colour)
{
    switch (colour) {
    case TColour::clBtnFace: return "clBtnFace";
    case TColour::clWindow: return "clWindow";
    case TColour::clWindowText: return "clWindowText";
    case TColour::clSilver: return "clSilver";
    case TColour::clYellow: return "clYellow";
    case TColour::clRed: return "clRed";
    case TColour::clWhite: return "clWhite";
    case TColour::clMaroon: return "clMaroon";
    case TColour::clBlue: return "clBlue";
    case TColour::clBlack: return "clBlack";
    }
    return "?";
}

} // namespace nazwij
