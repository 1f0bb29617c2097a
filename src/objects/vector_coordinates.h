// Two vectors of coordinates turned from cartesian to polar form and back.
// Both make two vectors of the first vector's dimension, the second made
// current; a vertex not used (a missing value, IgnoreMissing off) gets the
// missing value in both. The two vectors must have equal dimensions.
#pragma once

#include "core/model/objects.h"

namespace vanzo {

struct Session;

// Radius and angle in degrees (-90 up to below 270). normalized: the
// coordinates are first taken from the Draw window's square (centre 0.5,
// radius 0.4, the vertical axis upwards).
void CartesianToPolar(Session& s, const vec& x, const vec& y, bool normalized);
// normalized: the largest radius is put at 0.4 from the Draw window's centre.
void PolarToCartesian(Session& s, const vec& r, const vec& a, bool normalized);

} // namespace vanzo
