// One entry point for Vanzo, VanzoMox and VanzoTox. With VANZO_HEADLESS=1 the
// program runs without Qt (docs/headless.md); otherwise it shows the main
// window and runs the event loop.
#include "core/frame/command_frame.h"
#include "macro/macro_context.h"
#include "mainwindow/command_line_files.h"
#include "mainwindow/headless_run.h"
#include "mainwindow/macro_menu.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/outside_start_gate.h"
#include "mainwindow/program_windows.h"
#include "platform/message_pump.h"
#include "qt/draw_view.h"
#include "qt/form_modal.h"
#include "qt/form_window.h"
#include "qt/qt_canvas.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_message_pump.h"
#include "qt/qt_renderer.h"
#include "qt/qt_text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

int RunWindowed(int argc, char** argv) {
    QApplication app(argc, argv);
    // The main form's model decides when the program ends.
    app.setQuitOnLastWindowClosed(false);
    std::vector<std::string> files;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        files.push_back(vanzo::FromQt(args[i]));
    }
    // The windowed program asks before each start a macro line wants, so
    // the option of headless runs changes nothing here.
    vanzo::TakeAllowOutsidePrograms(files);

    // The forms outlive the renderer that shows them.
    vanzo::Session session;
    vanzo::QtRenderer renderer;
    renderer.SetKeepOnScreen(true);
    vanzo::QtDialogs dialogs(nullptr);
    vanzo::ProgramWindows windows(session, dialogs);
    vanzo::TForm1& form1 = windows.Form1;
    form1.OwnPrograms.Open(vanzo::OwnProgramPathsFile());
    for (vanzo::Form* f : windows.InOrder()) {
        renderer.Render(*f);
    }
    renderer.SetMainForm(form1);
    vanzo::AttachDrawView(*renderer.WindowOf(windows.Form8), windows.Form8);
    vanzo::InstallQtMessagePump(renderer);
    vanzo::SetMessagePass([&session] { vanzo::LetMessagesThrough(session); });
    vanzo::InstallQtClipboard();
    form1.CommandLineFiles = files;
    vanzo::MacroContext macro(session);
    vanzo::ConnectMacroEngine(form1, macro, dialogs);
    vanzo::ConnectMacroOptionsPages(form1, windows.Form9, macro);
    macro.services.ExitProgram = [] { QCoreApplication::exit(0); };
    const vanzo::ScopedStartGate gate(vanzo::WindowedStartGate(form1));
    form1.ShowModal = [&renderer](vanzo::Form& f) { vanzo::ShowFormModal(renderer, f); };
    if (!windows.Create()) {
        vanzo::SetMessagePump(nullptr);
        return 0;
    }
    // The main window is shown, and the start-up files opened, once the event
    // loop runs.
    QTimer::singleShot(0, renderer.WindowOf(form1), [&] {
        form1.Show();
        renderer.SyncAll();
    });
    int status = app.exec();
    vanzo::SetMessagePump(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<vanzo::RunMode> mode =
        vanzo::RunModeFromEnvironment(std::getenv("VANZO_HEADLESS"));
    if (!mode) {
        std::cerr << "VANZO_HEADLESS must be 1 (headless) or 0 (windowed)\n";
        return vanzo::ExitMisuse;
    }
    if (*mode == vanzo::RunMode::Headless) {
        std::vector<std::string> files(argv + 1, argv + argc);
        // Qt's offscreen platform paints the Draw window's pictures, so
        // BITMAP and JPEG lines write their files without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's own notes (a missing runtime folder) are not the run's messages.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        QGuiApplication app(argc, argv);
        return vanzo::RunHeadless(files, std::getenv("VANZO_ANSWERS"), std::cerr,
                                  vanzo::MakeQtSurface);
    }
    return RunWindowed(argc, argv);
}
