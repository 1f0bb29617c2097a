/*
 * Makes permutations from scratch or from the current one, and partitions derived from the current
 * permutation. Results are appended as current objects first and filled afterwards, then titled
 * and logged. Functions that read the current permutation take its pointer before a new one
 * replaces it, and return without opening a command when there is none. The random ones reseed the
 * generator from the clock before they draw.
 */
#include "partitionops/one_permutation.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "partitionops/partition_result.h"
#include "platform/random.h"

namespace vanzo {

void CreateIdentityPermutation(Session& s, vint n, vint start) {
    BeginCommand(s, LargeEdition ? "Creating Default VertexID" : "Creating Identity Permutation");
    clu1& r = NewPermutationResult(s, n);
    // With start 5 and n 3 the values are 5, 6, 7; only start 1 gives a permutation of 1..n.
    for (vint i = 1; i <= n; ++i)
        r.p[static_cast<std::size_t>(i)] = start + i - 1;
    // The title shows the start value in the large editions only, while the log line carries it in
    // both.
    TitleAndLog(s, r, 'P',
                LargeEdition ? "Identity VertexID [" + IntToString(start) + "]"
                             : std::string("Identity permutation"),
                std::string(IdPermCode.word) + " " + IntToString(start));
    EndCommandWithTime(s);
}

void CreateRandomPermutation(Session& s, Random& random, vint n) {
    BeginCommand(s, "Random Permutation");
    clu1& r = NewPermutationResult(s, n);
    // The seed has to be set before the draw, or the order would still come from the generator's
    // earlier state.
    random.SeedFromClock();
    RandomPermutation(random, r.p, n);
    // The blank after the word and the one LogResult puts before the bracket leave two blanks in
    // the log line.
    TitleAndLog(s, r, 'P', "Random permutation", std::string(RndpCode.word) + " ");
    EndCommandWithTime(s);
}

void CreateRandomTwoModePermutation(Session& s, Random& random, vint n, vint firstMode) {
    BeginCommand(s, "Creating Random 2-Mode Permutation");
    clu1& r = NewPermutationResult(s, n);
    random.SeedFromClock();
    // Drawn as 1..n - firstMode and shifted, so that the second mode stays within its own
    // vertices: with n 5 and firstMode 2, a draw of 3 1 2 puts 5 3 4 at positions 3..5. firstMode
    // must lie in 0..n for both arrays to have a valid size.
    IntArray part = MakeIntArray(n - firstMode);
    RandomPermutation(random, part, n - firstMode);
    for (vint i = 1; i <= n - firstMode; ++i)
        r.p[static_cast<std::size_t>(firstMode + i)] =
            part[static_cast<std::size_t>(i)] + firstMode;
    // The same variable is reused with the first mode's length; its earlier values have already
    // been copied to the result. These need no shift, as the first mode starts at vertex 1.
    part = MakeIntArray(firstMode);
    RandomPermutation(random, part, firstMode);
    for (vint i = 1; i <= firstMode; ++i)
        r.p[static_cast<std::size_t>(i)] = part[static_cast<std::size_t>(i)];
    TitleAndLog(s, r, 'P', "Random 2-Mode permutation [" + IntToString(firstMode) + "]",
                std::string(Rndp2MCode.word) + " [" + IntToString(firstMode) + "]");
    EndCommandWithTime(s);
}

void CreateInversePermutation(Session& s) {
    const clu1* p = s.CurrentPermutation;
    if (p == nullptr)
        return;
    BeginCommand(s, "Creating Inverse Permutation");
    clu1& r = NewPermutationResult(s, p->dimen);
    // Source and target are separate arrays, so the current permutation's values are not
    // overwritten while they are read.
    InversePermutation(p->p, r.p, p->dimen);
    TitleAndLog(s, r, 'P', "Inverse permutation of " + Named('P', *p),
                std::string(InvpermPCode.word) + " " + IntToString(p->oznaka_tabele));
    EndCommandWithTime(s);
}

void CreateMirrorPermutation(Session& s) {
    const clu1* p = s.CurrentPermutation;
    if (p == nullptr)
        return;
    BeginCommand(s, "Creating Mirror Permutation");
    clu1& r = NewPermutationResult(s, p->dimen);
    ReverseOrder(p->p, r.p, p->dimen);
    TitleAndLog(s, r, 'P', "Mirror permutation of " + Named('P', *p),
                std::string(MirrorpermPCode.word) + " " + IntToString(p->oznaka_tabele));
    EndCommandWithTime(s);
}

void PartitionFromPermutation(Session& s, vint k) {
    const clu1* p = s.CurrentPermutation;
    if (p == nullptr)
        return;
    BeginCommand(s, "Creating Partition from Permutation");
    clu1& r = NewPartitionResult(s, p->dimen);
    // The result is indexed like the permutation and has the same dimension; k appears in brackets
    // in the title and in the log line.
    GroupsFromOrder(p->p, r.p, p->dimen, k);
    TitleAndLog(s, r, 'C', "From Permutation " + Named('P', *p) + " [" + IntToString(k) + "]",
                std::string(MakePermParCode.word) + " " + IntToString(p->oznaka_tabele) + " [" +
                    IntToString(k) + "]");
    EndCommandWithTime(s);
}

void PermutationOrbits(Session& s) {
    const clu1* p = s.CurrentPermutation;
    if (p == nullptr)
        return;
    BeginCommand(s, "Orbital Partition");
    clu1& r = NewPartitionResult(s, p->dimen);
    // One call fills the partition and returns the number of cycles, so the count reported below
    // needs no second pass.
    const vint count = PermutationCycles(s, p->p, r.p, p->dimen);
    ReportLine(s, " Number of Orbits: " + IntToString(count));
    TitleAndLog(s, r, 'C', "Orbits of Permutation " + Named('P', *p),
                std::string(OrbitsCCode.word) + " " + IntToString(p->oznaka_tabele));
    EndCommandWithTime(s);
}

} // namespace vanzo
