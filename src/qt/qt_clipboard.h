// Points the program's clipboard at the system clipboard.
#pragma once

namespace vanzo {

void InstallQtClipboard();

} // namespace vanzo
