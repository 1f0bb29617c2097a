/*
 * Tests the current network for cycles to choose the wording, so the session must have a network.
 */
#include "mainwindow/menus/adding_menu_handlers.h"

#include "analysis/acyclic_order.h"
#include "core/frame/session.h"

namespace vanzo {

std::string SourceAndSinkRefusal(const Session& s) {
    return IsAcyclic(*s.CurrentNetwork)
               ? "Network has no vertex without incoming or outgoing lines."
               : "Network is not acyclic.";
}

} // namespace vanzo
