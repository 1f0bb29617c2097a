// Typing into the fields of the modal input dialog with real key events,
// while the dialog's periodic refresh runs between the keystrokes.
#include "core/frame/input_dialog_form.h"
#include "qt/form_modal.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {
namespace {

// Finds the open input dialog by its model's name. The dialog creates its window itself, so the
// test has no reference to it and must search the top-level widgets; null when none is visible.
FormWindow* ShownInputForm() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* fw = dynamic_cast<FormWindow*>(w);
        if (fw != nullptr && fw->isVisible() && fw->Model().Name() == "InputQueryForm1")
            return fw;
    }
    return nullptr;
}

// The widget that has the keyboard focus in the dialog, or the first field.
QWidget* Focused(FormWindow& fw) {
    // The focus may be nowhere or in another window, as when the window system has not activated
    // the dialog; then keys go to the first field. The model must have at least one field, since
    // front() is taken unchecked.
    QWidget* w = QApplication::focusWidget();
    if (w != nullptr && fw.isAncestorOf(w))
        return w;
    auto& model = static_cast<TInputQueryForm1&>(fw.Model());
    return fw.WidgetOf(*model.Fields.front());
}

// One run of the dialog: the number of proposed texts sets the number of fields, and expected
// holds what the fields return after OK.
struct Typing {
    const char* what;
    std::vector<std::string> proposed;
    // Keys sent to the focused field; the refresh runs between them.
    std::function<void(FormWindow&)> keys;
    std::vector<std::string> expected;
};

class InputFieldsQt : public ::testing::TestWithParam<Typing> {};

TEST_P(InputFieldsQt, KeysReplaceAndEditTheProposedText) {
    TestApp();
    const Typing& t = GetParam();
    std::vector<std::string> values = t.proposed;
    std::vector<std::string> prompts(values.size(), "Value");
    // Set up before the dialog is opened, because RunInputQueryForm returns only once it is
    // closed. The timer fires inside the dialog's own event loop, while the locals captured by
    // reference are still alive.
    QTimer::singleShot(50, [&] {
        FormWindow* fw = ShownInputForm();
        ASSERT_NE(fw, nullptr);
        fw->activateWindow();
        QTest::qWait(60); // several passes of the refresh
        t.keys(*fw);
        QTest::qWait(60);
        auto& model = static_cast<TInputQueryForm1&>(fw->Model());
        qobject_cast<QPushButton*>(fw->WidgetOf(model.OKButton))->click();
    });
    ASSERT_TRUE(RunInputQueryForm("Change Line", prompts, values));
    EXPECT_EQ(values, t.expected) << t.what;
}

// Looks the focus up again for each character, as a key can move it, and waits 25 ms so that the
// refresh can run in between.
void Type(FormWindow& fw, const QString& text) {
    for (QChar c : text) {
        QTest::keyClick(Focused(fw), c.toLatin1());
        QTest::qWait(25);
    }
}

// In the first case "Celje" and not "1Celje" is expected: the proposed text starts out selected,
// and the refresh must leave it so until the first key.
INSTANTIATE_TEST_SUITE_P(Cases, InputFieldsQt,
                         ::testing::Values(Typing{"typed over the proposed value",
                                                  {"1"},
                                                  [](FormWindow& fw) { Type(fw, "Celje"); },
                                                  {"Celje"}},
                                           Typing{"Tab to the next field replaces its value",
                                                  {"1", "1"},
                                                  [](FormWindow& fw) {
                                                      // The first field is left untouched and keeps "1";
                                                      // arriving in the second selects its "1", so "2"
                                                      // replaces it.
                                                      QTest::keyClick(Focused(fw), Qt::Key_Tab);
                                                      QTest::qWait(30);
                                                      Type(fw, "2");
                                                  },
                                                  {"1", "2"}},
                                           Typing{"Ctrl+A then a new name",
                                                  {"Old name"},
                                                  [](FormWindow& fw) {
                                                      // End drops the initial selection, so that it is
                                                      // Ctrl+A that selects the text again.
                                                      QTest::keyClick(Focused(fw), Qt::Key_End);
                                                      QTest::qWait(30);
                                                      QTest::keyClick(Focused(fw), Qt::Key_A,
                                                                      Qt::ControlModifier);
                                                      QTest::qWait(30);
                                                      Type(fw, "New");
                                                  },
                                                  {"New"}},
                                           Typing{"the cursor moves",
                                                  {"abc"},
                                                  [](FormWindow& fw) {
                                                      // End and Left put the cursor between b and c. X and
                                                      // then Y land there only if the refresh between the
                                                      // keys leaves the cursor alone; a jump to the end
                                                      // after X would give "abXcY".
                                                      QTest::keyClick(Focused(fw), Qt::Key_End);
                                                      QTest::qWait(30);
                                                      QTest::keyClick(Focused(fw), Qt::Key_Left);
                                                      QTest::qWait(30);
                                                      Type(fw, "XY");
                                                  },
                                                  {"abXYc"}}));

// The dialogs whose captions were cut or whose field was narrow, in the
// dialog font: the caption fits beside the title bar's buttons and the field
// holds 30 average characters. With VANZO_TEST_SCREENSHOTS naming a folder,
// pictures of the whole screen are saved there (a window manager draws the
// title bars).
TEST(InputDialogsQt, CaptionsAndFieldsFit) {
    TestApp();
    struct Dialog {
        const char* file;
        std::string caption;
        std::vector<std::string> prompts, values;
    };
    const Dialog dialogs[] = {
        {"input_info_network.png",
         "Info Network: Highest/lowest or interval of line values",
         {"Input 1 or 2 numbers:\n  + for the highest, - for the lowest values"},
         {"10"}},
        {"input_info_vector.png",
         "Info Vector: Highest/lowest or interval of values",
         {"Input 1 or 2 numbers:\n  + for the highest, - for the lowest values"},
         {"10"}},
        {"input_change_name.png", "Change name", {"Enter new name"}, {"From file Padgett.net"}},
        {"input_change_line.png",
         "Change Line",
         {"Line Value", "Relation Number"},
         {"5.00000", "1"}},
    };
    // The same metrics serve the form's layout and the expectations below, so both measure in the
    // same font.
    const DialogFontMetrics metrics = ApplicationDialogMetrics();
    for (const Dialog& d : dialogs) {
        // Declared before the renderer, so the form is still there when the renderer is destroyed
        // at the end of each round.
        TInputQueryForm1 form(d.caption, d.prompts, d.values, metrics);
        auto renderer = std::make_unique<QtRenderer>();
        FormWindow& window = RenderInputQueryForm(*renderer, form);
        form.Show();
        LetEventsThrough();
        // The caption is measured with two blanks in front and needs the width of the title bar's
        // buttons on top of that.
        EXPECT_GE(window.Client()->width(),
                  metrics.textWidth("  " + d.caption) + TInputQueryForm1::TitleBarButtons)
            << d.caption;
        for (const auto& field : form.Fields)
            EXPECT_GE(window.WidgetOf(*field)->width(), 30 * metrics.averageCharWidth) << d.caption;
        if (const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS")) {
            // Time for the window manager to draw the title bar before the picture is taken.
            QTest::qWait(300);
            QScreen* screen = QGuiApplication::primaryScreen();
            screen->grabWindow(0).save(QDir(dir).filePath(d.file));
        }
        form.Hide();
        LetEventsThrough();
    }
}

} // namespace
} // namespace vanzo
