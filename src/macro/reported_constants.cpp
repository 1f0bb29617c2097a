/*
 * Maps a command code to the names of the constants it reports and builds titled vectors from the
 * values. ReportedConstantNames searches a fixed table, and its result is then handed to
 * StoreReportedScalars for one run or to StoreReportedSeries for a row of runs. Names and values
 * are joined only by position: name j belongs to s.ReportedConstants[j] or to row j of the series
 * table. Changing the order of names in a row therefore puts wrong titles on right numbers. Both
 * storing functions make each vector first and title it afterwards, because the title contains the
 * vector's number.
 */
#include "macro/reported_constants.h"

#include "analysis/acyclic.h"
#include "analysis/assortativity.h"
#include "analysis/bicomponents.h"
#include "analysis/clustering_coefficients.h"
#include "analysis/components.h"
#include "analysis/cores.h"
#include "analysis/critical_path.h"
#include "analysis/degrees.h"
#include "analysis/diameter.h"
#include "analysis/distance_centrality.h"
#include "analysis/distance_distribution.h"
#include "analysis/hubs_authorities.h"
#include "analysis/islands.h"
#include "analysis/line_value_info.h"
#include "analysis/max_flow.h"
#include "analysis/paths.h"
#include "analysis/traversal_weights.h"
#include "analysis/triadic_census.h"
#include "communities/label_propagation.h"
#include "communities/louvain.h"
#include "communities/quality.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/vector_object.h"
#include "objects/vector_texts.h"
#include "partitionops/network_vectors.h"

#include <array>

namespace vanzo {

namespace {

// One rule of the lookup: which codes it covers and what they report. With a nonzero prefix only
// that many leading characters of code count, so the rest of the word has no effect on the match.
// The names are views and own no text; they must point at text that outlives the table, as the
// literals below do.
struct ConstantsRow {
    std::string_view code;
    std::size_t prefix; // 0: the whole code
    std::vector<std::string_view> names;
};

// Built once, on the first call, and shared by reference afterwards. The lists used by several
// rows are declared before the table because its rows copy them while it is being built.
const std::vector<ConstantsRow>& ConstantsTable() {
    static const std::vector<std::string_view> triads = {
        "Triad 1 - 003",   "Triad 2 - 012",   "Triad 3 - 102",  "Triad 4 - 021D",
        "Triad 5 - 021U",  "Triad 6 - 021C",  "Triad 7 - 111D", "Triad 8 - 111U",
        "Triad 9 - 030T",  "Triad 10 - 030C", "Triad 11 - 201", "Triad 12 - 120D",
        "Triad 13 - 120U", "Triad 14 - 120C", "Triad 15 - 210", "Triad 16 - 300"};
    // The signed variants report five values and the plain ones four, with different meanings at
    // the same positions, so a signed code that reached a plain row would have its values
    // mislabelled.
    static const std::vector<std::string_view> signedLabProp = {
        "Number of Clusters in Signed Network", "Signed E-I Index [pos]", "Signed E-I Index [neg]",
        "Signed Modularity", "Structural Balance Inconsistency"};
    static const std::vector<std::string_view> labProp = {"Number of Clusters in Network",
                                                          "E-I Index", "Modularity", "VOS Quality"};
    static const std::vector<std::string_view> minMax = {"Minimum", "Maximum"};
    // Whole codes first, then the prefixes in the order that tells the
    // signed label propagations from the plain ones.
    static const std::vector<ConstantsRow> table = {
        {DegreeVectorCode.word, 0, {"Degree Centralization"}},
        {ClosenessCode.word, 0, {"Closeness Centralization"}},
        {BetweennessCode.word, 0, {"Betweenness Centralization"}},
        {HubsAuthoritiesCode.word, 0, {"Eigenvector Centralization"}},
        {DiameterCode.word, 0, {"Diameter"}},
        {NetindicesNCode.word, 0, {"Relinking Index"}},
        {ModularityInfoCode.word, 0, {"Modularity"}},
        {LouvainCode.word, 0, {"Modularity"}},
        {LouvainMultiLevelCode.word, 0, {"Modularity"}},
        {LayoutCorrCode.word, 0, {"Correlation (Layout, Geodesics)"}},
        {DegreeAssortativityCode.word, 0, {"Assortativity"}},
        {AssortativityByVectorsCode.word, 0, {"Assortativity according to Vector(s)"}},
        {"INFOEIINDEXW", 0, {"Weighted E-I Index"}},
        {"INFOEIINDEXU", 0, {"Unweighted E-I Index"}},
        {"SIGNEDINFOEIINDEXW",
         0,
         {"Weighted Signed E-I Index [positive]", "Weighted Signed E-I Index [negative]"}},
        {"SIGNEDINFOEIINDEXU",
         0,
         {"Unweighted Signed E-I Index [positive]", "Unweighted Signed E-I Index [negative]"}},
        {CitationSpcCode.word, 0, {"Flow"}},
        {CitationSplcCode.word, 0, {"Flow"}},
        {CitationSpnpCode.word, 0, {"Flow"}},
        {VosQualityInfoCode.word, 0, {"VOS Quality"}},
        {VosSingleCode.word, 0, {"VOS Quality"}},
        {VosMultiLevelCode.word, 0, {"VOS Quality"}},
        {Info2VecCode.word, 0, {"Pearson Correlation Coefficient"}},
        {CorePartitionCode.word, 0, {"Main Core"}},
        {DepthPartitionCode.word, 0, {"Depth"}},
        {PeriodicComponentsCode.word, 0, {"Number of Periodic Components"}},
        {BicomponentsCode.word, 0, {"Number of Biconnected Components"}},
        {CriticalPathCode.word, 0, {"Length of Critical Path"}},
        {ComponentsCode.word,
         0,
         {"Number of components", "Size of the largest component (absolute)",
          "Size of the largest component (proportion)"}},
        {"FRAG", 4, {"Number of Fragments"}},
        {MaximumFlowCode.word, 4, {"Maximum Flow"}},
        {ShortestPathCode.word, 3, {"Distance"}},
        {LineIslandsCode.word, 9, {"Number of Islands [Line Weights]"}},
        {VertexIslandsCode.word, 9, {"Number of Islands [Vertex Weights]"}},
        {RelationsInfoCode.word, 10, {"Number of Relations"}},
        {InfoPermCode.word, 8, {"Number of Orbits"}},
        {OrbitsCCode.word, 6, {"Number of Orbits"}},
        // INFO2CLU is told apart by its ninth character below.
        {InfoCluCode.word, 7, minMax},
        {InfoHieCode.word, 0, minMax},
        {DistanceDistributionCode.word, 0, {"Average path length", "Diameter"}},
        {ClusteringCC1Code.word,
         0,
         {"Watts-Strogatz Clustering Coefficient",
          "Network Clustering Coefficient (Transitivity)"}},
        {InfoVecCode.word,
         7,
         {"Minimum", "Maximum", "Arithmetic mean", "Median", "Standard deviation", "2.5% Quantile",
          "5% Quantile", "95% Quantile", "97.5% Quantile"}},
        {InfoNetCode.word,
         7,
         {"Number of Vertices", "Number of Arcs", "Number of Edges", "Density1 [loops allowed]",
          "Density2 [no loops allowed]", "Average Degree"}},
        {RelationsInfoCode.word, 10, {"Number of Relations"}},
        {TriadicCensusCode.word, 0, triads},
        {"LABPROPS", 8, signedLabProp},
        {"LABPROPOPTS", 11, signedLabProp},
        {"FLABPROPS", 9, signedLabProp},
        {"FLABPROPOPTS", 12, signedLabProp},
        {LabelPropagationCode.word, 7, labProp},
        {LabelPropagationOptimizeCode.word, 10, labProp},
        {FastLabelPropagationCode.word, 8, labProp},
        {FastLabelPropagationOptimizeCode.word, 11, labProp},
    };
    return table;
}

// Needs a vector that already has its number in oznaka_tabele: number 7 and the text "Diameter
// (4)" give "7. Diameter (4)".
void SetScalarTitle(vec& v, const std::string& text) {
    v.vsebina = IntToString(v.oznaka_tabele) + ". " + text;
}

} // namespace

std::vector<std::string_view> ReportedConstantNames(std::string_view code) {
    // Handled before the table because one prefix leads to two different lists. A ninth character
    // of 1 selects the five coefficients; a code that ends after eight characters, or goes on with
    // something else, gives the single Spearman name. The length is tested again before code[8] is
    // read.
    if (code.substr(0, 8) == std::string(Info2CluCode.word) && code.size() >= 8) {
        if (code.size() >= 9 && code[8] == '1')
            return {"Cramer's V Coefficient", "Rajski(C1 <-> C2)", "Rajski(C1 -> C2)",
                    "Rajski(C1 <- C2)", "Adjusted Rand Index"};
        return {"Spearman Rank Correlation Coefficient"};
    }
    // The first matching row wins, so a longer or more specific prefix has to stand before a
    // shorter one that would also accept the code.
    for (const ConstantsRow& row : ConstantsTable()) {
        // A whole-code row needs equality, while a prefix row needs a code at least as long as the
        // prefix. The row for FRAG with prefix 4 accepts "FRAG" and "FRAG2" but not "FRA".
        const bool match = row.prefix == 0
                               ? code == row.code
                               : code.size() >= row.prefix &&
                                     code.substr(0, row.prefix) == row.code.substr(0, row.prefix);
        if (match)
            return row.names;
    }
    // An empty list is a normal answer: RepeatLastCommand then refuses to store scalars, but can
    // still repeat the command, with no series as the result.
    return {};
}

void StoreReportedScalars(Session& s, const std::vector<std::string_view>& names,
                          const std::string& object) {
    // Stops at the shorter of the two lists, so a name without a value makes no vector.
    for (std::size_t j = 0; j < names.size() && j < s.ReportedConstants.size(); ++j) {
        // Each pass replaces s.CurrentVector, so the vector of the last constant is the current
        // one when the loop ends.
        NewVector(s, s.VectorList, s.CurrentVector, 1);
        const double value = s.ReportedConstants[j];
        // Vector elements count from 1, so the single value of a scalar is at p[1].
        s.CurrentVector->p[1] = value;
        SetScalarTitle(*s.CurrentVector, std::string(names[j]) + " [" + object + "] (Scalar, " +
                                             ScalarPlainText(value) + ")");
    }
}

void StoreReportedSeries(Session& s, const std::vector<std::string_view>& names,
                         const std::vector<std::vector<double>>& table, std::int64_t d) {
    // A name without a row in the table is skipped. The caller passes one row per name, and d as
    // the number of completed repetitions plus one.
    for (std::size_t j = 0; j < names.size() && j < table.size(); ++j) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(d));
        // Column i goes to element i + 1, so element 1 is the value of the logged command and
        // element 4 that of the third repetition. The second bound keeps a row shorter than d from
        // being read past its end.
        for (std::int64_t i = 0; i < d && i < static_cast<std::int64_t>(table[j].size()); ++i)
            s.CurrentVector->p[static_cast<std::size_t>(i + 1)] =
                table[j][static_cast<std::size_t>(i)];
        SetScalarTitle(*s.CurrentVector, std::string(names[j]) + " (" + IntToString(d) + ")");
    }
}

} // namespace vanzo
