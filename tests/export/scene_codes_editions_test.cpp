// The scene exports' lines in every edition: the large editions keep no
// vertex records, so their lines read nothing more, write no file and log
// nothing.
#include "core/base/edition.h"
#include "draw/draw_window.h"
#include "macro/macro_fixture.h"
#include "macro/macro_runner.h"
#include "platform/fileattr.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class SceneCodesEditionsTest : public MacroTest {};

TEST_F(SceneCodesEditionsTest, SceneLinesNeedVertexRecords) {
    TForm8 form{s};
    ctx.services.DrawWindow = &form;
    AddNetwork(4);
    const std::string files[] = {"s.wrl", "s.x3d", "m.mol", "k.kin"};
    for (const std::string& line : {"E 1 VRML 0 0 0 \"" + Path(files[0]) + "\" 1.000 1.000",
                                    "E 1 X3D 0 0 0 0 0 \"" + Path(files[1]) + "\" 1.000 1.000",
                                    "E 1 MDLMOL 0 0 0 \"" + Path(files[2]) + "\" 1.000",
                                    "E 1 MAGE 0 0 0 \"" + Path(files[3]) + "\" 1 1.000 1 0"})
        EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
    for (const std::string& f : files)
        EXPECT_EQ(FileExists(Path(f)), !LargeEdition) << f;
    EXPECT_EQ(LogBody().size(), LargeEdition ? 0U : 4U);
}

} // namespace
} // namespace vanzo
