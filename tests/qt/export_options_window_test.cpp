// The export options window and its colour list as Qt shows them: read-only
// fields that open the colour list or the number dialog on a click. With
// VANZO_SCREENSHOTS set to a folder, a picture of the window is saved there.
#include "core/frame/session.h"
#include "export/colour_list_window.h"
#include "export/export_options_window.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vanzo {
namespace {

TEST(ExportOptionsWindowQt, FieldsOpenTheColourListThatFillsThem) {
    TestApp();
    Session s;
    ExportDefaults values;
    TForm10 f(s, values);
    TForm13 colors;
    f.ColorList = &colors;
    QtRenderer renderer;
    FormWindow& window = renderer.Render(f);
    FormWindow& list = renderer.Render(colors);
    f.ShowSized();
    f.Show();
    LetEventsThrough();
    if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
        window.grab().save(QString(dir) + "/export_options.png");
    auto* ic = qobject_cast<QLineEdit*>(window.WidgetOf(f.ic));
    ASSERT_NE(ic, nullptr);
    EXPECT_TRUE(ic->isReadOnly());
    EXPECT_EQ(ic->text().toStdString(), "LightOrange");
    QTest::mouseClick(ic, Qt::LeftButton);
    LetEventsThrough();
    EXPECT_TRUE(colors.Visible);
    auto* names = qobject_cast<QListWidget*>(list.WidgetOf(colors.ListaBarv));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->currentRow(), 20); // "LightOrange"
    QListWidgetItem* red = names->item(2);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(red).center());
    LetEventsThrough();
    EXPECT_EQ(f.ic.Text, "Red");
    EXPECT_EQ(ic->text().toStdString(), "Red");
    // The Bezier fields go with "Straight Lines".
    EXPECT_TRUE(window.WidgetOf(f.a1)->isVisible());
    f.StraightLinesOnly1.Checked = true;
    f.StraightLinesOnly1Click();
    LetEventsThrough();
    EXPECT_FALSE(window.WidgetOf(f.a1)->isVisible());
}

} // namespace
} // namespace vanzo
