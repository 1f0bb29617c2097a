#include "exchange/r_exchange.h"

#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "core/text/xml_refs.h"
#include "exchange/exchange_folder.h"
#include "exchange/exchange_texts.h"
#include "objects/object_value_text.h"
#include "objects/vector_view.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/tempfile.h"
#include "transform/network_command.h"

#include <algorithm>
#include <vector>

namespace vanzo {

namespace {

void Line(Session& s, const std::string& text) {
    s.OutputFile->WriteOutputLine(text);
}

std::string Cat(const std::string& text) {
    return "cat(\"" + text + "\",sep=\"\\n\")";
}

// The rows of the first mode when every line joins the two modes, else 0.
vint FirstModeRows(const net1& net) {
    return net.dimen2 > 0 && IsTwoModeConsistent(net) ? net.dimen2 : 0;
}

// "c(" and the vertices' labels from..to as R strings.
std::string LabelList(const net1& net, vint from, vint to) {
    std::string out = "c(";
    for (vint v = from; v <= to; ++v) {
        if (v > from)
            out += ',';
        const auto at = static_cast<std::size_t>(v);
        const bool record = !net.vd.empty() && at < net.vd.size() && net.vd[at] != nullptr;
        out += '"' + RStringText(record ? EncodeXmlRefs(net.vd[at]->id) : IntToString(v)) + '"';
    }
    return out + ')';
}

// A title from the character after its first blank, backslashes as "/".
std::string RTitle(const std::string& title) {
    const std::size_t blank = title.find(' ');
    std::string rest = blank == std::string::npos ? title : title.substr(blank + 1);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return RStringText(EncodeXmlRefs(rest));
}

// Opens the file's writer (its content replaces the old file only when it
// is complete); false, with the warning, when it cannot be written.
bool OpenScript(Session& s, ObjectFileOutput& out, const std::string& path) {
    if (out.Open(path, false, false, 1))
        return true;
    bool ok = true;
    ShowWarningAndFail(s, "Cannot write to file " + path, ok);
    return false;
}

} // namespace

void WriteRBanner(Session& s) {
    auto padded = [](std::string text) {
        text.resize(40, ' ');
        return Cat(text);
    };
    Line(s, Cat(std::string(40, '#')));
    Line(s, padded(" R called from Vanzo"));
    Line(s, padded(" Vanzo: analysis and drawing of large"));
    Line(s, padded(" networks; objects sent with the Tools"));
    Line(s, padded(" menu's Send to R"));
    Line(s, Cat(std::string(71, '-')));
}

void WriteNetworksForR(Session& s, const net1& network, int which) {
    Line(s, Cat(" The following networks/matrices read:"));
    std::vector<const net1*> chosen;
    if (which == 0) {
        chosen.push_back(&network);
    } else {
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            if (which == 2 || (s.CurrentCluster != nullptr &&
                               RingContains(s.CurrentCluster->k, n->oznaka_tabele)))
                chosen.push_back(n);
    }
    for (const net1* net : chosen) {
        const std::string name = "n" + IntToString(net->oznaka_tabele);
        const vint n = net->dimen;
        const vint n1 = FirstModeRows(*net);
        const vint rows = n1 > 0 ? n1 : n;
        const vint columns = n - n1;
        // 64 bits: a matrix of 46,341 vertices has more than 2^31 entries.
        const std::int64_t entries = static_cast<std::int64_t>(rows) * columns;
        Line(s, name + "<-matrix(nrow=" + IntToString(rows) + ",ncol=" + IntToString(columns) +
                    ",seq(0,0,length=" + IntToString(entries) + "))");
        ForEachLine(*net, [&](const lines& l) {
            vint t = ArcTail(*net, &l);
            vint h = ArcHead(*net, &l);
            // In a two-mode matrix the first-mode end gives the row, also
            // for an arc that runs from the second mode to the first.
            if (n1 > 0 && t > n1)
                std::swap(t, h);
            const std::string value = VectorNumberText(l.val);
            Line(s, name + "[" + IntToString(t) + "," + IntToString(h - n1) + "]<-" + value);
            if (l.edge && n1 == 0)
                Line(s, name + "[" + IntToString(h) + "," + IntToString(t) + "]<-" + value);
        });
        Line(s, "colnames(" + name + ")<-" + LabelList(*net, n1 + 1, n));
        Line(s, "rownames(" + name + ")<-" +
                    (n1 > 0 ? LabelList(*net, 1, n1) : LabelList(*net, 1, n)));
        const std::string title = RTitle(net->vsebina);
        Line(s, "comment(" + name + ")<-\"" + title + "\"");
        Line(s, Cat(" " + name + "  :  " + title));
    }
    Line(s, Cat(""));
}

void WriteRPreamble(Session& s) {
    static const char* const Lines[] = {
#include "exchange/r_preamble.inc"
    };
    for (const char* text : Lines)
        Line(s, text);
}

std::vector<std::string> RStartArguments(const std::string& rPath) {
    std::string terminal = FindOnPath("x-terminal-emulator");
    if (terminal.empty())
        terminal = FindOnPath("xterm");
    if (terminal.empty() || rPath.empty())
        return {};
    return {terminal, "-T", "R called from Vanzo", "-e", rPath, "-q", "--no-restore"};
}

bool SendToR(Session& s, const net1* networks, const vec* vectors, int which,
             const std::string& rPath) {
    const std::string folder = ExchangeFolder(s);
    const std::string sourcePath = JoinPath(folder, "VanzoSource.r");
    const std::string scriptPath = JoinPath(folder, "VanzoR.r");
    // Both files are written beside their targets and replace them only
    // when complete, so a failed write leaves the old scripts as they were.
    ObjectFileOutput source;
    ObjectFileOutput script;
    if (!OpenScript(s, source, sourcePath) || !OpenScript(s, script, scriptPath))
        return false;
    std::string slashes = folder;
    std::replace(slashes.begin(), slashes.end(), '\\', '/');
    source.WriteOutputLine("source(\"" + RStringText(slashes + "/VanzoR.r") + "\")");
    BeginCommand(s, "Program R called with Vanzo objects");
    ReportLine(s, " Source R code file " + scriptPath + " generated.");
    ObjectFileOutput* former = s.OutputFile;
    s.OutputFile = &script;
    WriteRBanner(s);
    if (networks != nullptr)
        WriteNetworksForR(s, *networks, which);
    if (vectors != nullptr)
        WriteVectorsToR(s, *vectors, which);
    WriteRPreamble(s);
    s.OutputFile = former;
    bool written = script.Close();
    if (written) {
        written = source.Close();
    } else {
        source.Abandon();
    }
    if (!written)
        ShowWriteFailure(s, scriptPath);
    bool started = false;
    const std::vector<std::string> argv = RStartArguments(rPath);
    if (written && !argv.empty()) {
        // R runs in a terminal window, where the user works with it; it
        // reads the profile named by R_PROFILE at start-up, which reads the
        // script; quiet, without restoring a saved workspace.
        RunOptions options;
        options.environment = {"R_PROFILE=" + slashes + "/VanzoSource.r"};
        started = StartProgram(argv, options);
    }
    if (started) {
        AppendLogLine(s, WriteRCode.Head("1") + rPath);
    } else if (written) {
        DialogsOf(s).ShowMessage("Cannot run program Rgui/R. Locate the program first.\nOr, you "
                                 "can run " +
                                 scriptPath + " in R manually.");
    }
    EndCommandWithTime(s);
    return started;
}

} // namespace vanzo
