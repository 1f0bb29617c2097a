// Points the message pump at Qt's event processing, with the widgets brought
// up to the model first, so a long command's progress shows.
#pragma once

namespace vanzo {

class QtRenderer;

void InstallQtMessagePump(QtRenderer& renderer);

} // namespace vanzo
