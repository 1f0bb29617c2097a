// libFuzzer target: any bytes as a partition file (".clu") or, when the
// first byte is odd, a permutation file (".per"); what is read is written
// back and read again.
#include "fuzz_session.h"
#include "objects/partition_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    if (size == 0)
        return 0;
    const bool isPartition = (data[0] & 1) == 0;
    fuzz::Run run;
    Session& s = run.s;
    clu1*& head = isPartition ? s.PartitionList : s.PermutationList;
    clu1*& current = isPartition ? s.CurrentPartition : s.CurrentPermutation;
    const std::string path =
        fuzz::PutInput(isPartition ? "input.clu" : "input.per", fuzz::Bytes(data + 1, size - 1));
    if (!path.empty() && ReadPartitionFile(s, head, path, current, isPartition)) {
        const std::string out = JoinPath(fuzz::Folder(), isPartition ? "out.clu" : "out.per");
        if (WritePartitionFile(s, *current, out, isPartition))
            ReadPartitionFile(s, head, out, current, isPartition);
    }
    return 0;
}
