// The open dialog of File > Vector > Read as a procedure of its own: the
// chosen file is read into the vector list and the new vectors shown in a
// selector. The menu item runs the command's definition
// (objects/vector_file_commands.h), whose dialog this one is.
#pragma once

#include "platform/ui/controls.h"

namespace vanzo {

struct Session;

// Shows the vector file's open dialog in Net_Dir; a chosen file is read (its
// folder becomes Net_Dir, also when reading fails) and on success the new
// title is added to the selector and shown; several vectors read from one
// file refill the selector, which makes the last of them current. True when
// a file was read.
bool OpenVectorFile(Session& s, ComboBox& selector);

} // namespace vanzo
