// The menus of the program's windows as Qt shows them: submenus open beside
// their item at every depth, whatever event filters the window has; every
// menu's shown items have access keys, none twice in one menu.
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace vanzo {
namespace {

class WindowMenus : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        here_ = QDir::currentPath();
        QDir::setCurrent(QDir::tempPath());
        windows_ = std::make_unique<ProgramWindows>(s_, d_);
        for (Form* f : windows_->InOrder())
            renderer_.Render(*f);
        ASSERT_TRUE(windows_->Create());
    }
    void TearDown() override { QDir::setCurrent(here_); }
    FormWindow& Shown(Form& f) {
        f.Show();
        renderer_.SyncAll();
        FormWindow& w = *renderer_.WindowOf(f);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // Opens the submenu of item from its open parent menu with the Right key
    // and returns it, open.
    static QMenu* OpenSubmenu(QMenu* parent, QAction* item) {
        parent->setActiveAction(item);
        QTest::keyClick(parent, Qt::Key_Right);
        QMenu* sub = item->menu();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sub->isVisible(); }, 1000))
            << item->text().toStdString();
        return sub;
    }
    // The submenu stands beside its item: at the parent's right or left
    // edge, its top at the item's height.
    static void ExpectBeside(QMenu* parent, QAction* item, QMenu* sub) {
        const QRect p = parent->geometry(), g = sub->geometry();
        const QRect at(parent->mapToGlobal(parent->actionGeometry(item).topLeft()),
                       parent->actionGeometry(item).size());
        const int slack = 8;
        const bool right = std::abs(g.left() - p.right()) <= slack;
        const bool left = std::abs(g.right() - p.left()) <= slack;
        EXPECT_TRUE(right || left) << item->text().toStdString() << ": parent " << p.left() << ".."
                                   << p.right() << ", submenu " << g.left() << ".." << g.right();
        EXPECT_LE(std::abs(g.top() - at.top()), at.height() + slack)
            << item->text().toStdString() << ": item at " << at.top() << ", submenu at " << g.top();
    }
    static QAction* FirstSubmenu(QMenu* menu) {
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && a->menu() != nullptr)
                return a;
        return nullptr;
    }
    static void CloseAll() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    QString here_;
    Session s_;
    ScriptedDialogs d_;
    std::unique_ptr<ProgramWindows> windows_;
    // Goes before the forms it shows.
    QtRenderer renderer_;
};

// Every depth: the menu of a bar item drops down under its item; File >
// Network (depth 2) and a fourth level under the Network menu in the main
// window (which takes dropped files, so its widgets carry the window's event
// filter); the Draw window's Layout menu; the Report's File menu. The
// blockmodeling windows have no menu bar.
TEST_F(WindowMenus, SubmenusOpenBesideTheirItem) {
    struct Case {
        Form* form;
        MenuItem* top;
        int depth;
    };
    ProgramWindows& p = *windows_;
    const Case cases[] = {
        {&p.Form1, &p.Form1.FileMenu, 2},
        {&p.Form1, &p.Form1.NetworkMenu, 4},
        {&p.Form8, &p.Form8.Layout1, 2},
        {&p.Form4, &p.Form4.File1, 1},
    };
    for (const Case& c : cases) {
        FormWindow& w = Shown(*c.form);
        QAction* topAction = w.ActionOf(*c.top);
        ASSERT_NE(topAction, nullptr);
        ASSERT_NE(topAction->menu(), nullptr);
        w.Bar()->setActiveAction(topAction);
        QMenu* menu = topAction->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000)) << c.form->Name();
        const QRect item = w.Bar()->actionGeometry(topAction);
        const QPoint under = w.Bar()->mapToGlobal(item.bottomLeft());
        EXPECT_LE(std::abs(menu->geometry().left() - under.x()), 8) << c.form->Name();
        EXPECT_LE(std::abs(menu->geometry().top() - under.y()), 8) << c.form->Name();
        for (int depth = 2; depth <= c.depth; ++depth) {
            QAction* sub = FirstSubmenu(menu);
            ASSERT_NE(sub, nullptr) << c.form->Name() << " depth " << depth;
            QMenu* opened = OpenSubmenu(menu, sub);
            ExpectBeside(menu, sub, opened);
            if (const char* dir = std::getenv("VANZO_TEST_SCREENSHOTS"))
                opened->grab().save(
                    QDir(dir).filePath(QString("submenu_%1_%2.png")
                                           .arg(QString::fromStdString(c.form->Name()))
                                           .arg(depth)));
            menu = opened;
        }
        CloseAll();
        c.form->Hide();
        renderer_.SyncAll();
    }
}

// Every menu of every window: each shown item has an access key unless the
// letters of its caption are all taken, and no key stands twice in a menu.
TEST_F(WindowMenus, AccessKeysAreUniqueInEveryMenu) {
    for (Form* f : windows_->InOrder()) {
        FormWindow& w = *renderer_.WindowOf(*f);
        f->Changed();
        renderer_.SyncAll();
        std::vector<std::pair<std::string, QList<QAction*>>> menus{{"bar", w.Bar()->actions()}};
        for (QMenu* m : w.findChildren<QMenu*>())
            menus.push_back({m->menuAction()->text().toStdString(), m->actions()});
        for (const auto& [name, actions] : menus) {
            std::set<QString> keys;
            std::vector<QAction*> without;
            for (QAction* a : actions) {
                if (!a->isVisible() || a->isSeparator() || a->text().isEmpty())
                    continue;
                const QString key = QKeySequence::mnemonic(a->text()).toString();
                if (key.isEmpty()) {
                    without.push_back(a);
                    continue;
                }
                EXPECT_TRUE(keys.insert(key.right(1).toUpper()).second)
                    << f->Name() << " " << name << ": " << a->text().toStdString() << " repeats "
                    << key.toStdString();
            }
            for (QAction* a : without) {
                for (QChar ch : a->text()) {
                    if (ch.isLetterOrNumber()) {
                        EXPECT_TRUE(keys.count(QString(ch.toUpper())))
                            << f->Name() << " " << name << ": " << a->text().toStdString()
                            << " has no key";
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace vanzo
