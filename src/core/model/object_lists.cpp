#include "core/model/object_lists.h"

#include "core/model/session.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace {
clu1* FindByTitle(clu1* head, bool selectorVisible, std::string_view title) {
    if (!selectorVisible)
        return nullptr;
    for (clu1* object = head; object != nullptr; object = object->nasl)
        if (object->vsebina == title)
            return object;
    return nullptr;
}
} // namespace

clu1* FindSecondPartition(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    return FindByTitle(s.PartitionList, selectorVisible, title);
}

clu1* FindThirdPartition(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    return FindByTitle(s.PartitionList, selectorVisible, title);
}

clu1* FindSecondPermutation(const ObjectStore& s, bool selectorVisible, std::string_view title) {
    return FindByTitle(s.PermutationList, selectorVisible, title);
}

void DisposePartitionOrPermutation(Session& s, clu1*& head, clu1*& object,
                                   std::string_view kindText, bool log, bool decrement) {
    clu1* gone = object;
    if (gone == nullptr)
        return;
    const bool partition = kindText == "partition ";
    std::int32_t& counter = partition ? s.PartitionCounter : s.PermutationCounter;
    if (log)
        s.Hooks.Begin(partition ? "Disposing Partition..." : "Disposing Permutation...");
    UnlinkFromList(head, gone);
    if (log) {
        s.Hooks.Log(std::string(partition ? "C " : "P ") + IntToString(gone->oznaka_tabele) +
                    (partition ? " DC" : " DP") + (decrement ? "1" : "") + "  (" +
                    IntToString(gone->dimen) + ")");
    }
    if (decrement)
        --counter;
    if (log)
        s.Hooks.End();
    object = head;
    ReplaceReferences(gone, head, s.CurrentPartition, s.SecondPartition, s.ThirdPartition,
                      s.CurrentPermutation);
    delete gone;
}

} // namespace vanzo
