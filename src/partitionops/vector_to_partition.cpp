/*
 * Cuts the current vector into clusters, either at given thresholds or by a first value and a
 * step. The cluster numbers are first written to a local clu1 named fill, and a partition joins
 * the session's list only once they are ready. MakePartition then makes it current, and
 * TitleAndLog names it after the source vector.
 */
#include "partitionops/vector_to_partition.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/token_readers.h"
#include "objects/partition_object.h"
#include "objects/vector_partitions.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vanzo {

namespace {

constexpr const char* FrameTitle = "Transforming Vector to Partition";

// The new current partition of the vector's dimension holding values.
clu1& MakePartition(Session& s, const std::vector<vint>& values, vint n) {
    // values replaces the whole array of the new node, so it must hold n + 1 entries, with vertex
    // i at index i and index 0 unused.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    s.CurrentPartition->p = values;
    return *s.CurrentPartition;
}

// The title and the log take separate texts because the step command logs its numbers with a
// larger digit setting than it shows in the title.
void TitleAndLog(Session& s, clu1& p, const vec& v, const CommandCode& code,
                 const std::string& title, const std::string& logged) {
    const std::string k = IntToString(p.oznaka_tabele);
    const std::string n = SizeText(p.dimen);
    p.vsebina = k + ". From Vector V" + IntToString(v.oznaka_tabele) + " [" + title + "]" + n;
    AppendLogLine(s, code.Head(k) + IntToString(v.oznaka_tabele) + " [" + logged + "]" + n);
}

} // namespace

void VectorToPartitionByThresholds(Session& s, const std::string& text) {
    const vec* v = s.CurrentVector;
    if (v == nullptr)
        return;
    BeginCommand(s, FrameTitle);
    const vint n = v->dimen;
    std::string thresholds = text;
    // A text starting with # gives a number of clusters, from which equally spaced thresholds are
    // computed; other text is passed on as the thresholds themselves.
    const bool intervals = !text.empty() && text[0] == '#';
    if (intervals) {
        double a = 999999999999999.9;
        double b = -999999999999999.9;
        for (vint i = 1; i <= n; ++i) {
            const double x = v->p[static_cast<std::size_t>(i)];
            // Values from MissingValue upwards would stretch the range, so they are left out,
            // unless Options.IgnoreMissing is set and they count as ordinary numbers.
            if (x >= MissingValue && !s.Options.IgnoreMissing)
                continue;
            a = std::min(a, x);
            b = std::max(b, x);
        }
        std::size_t p = 2;
        const std::int64_t k = StringToInt64(ReadQuotedTokenSigned(text, p));
        thresholds.clear();
        // k clusters need k - 1 thresholds, the first of them the minimum itself. For #5 and
        // values from 0 to 8 they are 0, 2, 4, 6. With k = 1 the loop does not run, so the
        // division by k - 1 is not reached.
        for (std::int64_t i = 0; i + 1 < k; ++i)
            thresholds +=
                FormatReal(s, a + static_cast<double>(i) * (b - a) / static_cast<double>(k - 1), 23,
                           5, 14, 0.00001) +
                " ";
    }
    std::vector<vint> values(static_cast<std::size_t>(n) + 1, 0);
    clu1 fill;
    fill.p = std::move(values);
    fill.dimen = n;
    PartitionFromVectorThresholds(s, *v, fill, n, thresholds);
    clu1& made = MakePartition(s, fill.p, n);
    if (intervals)
        ReportLine(s, " Selected number of clusters: " +
                          std::string(Utf8Left(std::string_view(text).substr(1), 100)));
    else
        ReportLine(s, " Selected thresholds: " + text);
    TitleAndLog(s, made, *v, MakeVecParCode, text, text);
    EndCommandWithTime(s);
}

bool AskVectorThresholds(Session& s, std::string& text) {
    // Text left in the line buffer is dropped before the question is put. The call also takes max
    // and min, but only the thresholds in text go back to the caller.
    s.LineBuffer.clear();
    double max = 0;
    double min = 0;
    return AskDividingValues(s, max, min, true, text);
}

bool VectorToPartitionByStep(Session& s, double first, double step) {
    const vec* v = s.CurrentVector;
    if (v == nullptr)
        return false;
    const vint n = v->dimen;
    clu1 fill;
    fill.p.assign(static_cast<std::size_t>(n) + 1, 0);
    fill.dimen = n;
    BeginCommand(s, FrameTitle);
    // A failure here comes after the frame was opened, so the frame is closed before returning;
    // fill is discarded and the current partition stays as it was.
    if (!PartitionFromVectorStep(s, *v, fill, n, first, step)) {
        EndCommand(s);
        return false;
    }
    clu1& made = MakePartition(s, fill.p, n);
    TitleAndLog(s, made, *v, MakeVecParStepCode,
                FormatReal(s, first, 0, 4, 8, 0.0001) + ", " + FormatReal(s, step, 0, 4, 8, 0.0001),
                FormatReal(s, first, 0, 4, 14, 0.0001) + ", " +
                    FormatReal(s, step, 0, 4, 14, 0.0001));
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
