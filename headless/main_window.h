// The window of the exercise in memory, with no toolkit: a window layer for
// tests. It keeps each control's rectangle and each field's text, caret and
// selection, does for the keys the form leaves to it what a toolkit's own
// controls do (typing, Backspace, Space on a button), and draws a plain
// picture of the client area: the face; the picture on show and the circles
// as the form's images have them; the fields in their colours with a bar of
// ink where they hold text; and a bar of each shown text's ink.
#pragma once

#include "editions.h"
#include "layout.h"
#include "raster_player.h"
#include "window_layer.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace nazwij::headless {

// A key as the tests name it: a key of the form's table, or a letter.
struct TKeyPress {
    TKey Key = TKey::Other;
    TKeyModifiers Modifiers = TKeyModifiers::None;
    char32_t Letter = 0; // what the key types, or 0
};

class TForm1 : public TWindowLayer {
public:
    // `pictures` are the edition's pictures, in order; picture boxes past
    // them are empty.
    TForm1(const TEdition& edition, std::vector<TMetafile> pictures);

    // A click of the primary button at a point of the client area.
    void Click(TLayoutPoint point);
    void Press(const TKeyPress& key);
    void Type(std::u32string_view text);
    // The close box.
    void CloseBox();

    // The client area as it would show now.
    TRasterImage Picture() const;
    bool Closed() const { return closed_; }
    const TForm& Form() const { return form_; }

    void MakePicture(const TControlToMake& control) override;
    void MakeText(const TControlToMake& control) override;
    void MakeField(const TControlToMake& control) override;
    void MakeButton(const TControlToMake& control) override;
    void MakeIndicatorRow(const TControlToMake& control) override;
    void Apply(const TFormChange& change, const TFormModel& model) override;
    TText FieldText(TControlId field) const override;

private:
    struct TFieldEdit {
        TText Text;
        std::size_t Caret = 0;
        bool AllSelected = false;
    };

    void Make(const TControlToMake& control);
    // The topmost control under the point that shows, if any.
    std::optional<TControlId> ControlAt(TLayoutPoint point) const;
    TFieldEdit* FocusedField();
    void Insert(char32_t letter);

    TForm form_;
    std::array<TLayoutRect, WindowLayout.size()> rects_{};
    std::array<TText, WindowLayout.size()> texts_{};
    std::array<TFieldEdit, WindowLayout.size()> fields_{};
    std::optional<TControlId> focus_;
    bool closed_ = false;
};

} // namespace nazwij::headless
