// The network window as Qt shows it: the line editor's list takes mouse
// buttons, the text pane shows a view. With
// VANZO_SCREENSHOTS set to a folder, pictures of the list and of a network
// view are saved there.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/text/number_text.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"
#include "transform/network_view.h"
#include "transform/network_window.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

// Without the variable this does nothing. The result of the save is not checked, so a folder that
// cannot be written to does not fail a test.
void NetworkSave(QWidget& w, const char* file) {
    if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
        w.grab().save(QString(dir) + "/" + file);
}

// The members are built before SetUp runs, so the window gets a session that has neither dialogs
// nor a network yet. The session is declared first because the window takes it in its constructor.
class NetworkWindowQt : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        s.dialogs = &dialogs;
        NewCurrentNetwork(s, 7, 0);
        net = s.CurrentNetwork;
        net->vsebina = "1. Padgett (7)";
        // Three of the four lines touch vertex 5. The line from 1 to 2 does not, and gives the
        // matrix view a value of its own to show.
        AddLine(*net, 2, 5, 1, 1, 1.0, true);
        AddLine(*net, 5, 7, 1, 2, 2.5, false);
        AddLine(*net, 3, 5, 1, 1, 1.0, false);
        AddLine(*net, 1, 2, 1, 1, 4.0, false);
    }
    Session s;
    ScriptedDialogs dialogs;
    // Points at the session's current network; the fixture does not delete it.
    net1* net = nullptr;
    TForm2 window{s};
};

TEST_F(NetworkWindowQt, ListTakesTheRightButtonAsAChange) {
    QtRenderer renderer;
    FormWindow& shown = renderer.Render(window);
    window.ShowVertexLinesEditor(5, 1);
    renderer.SyncAll();
    auto* list = qobject_cast<QListWidget*>(shown.WidgetOf(window.Lineslist));
    ASSERT_NE(list, nullptr);
    // Three lines at vertex 5 and the closing Newline row make four.
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(3)->text(), "      Newline");
    EXPECT_EQ(shown.windowTitle(), "Editing Network: 1. Padgett (7). Vertex:5");
    EXPECT_FALSE(shown.WidgetOf(window.Memo1)->isVisible());
    NetworkSave(shown, "network_editor.png");

    const QPoint at = list->visualItemRect(list->item(1)).center();
    // The event goes to the viewport, where an item view receives its mouse input. No button is
    // held any more after a release, hence NoButton for the state.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(list->mapToGlobal(at)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &release);
    ASSERT_EQ(dialogs.Records().size(), 1u); // no answer: cancelled
    EXPECT_EQ(dialogs.Records()[0].caption, "Change Line 2: 5.7");
}

TEST_F(NetworkWindowQt, ViewShowsTheTextPane) {
    QtRenderer renderer;
    FormWindow& shown = renderer.Render(window);
    // The answer has to be queued before ViewNetwork, which asks while it runs.
    dialogs.AddAnswers({"2"});
    ViewNetwork(s, window, *net);
    renderer.SyncAll();
    auto* memo = qobject_cast<QPlainTextEdit*>(shown.WidgetOf(window.Memo1));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(shown.WidgetOf(window.Lineslist)->isVisible());
    // Vertex 1 has a single line, to vertex 2 with value 4, so only the second column of its row
    // is not zero.
    EXPECT_TRUE(memo->toPlainText().contains("   1.   0.00 4.00 0.00 0.00"));
    EXPECT_EQ(shown.windowTitle(), "Viewing Network as a Matrix  ---    1. Padgett (7)");
    NetworkSave(shown, "network_view.png");
}

} // namespace
} // namespace vanzo
