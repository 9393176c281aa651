// An event storm: a long seeded run of random clicks, keys and typed text
// against a real program window, with the quiz invariants checked after every
// event. A failure names the seed and the event, so it can be replayed.
//
//   event_storm [--events N] [--seed S] [--warm-up N] [--sample-every N]
//               [--allowed-growth-kib N] [--print-memory]
#include "main_window.h"
#include "resources.h"
#include "program.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace nazwij;

namespace {

// The text control with this name, as the layout names it.
TStaticText* Label(const TForm1& form, const char* name)
{
    return form.Client()->findChild<TStaticText*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

struct TOptions {
    long long Events = 20000;
    std::uint64_t Seed = 1;
    // Memory is first sampled after this many events, when Qt's caches,
    // glyph caches and the like have settled, then at every sampling step.
    long long WarmUp = 5000;
    long long SampleEvery = 2000;
    // How far the resident size may climb after the warm-up. Field texts and
    // their undo histories grow between clears, and the font engines cache
    // every new glyph of the many scripts typed (about 17 MB over 100,000
    // events), so the bound is generous; a leak per event or per window
    // still passes it within a long run.
    long long AllowedGrowthKiB = 64 * 1024;
    bool PrintSamples = false;
};

std::optional<TOptions> ParseOptions(int argc, char* argv[])
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--print-memory") {
            options.PrintSamples = true;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[++i], &end, 10);
        if (*end != '\0')
            return std::nullopt;
        if (name == "--events")
            options.Events = static_cast<long long>(value);
        else if (name == "--seed")
            options.Seed = value;
        else if (name == "--warm-up")
            options.WarmUp = static_cast<long long>(value);
        else if (name == "--sample-every")
            options.SampleEvery = static_cast<long long>(value);
        else if (name == "--allowed-growth-kib")
            options.AllowedGrowthKiB = static_cast<long long>(value);
        else
            return std::nullopt;
    }
    if (options.SampleEvery <= 0)
        return std::nullopt;
    return options;
}

// AddressSanitizer holds freed memory back in its quarantine and never hands
// it to the system, so resident size says nothing there; its leak checker
// does that job instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentSizeTellsLeaks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentSizeTellsLeaks = false;
#else
constexpr bool ResidentSizeTellsLeaks = true;
#endif
#else
constexpr bool ResidentSizeTellsLeaks = true;
#endif

long long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    return -1;
}

// Random texts of the kinds a learner, a keyboard layout or an input method
// can produce: Polish letters, combining marks, right-to-left scripts with
// direction marks, letters outside the basic plane, and now and then a very
// long line.
class TTextMaker {
public:
    explicit TTextMaker(std::mt19937_64& random) : random_(random) {}

    QString Text()
    {
        if (Chance(300))
            return Repeated(10000);
        const int length = Between(1, 12);
        QString text;
        while (text.size() < length)
            AppendPiece(text);
        return text;
    }

    // One printable character or cluster, as a single key press delivers it.
    QString Letter()
    {
        QString text;
        AppendPiece(text);
        return text;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Between(1, oneIn) == 1; }

    QString Repeated(int length)
    {
        QString text;
        text.reserve(length + 4);
        while (text.size() < length)
            AppendPiece(text);
        return text;
    }

    void AppendCodePoint(QString& text, char32_t codePoint) { text.append(QString::fromUcs4(&codePoint, 1)); }

    void AppendPiece(QString& text)
    {
        static const QString polish = QStringLiteral("aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄCĆEĘLŁNŃOÓSŚZŹŻ");
        static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 .,-!?'\"");
        switch (Between(0, 9)) {
        case 0:
        case 1:
        case 2: text.append(polish.at(Between(0, int(polish.size()) - 1))); break;
        case 3: text.append(plain.at(Between(0, int(plain.size()) - 1))); break;
        case 4: // A base letter with one to three combining marks.
            text.append(polish.at(Between(0, int(polish.size()) - 1)));
            for (int marks = Between(1, 3); marks > 0; --marks)
                AppendCodePoint(text, char32_t(Between(0x0300, 0x036F)));
            break;
        case 5: // Hebrew, sometimes behind a right-to-left mark or override.
            if (Chance(3))
                AppendCodePoint(text, Chance(2) ? U'\u200F' : U'\u202E');
            AppendCodePoint(text, char32_t(Between(0x05D0, 0x05EA)));
            break;
        case 6: // Arabic letters join with their neighbours.
            AppendCodePoint(text, char32_t(Between(0x0627, 0x064A)));
            break;
        case 7: // Emoji: surrogate pairs, some joined into one cluster.
            AppendCodePoint(text, char32_t(Between(0x1F600, 0x1F64F)));
            if (Chance(4)) {
                AppendCodePoint(text, U'\u200D');
                AppendCodePoint(text, char32_t(Between(0x1F300, 0x1F5FF)));
            }
            break;
        case 8: AppendCodePoint(text, char32_t(Between(0x4E00, 0x9FFF))); break;
        default: // Spaces of other widths and a zero-width joiner.
            AppendCodePoint(text, Chance(2) ? U'\u00A0' : U'\u2003');
            if (Chance(4))
                AppendCodePoint(text, U'\u200D');
            break;
        }
    }

    std::mt19937_64& random_;
};

enum class TEventKind {
    ClickControl,
    ClickAnywhere,
    DoubleClickField,
    FocusKey,
    PressKey,
    Escape,
    Letter,
    TypedText,
    InputMethod,
    EditingShortcut,
    ArrowKey,
    Scripted,
};

const char* KindName(TEventKind kind)
{
    switch (kind) {
    case TEventKind::ClickControl: return "click on a control";
    case TEventKind::ClickAnywhere: return "click at a random point";
    case TEventKind::DoubleClickField: return "double click on a field";
    case TEventKind::FocusKey: return "Tab or Shift+Tab";
    case TEventKind::PressKey: return "Enter, Return or Space";
    case TEventKind::Escape: return "Esc";
    case TEventKind::Letter: return "one letter";
    case TEventKind::TypedText: return "typed text";
    case TEventKind::InputMethod: return "input method text";
    case TEventKind::EditingShortcut: return "editing shortcut";
    case TEventKind::ArrowKey: return "arrow key";
    case TEventKind::Scripted: return "scripted step";
    }
    return "?";
}

// What the window should look like, kept apart from it: the picture on show,
// the marks and circles, and whether the congratulation is up.
struct TExpected {
    int Picture = 1;
    bool Perfect = false;
    std::array<TColour, PictureCount> Circles{};
    std::array<int, PictureCount> Results{};

    TExpected() { Circles.fill(TColour::clWhite); }
};

class TStorm {
public:
    TStorm(const TOptions& options) : options_(options), random_(options.Seed), texts_(random_) {}

    int Run()
    {
        std::vector<long long> samples;
        if (!OpenWindow())
            return Fail("the window could not be made");
        for (event_ = 1; event_ <= options_.Events; ++event_) {
            const std::string problem = Step();
            if (!problem.empty())
                return Fail(problem);
            if (event_ >= options_.WarmUp && (event_ - options_.WarmUp) % options_.SampleEvery == 0) {
                samples.push_back(ResidentKiB());
                if (options_.PrintSamples) {
                    std::printf("event %lld: %lld KiB, %d windows\n", event_, samples.back(), windows_);
                    std::fflush(stdout);
                }
            }
        }
        std::printf("event storm: %lld events, seed %llu, %d windows, %d checks with all seven right\n",
                    options_.Events, static_cast<unsigned long long>(options_.Seed), windows_, perfectRuns_);
        if (samples.size() >= 2) {
            std::printf("resident memory after the warm-up: first %lld KiB, last %lld KiB, highest %lld KiB\n",
                        samples.front(), samples.back(), *std::max_element(samples.begin(), samples.end()));
            if (ResidentSizeTellsLeaks && samples.back() - samples.front() > options_.AllowedGrowthKiB) {
                std::fprintf(stderr, "event storm failed: seed %llu: resident memory grew by more than %lld KiB\n",
                             static_cast<unsigned long long>(options_.Seed), options_.AllowedGrowthKiB);
                return 1;
            }
        }
        return 0;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Between(1, oneIn) == 1; }

    int Fail(const std::string& problem)
    {
        std::fprintf(stderr, "event storm failed: seed %llu, event %lld (%s): %s\n",
                     static_cast<unsigned long long>(options_.Seed), event_, KindName(kind_), problem.c_str());
        std::fprintf(stderr, "replay with: event_storm --events %lld --seed %llu\n", event_,
                     static_cast<unsigned long long>(options_.Seed));
        return 1;
    }

    bool OpenWindow()
    {
        // The two layout variants take turns: owady has a glossary, wildbirds none.
        const TEdition* edition = EditionForKey(windows_ % 2 == 0 ? "owady" : "wildbirds");
        ++windows_;
        form_.reset();
        std::unique_ptr<TForm1> created = TForm1::Create(*edition, ResourcePictures(edition->Pictures));
        if (!created)
            return false;
        form_ = std::move(created);
        form_->ShowAtStart();
        if (!QTest::qWaitForWindowActive(form_.get()))
            return false;
        expected_ = TExpected{};
        script_.clear();
        return true;
    }

    std::vector<QWidget*> Controls() const
    {
        TForm1& form = *form_;
        std::vector<QWidget*> controls{form.ButtonNastepny(), form.ButtonSprawdz(), form.ButtonWyczysc(),
                                       form.ButtonZakoncz()};
        for (const char* name : {"Label1", "Label2", "LabelDoskonale", "Label11", "Label12"})
            controls.push_back(Label(form, name));
        for (int k = 1; k <= PictureCount; ++k) {
            controls.push_back(form.Edit(k));
            controls.push_back(form.Image(k));
        }
        return controls;
    }

    QPoint WindowPoint(QWidget* widget, QPoint point) const { return widget->mapTo(form_.get(), point); }

    // The button a left click at this point of the window presses, if any.
    QAbstractButton* ButtonAt(QPoint windowPoint) const
    {
        QWidget* target = form_->childAt(windowPoint);
        for (QAbstractButton* button : Buttons())
            if (target == button && button->isEnabled())
                return button;
        return nullptr;
    }

    std::array<QAbstractButton*, 4> Buttons() const
    {
        return {form_->ButtonNastepny(), form_->ButtonSprawdz(), form_->ButtonWyczysc(), form_->ButtonZakoncz()};
    }

    QAbstractButton* FocusedButton() const
    {
        for (QAbstractButton* button : Buttons())
            if (QApplication::focusWidget() == button)
                return button;
        return nullptr;
    }

    QLineEdit* FocusedField() const
    {
        for (int k = 1; k <= PictureCount; ++k)
            if (QApplication::focusWidget() == form_->Edit(k))
                return form_->Edit(k);
        return nullptr;
    }

    // Carries out what pressing the button does to the expected state; the
    // field texts are read before the press, as the check handler reads them.
    void Expect(QAbstractButton* button)
    {
        if (button == form_->ButtonNastepny()) {
            expected_.Picture = expected_.Picture % PictureCount + 1;
        } else if (button == form_->ButtonSprawdz()) {
            int score = 0;
            for (int k = 1; k <= PictureCount; ++k) {
                const bool right = ToText(form_->Edit(k)->text()) == form_->Quiz().Answers().at(k - 1);
                expected_.Results.at(k - 1) = right ? 1 : 0;
                expected_.Circles.at(k - 1) = right ? TColour::clYellow : TColour::clRed;
                score += right ? 1 : 0;
            }
            if (score == PictureCount) {
                expected_.Perfect = true;
                ++perfectRuns_;
            }
        } else if (button == form_->ButtonWyczysc()) {
            expected_.Picture = 1;
            expected_.Circles.fill(TColour::clWhite);
        } else if (button == form_->ButtonZakoncz()) {
            closing_ = true;
        }
    }

    TEventKind PickKind()
    {
        if (!script_.empty())
            return TEventKind::Scripted;
        const int roll = Between(0, 99);
        if (roll < 22)
            return TEventKind::ClickControl;
        if (roll < 32)
            return TEventKind::ClickAnywhere;
        if (roll < 34)
            return TEventKind::DoubleClickField;
        if (roll < 44)
            return TEventKind::FocusKey;
        if (roll < 52)
            return TEventKind::PressKey;
        if (roll < 54)
            return TEventKind::Escape;
        if (roll < 68)
            return TEventKind::Letter;
        if (roll < 80)
            return TEventKind::TypedText;
        if (roll < 86)
            return TEventKind::InputMethod;
        if (roll < 90)
            return TEventKind::EditingShortcut;
        if (roll < 99)
            return TEventKind::ArrowKey;
        return TEventKind::Scripted;
    }

    // A learner's whole round, queued as single steps: each open field gets
    // its right answer (picture 3 sometimes a wrong one), then the check.
    void QueueRound()
    {
        const bool oneWrong = Chance(3);
        for (int step = 0; step < PictureCount; ++step) {
            script_.push_back([this, oneWrong] {
                const int k = form_->Quiz().CurrentPicture();
                Click(form_->Edit(k));
                QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                QString answer = ToQString(form_->Quiz().Answers().at(k - 1));
                if (oneWrong && k == 3)
                    answer += QLatin1Char(' ');
                TypeInto(answer);
            });
            script_.push_back([this] { Click(form_->ButtonNastepny()); });
        }
        script_.push_back([this] { Click(form_->ButtonSprawdz()); });
    }

    void Click(QWidget* widget)
    {
        const QPoint point = WindowPoint(widget, widget->rect().center());
        if (QAbstractButton* button = ButtonAt(point))
            Expect(button);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form_->windowHandle(), key, modifiers);
    }

    // Typed text must land in the focused field whole: replacing the
    // selection, with no length limit.
    std::string TypeInto(const QString& text)
    {
        QLineEdit* field = FocusedField();
        const qsizetype before = field ? field->text().size() - field->selectedText().size() : 0;
        const Qt::Key key = text.size() == 1 && text.at(0).isLetter()
                                ? static_cast<Qt::Key>(text.at(0).toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), key, text, Qt::NoModifier);
        if (field && field->isEnabled() && field->text().size() != before + text.size())
            return "typing " + std::to_string(text.size()) + " characters into a field of " + std::to_string(before) +
                   " left it with " + std::to_string(field->text().size());
        return {};
    }

    std::string Send(TEventKind kind)
    {
        TForm1& form = *form_;
        switch (kind) {
        case TEventKind::ClickControl: {
            // The close button is mostly passed over, so that a window
            // lives long enough for texts and marks to build up.
            const std::vector<QWidget*> controls = Controls();
            QWidget* control = controls.at(Between(0, int(controls.size()) - 1));
            if (control == form.ButtonZakoncz() && !Chance(5))
                control = form.ButtonSprawdz();
            Click(control);
            break;
        }
        case TEventKind::ClickAnywhere: {
            const QPoint point = WindowPoint(
                form.Client(), QPoint(Between(0, ControlsExtent.width() - 1), Between(0, ControlsExtent.height() - 1)));
            if (QAbstractButton* button = ButtonAt(point))
                Expect(button);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
            break;
        }
        case TEventKind::DoubleClickField: {
            QLineEdit* field = form.Edit(Between(1, PictureCount));
            QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               WindowPoint(field, field->rect().center()));
            break;
        }
        case TEventKind::FocusKey: Key(Qt::Key_Tab, Chance(2) ? Qt::ShiftModifier : Qt::NoModifier); break;
        case TEventKind::PressKey: {
            static const Qt::Key keys[] = {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Space};
            if (QAbstractButton* button = FocusedButton())
                Expect(button);
            Key(keys[Between(0, 2)]);
            break;
        }
        case TEventKind::Escape: {
            static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                              Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};
            // Esc alone is the rarer case, for the same reason.
            const Qt::KeyboardModifiers held = Chance(6) ? modifiers[0] : modifiers[Between(1, 4)];
            QLineEdit* field = FocusedField();
            const QString text = field ? field->text() : QString();
            if (held == Qt::NoModifier)
                closing_ = true;
            Key(Qt::Key_Escape, held);
            if (field && field->text() != text)
                return "Esc changed the text of the focused field";
            break;
        }
        case TEventKind::Letter: return TypeInto(texts_.Letter());
        case TEventKind::TypedText: return TypeInto(texts_.Text());
        case TEventKind::InputMethod: {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                break;
            // Half the time a composition is shown first and then committed.
            if (Chance(2)) {
                QInputMethodEvent preedit(texts_.Letter(), {});
                QApplication::sendEvent(target, &preedit);
            }
            QInputMethodEvent commit;
            commit.setCommitString(texts_.Text());
            QApplication::sendEvent(target, &commit);
            break;
        }
        case TEventKind::EditingShortcut: {
            // Select all, undo, redo, cut, copy, paste, delete and the line ends.
            static const Qt::Key keys[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_Y, Qt::Key_X, Qt::Key_C, Qt::Key_V};
            if (Chance(3))
                Key(Chance(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            else if (Chance(3))
                Key(Chance(2) ? Qt::Key_Home : Qt::Key_End, Chance(2) ? Qt::ShiftModifier : Qt::NoModifier);
            else
                Key(keys[Between(0, 5)], Qt::ControlModifier);
            break;
        }
        case TEventKind::ArrowKey: {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
            Key(keys[Between(0, 5)], Chance(4) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case TEventKind::Scripted:
            if (script_.empty())
                QueueRound();
            const auto step = std::move(script_.front());
            script_.erase(script_.begin());
            step();
            break;
        }
        return {};
    }

    std::string Step()
    {
        closing_ = false;
        kind_ = PickKind();
        std::string problem = Send(kind_);
        // Paint and deliver whatever the event left queued.
        QApplication::processEvents();
        if (problem.empty())
            problem = CheckWindow();
        if (!problem.empty())
            return problem;
        if (closing_ && !OpenWindow())
            return "the window could not be made again";
        return {};
    }

    std::string CheckWindow()
    {
        const TForm1& form = *form_;
        if (closing_)
            return form.isVisible() ? "the window stayed open after Esc or the close button" : std::string();
        if (!form.isVisible())
            return "the window closed without Esc or the close button";

        int shown = 0;
        int open = 0;
        for (int k = 1; k <= PictureCount; ++k) {
            shown += form.Image(k)->isVisible() ? 1 : 0;
            open += form.Edit(k)->isEnabled() ? 1 : 0;
        }
        const int current = form.Quiz().CurrentPicture();
        if (shown != 1 || open != 1)
            return std::to_string(shown) + " pictures shown and " + std::to_string(open) + " fields open";
        if (!form.Image(current)->isVisible() || !form.Edit(current)->isEnabled())
            return "picture " + std::to_string(current) + " is current but its picture or field is not the open one";
        if (current != expected_.Picture)
            return "picture " + std::to_string(current) + " is on show, expected " + std::to_string(expected_.Picture);
        for (int k = 1; k <= PictureCount; ++k) {
            const QColor base = form.Edit(k)->palette().color(QPalette::Disabled, QPalette::Base);
            const bool silver = base == QColor(192, 192, 192);
            if (silver == (k == current))
                return "field " + std::to_string(k) + " has the wrong background colour";
            if (form.IndicatorRow()->Colour(k) != expected_.Circles.at(k - 1))
                return "circle " + std::to_string(k) + " has the wrong colour";
            if (form.Quiz().Results().at(k - 1) != expected_.Results.at(k - 1))
                return "mark " + std::to_string(k) + " differs from the field's text";
        }
        if (form.Quiz().Perfect() != expected_.Perfect ||
            Label(form, "LabelDoskonale")->isVisible() != expected_.Perfect ||
            Label(form, "Label1")->isVisible() == expected_.Perfect ||
            Label(form, "Label2")->isVisible() == expected_.Perfect)
            return "the congratulation does not match the marks";
        if (QWidget* focus = QApplication::focusWidget(); focus && !focus->isEnabled())
            return "the focus is on a closed control";
        return {};
    }

    TOptions options_;
    std::mt19937_64 random_;
    TTextMaker texts_;
    std::unique_ptr<TForm1> form_;
    TExpected expected_;
    std::vector<std::function<void()>> script_;
    long long event_ = 0;
    TEventKind kind_ = TEventKind::ClickControl;
    bool closing_ = false;
    int windows_ = 0;
    int perfectRuns_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::optional<TOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: event_storm [--events N] [--seed S] [--warm-up N] [--sample-every N] "
                             "[--allowed-growth-kib N] [--print-memory]\n");
        return 2;
    }
    PrepareApplication(application);
    // The storm opens a new window after each close; the application must
    // outlive its windows.
    application.setQuitOnLastWindowClosed(false);
    return TStorm(*options).Run();
}
