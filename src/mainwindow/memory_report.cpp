/*
 * Turns a snapshot of the system's memory figures into report lines and notes how free memory has
 * changed between calls. Each call follows either free physical memory or free virtual address
 * space, whichever is smaller, and stores that figure in the caller's state. Call 0 must come
 * first, since it records the start value that later percentages refer to. The changes are worked
 * out before the state is overwritten, and their texts are attached to the line of the figure
 * being followed.
 */
#include "mainwindow/memory_report.h"

#include "core/frame/command_frame.h"
#include "core/text/text_helpers.h"

#include <cmath>
#include <cstdint>

namespace vanzo {

// Rounds first and groups the digits without their sign, so a minus never counts as a digit:
// -1234567.2 becomes "-1,234,567". Values that round to zero, such as 0.4, also give "".
std::string GroupThousands(double x) {
    double r = std::nearbyint(x);
    if (r == 0)
        return "";
    bool negative = r < 0;
    std::string digits = std::to_string(static_cast<std::int64_t>(std::fabs(r)));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three: in 1234567 that is at i = 1 (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string FormatThousands(double x) {
    std::string t = GroupThousands(x);
    // The length test also keeps the unsigned subtraction from wrapping; longer texts are returned
    // uncut.
    return t.size() < 18 ? Spaces(static_cast<std::int64_t>(18 - t.size())) + t : t;
}

namespace {

// Supplies only the plus, because a negative number brings its own minus when it is converted to
// text.
std::string SignOpen(double d) {
    return d > 0 ? " (+" : " (";
}

std::string RightAligned(std::int64_t n, std::size_t w) {
    std::string t = std::to_string(n);
    return t.size() < w ? std::string(w - t.size(), ' ') + t : t;
}

} // namespace

std::vector<std::string> MemoryReportLines(int c, MemoryReportState& state, const MemoryStatus& m) {
    std::vector<std::string> out;
    const double kb = 1024;
    if (c > 0) {
        // No 32-bit process runs on a 64-bit system here: the free address
        // space decides.
        std::string system = m.availableVirtual / kb > 3000000 ? "64bit OS" : "32bit OS";
        out.emplace_back();
        out.push_back(FrameRule);
        out.push_back("Global Memory Status, " + system + ", call=" + std::to_string(c));
        out.push_back(FrameRule);
        out.push_back("kilobytes of physical memory:           " +
                      FormatThousands(m.totalPhysical / kb) + " kB");
    }
    std::string sinceLast, sinceStart;
    // A tie counts as physical memory. Exactly one of the two branches below updates the state.
    const bool physicalScarcer = m.availableVirtual >= m.availablePhysical;
    if (physicalScarcer) {
        double f = m.availablePhysical / kb;
        if (state.atLastCall != -1) {
            if (f != state.atLastCall) {
                sinceLast = SignOpen(f - state.atLastCall) + GroupThousands(f - state.atLastCall) +
                            " kB since the last call)";
                // On call 1 the last call was the start-up call, so this text would only repeat
                // the change since the start.
                if (c <= 1)
                    sinceLast.clear();
            }
            // f is in kB but totalPhysical is in bytes, so the factor is 1024 * 100. With
            // 17,179,869,184 bytes in total and 1,048,576 kB less free than at the start, the
            // result is -6.25, rounded to -6.
            double pct = m.totalPhysical > 0
                             ? std::nearbyint((f - state.atStart) / m.totalPhysical * 102400)
                             : 0;
            if (pct != 0)
                sinceStart = SignOpen(f - state.atStart) +
                             std::to_string(static_cast<std::int64_t>(pct)) +
                             "% since Vanzo start)";
        }
        // Stored only after the comparisons above, which need the previous figure.
        state.atLastCall = f;
        if (c == 0)
            state.atStart = f;
    }
    // When address space is the smaller figure both texts are still empty here, so the physical
    // lines carry no changes.
    if (c > 0) {
        out.push_back("percent of free memory:               " +
                      RightAligned(100 - m.memoryLoadPercent, 20) + " % " + sinceStart);
        out.push_back("kilobytes of free physical memory:      " +
                      FormatThousands(m.availablePhysical / kb) + " kB" + sinceLast);
        out.emplace_back();
        out.push_back("kilobytes of paging file space:         " +
                      FormatThousands(m.totalPaging / kb) + " kB");
        out.push_back("kilobytes of free paging file space:    " +
                      FormatThousands(m.availablePaging / kb) + " kB");
        out.emplace_back();
        out.push_back("kilobytes of virtual address space:     " +
                      FormatThousands(m.totalVirtual / kb) + " kB");
    }
    if (!physicalScarcer) {
        sinceLast.clear();
        sinceStart.clear();
        double v = m.availableVirtual / kb;
        if (state.atLastCall != -1) {
            if (v != state.atLastCall)
                sinceLast = SignOpen(v - state.atLastCall) + GroupThousands(v - state.atLastCall) +
                            " kB since the last call)";
            // Unlike the physical branch, the percentage is taken of the start value, not of the
            // total; a start value of 0 would divide by zero.
            double pct =
                state.atStart != 0 ? std::nearbyint((v - state.atStart) / state.atStart * 100) : 0;
            // A change since the last call also brings out this text when the percentage rounds to
            // 0: from 2,000,000 kB at the start and last call to 1,999,000 kB now gives " (0 %
            // since Vanzo start)".
            if (pct != 0 || std::nearbyint(v - state.atLastCall) != 0)
                sinceStart = SignOpen(v - state.atStart) +
                             std::to_string(static_cast<std::int64_t>(pct)) +
                             " % since Vanzo start)";
        }
        state.atLastCall = v;
        if (c == 0)
            state.atStart = v;
    } else {
        // The texts already stand on the physical lines pushed above; clearing them keeps them off
        // the address space line.
        sinceLast.clear();
        sinceStart.clear();
    }
    if (c > 0) {
        out.push_back("kilobytes of free virtual address space:" +
                      FormatThousands(m.availableVirtual / kb) + " kB" + sinceStart);
        // The blanks match the 40-character label, the 18-character figure and " kB", so this text
        // starts right below the change since the start.
        if (c > 1 && !sinceLast.empty())
            out.push_back(Spaces(40) + Spaces(18) + "   " + sinceLast);
    }
    return out;
}

} // namespace vanzo
