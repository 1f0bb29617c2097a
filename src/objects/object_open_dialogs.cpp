/*
 * Asks for a vector file, reads it into the vector list and brings the selector up to date.
 */
#include "objects/object_open_dialogs.h"

#include "core/frame/command_files.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/report/selector_append.h"
#include "objects/vector_file.h"
#include "objects/vector_file_commands.h"

namespace vanzo {

bool OpenVectorFile(Session& s, ComboBox& selector) {
    const auto path = ChooseCommandFile(s, vector_file_params::ReadFile[0]);
    vint made = 0;
    // A cancelled dialog leaves path empty, and testing it first keeps it from being dereferenced.
    // The selector is not touched on failure.
    if (!path || !ReadVectorFile(s, s.VectorList, *path, s.CurrentVector, &made))
        return false;
    if (made == 1)
        AppendToSelector(selector, s.CurrentVector->vsebina);
    else
        FillVectorCombo(s, s.CurrentVector, selector);
    return true;
}

} // namespace vanzo
