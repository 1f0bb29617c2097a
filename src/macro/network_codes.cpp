// The N lines: networks read, written, renamed and disposed.
#include "core/command_frame.h"
#include "core/number_text.h"
#include "core/session.h"
#include "macro/code_helpers.h"
#include "macro/dispatchers.h"
#include "transform/network_lifecycle.h"

namespace vanzo {

namespace {

bool NetName(MacroCall& c) {
    net1& n = *c.s.CurrentNetwork;
    RenameFromLine(c, n.vsebina, n.oznaka_tabele, n.dimen);
    return true;
}

bool Warn(MacroCall& c) {
    const net1& n = *c.s.CurrentNetwork;
    if (n.dimen > c.arg(0).whole)
        return !AskYesNo(c.s, "Network has " + IntToString(n.dimen) +
                                  " vertices. Stop macro execution?");
    return true;
}

bool DisposeNet(MacroCall& c) {
    DisposeNetwork(c.s, c.s.CurrentNetwork, true, false);
    return true;
}

bool DisposeNetLowering(MacroCall& c) {
    DisposeNetwork(c.s, c.s.CurrentNetwork, true, true);
    return true;
}

constexpr MacroRole Net = MacroRole::FirstNetwork;

// In the order the codes are compared.
constexpr MacroCommandRow Rows[] = {
    {"WARN", CodeMatch::Whole, 0, "int", Net, &Warn},
    {"DN", CodeMatch::Whole, 0, "", Net, &DisposeNet},
    {"DN1", CodeMatch::Whole, 0, "", Net, &DisposeNetLowering},
    {"NETNAME", CodeMatch::Whole, 0, "rest300", Net, &NetName},
};

} // namespace

std::span<const MacroCommandRow> NetworkCommandRows() {
    return Rows;
}

} // namespace vanzo
