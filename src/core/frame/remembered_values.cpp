/*
 * Reaches the remembered values by name and turns them into text and back. Three lookups, for
 * text, whole-number and flag fields, give a pointer into the caller's struct or null;
 * RememberedText and Remember cut the "r:" prefix from a target and try the three in that same
 * order. Four of the flags together express one choice of normalization, which
 * TraversalNormalization reduces to a single number that can be read under a name of its own but
 * not written through it.
 */
#include "core/frame/remembered_values.h"

#include "core/text/number_text.h"

namespace vanzo {

// Names are matched exactly, case included, so "rpath" finds nothing. The pointer leads into r
// itself: writing through it changes the remembered value, and it must not be used after r is
// gone. A further text field can be reached by name only once it has a branch here.
std::string* RememberedTextField(RememberedValues& r, std::string_view name) {
    // Quantities held in text fields, like this one, are stored and returned exactly as entered;
    // no number is parsed or formatted on the way.
    if (name == "LouvainResolution")
        return &r.LouvainResolution;
    if (name == "LocalTolerance")
        return &r.LocalTolerance;
    if (name == "KeyRouteRanks")
        return &r.KeyRouteRanks;
    if (name == "TspDiagonal")
        return &r.TspDiagonal;
    if (name == "TspAdditionalVertices")
        return &r.TspAdditionalVertices;
    if (name == "TspAdditionalValue")
        return &r.TspAdditionalValue;
    if (name == "TspZeroValue")
        return &r.TspZeroValue;
    if (name == "LineValueThreshold")
        return &r.LineValueThreshold;
    if (name == "PathfinderR")
        return &r.PathfinderR;
    if (name == "ClusterTreeThreshold")
        return &r.ClusterTreeThreshold;
    if (name == "ValuedTwoModeCoreFirst")
        return &r.ValuedTwoModeCoreFirst;
    if (name == "ValuedTwoModeCoreSecond")
        return &r.ValuedTwoModeCoreSecond;
    if (name == "LabelPropagationTie")
        return &r.LabelPropagationTie;
    if (name == "LabelPropagationOptimizeTie")
        return &r.LabelPropagationOptimizeTie;
    if (name == "LabelPropagationLoops")
        return &r.LabelPropagationLoops;
    if (name == "ClusterSelection")
        return &r.ClusterSelection;
    if (name == "WebBrowserPath")
        return &r.WebBrowserPath;
    if (name == "ExcelPath")
        return &r.ExcelPath;
    if (name == "VanzoPath")
        return &r.VanzoPath;
    if (name == "RPath")
        return &r.RPath;
    if (name == "SpssPath")
        return &r.SpssPath;
    if (name == "InkscapePath")
        return &r.InkscapePath;
    if (name == "RemovedVertices")
        return &r.RemovedVertices;
    if (name == "TwoModeRows")
        return &r.TwoModeRows;
    if (name == "TwoModeColumns")
        return &r.TwoModeColumns;
    if (name == "RelationsExtracted")
        return &r.RelationsExtracted;
    if (name == "RelationsKept")
        return &r.RelationsKept;
    if (name == "RelationsChanged")
        return &r.RelationsChanged;
    if (name == "ClusterThreshold")
        return &r.ClusterThreshold;
    if (name == "FixedArcsCount")
        return &r.FixedArcsCount;
    if (name == "BernoulliPoissonDegree")
        return &r.BernoulliPoissonDegree;
    if (name == "ScaleFreeDegree")
        return &r.ScaleFreeDegree;
    if (name == "ScaleFreeProbability")
        return &r.ScaleFreeProbability;
    if (name == "ScaleFreeAlpha")
        return &r.ScaleFreeAlpha;
    if (name == "ScaleFreeBeta")
        return &r.ScaleFreeBeta;
    if (name == "ExtendedAddProbability")
        return &r.ExtendedAddProbability;
    if (name == "ExtendedRewireProbability")
        return &r.ExtendedRewireProbability;
    if (name == "SmallWorldProbability")
        return &r.SmallWorldProbability;
    if (name == "ConstantVectorValue")
        return &r.ConstantVectorValue;
    if (name == "RandomClusterMaximum")
        return &r.RandomClusterMaximum;
    if (name == "RegularExpression")
        return &r.RegularExpression;
    // Null is an ordinary answer, meaning only that the name is not a text field; the callers then
    // go on to the whole-number lookup.
    return nullptr;
}

// Works like the text lookup, for int fields. No name here occurs in the other two lookups, and it
// has to stay so: a name found in two of them would be answered by the one tried first, and the
// later field could no longer be reached.
int* RememberedWholeField(RememberedValues& r, std::string_view name) {
    if (name == "RepeatLastCommandCount")
        return &r.RepeatLastCommandCount;
    if (name == "LouvainRestarts")
        return &r.LouvainRestarts;
    if (name == "LouvainLevels")
        return &r.LouvainLevels;
    if (name == "MoraleRepetitions")
        return &r.MoraleRepetitions;
    if (name == "MoraleMinimum")
        return &r.MoraleMinimum;
    if (name == "MoraleMaximum")
        return &r.MoraleMaximum;
    if (name == "MoraleKind")
        return &r.MoraleKind;
    if (name == "VosIterations")
        return &r.VosIterations;
    if (name == "LevelRepetitions")
        return &r.LevelRepetitions;
    if (name == "WeakComponentsSize")
        return &r.WeakComponentsSize;
    if (name == "StrongComponentsSize")
        return &r.StrongComponentsSize;
    if (name == "PeriodicComponentsSize")
        return &r.PeriodicComponentsSize;
    if (name == "PathInitialVertex")
        return &r.PathInitialVertex;
    if (name == "FlowSourceVertex")
        return &r.FlowSourceVertex;
    if (name == "FlowSinkVertex")
        return &r.FlowSinkVertex;
    if (name == "IslandMinimumSize")
        return &r.IslandMinimumSize;
    if (name == "IslandMaximumSize")
        return &r.IslandMaximumSize;
    if (name == "PathTerminalVertex")
        return &r.PathTerminalVertex;
    if (name == "LineRankInitialVertex")
        return &r.LineRankInitialVertex;
    if (name == "LineRankTerminalVertex")
        return &r.LineRankTerminalVertex;
    if (name == "KNeighboursVertex")
        return &r.KNeighboursVertex;
    if (name == "ClusterTreeSize")
        return &r.ClusterTreeSize;
    if (name == "ClusterTreeNode")
        return &r.ClusterTreeNode;
    if (name == "MatrixRowCluster")
        return &r.MatrixRowCluster;
    if (name == "MatrixColumnCluster")
        return &r.MatrixColumnCluster;
    if (name == "HubsCount")
        return &r.HubsCount;
    if (name == "AuthoritiesCount")
        return &r.AuthoritiesCount;
    if (name == "HubsLoops")
        return &r.HubsLoops;
    if (name == "CentralityDecimals")
        return &r.CentralityDecimals;
    if (name == "ShrinkMinimum")
        return &r.ShrinkMinimum;
    if (name == "ShrinkKept")
        return &r.ShrinkKept;
    if (name == "BicomponentsMinimumSize")
        return &r.BicomponentsMinimumSize;
    if (name == "DegreeReductionInput")
        return &r.DegreeReductionInput;
    if (name == "DegreeReductionOutput")
        return &r.DegreeReductionOutput;
    if (name == "DegreeReductionAll")
        return &r.DegreeReductionAll;
    // Not to be confused with "ValuedTwoModeCoreFirst", which is a text field and is found by the
    // text lookup.
    if (name == "TwoModeCoreFirst")
        return &r.TwoModeCoreFirst;
    if (name == "TwoModeCoreSecond")
        return &r.TwoModeCoreSecond;
    if (name == "TwoModeReviewFirst")
        return &r.TwoModeReviewFirst;
    if (name == "TwoModeReviewSecond")
        return &r.TwoModeReviewSecond;
    if (name == "LabelPropagationIterations")
        return &r.LabelPropagationIterations;
    if (name == "LabelPropagationOptimizeIterations")
        return &r.LabelPropagationOptimizeIterations;
    // The similar "LabelPropagationLoops" is text, so the two names lead to fields of different
    // types.
    if (name == "LabelPropagationOptimizeLoops")
        return &r.LabelPropagationOptimizeLoops;
    if (name == "FastLabelPropagationIterations")
        return &r.FastLabelPropagationIterations;
    if (name == "FastLabelPropagationOptimizeIterations")
        return &r.FastLabelPropagationOptimizeIterations;
    if (name == "FixedArcsVertices")
        return &r.FixedArcsVertices;
    if (name == "FixedOutDegreeMin")
        return &r.FixedOutDegreeMin;
    if (name == "BernoulliPoissonFirstMode")
        return &r.BernoulliPoissonFirstMode;
    if (name == "ScaleFreeVertices")
        return &r.ScaleFreeVertices;
    if (name == "ScaleFreeLines")
        return &r.ScaleFreeLines;
    if (name == "ScaleFreeInitialVertices")
        return &r.ScaleFreeInitialVertices;
    if (name == "FixedOutDegreeMax")
        return &r.FixedOutDegreeMax;
    if (name == "ExtendedStartVertices")
        return &r.ExtendedStartVertices;
    if (name == "ExtendedStepLines")
        return &r.ExtendedStepLines;
    if (name == "SmallWorldNeighbours")
        return &r.SmallWorldNeighbours;
    if (name == "ConstantVectorDimension")
        return &r.ConstantVectorDimension;
    if (name == "IthCell")
        return &r.IthCell;
    if (name == "PartitionInfoMinFrequency")
        return &r.PartitionInfoMinFrequency;
    if (name == "PartitionInfoCount")
        return &r.PartitionInfoCount;
    if (name == "PartitionInfoFirst")
        return &r.PartitionInfoFirst;
    if (name == "ConstantPartitionDimension")
        return &r.ConstantPartitionDimension;
    if (name == "ConstantPartitionValue")
        return &r.ConstantPartitionValue;
    if (name == "RandomPartitionDimension")
        return &r.RandomPartitionDimension;
    if (name == "RandomPartitionClusters")
        return &r.RandomPartitionClusters;
    if (name == "RandomTwoModeRows")
        return &r.RandomTwoModeRows;
    if (name == "RandomTwoModeRowClusters")
        return &r.RandomTwoModeRowClusters;
    if (name == "RandomTwoModeColumns")
        return &r.RandomTwoModeColumns;
    if (name == "RandomTwoModeColumnClusters")
        return &r.RandomTwoModeColumnClusters;
    if (name == "NewRelationNumber")
        return &r.NewRelationNumber;
    if (name == "RandomClusterSize")
        return &r.RandomClusterSize;
    // The callers try the flags next.
    return nullptr;
}

// The last of the three lookups, for bool fields, which travel as "1" and "0" in text.
bool* RememberedFlagField(RememberedValues& r, std::string_view name) {
    if (name == "TwoModeIncludeLoops")
        return &r.TwoModeIncludeLoops;
    if (name == "TwoModeMultipleLines")
        return &r.TwoModeMultipleLines;
    if (name == "DissimilarityIncludeVertex")
        return &r.DissimilarityIncludeVertex;
    if (name == "DissimilarityUndirected")
        return &r.DissimilarityUndirected;
    if (name == "DissimilarityReportMatrix")
        return &r.DissimilarityReportMatrix;
    if (name == "DissimilarityNormalized")
        return &r.DissimilarityNormalized;
    if (name == "DissimilarityLinkedOnly")
        return &r.DissimilarityLinkedOnly;
    if (name == "BlockmodelRestricted")
        return &r.BlockmodelRestricted;
    if (name == "BlockmodelShortReport")
        return &r.BlockmodelShortReport;
    if (name == "ScaleFreeFree")
        return &r.ScaleFreeFree;
    if (name == "MarkMainPaths")
        return &r.MarkMainPaths;
    if (name == "DegreeReductionInClusterOnly")
        return &r.DegreeReductionInClusterOnly;
    if (name == "KeepTiesAtKthValue")
        return &r.KeepTiesAtKthValue;
    if (name == "ValuedCoreUseMax")
        return &r.ValuedCoreUseMax;
    if (name == "IslandsNetwork")
        return &r.IslandsNetwork;
    if (name == "DelimitedBom")
        return &r.DelimitedBom;
    // This flag and the next three are the normalization choice. Setting one by name leaves the
    // others as they are, so several can be true at once; the order of tests in
    // TraversalNormalization then decides.
    if (name == "NormalizeFlow")
        return &r.NormalizeFlow;
    if (name == "LogarithmicWeights")
        return &r.LogarithmicWeights;
    if (name == "WithoutNormalization")
        return &r.WithoutNormalization;
    if (name == "NormalizeMax")
        return &r.NormalizeMax;
    return nullptr;
}

// Turns the four flags into one number: 1 for logarithmic weights, 3 for the maximum, 0 for flow
// and 2 for none. The first match in the order of the tests wins, so with both LogarithmicWeights
// and NormalizeFlow set the result is 1.
int TraversalNormalization(const RememberedValues& r) {
    if (r.LogarithmicWeights)
        return 1;
    // Tested before NormalizeFlow, so when both are set the result is 3, not 0.
    if (r.NormalizeMax)
        return 3;
    if (r.NormalizeFlow)
        return 0;
    // With no flag set at all the result is 3, the same as for NormalizeMax. Calling
    // MarkNormalizeFlowWhenNoneIs first makes that case 0 instead.
    return r.WithoutNormalization ? 2 : 3;
}

// Ensures that at least one of the four flags is set. It does not reduce several set flags to one,
// and a second call changes nothing.
void MarkNormalizeFlowWhenNoneIs(RememberedValues& r) {
    if (!r.NormalizeFlow && !r.LogarithmicWeights && !r.WithoutNormalization && !r.NormalizeMax)
        r.NormalizeFlow = true;
}

// Gives the value behind a target as text, or nullopt when the target has no "r:" prefix or names
// nothing known. An empty text field is still a value, so callers must tell an empty string from
// nullopt.
std::optional<std::string> RememberedText(RememberedValues& r, std::string_view target) {
    if (!target.starts_with("r:"))
        return std::nullopt;
    // Drops the two characters of the prefix: "r:HubsCount" becomes "HubsCount". The view points
    // into target, so no copy is made.
    const std::string_view name = target.substr(2);
    // The text is copied out, so the result stays as it was when the field changes later.
    if (const std::string* text = RememberedTextField(r, name))
        return *text;
    if (const int* whole = RememberedWholeField(r, name))
        return IntToString(*whole);
    if (const bool* flag = RememberedFlagField(r, name))
        return std::string(*flag ? "1" : "0");
    // A computed value with no field of its own, hence outside the three lookups. With only
    // WithoutNormalization set it reads "2".
    if (name == "TraversalNormalization")
        return IntToString(TraversalNormalization(r));
    return std::nullopt;
}

// The counterpart of RememberedText: stores text under a target and returns whether a field took
// it. True says only that the name was found, not that the text made a sensible value.
// "r:TraversalNormalization" gives false, since that number is derived; its flags have to be set
// one by one.
bool Remember(RememberedValues& r, std::string_view target, const std::string& text) {
    if (!target.starts_with("r:"))
        return false;
    const std::string_view name = target.substr(2);
    // The order matches that of RememberedText, so a name reads back from the field it was written
    // to. The field's type decides the conversion: "25" stays text in ClusterSelection but becomes
    // the number 25 in HubsCount. For a flag only the exact text "1" means true; "true", "01" or
    // an empty text clears it.
    if (std::string* field = RememberedTextField(r, name))
        *field = text;
    else if (int* whole = RememberedWholeField(r, name))
        *whole = StringToInt(text);
    else if (bool* flag = RememberedFlagField(r, name))
        *flag = text == "1";
    else
        return false;
    // Reached only after one of the three fields was assigned; an unknown name has returned false
    // with r unchanged.
    return true;
}

} // namespace vanzo
