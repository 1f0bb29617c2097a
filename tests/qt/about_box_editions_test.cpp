// The about window as Qt shows it: all eight lines of its text fit the box.
// With VANZO_TEST_SCREENSHOTS naming a folder, a picture is saved there.
#include "about/about_window.h"
#include "core/base/edition.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

TEST(AboutBoxQt, AllEightLinesFit) {
    TestApp();
    TForm11 about;
    FillAboutBox(about, "Vanzo64 0.1.0", RgbColor(128, 0, 0));
    QtRenderer renderer;
    FormWindow& w = renderer.Render(about);
    about.Show();
    LetEventsThrough();
    auto* memo = qobject_cast<QPlainTextEdit*>(w.WidgetOf(about.Memo1));
    ASSERT_NE(memo, nullptr);
    ASSERT_EQ(memo->document()->blockCount(), 8);
    // No line wraps, and the end of the last one lies inside the box.
    EXPECT_EQ(memo->document()->lineCount(), 8);
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(memo->toPlainText().split('\n').last().toStdString(), EditionLimitLine());
    if (const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS"))
        w.grab().save(QDir(dir).filePath(QString("about_e%1.png").arg(Edition)));
}

} // namespace
} // namespace vanzo
