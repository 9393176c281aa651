// The window of the exercise as a web page: the same core applied to the
// page's own controls through emscripten's val. Fields are <input>s and
// buttons <button>s, keeping the browser's own typing, caret and Space; each
// static text, picture box and the row of circles is a <canvas> that shows
// the form's image at the page's device pixels, a text's drawn from the
// built-in faces' outlines (form/built_in_outlines.h). The whole client
// area is scaled to fit the viewport; below it a row of buttons types the
// Polish letters into the open field.
#pragma once

#include "built_in_outlines.h"
#include "editions.h"
#include "form_texts.h"
#include "layout.h"
#include "window_image.h"
#include "window_layer.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <vector>

namespace nazwij::web {

// Calls the module's function `listener` once when the device pixel ratio
// in force changes (a zoom, a move to another screen): a media query of
// that ratio tells it, so the listener asks anew after each change.
void WatchDevicePixelRatio(const char* listener);

// Copies `image` (in RedGreenBlueAlpha order) into `canvas`'s pixels from
// its top left; the canvas is already the image's size.
void PutImage(emscripten::val canvas, const TWindowImage& image);

class TForm1 : public TWindowLayer {
public:
    // Makes the window inside `page` (an empty element) and gives it the
    // focus; `pictures` are the edition's seven pictures.
    TForm1(const TEdition& edition, std::vector<TMetafile> pictures, emscripten::val page);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void MakePicture(const TControlToMake& control) override;
    void MakeText(const TControlToMake& control) override;
    void MakeField(const TControlToMake& control) override;
    void MakeButton(const TControlToMake& control) override;
    void MakeIndicatorRow(const TControlToMake& control) override;
    void Apply(const TFormChange& change, const TFormModel& model) override;
    TText FieldText(TControlId field) const override;

    // Scales the client area to the viewport and draws the canvases at the
    // device pixels that gives: after a resize or a change of the device
    // pixel ratio.
    void Fit();

private:
    // What a listener of the page needs to reach the window: the control
    // or letter button it listens on.
    struct TTarget {
        TForm1* Window = nullptr;
        std::size_t Index = 0;
    };

    emscripten::val Make(const TControlToMake& control, const char* tag, TLayoutRect rect);
    void MakeLetterButtons();
    void Listen();
    void Draw(TControlId control);
    void Place(TControlId control);
    // The <canvas> that shows a control's image.
    emscripten::val CanvasOf(TControlId control) const;
    void TypeLetter(std::size_t button);
    void ShowFieldInk(TControlId field);
    // The control whose element has the page's focus, if any.
    std::optional<TControlId> FocusedControl() const;

    static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* target);
    static EM_BOOL OnClick(int, const EmscriptenMouseEvent*, void* target);
    static EM_BOOL OnLetterDown(int, const EmscriptenMouseEvent*, void*);
    static EM_BOOL OnLetterClick(int, const EmscriptenMouseEvent*, void* target);
    static EM_BOOL OnFocusIn(int, const EmscriptenFocusEvent* event, void* target);
    static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* target);
    static const char* OnBeforeUnload(int, const void*, void* target);

    const TEdition& edition_;
    emscripten::val page_;
    emscripten::val client_;
    emscripten::val announcement_ = emscripten::val::null();
    std::vector<emscripten::val> controls_ = std::vector<emscripten::val>(WindowLayout.size(), emscripten::val::undefined());
    std::array<TLayoutRect, WindowLayout.size()> rects_{};
    std::array<TTarget, WindowLayout.size()> controlTargets_{};
    std::array<TTarget, LetterButtons.size()> letterTargets_{};
    // The device pixels per inch the canvases are drawn at: the layout's 96
    // times the viewport's scale and the device pixel ratio.
    int devicePixelsPerInch_ = 0;
    TBuiltInOutlines outlines_;
    TForm form_;
};

} // namespace nazwij::web
