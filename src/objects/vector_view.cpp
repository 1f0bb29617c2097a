/*
 * Turns vectors into text for reading and for R, and disposes of one after a question. The listing
 * goes line by line into an ObjectListing, while the R commands go to the session's output file.
 * Both read the values at positions 1 to dimen and leave the vectors unchanged.
 */
#include "objects/vector_view.h"

#include "core/files/object_file_output.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "objects/object_file_common.h"
#include "objects/object_value_text.h"
#include "objects/vector_object.h"
#include "platform/utf8.h"

#include <vector>

namespace vanzo {

ObjectListing ViewVector(Session& s, const vec& vector, ListingWindow* window) {
    ObjectListing listing(s, "Viewing Vector   ---    " + vector.vsebina, window);
    const vint n = vector.dimen;
    const clu1* ids = s.CurrentPermutation;
    // Ids and labels are used only when their object has exactly as many entries as the vector, so
    // every index up to n is valid in it. Ids win when both fit.
    const bool withIds = LargeEdition && ids != nullptr && ids->dimen == n;
    const bool withLabels = s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n;
    for (vint v = 1; v <= n; ++v) {
        // The listing can end early here; Finish is still called on the lines added so far.
        if (!listing.MayList(v))
            break;
        std::string line =
            IntToStringWidth(v, 10) + ". " +
            FormatReal(s, vector.p[static_cast<std::size_t>(v)], 29, 6, 14, 0.000001);
        if (withIds) {
            line += " - v" + IntToString(ids->p[static_cast<std::size_t>(v)]);
        } else if (withLabels) {
            // A vertex without a label gets no suffix.
            if (const std::string* label = CurrentVertexLabel(s, v))
                line += " - " + *label;
        }
        listing.Add(std::move(line));
    }
    listing.Finish();
    return listing;
}

bool AskVectorDisposal(Session& s, const vec& vector) {
    return AskYes(s, MessageKind::Warning, "Dispose " + vector.vsebina + " ?");
}

bool DisposeVectorAsk(Session& s, vec*& head, vec*& vector) {
    // The null test comes first because the question reads the vector's title.
    if (vector == nullptr || !AskVectorDisposal(s, *vector))
        return false;
    DisposeVector(s, head, vector, true, false);
    return true;
}

namespace {

// The title after its first blank, at most 200 characters, as one R string.
std::string RDescription(const std::string& title) {
    // "3. Absolute of V1" gives "Absolute of V1"; a title without a blank is used whole.
    const std::size_t blank = title.find(' ');
    const std::string rest = blank == std::string::npos ? title : title.substr(blank + 1);
    std::string out;
    // The text ends up between double quotes in the script, so a quote is escaped and a backslash
    // becomes a slash; otherwise either could break the R string. The 200 limit applies before
    // escaping, so the result can be longer.
    for (char c : Utf8Left(rest, 200)) {
        if (c == '\\')
            out += '/';
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out;
}

} // namespace

void WriteVectorsToR(Session& s, const vec& vector, int which) {
    std::vector<const vec*> chosen;
    if (which == 0) {
        chosen.push_back(&vector);
    } else {
        // Without a current cluster, which 1 selects nothing, and only the opening and closing cat
        // lines are written.
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
            if (which == 2 || (s.CurrentCluster != nullptr &&
                               RingContains(s.CurrentCluster->k, v->oznaka_tabele)))
                chosen.push_back(v);
    }
    ObjectFileOutput* out = s.OutputFile;
    if (out == nullptr)
        return;
    out->WriteOutputLine("cat(\" The following vectors read:\",sep=\"\\n\")");
    for (const vec* v : chosen) {
        const std::string number = IntToString(v->oznaka_tabele);
        std::string line = "v" + number + "<-c(";
        for (vint i = 1; i <= v->dimen; ++i) {
            const double x = v->p[static_cast<std::size_t>(i)];
            if (i > 1)
                line += ',';
            // R's own missing mark replaces the value only while IgnoreMissing is off; otherwise
            // the number itself is written.
            line += x >= static_cast<double>(MissingValue) && !s.Options.IgnoreMissing
                        ? "NA"
                        : VectorNumberText(x);
        }
        line += ')';
        out->WriteOutputLine(line);
        const std::string description = RDescription(v->vsebina);
        out->WriteOutputLine("comment(v" + number + ")<-\"" + description + "\"");
        out->WriteOutputLine("cat(\" v" + number + "  :  " + description + "\",sep=\"\\n\")");
    }
    out->WriteOutputLine("cat(\"\",sep=\"\\n\")");
}

} // namespace vanzo
