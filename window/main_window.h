// The one window of the exercise: a picture, seven answer fields, four
// buttons and the row of seven indicator circles. The window carries out the
// control changes the quiz asks for and decides no rule itself.
#pragma once

#include "accessibility.h"
#include "controls.h"
#include "editions.h"
#include "layout.h"
#include "pictures.h"
#include "quiz_state.h"

#include <QLineEdit>
#include <QScrollArea>

#include <array>
#include <memory>

namespace nazwij {

class TForm1;

// Places are relative to the top-left corner of the client area, in logical
// pixels at 96 per inch.
inline constexpr QSize WindowOuterSize{WindowOuterRect.Width, WindowOuterRect.Height};
inline constexpr QSize ControlsExtent{ControlsRect.Width, ControlsRect.Height};

// A rectangle of the layout table in Qt's terms.
constexpr QRect ToQRect(const TLayoutRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

// The window owns its controls. Each has the name of its row in the layout
// table as its object name, so tests find them with findChild.
class TForm1 : public QScrollArea {
public:
    // Reads the seven pictures and makes the window, hidden; empty when a
    // picture cannot be read.
    static std::unique_ptr<TForm1> Create(const TEdition& edition, const TPictureSource& pictures);

    // Shows the window once at the edition's place and gives Edit1 the focus.
    void ShowAtStart();

    void ButtonNastepnyClick();
    void ButtonSprawdzClick();
    void ButtonWyczyscClick();
    void ButtonZakonczClick();

    // Picture box k and answer field k, k = 1..7.
    TPictureBox* Image(int k) const { return images_.at(k - 1); }
    QLineEdit* Edit(int k) const { return edits_.at(k - 1); }
    // The glossary words Label4..Label10, j = 1..7.
    TStaticText* GlossaryLabel(int j) const { return glossary_.at(j - 1); }
    TFormButton* ButtonNastepny() const { return buttonNastepny_; }
    TFormButton* ButtonSprawdz() const { return buttonSprawdz_; }
    TFormButton* ButtonWyczysc() const { return buttonWyczysc_; }
    TFormButton* ButtonZakoncz() const { return buttonZakoncz_; }
    // The widget the controls are placed on.
    QWidget* Client() const { return client_; }
    // The row of seven circles, which also tells the last marks.
    TIndicatorRow* IndicatorRow() const { return indicatorRow_; }

    // Circle k lies inscribed in this rectangle of the client area.
    static QRect IndicatorRect(int k) { return ToQRect(IndicatorCircle(k)); }

    const TQuiz& Quiz() const { return quiz_; }
    const TEdition& Edition() const { return edition_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1(const TEdition& edition, std::vector<TMetafile> pictures);

    void CreateControls(std::vector<TMetafile> pictures);
    QWidget* CreateControl(const TControlPlace& place, bool glossary, std::vector<TMetafile>& pictures);
    void ApplyEffects(const TQuizEffects& effects);
    void SetFieldColour(QLineEdit* field, TColour colour);
    void FitOuterSizeToFrame();

    const TEdition& edition_;
    TQuiz quiz_;
    QWidget* client_ = nullptr;
    std::array<TPictureBox*, PictureCount> images_{};
    std::array<QLineEdit*, PictureCount> edits_{};
    std::array<TStaticText*, PictureCount> glossary_{};
    TStaticText* label1_ = nullptr;
    TStaticText* label2_ = nullptr;
    TStaticText* labelDoskonale_ = nullptr;
    TFormButton* buttonNastepny_ = nullptr;
    TFormButton* buttonSprawdz_ = nullptr;
    TFormButton* buttonWyczysc_ = nullptr;
    TFormButton* buttonZakoncz_ = nullptr;
    TIndicatorRow* indicatorRow_ = nullptr;
    bool outerSizeFitted_ = false;
};

// Text conversions between the quiz's UTF-32 texts and Qt.
QString ToQString(std::u32string_view text);
TText ToText(const QString& text);

} // namespace nazwij
