// A log of vector commands played by the headless program: each replayed
// line is logged again as it was recorded, constants at full precision.
#include "mainwindow/headless_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vanzo {
namespace {

TEST(HeadlessVectorLog, ReplayedVectorCommandsLogTheSameLines) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("vanzo_headless_vectors_" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    // SAVEREPORT names out.rep without a folder and log1.log is looked for in dir, so the run has
    // to start inside dir. The old directory is kept to go back to before dir is removed, or later
    // tests would run in a deleted folder.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);

    // 0.12345 and 0.00001 need more than the four decimals of 2.0000: at four decimals the last
    // divisor would be logged as 0.0000 and the comparison would fail.
    const std::string lines = "V 1 CONSTANTVEC 2.0000 (3)\n"
                              "V 2 MUL1VEC 1 by 0.12345 (3)\n"
                              "V 3 SUMSCALAR 2 (1)\n"
                              "V 4 DIV1VEC 2 by 0.00001 (3)\n"
                              "V 5 ADDV 4 3 (3)\n";
    // The unnamed stream closes at the end of this statement, so the job is complete on disk
    // before RunHeadless opens it.
    std::ofstream(dir / "job.log") << lines << "SAVEREPORT \"out.rep\"\nEXIT\n";
    std::ostringstream err;
    const int status = RunHeadless({(dir / "job.log").string()}, nullptr, err);
    auto read = [&dir](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string log = read("log1.log");
    const std::string report = read("out.rep");
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(err.str(), "");
    // The frame's title lines ("% ...") stand between the command lines.
    std::string commands;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // The log is read in binary, so a CR LF line end leaves its CR after getline.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("V ", 0) == 0)
            commands += line + "\n";
    }
    EXPECT_EQ(commands, lines);
    EXPECT_NE(report.find("Scalar - Sum"), std::string::npos) << report;
}

} // namespace
} // namespace vanzo
