// Report lines through the Qt windows: a command writes n lines into the
// Report while the Report window shows them and events go through, as in the
// program (offscreen unless QT_QPA_PLATFORM says otherwise). The time should
// grow in proportion to n; the target is 100,000 lines within 1 s.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "platform/message_pump.h"
#include "qt/form_window.h"
#include "qt/qt_message_pump.h"
#include "qt/qt_renderer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <string>

namespace {

using namespace vanzo;

void ReportLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Session s;
        TForm4 report(s);
        s.Report = &report;
        QtRenderer renderer;
        FormWindow& window = renderer.Render(report);
        InstallQtMessagePump(renderer);
        report.Show();
        renderer.SyncAll();
        QCoreApplication::processEvents();
        BeginCommand(s, "Lines");
        for (int i = 1; i <= n; ++i)
            ReportLine(s, "Vertex " + std::to_string(i) + "  degree " + std::to_string(i % 97));
        EndCommand(s);
        renderer.SyncAll();
        auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(report.Memo1));
        if (memo == nullptr || memo->document()->blockCount() != int(report.Memo1.Lines.size()))
            state.SkipWithError("the window does not show the Report's lines");
        SetMessagePump(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ReportLines)->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
