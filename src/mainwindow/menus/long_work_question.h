// The question a menu item asks before every distance from every source is
// computed on a network above the Limit for Large Network.
#pragma once

namespace vanzo {

struct Session;

// True on a network up to the limit, or when the user continues.
bool AllDistancesAccepted(Session& s);

} // namespace vanzo
