// One entry point for Vanzo, VanzoMox and VanzoTox. With VANZO_HEADLESS=1 the
// program runs without Qt (docs/headless.md); otherwise it shows the main
// window and runs the event loop.
#include "mainwindow/command_line_files.h"
#include "mainwindow/headless_run.h"
#include "mainwindow/tform1.h"
#include "platform/message_pump.h"
#include "qt/form_window.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_message_pump.h"
#include "qt/qt_renderer.h"
#include "qt/qt_text.h"

#include <QApplication>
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

    // The forms outlive the renderer that shows them.
    vanzo::TForm1 form1;
    vanzo::QtRenderer renderer;
    vanzo::InstallQtMessagePump(renderer);
    vanzo::FormWindow& window = renderer.Render(form1);
    renderer.SetMainForm(form1);
    vanzo::QtDialogs dialogs(&window);
    form1.Created();
    form1.Show();
    // The command-line files are opened once the window is up.
    QTimer::singleShot(0, &window, [&] {
        vanzo::OpenCommandLineFiles(files, dialogs);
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
        return vanzo::RunHeadless(files, std::getenv("VANZO_ANSWERS"), std::cerr);
    }
    return RunWindowed(argc, argv);
}
