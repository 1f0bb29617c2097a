/*
 * Runs community detection on the current network and writes its report, result partition and log
 * line. A command entry unpacks its list of numbers into parameters for one method, and a report
 * object hands callbacks to the computation, which calls them as its steps come. With one restart
 * the report shows levels and phases in frames of their own; with several it keeps a single frame
 * open from the first step to the closing lines. The partition joins the session's list after the
 * computation has returned. Timed progress lines share the session's last progress time, so one
 * kind of line delays the next.
 */
#include "communities/community_commands.h"

#include "analysis/partition_indices.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/live_work.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"

namespace vanzo {

namespace {

constexpr std::int64_t ProgressMilliseconds = 10000;

// The frame signs at both ends belong to the text, and Header cuts off exactly one character on
// either side when it needs the bare title. The VOS titles do not depend on isSigned.
std::string BoxedTitle(CommunityMethod m, bool isSigned) {
    switch (m) {
    case CommunityMethod::LouvainSingle:
        return isSigned ? "# Louvain Community Detection for Signed Network. Coarsening only.      "
                          "     #"
                        : "# Louvain Community Detection. Coarsening only.                         "
                          "     #";
    case CommunityMethod::LouvainMultiLevel:
        return isSigned ? "# Louvain Community Detection for Signed Network. Coarsening and "
                          "Refinement. #"
                        : "# Louvain Community Detection. Coarsening and Refinement.               "
                          "     #";
    case CommunityMethod::VosSingle:
        return "# VOS Clustering. Coarsening only.                                           #";
    case CommunityMethod::VosMultiLevel:
        return "# VOS Clustering. Coarsening and Refinement.                                 #";
    }
    // A method added without a case ends here with an empty title, on which the substr(1, ...) in
    // Header throws.
    return {};
}

// The Report of a detection as its steps come: with one restart every level's
// frame and the phases, with several a line per restart that finds a better
// partition and, every 10 seconds, a line of the restarts done.
class DetectionReport {
public:
    DetectionReport(Session& s, CommunityMethod method, const CommunityParams& params)
        : s_(s), method_(method), p_(params), net_(*s.CurrentNetwork), vos_(IsVosMethod(method)),
          multi_(IsMultiLevelMethod(method)), levels_(params.restarts == 1) {}

    // The callbacks hold this object's address, so it must stay in place and alive until the
    // computation has returned.
    CommunityOptions Options() {
        CommunityOptions o;
        o.method = method_;
        o.params = p_;
        // With several restarts levelSteps stays unset and the level lines are left out of the
        // report.
        if (levels_)
            o.levelSteps = [this](const LevelStep& step) { Level(step); };
        o.step = [this](const DetectionStep& step) { Step(step); };
        // The windows stay live during the run, and "#" ends it: the run adds
        // its partition to the lists only at the end.
        o.live = [this] { KeepWindowsLiveOrStop(s_); };
        return o;
    }

    CommunityResult Finish(const Communities& found);

private:
    std::int64_t Now() const { return RunClock(s_).MonotonicMilliseconds(); }
    std::string Elapsed() const { return ElapsedTimeText(Now() - start_).substr(0, 50); }
    bool ProgressDue() const { return Now() - s_.LastProgressTime > ProgressMilliseconds; }
    // Opens and closes at once, which leaves just a titled frame between the level frames.
    void Frame(const std::string& title) {
        BeginCommandWithoutWorking(s_, title);
        EndCommand(s_);
    }
    void Header(bool isSigned);
    void Step(const DetectionStep& step);
    void Level(const LevelStep& step);
    void RestartsLine(int done, const std::string& tail) {
        ReportLine(s_, IntToStringWidth(done, 4) + "/" + IntToString(p_.restarts) +
                           " restarts finished. Time spent: " + Elapsed() + tail);
        // Any restarts line puts off the next timed one, so a line about a better partition also
        // counts as a sign of progress.
        s_.LastProgressTime = Now();
    }

    Session& s_;
    CommunityMethod method_;
    CommunityParams p_;
    const net1& net_;
    bool vos_, multi_;
    bool levels_; // one restart: its levels and phases are reported
    std::int64_t start_ = 0, movesStart_ = 0;
};

// Called from the first step and not from the constructor, because whether the network is signed
// becomes known only then. The elapsed times are measured from this point.
void DetectionReport::Header(bool isSigned) {
    start_ = Now();
    const bool vosSingle = method_ == CommunityMethod::VosSingle;
    std::string title = BoxedTitle(method_, isSigned);
    // With one restart this frame is closed at the end of the header. With several it stays open
    // through the run and Finish closes it.
    if (levels_)
        BeginCommandWithoutWorking(s_, title);
    else
        BeginCommand(s_, title.substr(1, title.size() - 2));
    // For single-level VOS one trailing blank is dropped, which moves the numbers one column to
    // the left. The text is taken by value, so it can be shortened in place.
    auto label = [&](std::string text) {
        if (vosSingle)
            text.pop_back();
        return text;
    };
    ReportLine(s_, " Network: " + net_.vsebina);
    ReportLine(s_, label(" Number of Restarts:                           ") +
                       IntToStringWidth(p_.restarts, 4));
    if (multi_)
        ReportLine(s_, " Maximum Number of Iterations in each Restart: " +
                           IntToStringWidth(p_.iterations, 4));
    ReportLine(s_, label(" Maximum Number of Levels in each Iteration:   ") +
                       IntToStringWidth(p_.levels, 4));
    ReportLine(s_, label(" Maximum Number of Repetitions in each Level:  ") +
                       IntToStringWidth(p_.repetitions, 4));
    if (isSigned)
        ReportLine(s_,
                   " Importance of Neg/Pos Modularity (Alpha): " + RealToString(p_.alpha, 0, 6));
    ReportLine(s_, " Resolution: " + RealToString(p_.resolution, 0, 6));
    if (levels_)
        EndCommand(s_);
    else
        ReportLine(s_, " ");
}

void DetectionReport::Step(const DetectionStep& step) {
    using Kind = DetectionStep::Kind;
    switch (step.kind) {
    case Kind::Begins:
        Header(step.isSigned);
        break;
    case Kind::RestartBegins:
        // Single-level methods check the time when a restart begins, multi-level ones when it
        // ends.
        if (!levels_ && !multi_ && ProgressDue())
            RestartsLine(step.restart, "");
        break;
    case Kind::RestartEnds:
        if (levels_)
            break;
        if (step.better)
            RestartsLine(step.restart, (vos_ ? ". VOSQ=" + RealToString(step.quality, 0, 10)
                                             : ". Q=" + RealToString(step.quality, 0, 6)) +
                                           ", NC=" + IntToString(step.clusters));
        // After a better partition was reported just above, the progress time is fresh, so the
        // same restart does not get a second line.
        if (multi_ && ProgressDue())
            RestartsLine(step.restart, "");
        break;
    case Kind::CoarseningPhase:
        if (levels_)
            Frame(" * Iteration: " + IntToString(step.iteration) + ". Coarsening Phase.");
        break;
    case Kind::RefinementPhase:
        if (levels_)
            Frame(" * Iteration: " + IntToString(step.iteration) + ". Refinement Phase.");
        break;
    case Kind::SingleRefinementBegins:
        // This frame stays open until SingleRefinementEnds, so the two steps must come as a pair.
        if (levels_)
            BeginCommandWithoutWorking(s_, " Single Refinement on the Original Network.");
        break;
    case Kind::SingleRefinementEnds:
        if (levels_)
            EndCommand(s_);
        break;
    }
}

void DetectionReport::Level(const LevelStep& step) {
    // Measures from the Moves step, not from the start of the run as Elapsed() does.
    auto progress = [&](double percent) {
        const std::int64_t now = Now();
        ReportLine(
            s_, RealToString(percent, 7, 2) + "% of repetition " + IntToString(step.repetition) +
                    " finished. Time spent: " + ElapsedTimeText(now - movesStart_).substr(0, 50));
        s_.LastProgressTime = now;
    };
    using Kind = LevelStep::Kind;
    switch (step.kind) {
    case Kind::Begins:
        // The frame opened here is closed by the Ends step, which also adds the time.
        BeginCommand(s_, "Level=" + IntToString(step.level));
        break;
    case Kind::Moves:
        movesStart_ = Now();
        break;
    case Kind::Visits:
        if (ProgressDue())
            progress(step.percent);
        break;
    case Kind::Repetition:
        // Compares with the start of the moves and not with the last progress line, so a
        // repetition that ends 12 seconds after that start closes with 100% even if a partial line
        // has just been printed.
        if (Now() - movesStart_ > ProgressMilliseconds)
            progress(100);
        ReportLine(s_, " Repetition " + IntToString(step.repetition) + " finished, " +
                           (vos_ ? "VOS Quality=" + RealToString(step.quality, 0, 10)
                                 : "Q=" + RealToString(step.quality, 0, 6)));
        break;
    case Kind::Ends:
        ReportLine(s_, "");
        ReportLine(s_, " Number of Clusters: " + IntToString(step.clusters));
        ReportLine(s_, "");
        EndCommandWithTime(s_);
        // Holds the quality of the latest level for now; Finish replaces it with the final
        // quality.
        s_.ReportedConstants[0] = step.quality;
        break;
    }
}

// The new partition, the closing lines, the reported constant and the log line.
CommunityResult DetectionReport::Finish(const Communities& found) {
    const vint n = net_.dimen;
    AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, n, true);
    // The append makes the new node the current partition, so its number and title are set through
    // this reference.
    clu1& part = *s_.CurrentPartition;
    for (vint v = 1; v <= n; ++v)
        part.p[VertexSlot(v)] = found.partition[VertexSlot(v)];

    const std::string number = IntToString(part.oznaka_tabele);
    const std::string net = IntToString(net_.oznaka_tabele);
    const std::string size = IntToString(n);
    const std::string res = RealToString(p_.resolution, 0, 6);
    const std::string clusters = IntToString(found.clusters);
    // For partition 7 of network 2 with 34 vertices the text starts "7. Louvain Communities in N2
    // (34, Res=". Alpha appears only for a signed network, with 2 decimals here and 6 in the log
    // line.
    if (vos_)
        part.vsebina = number +
                       (multi_ ? ". Multi-Level VOS Clustering in N" : ". VOS Clustering in N") +
                       net + " (" + size + ", Res=" + res +
                       ", VOS=" + RealToString(found.quality, 0, 10) + ", NC=" + clusters + ")";
    else
        part.vsebina =
            number +
            (multi_ ? ". Multi-Level Louvain Communities in N" : ". Louvain Communities in N") +
            net + " (" + size + ", Res=" + res +
            (found.isSigned ? ", alpha=" + RealToString(p_.alpha, 0, 2) : std::string()) +
            ", Q=" + RealToString(found.quality, 0, 6) + ", NC=" + clusters + ")";

    // The levels have closed their own frames, so the closing lines need a new one. With several
    // restarts they go into the frame that Header left open, which is why the two cases end
    // differently below.
    if (levels_) {
        BeginCommandWithoutWorking(s_, " Final partition after additional refinement");
    } else {
        ReportLine(s_, " All/" + IntToString(p_.restarts) +
                           " restarts finished. Time spent: " + Elapsed() + ".");
        ReportLine(s_, " Final refinement.");
        ReportLine(s_, " ");
    }
    ReportLine(s_, " Number of Clusters: " + clusters);
    ReportLine(s_, vos_ ? " VOS Quality: " + RealToString(found.quality, 0, 10)
                        : " Modularity: " + RealToString(found.quality, 0, 6));
    ReportLine(s_, "");
    if (multi_)
        ReportLine(s_, " Maximum Number of Iterations in each Restart reached:" +
                           IntToStringWidth(found.iterationsReached, 4));
    ReportLine(s_, " Maximum Number of Levels in each Iteration reached:  " +
                       IntToStringWidth(found.levelsReached, 4));
    ReportLine(s_, " Maximum Number of Repetitions in each Level reached: " +
                       IntToStringWidth(found.repetitionsReached, 4));
    if (levels_)
        EndCommand(s_);
    else
        EndCommandWithTime(s_);

    // Both places receive the final quality, the second one over the value that the last level
    // left there.
    s_.ReportedConstant = s_.ReportedConstants[0] = found.quality;
    // The log order differs from the order in which Detect reads its values: network, levels,
    // repetitions, restarts, iterations if multi-level, resolution, alpha for Louvain, and the
    // vertex count in brackets.
    const std::string common = net + " " + IntToString(p_.levels) + " " +
                               IntToString(p_.repetitions) + " " + IntToString(p_.restarts) + " ";
    const std::string iterations = multi_ ? IntToString(p_.iterations) + " " : std::string();
    const std::string tail = RealToString(p_.resolution, 0, 10) +
                             (vos_ ? std::string() : " " + RealToString(p_.alpha, 0, 6)) + " (" +
                             size + ")";
    // The two flags together select one of four command codes, and they must agree with the
    // parameters written above.
    const CommandCode code = vos_ ? (multi_ ? VosMultiLevelCode : VosSingleCode)
                                  : (multi_ ? LouvainMultiLevelCode : LouvainCode);
    s_.Hooks.Log(code.Head(number) + common + iterations + tail);

    CommunityResult result;
    result.clusters = found.clusters;
    result.quality = found.quality;
    result.levelsReached = found.levelsReached;
    result.repetitionsReached = found.repetitionsReached;
    result.iterationsReached = found.iterationsReached;
    return result;
}

// Reads the values strictly by position: resolution, restarts, iterations if multi-level, levels,
// repetitions, alpha for Louvain. That makes 5 values for single Louvain, 6 for multi-level
// Louvain, 4 for single VOS and 5 for multi-level VOS. The span must hold that many, since its
// index is not checked.
template <CommunityMethod Method> bool Detect(CommandRun& r, std::span<const double> v) {
    constexpr bool multi = IsMultiLevelMethod(Method);
    constexpr bool louvain = !IsVosMethod(Method);
    std::size_t at = 0;
    // Each call moves on to the next value, so the order of the assignments below is the order of
    // the input. The cast cuts off a fraction: 2.9 becomes 2.
    const auto whole = [&] { return static_cast<int>(v[at++]); };
    CommunityParams p;
    p.resolution = v[at++];
    p.restarts = whole();
    if (multi)
        p.iterations = whole();
    p.levels = whole();
    p.repetitions = whole();
    // For VOS the alpha keeps the default of CommunityParams and is neither read nor logged.
    if (louvain)
        p.alpha = v[at];
    RunCommunityDetection(r.s, r.random, Method, p);
    return true;
}

} // namespace

CommunityResult RunCommunityDetection(Session& s, Random& random, CommunityMethod method,
                                      const CommunityParams& params) {
    // The report has to be a local of this function, because its callbacks are in use throughout
    // the computation and Finish needs the start time that they recorded.
    DetectionReport report(s, method, params);
    const Communities found = ComputeCommunities(*s.CurrentNetwork, random, report.Options());
    return report.Finish(found);
}

// The template argument fixes the method at compile time, and with it which values Detect takes
// from the span.
bool RunLouvainSingle(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::LouvainSingle>(r, values);
}
bool RunLouvainMultiLevel(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::LouvainMultiLevel>(r, values);
}
bool RunVosSingle(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::VosSingle>(r, values);
}
bool RunVosMultiLevel(CommandRun& r, std::span<const double> values) {
    return Detect<CommunityMethod::VosMultiLevel>(r, values);
}

} // namespace vanzo
