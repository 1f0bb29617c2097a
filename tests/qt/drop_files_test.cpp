// Files dragged from the desktop onto a rendered window reach the form's
// drop handler as paths, also when they land on a text field inside it.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class DropForm : public Form {
public:
    DropForm() : Form("Form4") {
        SetClientWidth(300);
        SetClientHeight(200);
        Memo1.SetBounds(0, 0, 300, 200);
        OnDropFiles = [this](const std::vector<std::string>& paths) { drops.push_back(paths); };
    }
    Memo Memo1{*this, "Memo1"};
    std::vector<std::vector<std::string>> drops;
};

// Drags the URLs onto the widget and drops them; returns whether the drop
// was accepted.
bool DragAndDrop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

TEST(DropFilesQt, LocalFilesReachTheFormInTheirOrder) {
    TestApp();
    DropForm form;
    form.AcceptsDrops = true;
    QtRenderer renderer;
    FormWindow& window = renderer.Render(form);
    form.Show();
    renderer.SyncAll();
    EXPECT_TRUE(window.acceptDrops());

    const QList<QUrl> urls{QUrl::fromLocalFile("/data/b c.net"), QUrl("https://example.org/x.net"),
                           QUrl::fromLocalFile(QString::fromUtf8("/data/čšž.clu"))};
    const std::vector<std::string> expected{"/data/b c.net", "/data/čšž.clu"};
    auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(form.Memo1));
    ASSERT_NE(memo, nullptr);
    // On the window itself and on the text field's viewport inside it.
    EXPECT_TRUE(DragAndDrop(&window, urls));
    EXPECT_TRUE(DragAndDrop(memo->viewport(), urls));
    // Opened after the drop events returned, in the order of the drops.
    EXPECT_TRUE(form.drops.empty());
    QApplication::processEvents();
    EXPECT_EQ(form.drops, (std::vector<std::vector<std::string>>{expected, expected}));
    // The text field was not given the names as text.
    EXPECT_TRUE(memo->toPlainText().isEmpty());

    // No local file: refused.
    EXPECT_FALSE(DragAndDrop(&window, {QUrl("https://example.org/x.net")}));
    QApplication::processEvents();
    EXPECT_EQ(form.drops.size(), 2u);
}

TEST(DropFilesQt, FormThatTakesNoDropsRefusesThem) {
    TestApp();
    DropForm form;
    QtRenderer renderer;
    FormWindow& window = renderer.Render(form);
    form.Show();
    renderer.SyncAll();
    EXPECT_FALSE(window.acceptDrops());
    EXPECT_FALSE(DragAndDrop(&window, {QUrl::fromLocalFile("/data/a.net")}));
    EXPECT_TRUE(form.drops.empty());
}

} // namespace
} // namespace vanzo
