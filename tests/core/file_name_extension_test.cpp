// The two default-extension rules side by side in one file, so that a
// mix-up between them (one file seeing both) shows at once.
#include "core/files/file_name_extension.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(DefaultExtension, NetworkFilesAppendTheDottedExtensionUnlessAShortOneIsThere) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"k", "k.ktr"}, {"k.ktr", "k.ktr"}, {"k.n", "k.n"}, {"k.pajek", "k.pajek.ktr"},
        {"", ".ktr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithShortExtensionOrDefault(c.name, ".ktr"), c.expected) << c.name;
}

TEST(DefaultExtension, FileDialogsAddDotAndExtensionUnlessAnyIsThere) {
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"k", "ktr", "k.ktr"},
        {"k.ktr", "ktr", "k.ktr"},
        {"k.pajek", "ktr", "k.pajek"},
        {"dir.x/k", "ktr", "dir.x/k.ktr"},
        {"k", "", "k"},
        {"", "ktr", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDialogDefaultExtension(c.path, c.extension), c.expected) << c.path;
}

} // namespace
} // namespace vanzo
