// Points the message pump at Qt's event processing, widgets first brought up
// to the model so a long command's progress shows.
#pragma once

namespace vanzo {

class QtRenderer;

void InstallQtMessagePump(QtRenderer& renderer);

} // namespace vanzo
