/*
 * Gathers the balance constraints for a run: each option switches on one constraint, and its
 * object is then looked up through a selector or taken from the session.
 */
#include "macro/balance_constraint_objects.h"

#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "objects/vector_object.h"
#include "platform/ui/controls.h"

namespace vanzo {

namespace {

// The null test comes first, so a missing selector counts as hidden.
bool Shown(const ComboBox* c) {
    return c != nullptr && c->Visible;
}

std::string_view TextOf(const ComboBox* c) {
    return c != nullptr ? std::string_view(c->Text) : std::string_view();
}

} // namespace

BalanceConstraints BalanceConstraintsOf(const Session& s, const ComboBox* secondPartition,
                                        const ComboBox* thirdPartition,
                                        const ComboBox* secondVector) {
    const OptionsModel& o = s.Options;
    BalanceConstraints c;
    c.useFixed = o.Use2ndP;
    c.useForbidden = o.Use3rdP;
    c.useMinimum = o.Use1stV;
    c.useMaximum = o.Use2ndV;
    // A flag can be on while its object was not found, so the flag alone does not prove there is
    // an object.
    if (c.useFixed)
        c.fixed = FindSecondPartition(s, Shown(secondPartition), TextOf(secondPartition));
    if (c.useForbidden)
        c.forbidden = FindThirdPartition(s, Shown(thirdPartition), TextOf(thirdPartition));
    if (c.useMinimum)
        c.minimum = s.CurrentVector;
    if (c.useMaximum)
        c.maximum = FindSecondVector(s, Shown(secondVector), TextOf(secondVector));
    return c;
}

} // namespace vanzo
