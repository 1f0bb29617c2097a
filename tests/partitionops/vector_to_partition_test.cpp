// Partitions cut from the current vector by thresholds, by "#k" intervals
// and by a first threshold and a step: values, titles, Report and log.
#include "partitionops/vector_to_partition.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

using InfoTest = SessionTest;

using VectorToPartitionLines = std::vector<std::string>;

std::vector<vint> VectorToPartitionValues(const clu1* p) {
    return {p->p.begin() + 1, p->p.end()};
}

TEST_F(InfoTest, ThresholdsAndIntervalsCutTheVector) {
    struct Case {
        std::vector<double> values;
        const char* text;
        std::vector<vint> clusters;
        const char* reported;
    };
    const double m = static_cast<double>(MissingValue);
    const Case cases[] = {
        // "#4" on 0..10: thresholds 0, 3.33333, 6.66667.
        {{0, 3, 3.4, 6.7, 10}, "#4", {1, 2, 3, 4, 4}, " Selected number of clusters: 4"},
        {{1, 2, 3, 5}, "2 4", {1, 1, 2, 3}, " Selected thresholds: 2 4"},
        // The missing value stays missing and takes no part in the range.
        {{0, m, 4}, "#3", {1, MissingValue, 3}, " Selected number of clusters: 3"},
        // No thresholds: everything in cluster 1, the missing value too.
        {{5, m}, "#1", {1, 1}, " Selected number of clusters: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        report.Memo1.Lines.clear();
        vec& v = Vector(c.values);
        VectorToPartitionByThresholds(s, c.text);
        ASSERT_NE(s.CurrentPartition, nullptr);
        EXPECT_EQ(VectorToPartitionValues(s.CurrentPartition), c.clusters);
        EXPECT_TRUE(Reported(c.reported));
        const std::string k = IntToString(s.CurrentPartition->oznaka_tabele);
        const std::string n = IntToString(v.dimen);
        const std::string vn = IntToString(v.oznaka_tabele);
        EXPECT_EQ(s.CurrentPartition->vsebina,
                  k + ". From Vector V" + vn + " [" + c.text + "] (" + n + ")");
        EXPECT_EQ(LogLines().back(),
                  "C " + k + " MAKEVECPAR " + vn + " [" + c.text + "] (" + n + ")");
    }
}

TEST_F(InfoTest, StepCutsTheVectorOrRefuses) {
    Vector({0, 9.9, 10, -5});
    ASSERT_TRUE(VectorToPartitionByStep(s, 0, 10));
    EXPECT_EQ(VectorToPartitionValues(s.CurrentPartition), (std::vector<vint>{1, 1, 2, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. From Vector V1 [0.0000, 10.0000] (4)");
    EXPECT_EQ(LogLines().back(), "C 1 MAKEVECPARSTEP 1 [0.0000, 10.0000] (4)");
    // Step 0 (only a replayed line brings it) makes nothing.
    EXPECT_FALSE(VectorToPartitionByStep(s, 0, 0));
    EXPECT_EQ(dialogs.MessageTexts(), VectorToPartitionLines{"Step must not be 0!"});
    EXPECT_EQ(s.PartitionList->nasl, nullptr);
}

TEST_F(InfoTest, AskedThresholdsAreAlwaysAskedAfresh) {
    Vector({1, 2, 3});
    s.LineBuffer = "#2";
    std::string text;
    dialogs.AddAnswer("<cancel>");
    EXPECT_FALSE(AskVectorThresholds(s, text));
    EXPECT_EQ(dialogs.Records().back().caption, "Dividing values or #Clusters");
    dialogs.AddAnswer("1.5");
    ASSERT_TRUE(AskVectorThresholds(s, text));
    EXPECT_EQ(text, "1.5");
    VectorToPartitionByThresholds(s, text);
    EXPECT_EQ(VectorToPartitionValues(s.CurrentPartition), (std::vector<vint>{1, 2, 2}));
    // All values equal: the question's own refusal.
    Vector({4, 4});
    EXPECT_FALSE(AskVectorThresholds(s, text));
    EXPECT_EQ(dialogs.MessageTexts().back(), "All vector values are equal to 4.0000.");
}

} // namespace
} // namespace vanzo
