// The default-extension rule shared by the network reader and writer: a name
// keeps itself when it ends in an extension of one to three characters,
// otherwise the default extension is appended.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// True when the fourth-, third- or second-last character of the name is ".".
bool HasShortExtension(std::string_view name);
// The name, with extension (given with its dot, such as ".net") appended
// when the name has no extension of one to three characters. The file
// dialogs' rule is WithDialogDefaultExtension (platform/dialogs.h).
std::string WithShortExtensionOrDefault(std::string_view name, std::string_view extension);

} // namespace vanzo
