/*
 * Checks that one PumpMessages call with the Qt pump installed both carries a changed model
 * caption to its QLabel and runs a due timer.
 */
#include "qt/qt_message_pump.h"

#include "platform/message_pump.h"
#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(QtMessagePump, ShowsModelChangesAndRunsPendingEvents) {
    TestApp();
    Form form("Form4");
    Label Label1(form, "Label1");
    QtRenderer renderer;
    FormWindow& w = renderer.Render(form);
    InstallQtMessagePump(renderer);

    bool ran = false;
    // Fires only when events are processed, so ran stays false unless PumpMessages turns the loop.
    QTimer::singleShot(0, [&] { ran = true; });
    Label1.Caption = "50% finished";
    PumpMessages(); // the first call always brings the widgets up
    EXPECT_TRUE(ran);
    EXPECT_EQ(static_cast<QLabel*>(w.WidgetOf(Label1))->text(), "50% finished");
    SetMessagePump(nullptr);
}

} // namespace
} // namespace vanzo
