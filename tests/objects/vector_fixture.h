// The session fixture with two helpers of the vector tests: a new current
// vector from its values, and the values of a vector read back.
#pragma once

#include "support/session_fixture.h"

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
};

} // namespace vanzo
