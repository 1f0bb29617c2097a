// The session fixture with the helpers of the vector tests: a new current
// vector from its values, the values of a vector read back, and a command
// on two vectors run as its menu item runs it.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/command_frame.h"
#include "platform/random.h"
#include "support/session_fixture.h"

#include <string>

namespace vanzo {

class VectorTest : public SessionTest {
protected:
    // A new current vector holding the values (its title left as made).
    vec* Make(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
        return s.CurrentVector;
    }
    static std::vector<double> Values(const vec* v) {
        return v == nullptr ? std::vector<double>{}
                            : std::vector<double>(v->p.begin() + 1, v->p.end());
    }
    // The command's needs warn in the menu's words, then it runs on a and b.
    bool RunOnVectors(const CommandDefinition& d, vec* a, vec* b) {
        vec* const vectors[] = {a, b};
        if (const Need* missing = FirstMissingNeed(s, {}, vectors, d.needs)) {
            ShowWarning(s, std::string(missing->message));
            return false;
        }
        CommandRun run{s, rng, {}, {}, vectors};
        return d.run(run, {});
    }
    Random rng{7};
};

} // namespace vanzo
