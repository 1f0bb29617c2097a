/*
 * Shared steps of network commands: opening and closing one, reporting progress, deleting marked
 * lines and formatting values. BeginNetworkCommand returns the source's number, which
 * EndNetworkCommand needs for the title and log, and the latter closes the frame the former
 * opened.
 */
#include "transform/network_command.h"

#include "core/frame/command_frame.h"
#include "core/frame/live_work.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "platform/clock.h"
#include "transform/ring_table.h"

namespace vanzo {

std::int32_t BeginNetworkCommand(Session& s, net1*& net, bool asNewNetwork,
                                 const std::string& title) {
    s.Hooks.Begin(title);
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, net, 0, true);
    s.CurrentNetwork = net;
    return old;
}

void EndNetworkCommand(Session& s, net1& net, CommandCode code, std::int32_t old,
                       const std::string& description, const std::string& extra,
                       const std::string& arguments) {
    const std::string number = IntToString(net.oznaka_tabele);
    const std::string size = SizeText(net.dimen);
    net.vsebina = number + ". " + description + "N" + IntToString(old) + extra + size;
    s.Hooks.Log(code.Head(number) + IntToString(old) + arguments + size);
    s.Hooks.End();
}

// Windows are served on each call, but a report needs more than 10 seconds since the last. That
// time lives in the session, so successive workers share the interval.
void VertexProgress::Check(vint v) {
    KeepWindowsLive(s_);
    const std::int64_t now = RunClock(s_).MonotonicMilliseconds();
    if (now - s_.LastProgressTime <= 10000)
        return;
    s_.LastProgressTime = now;
    std::string elapsed = s_.Hooks.ElapsedTimeText ? s_.Hooks.ElapsedTimeText() : std::string();
    if (elapsed.size() > 50)
        elapsed.resize(50);
    // An empty network counts as finished, which avoids dividing by zero.
    const double percent = n_ > 0 ? 100.0 * static_cast<double>(v) / static_cast<double>(n_) : 100;
    s_.Hooks.Report(RealToString(percent, 7, 2) + "% finished. Time spent: " + elapsed);
}

void VertexProgress::Done() {
    s_.Hooks.Report(RealToString(100, 7, 2) + "% finished.");
}

// The caller must first set every line's mark k, 0 for those to go. All rings are relinked before
// Finish.
void DeleteMarkedLinesQuickly(net1& net) {
    RingTable table(net);
    for (vint v = 1; v <= net.dimen; ++v)
        table.Relink(v);
    table.Finish();
}

std::string TitleValue(const Session& s, double x) {
    return FormatReal(s, x, 0, 4, 8, 0.0001);
}

// Differs from TitleValue only in the fifth argument.
std::string LogValue(const Session& s, double x) {
    return FormatReal(s, x, 0, 4, 14, 0.0001);
}

} // namespace vanzo
