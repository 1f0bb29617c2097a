// The Report window and the program's input dialog as Qt shows them. With
// VANZO_SCREENSHOTS set to a folder, pictures of both are saved there.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialog_form.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "platform/clock.h"
#include "platform/message_pump.h"
#include "qt/form_modal.h"
#include "qt/form_window.h"
#include "qt/qt_message_pump.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vanzo {
namespace {

// The test program's one application, which lives to the end (a static one
// would go before Qt's own input devices at exit).
void App() {
    TestApp();
}

void ReportSave(QWidget& w, const char* file) {
    if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
        w.grab().save(QString(dir) + "/" + file);
}

TEST(ReportWindowQt, ShowsACommandBlock) {
    App();
    Session s;
    FakeClock clock;
    s.clock = &clock;
    TForm4 report(s);
    s.Report = &report;
    QtRenderer renderer;
    FormWindow& window = renderer.Render(report);
    InstallQtMessagePump(renderer);
    report.Show();
    BeginCommand(s, "1. Reading Network  ---  /home/ana/networks/Padgett.net");
    ReportLine(s, "Dimension: 16");
    ReportLine(s, "Number of lines: 20, čšž");
    clock.Advance(std::chrono::milliseconds(3200));
    EndCommandWithTime(s);
    BeginCommand(s, "Components");
    renderer.SyncAll();
    QCoreApplication::processEvents();

    auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(report.Memo1));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().contains(" Time spent:  0:00:03"));
    EXPECT_TRUE(memo->toPlainText().endsWith(" Working..."));
    EXPECT_EQ(window.windowTitle(), "Report");
    EXPECT_EQ(window.Client()->width(), 930);
    EXPECT_EQ(window.Client()->height(), 349);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->font().family(), "Courier New");
    EXPECT_TRUE(memo->font().bold());
    // While the frame is open the menu offers only "Stop and Exit Vanzo".
    auto shown = [&](const MenuItem& item) {
        QAction* a = window.ActionOf(item);
        return a != nullptr && a->isVisible();
    };
    EXPECT_TRUE(shown(report.StopandExitVanzo1));
    EXPECT_FALSE(shown(report.File1));
    EXPECT_FALSE(shown(report.Work1));
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    ReportSave(window, "report_window.png");
    EndCommand(s);
    SetMessagePump(nullptr);
}

// The Report's first line is empty; the shown text must keep it. The memo
// binding appends to a document that holds only an empty line without
// starting a new line, so the shown text loses it: enabled once the
// binding is fixed.
TEST(ReportWindowQt, ShownTextKeepsALeadingEmptyLine) {
    App();
    Session s;
    TForm4 report(s);
    s.Report = &report;
    QtRenderer renderer;
    FormWindow& window = renderer.Render(report);
    InstallQtMessagePump(renderer);
    report.Show();
    BeginCommand(s, "T");
    renderer.SyncAll();
    auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(report.Memo1));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText().toStdString(), report.Memo1.JoinedText());
    SetMessagePump(nullptr);
}

// A long report costs time in proportion to its lines: the lines are
// appended to the window in batches, the window stays live meanwhile, and
// the text shown is the Report's.
TEST(ReportWindowQt, HundredThousandLinesInLinearTime) {
    App();
    Session s;
    TForm4 report(s);
    s.Report = &report;
    QtRenderer renderer;
    FormWindow& window = renderer.Render(report);
    InstallQtMessagePump(renderer);
    report.Show();
    renderer.SyncAll();
    int passes = 0;
    QTimer live;
    QObject::connect(&live, &QTimer::timeout, [&] { ++passes; });
    live.start(0);
    const int n = 100000;
    const auto start = std::chrono::steady_clock::now();
    BeginCommand(s, "Lines");
    for (int i = 1; i <= n; ++i)
        ReportLine(s, "Vertex " + std::to_string(i) + "  degree " + std::to_string(i % 97));
    EndCommand(s);
    renderer.SyncAll();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    live.stop();
    std::printf("%d Report lines shown in %.3f s\n", n, seconds);
    auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(report.Memo1));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->document()->blockCount(), int(report.Memo1.Lines.size()));
    EXPECT_EQ(memo->toPlainText().toStdString(), report.Memo1.JoinedText());
    EXPECT_GT(passes, 0); // events went through while the lines came
    // Far above the target: a cost that grows with the square of the lines
    // would take minutes.
    EXPECT_LT(seconds, 10.0);
    SetMessagePump(nullptr);
}

// Starting a command brings the Report to the front, also when it is open
// behind the main window.
TEST(ReportWindowQt, ACommandBringsTheReportToTheFront) {
    App();
    Session s;
    TForm4 report(s);
    s.Report = &report;
    Form main("Form1");
    main.SetClientWidth(300);
    main.SetClientHeight(200);
    QtRenderer renderer;
    FormWindow& reportWindow = renderer.Render(report);
    FormWindow& mainWindow = renderer.Render(main);
    report.Show();
    main.Show();
    QCoreApplication::processEvents();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    BeginCommand(s, "Info");
    EndCommand(s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &reportWindow; }));
    // The same for a form shown again while it is visible.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    report.Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &reportWindow; }));
}

TEST(InputQueryFormQt, LayoutAndAnswer) {
    App();
    InputDialogColors colors;
    colors.background = RgbColor(245, 222, 179);
    colors.fieldBackground = RgbColor(255, 255, 255);
    TInputQueryForm1 form("Maximum flow", {"Initial Vertex", "Terminal Vertex", "\x01Password"},
                          {"1", "12", "secret"}, ApplicationDialogMetrics(), colors);
    auto renderer = std::make_unique<QtRenderer>();
    FormWindow& window = RenderInputQueryForm(*renderer, form);
    form.Show();
    renderer->SyncAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "  Maximum flow");
    auto* masked = qobject_cast<QLineEdit*>(window.WidgetOf(*form.Fields[2]));
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->echoMode(), QLineEdit::Password);
    ReportSave(window, "input_dialog.png");
    form.Hide();
    renderer.reset();

    // Shown modally: typed into the second field, then OK.
    std::vector<std::string> values{"1", "2"};
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fw = dynamic_cast<FormWindow*>(w);
            if (fw == nullptr || !fw->isVisible() || fw->Model().Name() != "InputQueryForm1")
                continue;
            auto& model = static_cast<TInputQueryForm1&>(fw->Model());
            auto* edit = qobject_cast<QLineEdit*>(fw->WidgetOf(*model.Fields[1]));
            edit->setText("7");
            emit edit->textEdited("7");
            qobject_cast<QPushButton*>(fw->WidgetOf(model.OKButton))->click();
        }
    });
    EXPECT_TRUE(RunInputQueryForm("Maximum flow", {"Initial Vertex", "Terminal Vertex"}, values));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "7"}));

    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fw = dynamic_cast<FormWindow*>(w);
            if (fw != nullptr && fw->isVisible() && fw->Model().Name() == "InputQueryForm1")
                qobject_cast<QPushButton*>(
                    fw->WidgetOf(static_cast<TInputQueryForm1&>(fw->Model()).CancelButton))
                    ->click();
        }
    });
    EXPECT_FALSE(RunInputQueryForm("C", {"P"}, values));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "7"}));
}

} // namespace
} // namespace vanzo
