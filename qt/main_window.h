// The one window of the exercise, on Qt: a picture, seven answer fields, four
// buttons and the row of seven indicator circles, made as the form asks. The
// window carries out the changes the form makes, mirrors the form model into
// its widgets, reports keys, clicks and closing to the form, and decides
// nothing itself.
#pragma once

#include "accessibility.h"
#include "controls.h"
#include "editions.h"
#include "layout.h"
#include "pictures.h"
#include "quiz_state.h"
#include "window_layer.h"

#include <QLineEdit>
#include <QScrollArea>

#include <array>
#include <memory>

namespace nazwij {

inline constexpr QSize WindowOuterSize{WindowOuterRect.Width, WindowOuterRect.Height};
inline constexpr QSize ControlsExtent{ControlsRect.Width, ControlsRect.Height};

// A rectangle of the layout table in Qt's terms.
constexpr QRect ToQRect(const TLayoutRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

// The window owns its controls. Each has the name of its row in the layout
// table as its object name, so tests find them with findChild.
class TForm1 : public QScrollArea, private TWindowLayer {
public:
    // Reads the seven pictures and makes the window, hidden; empty when a
    // picture cannot be read.
    static std::unique_ptr<TForm1> Create(const TEdition& edition, const TPictureSource& pictures);

    // Shows the window once at the edition's place.
    void ShowAtStart();

    void ButtonNastepnyClick();
    void ButtonSprawdzClick();
    void ButtonWyczyscClick();
    void ButtonZakonczClick();

    // Picture box k and answer field k, k = 1..7.
    TPictureBox* Image(int k) const { return Control<TPictureBox>(ImageId(k)); }
    QLineEdit* Edit(int k) const { return Control<QLineEdit>(EditId(k)); }
    // The glossary words Label4..Label10, j = 1..7.
    TStaticText* GlossaryLabel(int j) const { return Control<TStaticText>(ControlId(GlossaryNames.at(j - 1))); }
    TFormButton* ButtonNastepny() const { return Control<TFormButton>(ControlId("ButtonNastepny")); }
    TFormButton* ButtonSprawdz() const { return Control<TFormButton>(ControlId("ButtonSprawdz")); }
    TFormButton* ButtonWyczysc() const { return Control<TFormButton>(ControlId("ButtonWyczysc")); }
    TFormButton* ButtonZakoncz() const { return Control<TFormButton>(ControlId("ButtonZakoncz")); }
    // The widget the controls are placed on.
    QWidget* Client() const { return client_; }
    // The row of seven circles, which also tells the last marks.
    TIndicatorRow* IndicatorRow() const { return Control<TIndicatorRow>(IndicatorRowId); }

    const TQuiz& Quiz() const { return form_.Quiz(); }
    const TEdition& Edition() const { return edition_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TForm1(const TEdition& edition, std::vector<TMetafile> pictures);

    template <class T>
    T* Control(TControlId id) const
    {
        return static_cast<T*>(controls_.at(id));
    }

    // The layer's side of the form: making the controls, carrying out each
    // change, and reading a field.
    void MakePicture(const TControlToMake& control) override;
    void MakeText(const TControlToMake& control) override;
    void MakeField(const TControlToMake& control) override;
    void MakeButton(const TControlToMake& control) override;
    void MakeIndicatorRow(const TControlToMake& control) override;
    void Apply(const TFormChange& change, const TFormModel& model) override;
    TText FieldText(TControlId field) const override;

    void Keep(const TControlToMake& control, QWidget* widget);
    void SetFieldColour(QLineEdit* field, TColour colour);
    void SetFieldInk(QLineEdit* field, const TFormModel& model, TControlId id);
    void FitOuterSizeToFrame();

    const TEdition& edition_;
    TForm form_;
    QWidget* client_ = nullptr;
    // The controls by their rows in the layout table.
    std::array<QWidget*, WindowLayout.size()> controls_{};
    bool outerSizeFitted_ = false;
};

// Text conversions between the core's UTF-32 texts and Qt.
QString ToQString(std::u32string_view text);
TText ToText(const QString& text);

} // namespace nazwij
