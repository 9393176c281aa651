// The one window of the exercise, on Windows' own controls: EDIT fields and
// BUTTONs, the indicator row of its own, and the pictures and static texts
// drawn by the client area itself. Like the Qt window, it makes its controls from the
// controls the form asks for, mirrors the form model into them, reports
// keys, clicks and closing to the form, and decides nothing itself.
#pragma once

#include "accessibility.h"
#include "built_in_outlines.h"
#include "client_accessible.h"
#include "geometry.h"
#include "layout.h"
#include "metafile.h"
#include "window_layer.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace nazwij::win32 {

// The built-in face that the fields and the buttons show their text in,
// loaded from the program's resources for this process alone; false when
// Windows refuses it.
bool LoadBuiltInFonts();

class TForm1 : private TWindowLayer, private TDrawnElements {
public:
    // Makes the window, hidden, with the seven pictures already read.
    static std::unique_ptr<TForm1> Create(const TEdition& edition, std::vector<TMetafile> pictures);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Shows the window once at the edition's place, as the launcher asks.
    void ShowAtStart(int showCommand);

    // Handles a key the window's rules take before the control with the
    // focus sees it; false leaves it to the dialog keys and the control.
    bool TakeKey(const MSG& message);

    HWND Window() const { return window_; }
    HWND Client() const { return client_; }

private:
    TForm1(const TEdition& edition, std::vector<TMetafile> pictures);

    static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Over the EDITs, the BUTTONs and the announcer: the accessibility
    // services' start when a screen reader first asks, and a closed field's
    // painting.
    static LRESULT CALLBACK NativeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR owner);
    // The window procedure of the row.
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnClientMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void PaintClosedField(HWND field);
    void PaintClient();
    // A drawn text or picture shows or hides.
    void ShowDrawn(TControlId id);
    void FormPaint(HWND row);

    // The layer's side of the form: making the controls, carrying out each
    // change, and reading a field.
    void MakePicture(const TControlToMake& control) override;
    void MakeText(const TControlToMake& control) override;
    void MakeField(const TControlToMake& control) override;
    void MakeButton(const TControlToMake& control) override;
    void MakeIndicatorRow(const TControlToMake& control) override;
    void Apply(const TFormChange& change, const TFormModel& model) override;
    TText FieldText(TControlId field) const override;

    // The texts and pictures the client draws, to its accessible object.
    int DrawnCount() const override;
    std::wstring DrawnName(int index) const override;
    long DrawnRole(int index) const override;
    bool DrawnShown(int index) const override;
    RECT DrawnRect(int index) const override;

    void MakeControl(const TControlToMake& control);
    HWND CreateControl(TControlId id);
    // Makes a control hidden at start as it first shows.
    void CreateLater(TControlId id);
    // Where a control lies in the client, in device pixels.
    RECT PlaceOf(TControlId id) const;
    // Moves every control to its place at the window's resolution, after a
    // change of resolution.
    void PlaceControls();
    void MakeFonts();
    HBRUSH Brush(TColour colour);
    void PaintCircleNow(int k);
    // Makes the window just large enough, where its frame is thicker than
    // the outer size allows for, that the controls need no scroll bars.
    void FitOuterSizeToFrame();
    void UpdateScrolling();
    void Scroll(int bar, WPARAM request);

    // Layout pixels at 96 per inch to this window's device pixels.
    int Scaled(int value) const { return DevicePixels(value, dpi_); }
    RECT ScaledRect(const TLayoutRect& rect) const;
    TControlId IdOf(HWND control) const;

    const TEdition& edition_;
    TForm form_;
    HWND window_ = nullptr;
    HWND client_ = nullptr;
    // Null for a control hidden at start until it first shows.
    std::array<HWND, WindowLayout.size()> controls_{};
    std::array<std::wstring, WindowLayout.size()> texts_{};
    // The pictures and the texts with something to show, in the layout's
    // order.
    std::vector<TControlId> drawn_;
    TClientAccessible* clientAccessible_ = nullptr;
    std::array<HFONT, 6> fonts_{};
    TAccessibility accessibility_;
    // The faces' outlines, as the build stores them, from which the form
    // draws the window's own texts.
    TBuiltInOutlines outlines_;
    HBRUSH faceBrush_ = nullptr;
    // A brush for each colour a field has had, made when first asked for.
    std::array<HBRUSH, static_cast<std::size_t>(TColour::clBlack) + 1> brushes_{};
    int dpi_ = LayoutPixelsPerInch;
    POINT scroll_{0, 0};
};

} // namespace nazwij::win32
