// The indicator row's circles drawn into a TRasterImage, from the layout
// table alone: the same circle, outline and colours as every window layer.
#pragma once

#include "layout.h"
#include "raster_player.h"

namespace nazwij {

// Draws circle k = 1..7 filled with `colour` over what the image holds.
// `imageOrigin` is where the image's top-left pixel lies in the client area,
// in layout pixels: {0, 0} for an image of the whole client area, the
// indicator row's corner for an image of the row alone.
inline void DrawIndicatorCircle(TRasterImage& image, int k, TColour colour, double deviceScale,
                                TLayoutPoint imageOrigin = {})
{
    const TLayoutRect rect = IndicatorCircle(k);
    const TRgb fill = RgbOf(colour);
    const TRgb outline = RgbOf(IndicatorOutline);
    DrawCircle(image,
               {{double(rect.Left - imageOrigin.X), double(rect.Top - imageOrigin.Y), double(rect.Width),
                 double(rect.Height)},
                {fill.Red, fill.Green, fill.Blue},
                {outline.Red, outline.Green, outline.Blue},
                double(IndicatorOutlineWidth),
                IndicatorOutlineInset},
               deviceScale);
}

} // namespace nazwij
