/*
 * Keeps the first failure's two messages, so that errors following from it cannot replace them.
 */
#include "foreign/foreign_read_state.h"

#include <utility>

namespace vanzo {

void ForeignReadState::Fail(std::string text, std::string secondText) {
    if (failed)
        return;
    failed = true;
    warning = std::move(text);
    lineMessage = std::move(secondText);
}

} // namespace vanzo
