// Replaying the lines of the exchange files: the program a line names is
// never started, only the one located in the Tools menu.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

#include <gmock/gmock.h>

namespace vanzo {
namespace {

using ::testing::ElementsAre;

// Replays lines that write files for R and SPSS and then start the program. Locate installs a
// service that notes in asked which program was wanted and returns a fixed path; a test that skips
// it runs with no program located. SetUp gives each test one network, one partition and one vector
// of size 3.
class ExchangeCodesTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        // The exported files go to this folder, where Path looks for them.
        s.Net_Dir = folder;
        AddNetwork(3);
        AddPartition(3);
        AddVector(3);
    }
    void Locate(const std::string& path) {
        ctx.services.LocatedProgram = [this, path](OutsideProgram p) {
            asked.push_back(p);
            return path;
        };
    }
    bool Run(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }
    std::vector<OutsideProgram> asked;
};

TEST_F(ExchangeCodesTest, LinesStartTheLocatedProgramOnly) {
    Locate("/bin/true");
    EXPECT_TRUE(Run("N 1 WRITER /bin/evil"));
    EXPECT_TRUE(Run("N 1 WRITESPSSNET 1 /bin/evil"));
    EXPECT_TRUE(Run("V 1 WRITESPSSVECPAR /bin/evil"));
    EXPECT_THAT(asked, ElementsAre(OutsideProgram::R, OutsideProgram::Spss, OutsideProgram::Spss));
    // The logged lines carry the located path in place of the one the replayed line named.
    EXPECT_THAT(LogBody(), ElementsAre("N 1 WRITER /bin/true", "N 1 WRITESPSSNET 1 /bin/true",
                                       "V 1 WRITESPSSVECPAR /bin/true"));
    EXPECT_TRUE(FileExists(Path("VanzoR.r")));
    EXPECT_TRUE(FileExists(Path("VanzoSPSS.sps")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExchangeCodesTest, WithoutALocatedProgramTheFilesAreWrittenAndTheRunGoesOn) {
    EXPECT_TRUE(Run("N 1 WRITER /bin/true"));
    EXPECT_TRUE(Run("V 1 WRITESPSSVECPAR /bin/true"));
    EXPECT_TRUE(FileExists(Path("VanzoR.r")));
    // The lines succeed and the file is there, but with no program to start nothing is logged.
    EXPECT_TRUE(LogBody().empty());
    ASSERT_EQ(Messages().size(), 2u);
    // A result of 0 from rfind at position 0 means the message begins with this text; what follows
    // is left open.
    EXPECT_EQ(Messages()[0].rfind("Cannot run program Rgui/R. Locate the program first.", 0), 0u);
    EXPECT_EQ(Messages()[1].rfind("Cannot run program RUNSYNTX/SPSS.", 0), 0u);
}

} // namespace
} // namespace vanzo
