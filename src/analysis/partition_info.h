// The Info report of a partition, also used for a hierarchy (the member
// counts of the root's children): the range of values, an optional listing
// of the vertices with the highest or lowest values, and the frequency
// distribution of the values.
#pragma once

#include "core/model/objects.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The last accepted answers of the partition's question, proposed next time.
struct PartitionInfoAnswers {
    int minFrequency = 0;
    std::string values = "0";
};

// The partition's question, proposing the answers and keeping the accepted
// ones: the minimum frequency and the highest/lowest count or interval (the
// count and first rank it gives). False on Cancel.
bool AskPartitionInfo(Session& s, PartitionInfoAnswers& answers, int& count, int& first,
                      int& minFrequency);

// count > 0 lists the highest values, count < 0 the lowest, 0 none; |count|
// is the last rank listed and first the first. Rows of the frequency table
// with fewer than minFrequency members are not shown.
struct PartitionInfoOptions {
    int count = 0;
    int first = 1;
    int minFrequency = 1;
};

struct PartitionInfo {
    vint n = 0;
    vint lowest = Infinity, highest = 0; // over the values that are not missing
    vint missing = 0;
    struct Ranked {
        std::int64_t rank;
        vint vertex;
        vint value;
    };
    // The listing, up to its first missing value.
    std::vector<Ranked> listed;
    // Every value from 0 up that occurs, ascending, with its number of
    // vertices and its first vertex. Values below 0 have no row.
    struct Frequency {
        vint value;
        vint frequency;
        vint representative;
    };
    std::vector<Frequency> frequencies;
};

// values[1..n] (entry 0 unused).
PartitionInfo ComputeValuesInfo(const std::vector<vint>& values, vint n,
                                const PartitionInfoOptions& options);
PartitionInfo ComputePartitionInfo(const clu1& partition, const PartitionInfoOptions& options);
// The member counts of the root's children, entries 1..; nothing when a
// child's name is not a whole number other than 0.
std::optional<std::vector<vint>> HierarchyInfoValues(const hier& h);

// The Report block and the log line, which comes first:
//   "C <part> INFOCLU1 <part> <net> <count> <first> <minFrequency> (<n>)"
//     when a network of the partition's dimension is current, else
//   "C <part> INFOCLU2 <part> <count> <first> <minFrequency> (<n>)",
//   after "P <k> SELECT" when a permutation is current;
//   "H <hier> INFOHIE <hier> <minFrequency> (<dimension>)".
// Reported constants 1 and 2: the lowest and the highest value. The
// frequency table asks "Still want to continue?" after 100, 1000 and 10000
// rows; No stops its rows (the sums still count every value).
void ReportPartitionInfo(Session& s, const clu1& partition, const PartitionInfoOptions& options,
                         const PartitionInfo& info);
void ReportHierarchyInfo(Session& s, const hier& h, const PartitionInfoOptions& options,
                         const PartitionInfo& info);

// The commands of Partition > Info and INFOCLU1/INFOCLU2, and of
// Hierarchy > Info and INFOHIE (on the current hierarchy). minFrequency < 0
// asks it (and, for a partition, count and first) first, proposing and
// keeping the answers (when given).
void PartitionInfoCommand(Session& s, const clu1& partition, int count, int first, int minFrequency,
                          PartitionInfoAnswers* answers = nullptr);
void HierarchyInfoCommand(Session& s, int count, int first, int minFrequency);

} // namespace vanzo
