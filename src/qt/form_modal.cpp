/*
 * Runs a form of the window model as a modal dialog. ShowFormModal opens the form's window and
 * stays in a local event loop until the model says the form is hidden, so callers read the result
 * straight after the call. The input dialog builds on it: measure the font, lay out the form,
 * render it, run it, and copy the texts back on OK.
 */
#include "qt/form_modal.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace vanzo {

namespace {

// A box with one button has it as its default button (an OK box).
Button* DefaultButton(const Form& form) {
    // Only visible and enabled buttons count, and a second one means no default: with OK and
    // Cancel shown, the result is null, but with Cancel disabled it is OK.
    Button* only = nullptr;
    for (Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::Button || !c->Visible || !c->Enabled)
            continue;
        if (only != nullptr)
            return nullptr;
        only = static_cast<Button*>(c);
    }
    return only;
}

} // namespace

void ShowFormModal(QtRenderer& renderer, Form& form, const std::function<void()>& onEnter,
                   const std::function<void()>& onEscape) {
    FormWindow* window = renderer.WindowOf(form);
    if (window == nullptr)
        window = &renderer.Render(form);
    // Set before the form is shown: Qt applies a changed modality only on the next show, and the
    // window's sync leaves a modal window at its own place instead of beside the main one.
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Runs after each key and timer tick: first the windows follow the model, then the loop ends
    // if the form is no longer visible.
    auto after = [&] {
        renderer.SyncAll();
        if (!form.Visible)
            loop.quit();
    };
    // Return on the main keyboard and Enter on the keypad are different keys to Qt. The shortcuts
    // are local, so they are gone when this function returns.
    QShortcut enter(QKeySequence(Qt::Key_Return), window);
    QShortcut enter2(QKeySequence(Qt::Key_Enter), window);
    QShortcut escape(QKeySequence(Qt::Key_Escape), window);
    // Without a handler of its own, Enter presses the box's default button.
    auto pressEnter = [&] {
        if (onEnter) {
            onEnter();
        } else if (Button* button = DefaultButton(form)) {
            if (button->OnClick)
                button->OnClick();
        }
        after();
    };
    QObject::connect(&enter, &QShortcut::activated, pressEnter);
    QObject::connect(&enter2, &QShortcut::activated, pressEnter);
    QObject::connect(&escape, &QShortcut::activated, [&] {
        if (onEscape)
            onEscape();
        else
            form.Close();
        after();
    });
    // The form is hidden by its own handlers (a button) or by the window's
    // close box; both end up in the model.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, after);
    watch.start(20);
    form.Show();
    renderer.SyncAll();
    // A form hidden again during Show or the sync does not enter the loop.
    if (form.Visible)
        loop.exec();
    window->hide();
}

DialogFontMetrics ApplicationDialogMetrics() {
    const QFontMetrics fm(QApplication::font());
    DialogFontMetrics m;
    // The mean width of the 52 letters, at least 1: a total of 364 pixels gives 7.
    m.averageCharWidth = std::max(
        1,
        TInputQueryForm1::MulDiv(
            fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 1, 52));
    m.charHeight = fm.height();
    m.fieldHeight = QLineEdit().sizeHint().height();
    // Measures the widest line of a text, 0 for an empty one. The metrics are captured by value
    // because the function outlives this call.
    m.textWidth = [fm](const std::string& text) {
        int w = 0;
        for (const QString& line : QString::fromUtf8(text.c_str()).split('\n'))
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    return m;
}

FormWindow& RenderInputQueryForm(QtRenderer& renderer, TInputQueryForm1& form) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        // Centred in the area left free by panels and docks, before rendering: on a desk 1920 wide
        // starting at 0, a form 400 wide gets Left 760.
        form.Left = r.x() + (r.width() - form.Width) / 2;
        form.Top = r.y() + (r.height() - form.Height) / 2;
    }
    FormWindow& window = renderer.Render(form);
    for (std::size_t i = 0; i < form.Fields.size(); ++i) {
        if (auto* edit = qobject_cast<QLineEdit*>(window.WidgetOf(*form.Fields[i]))) {
            // Masked runs parallel to Fields, so one index serves both.
            if (form.Masked[i])
                edit->setEchoMode(QLineEdit::Password);
            if (i == 0) {
                edit->selectAll();
                edit->setFocus();
            }
        }
    }
    return window;
}

bool RunInputQueryForm(const std::string& caption, const std::vector<std::string>& prompts,
                       std::vector<std::string>& values, const InputDialogColors& colors) {
    TInputQueryForm1 form(caption, prompts, values, ApplicationDialogMetrics(), colors);
    QtRenderer renderer; // destroyed before the form
    FormWindow& window = RenderInputQueryForm(renderer, form);
    // The proposed text of the first field is selected once the window is up.
    QTimer::singleShot(0, &window, [&] {
        if (auto* edit = qobject_cast<QLineEdit*>(window.WidgetOf(*form.Fields.front()))) {
            edit->setFocus();
            edit->selectAll();
        }
    });
    ShowFormModal(
        renderer, form, [&] { form.PressOk(); }, [&] { form.PressCancel(); });
    if (form.ModalResult != DialogResult::Ok)
        return false;
    // Reached only on OK, so a cancelled dialog leaves the caller's values untouched. The vector
    // is not resized here and needs an entry for each field.
    const std::vector<std::string> texts = form.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        values[i] = texts[i];
    return true;
}

} // namespace vanzo
