/*
 * Checks how numbers are grouped and how the memory report is worded, using made-up figures so
 * that the results do not depend on the machine. A MemoryReportState carries the amounts from one
 * call to the next. Call 0 has to come first: it records the starting amounts and returns no
 * lines, and the later calls report changes against them and against the previous call.
 */
#include "mainwindow/memory_report.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

constexpr std::int64_t GB = 1024LL * 1024 * 1024;

MemoryStatus Figures(std::int64_t freePhysical) {
    MemoryStatus m;
    m.memoryLoadPercent = 40;
    m.totalPhysical = 16 * GB;
    m.availablePhysical = freePhysical;
    m.totalPaging = 2 * GB;
    m.availablePaging = GB;
    m.totalVirtual = 128 * 1024 * GB;
    m.availableVirtual = 127 * 1024 * GB;
    return m;
}

TEST(MemoryReport, ThousandsGroupedAndRightAligned) {
    // Zero is shown as blanks of the full width of 18, not as a digit.
    EXPECT_EQ(FormatThousands(0), std::string(18, ' '));
    EXPECT_EQ(FormatThousands(1234567), "         1,234,567");
    EXPECT_EQ(FormatThousands(999), "               999");
    EXPECT_EQ(GroupThousands(-1024), "-1,024");
}

TEST(MemoryReport, StartCallRecordsAndLaterCallsReportChanges) {
    MemoryReportState st;
    EXPECT_TRUE(MemoryReportLines(0, st, Figures(8 * GB)).empty());
    // Kept in kilobytes, not bytes: 8 GB is 8,388,608 kB.
    EXPECT_EQ(st.atStart, 8.0 * 1024 * 1024);

    // The first request: call=1 and no change-since-last remark.
    std::vector<std::string> first = MemoryReportLines(1, st, Figures(8 * GB - 1024 * 1024));
    ASSERT_EQ(first.size(), 13u);
    EXPECT_EQ(first[2], "Global Memory Status, 64bit OS, call=1");
    EXPECT_EQ(first[4], "kilobytes of physical memory:                   16,777,216 kB");
    // 100 minus the load of 40. The 1 MB lost since the start is under 0.01 % of 16 GB, so no
    // change is added.
    EXPECT_EQ(first[5], "percent of free memory:                                 60 % ");
    EXPECT_EQ(first[6], "kilobytes of free physical memory:      "
                        "         8,387,584 kB");

    // The second: the change since the last call; then an unchanged amount.
    std::vector<std::string> second = MemoryReportLines(2, st, Figures(8 * GB - 3 * 1024 * 1024));
    EXPECT_EQ(second[2], "Global Memory Status, 64bit OS, call=2");
    EXPECT_EQ(second[6], "kilobytes of free physical memory:      "
                         "         8,385,536 kB (-2,048 kB since the last call)");
    std::vector<std::string> third = MemoryReportLines(3, st, Figures(8 * GB - 3 * 1024 * 1024));
    EXPECT_EQ(third[6], "kilobytes of free physical memory:      "
                        "         8,385,536 kB");
    EXPECT_EQ(third.size(), 13u);
}

TEST(MemoryReport, ChangeSinceStartInPercentOfPhysicalMemory) {
    MemoryReportState st;
    MemoryReportLines(0, st, Figures(8 * GB));
    // The loss is measured against all physical memory: (4 - 8) / 16 is -25 %, where the starting
    // amount as base would give -50 %. The 60 % stays, as it follows the load figure.
    std::vector<std::string> l = MemoryReportLines(1, st, Figures(4 * GB));
    EXPECT_EQ(l[5], "percent of free memory:                                 60 %  (-25% since "
                    "Vanzo start)");
}

TEST(MemoryReport, ScarceAddressSpaceIsReportedOnItsLine) {
    MemoryReportState st;
    MemoryStatus m = Figures(8 * GB);
    m.availableVirtual = 2 * GB;
    MemoryReportLines(0, st, m);
    m.availableVirtual = GB;
    std::vector<std::string> l = MemoryReportLines(2, st, m);
    // Total address space is unchanged, so the 32bit wording comes from the small free amount.
    EXPECT_EQ(l[2], "Global Memory Status, 32bit OS, call=2");
    EXPECT_EQ(l[12], "kilobytes of free virtual address space:         1,048,576 kB (-50 % "
                     "since Vanzo start)");
    ASSERT_GE(l.size(), 14u);
    // Appended rather than built with operator+, which GCC 12 at -O2 -g flags as out of bounds.
    std::string changeLine(61, ' ');
    // The 61 blanks match the length of the line above up to its "kB" (40 for the label, 18 for
    // the number, 3 for the unit), so the remark starts right below the start remark.
    changeLine.append(" (-1,048,576 kB since the last call)");
    EXPECT_EQ(l[13], changeLine);
}

} // namespace
} // namespace vanzo
