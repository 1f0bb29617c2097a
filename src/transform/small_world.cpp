#include "transform/small_world.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "transform/generated_network.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vanzo {

namespace {

// How many lattice lines to make before the next one is left out.
std::int64_t DrawSkip(Random& random, double logKeep) {
    const double skip = std::trunc(std::log(1 - random.NextDouble()) / logKeep);
    return skip < 9.0e18 ? static_cast<std::int64_t>(skip) : std::int64_t{9000000000000000000};
}

// The number of the pair (a, b), a > b, in the order of TriangularIndexToPair.
std::int64_t PairNumber(std::int64_t a, std::int64_t b) {
    return (a - 2) * (a - 1) / 2 + b - 1;
}

// The virtual array of all pairs: an edge joining pair x keeps the entry of
// position x; every other position holds itself. The entries live in a
// table keyed by the number of the joined pair (open addressing), so a
// position's entry and whether its pair is joined cost one probe, where a
// walk of the ring of lines would cost one memory access per line.
class PairEntries {
public:
    explicit PairEntries(std::int64_t lines) {
        std::size_t size = 16;
        while (static_cast<double>(size) < 1.5 * static_cast<double>(lines))
            size *= 2;
        slots_.assign(size, Slot{-1, 0});
        mask_ = size - 1;
    }
    static std::int64_t BytesFor(std::int64_t lines) {
        double size = 16;
        while (size < 1.5 * static_cast<double>(lines))
            size *= 2;
        return static_cast<std::int64_t>(size) * static_cast<std::int64_t>(sizeof(Slot));
    }
    bool Joined(std::int64_t x) const { return slots_[Find(x)].key == x; }
    std::int64_t Entry(std::int64_t x) const {
        const Slot& slot = slots_[Find(x)];
        return slot.key == x ? slot.entry : x;
    }
    // Starts fetching the slot where x is looked for.
    void Prefetch(std::int64_t x) const { __builtin_prefetch(&slots_[Home(x)]); }
    void Set(std::int64_t x, std::int64_t entry) {
        Slot& slot = slots_[Find(x)];
        slot.key = x;
        slot.entry = entry;
    }

private:
    struct Slot {
        std::int64_t key, entry;
    };
    std::size_t Home(std::int64_t x) const {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL >>
                                        20) &
               mask_;
    }
    std::size_t Find(std::int64_t x) const {
        std::size_t at = Home(x);
        while (slots_[at].key != -1 && slots_[at].key != x)
            at = (at + 1) & mask_;
        return at;
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

// The run's random reals, drawn a few ahead so that the positions they
// will choose can be fetched early; they are taken in the order drawn.
class LookaheadReals {
public:
    explicit LookaheadReals(Random& random) : random_(random) {
        for (double& r : ahead_)
            r = random_.NextDouble();
    }
    double Next() {
        const double r = ahead_[head_];
        ahead_[head_] = random_.NextDouble();
        head_ = (head_ + 1) % Size;
        return r;
    }
    // The real that the k-th call of Next after the next one will give.
    double Peek(std::size_t k) const { return ahead_[(head_ + k) % Size]; }

private:
    static constexpr std::size_t Size = 16;
    Random& random_;
    double ahead_[Size];
    std::size_t head_ = 0;
};

} // namespace

void TriangularIndexToPair(std::int64_t x, std::int64_t& a, std::int64_t& b) {
    // q: the largest whole number with q(q+1)/2 <= x, from a root in doubles
    // corrected in exact arithmetic (the double root alone is wrong by one
    // for some x from about 10^16 on).
    using Wide = unsigned __int128;
    const Wide wx = static_cast<Wide>(x);
    auto tri = [](Wide q) { return q * (q + 1) / 2; };
    auto q = static_cast<std::uint64_t>(std::sqrt(2.0 * static_cast<double>(x) + 0.25) - 0.5);
    while (q > 0 && tri(q) > wx)
        --q;
    while (tri(Wide{q} + 1) <= wx)
        ++q;
    a = static_cast<std::int64_t>(q) + 2;
    b = x - static_cast<std::int64_t>(tri(q)) + 1;
}

std::int64_t MostLinkedNeighbours(std::int64_t n) {
    return (n - 1) / 2 - (n % 2 == 1 ? 1 : 0);
}

std::optional<std::string> SmallWorldRefusal(std::int64_t n, std::int64_t k, double p) {
    if (n < 1 || n > Infinity - 2)
        return VertexCountRefusal();
    const std::int64_t most = MostLinkedNeighbours(n);
    if (k < 1 || k > most)
        return "Input Number of Linked Neighbors [1.." + IntToString(most) + "].";
    if (!(p > 0 && p < 1))
        return std::string("Input Replacement Probability (0..1).");
    return std::nullopt;
}

bool GenerateSmallWorld(Session& s, Random& random, vint n, std::int64_t k, double p) {
    if (const auto refusal = SmallWorldRefusal(n, k, p)) {
        ShowWarning(s, *refusal);
        return false;
    }
    const std::int64_t lineCount = static_cast<std::int64_t>(n) * k;
    if (!CheckGeneratedSize(s, n, lineCount, PairEntries::BytesFor(lineCount)))
        return false;
    s.Hooks.Begin("Small World random network generator");
    Reseed(random);
    net1& net = MakeGeneratedNetwork(s, n, Placement::Circle);
    PairEntries entries(lineCount);
    GeneratedLines made(net, true);
    // A new edge of pair x first holds its value 1, then the entry of
    // position t (which may be its own 1).
    auto join = [&](std::int64_t x, std::int64_t t) {
        std::int64_t a = 0;
        std::int64_t b = 0;
        TriangularIndexToPair(x, a, b);
        made.Add(static_cast<vint>(a), static_cast<vint>(b));
        entries.Set(x, 1);
        entries.Set(x, entries.Entry(t));
    };
    const double logKeep = std::log(1 - p);
    std::int64_t skip = DrawSkip(random, logKeep);
    std::int64_t c = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        for (std::int64_t step = 1; step <= k; ++step) {
            if (skip > 0) {
                const std::int64_t u = i + 1;
                const std::int64_t w = i + step < n ? i + step + 1 : i + step - n + 1;
                --skip;
                ++c;
                if (c % 500000 == 0)
                    ReportLine(s, IntToStringWidth(c, 10) + " lines generated.");
                // The slots of a later step: the entry of position c + 8
                // and the pair of the next vertex's line of this step.
                entries.Prefetch(c + 8);
                const std::int64_t u2 = u < n ? u + 1 : 1;
                const std::int64_t w2 = w < n ? w + 1 : 1;
                entries.Prefetch(PairNumber(std::max(u2, w2), std::min(u2, w2)));
                join(PairNumber(std::max(u, w), std::min(u, w)), c);
            } else {
                skip = DrawSkip(random, logKeep);
            }
        }
    }
    // Fisher-Yates over the positions t..P-1 of the virtual array of pairs.
    const double pairs = static_cast<double>(n) / 2 * static_cast<double>(n - 1);
    bool gaveUp = false;
    LookaheadReals reals(random);
    constexpr std::int64_t ahead = 8;
    for (std::int64_t t = c + 1; t <= lineCount; ++t) {
        // The slots of a later step, as it will draw unless a redraw comes
        // between: its position and the entry it moves.
        const std::int64_t future = t + ahead;
        entries.Prefetch(static_cast<std::int64_t>(std::trunc(
                             reals.Peek(ahead) * (pairs - static_cast<double>(future)))) +
                         future);
        entries.Prefetch(future);
        std::int64_t x =
            static_cast<std::int64_t>(std::trunc(reals.Next() * (pairs - static_cast<double>(t)))) +
            t;
        if (entries.Joined(x)) {
            x = entries.Entry(x);
            int draws = 0;
            while (entries.Joined(x) && draws < 1000) {
                ++draws;
                x = static_cast<std::int64_t>(std::trunc(reals.Next() * pairs));
            }
            if (draws == 1000) {
                gaveUp = true;
                break;
            }
        }
        if (t % 500000 == 0)
            ReportLine(s, IntToStringWidth(t, 10) + " lines generated.");
        join(x, t);
    }
    made.Flush();
    if (gaveUp)
        DialogsOf(s).ShowMessage("Number of linked neighbors too large. Some lines are missing.");
    s.Hooks.End();
    const std::string prob = RealToString(p, 0, 3);
    net.vsebina = IntToString(net.oznaka_tabele) + ". Small World random network [" +
                  IntToString(n) + "," + IntToString(k) + "," + prob + "] (" + IntToString(n) + ")";
    s.Hooks.Log("N " + IntToString(net.oznaka_tabele) + " " + std::string(SmallWorldCode.word) +
                " [" + IntToString(n) + ", " + IntToString(k) + ", " + prob + "] (" +
                IntToString(n) + ")");
    return true;
}

bool SmallWorldCommand(Session& s, Random& random, vint fallback, std::int64_t& k, double& p) {
    std::vector<std::string> values = {IntToString(ProposedVertexCount(s, fallback)),
                                       IntToString(k), RealToString(p, 0, 6)};
    const bool ok = AskGeneratorFields(
        s, "Small World Random Network",
        {"Number of Vertices", "Number of Linked Neighbors on each Side of a Vertex",
         "Replacement Probability (0..1)"},
        values, [](const std::vector<std::string>& v) -> std::optional<std::string> {
            const auto n = ParseWholeNumber<std::int64_t>(v[0]);
            if (!n)
                return VertexCountRefusal();
            const auto neighbours = ParseWholeNumber<std::int64_t>(v[1]);
            const auto prob = ParseRealNumber(v[2]);
            return SmallWorldRefusal(*n, neighbours ? *neighbours : 0, prob ? *prob : -1);
        });
    if (!ok)
        return false;
    const vint n = static_cast<vint>(*ParseWholeNumber<std::int64_t>(values[0]));
    k = *ParseWholeNumber<std::int64_t>(values[1]);
    p = *ParseRealNumber(values[2]);
    return GenerateSmallWorld(s, random, n, k, p);
}

} // namespace vanzo
