// The one window of the exercise: a picture, seven answer fields, four
// buttons and the row of seven indicator circles. The window carries out the
// control changes the quiz asks for and decides no rule itself.
#pragma once

#include "accessibility.h"
#include "controls.h"
#include "editions.h"
#include "pictures.h"
#include "quiz_state.h"

#include <QLineEdit>
#include <QScrollArea>

#include <array>
#include <memory>
#include <optional>

class QPainter;

namespace nazwij {

class TForm1;

struct TFormCreation {
    std::unique_ptr<TForm1> Form;        // set when all seven pictures were read
    std::optional<TPictureFault> Fault;  // set otherwise
};

// Places are relative to the top-left corner of the client area, in logical
// pixels at 96 per inch.
inline constexpr QSize WindowOuterSize{544, 390};
inline constexpr QSize ControlsExtent{516, 358};

class TForm1 : public QScrollArea {
public:
    // Reads the seven pictures and makes the window, hidden.
    static TFormCreation Create(const TEdition& edition, const TPictureSource& pictures);

    // Shows the window once at the edition's place and gives Edit1 the focus.
    void ShowAtStart();

    TPictureBox* Image1 = nullptr;
    TPictureBox* Image2 = nullptr;
    TPictureBox* Image3 = nullptr;
    TPictureBox* Image4 = nullptr;
    TPictureBox* Image5 = nullptr;
    TPictureBox* Image6 = nullptr;
    TPictureBox* Image7 = nullptr;
    TStaticText* Label1 = nullptr;
    TStaticText* Label2 = nullptr;
    TStaticText* Label3 = nullptr;
    TStaticText* Label4 = nullptr;
    TStaticText* Label5 = nullptr;
    TStaticText* Label6 = nullptr;
    TStaticText* Label7 = nullptr;
    TStaticText* Label8 = nullptr;
    TStaticText* Label9 = nullptr;
    TStaticText* Label10 = nullptr;
    TStaticText* LabelDoskonale = nullptr;
    TStaticText* Label12 = nullptr;
    TStaticText* Label11 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    TFormButton* ButtonNastepny = nullptr;
    TFormButton* ButtonWyczysc = nullptr;
    TFormButton* ButtonZakoncz = nullptr;
    TFormButton* ButtonSprawdz = nullptr;

    void ButtonNastepnyClick();
    void ButtonSprawdzClick();
    void ButtonWyczyscClick();
    void ButtonZakonczClick();
    // Draws the indicator row; the client area's face is already filled.
    void FormPaint(QPainter& painter);

    // Picture box k and answer field k, k = 1..7.
    TPictureBox* Image(int k) const { return images_.at(k - 1); }
    QLineEdit* Edit(int k) const { return edits_.at(k - 1); }
    // The glossary words Label4..Label10, j = 1..7.
    TStaticText* GlossaryLabel(int j) const { return glossary_.at(j - 1); }
    // The widget the controls and the circles are placed on.
    QWidget* Client() const { return client_; }
    // The accessible element over the circles that tells the last marks.
    TIndicatorRow* IndicatorRow() const { return indicatorRow_; }

    // Circle k lies inscribed in this rectangle of the client area.
    static QRect IndicatorRect(int k);
    // The fill colour of the last drawing of any circle, and of circle k.
    TColour IndicatorFill() const { return indicatorFill_; }
    TColour IndicatorColour(int k) const { return indicatorColours_.at(k - 1); }

    const TQuiz& Quiz() const { return quiz_; }
    const TEdition& Edition() const { return edition_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1(const TEdition& edition, std::vector<TMetafile> pictures);

    void CreateControls(std::vector<TMetafile> pictures);
    void ApplyEffects(const TQuizEffects& effects);
    void SetFieldColour(QLineEdit* field, TColour colour);
    void FitOuterSizeToFrame();

    const TEdition& edition_;
    TQuiz quiz_;
    QWidget* client_ = nullptr;
    TIndicatorRow* indicatorRow_ = nullptr;
    std::array<TPictureBox*, PictureCount> images_{};
    std::array<QLineEdit*, PictureCount> edits_{};
    std::array<TStaticText*, PictureCount> glossary_{};
    // The fill of the last circle drawn, as the design keeps it. Repaints use
    // indicatorColours_ instead; this one is kept so the state can be read.
    TColour indicatorFill_ = TColour::clWhite;
    // Each circle keeps the colour it was last drawn with, so a window that
    // is covered and uncovered shows the same row as before.
    std::array<TColour, PictureCount> indicatorColours_{};
    bool outerSizeFitted_ = false;
};

// Text conversions between the quiz's UTF-32 texts and Qt.
QString ToQString(std::u32string_view text);
TText ToText(const QString& text);

} // namespace nazwij
