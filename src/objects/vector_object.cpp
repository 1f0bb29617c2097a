/*
 * Creates, fills, looks up and frees the vectors that a session keeps in a linked list. A new
 * vector takes its number from the session's counter, and disposal can give that count back.
 * Values run from index 1 to the dimension, so slot 0 is allocated but holds no data.
 */
#include "objects/vector_object.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"

#include <cassert>

namespace vanzo {

void NewVector(Session& s, vec*& head, vec*& current, vint n) {
    auto* made = new vec;
    // One slot more than n, for the 1-based values; a negative n still gets slot 0, while dimen
    // keeps n as given.
    made->p.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, 0.0);
    made->oznaka_tabele = s.VectorCounter++;
    made->vsebina = NewTitle;
    made->dimen = n;
    AppendToList(head, made, current);
    current = made;
}

void ZeroReals(std::vector<double>& values, vint n) {
    assert(n <= 0 || values.size() > static_cast<std::size_t>(n));
    for (vint i = 1; i <= n; ++i)
        values[i] = 0.0;
}

void FillMissingReals(std::vector<double>& values, vint n) {
    assert(n <= 0 || values.size() > static_cast<std::size_t>(n));
    for (vint i = 1; i <= n; ++i)
        values[i] = static_cast<double>(MissingValue);
}

vec* FindSecondVector(const Session& s, bool selectorVisible, std::string_view caption) {
    if (!selectorVisible)
        return nullptr;
    for (vec* v = s.VectorList; v != nullptr; v = v->nasl)
        if (v->vsebina == caption)
            return v;
    return nullptr;
}

void DisposeVector(Session& s, vec*& head, vec*& v, bool log, bool decrement) {
    // v may be the session's current-vector pointer itself and is overwritten below, so the node
    // to free is held separately.
    vec* gone = v;
    if (gone == nullptr)
        return;
    if (log)
        s.Hooks.Begin("Disposing Vector...");
    UnlinkFromList(head, gone);
    // Reads the vector's number and dimension, so it has to come before the delete.
    if (log)
        s.Hooks.Log((decrement ? DV1Code : DVCode).Head(IntToString(gone->oznaka_tabele)) + " (" +
                    IntToString(gone->dimen) + ")");
    if (decrement)
        --s.VectorCounter;
    if (log)
        s.Hooks.End();
    v = head;
    ReplaceReferences(gone, head, s.CurrentVector, s.SecondVector);
    delete gone;
}

} // namespace vanzo
