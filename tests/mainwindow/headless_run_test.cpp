#include "mainwindow/headless_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vanzo {
namespace {

TEST(HeadlessRun, ModeFromEnvironment) {
    EXPECT_EQ(RunModeFromEnvironment(nullptr), RunMode::Windowed);
    EXPECT_EQ(RunModeFromEnvironment(""), RunMode::Windowed);
    EXPECT_EQ(RunModeFromEnvironment("0"), RunMode::Windowed);
    EXPECT_EQ(RunModeFromEnvironment("1"), RunMode::Headless);
    EXPECT_EQ(RunModeFromEnvironment("yes"), std::nullopt);
    EXPECT_EQ(RunModeFromEnvironment("10"), std::nullopt);
}

class HeadlessFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vanzo_headless_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir_ / name).string();
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(HeadlessFiles, NoFilesEndsAtOnceWithZero) {
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({}, nullptr, err), 0);
    EXPECT_EQ(err.str(), "");
}

TEST_F(HeadlessFiles, EveryFileIsTriedAndFailuresGiveOne) {
    std::string missing = (dir_ / "missing.net").string();
    std::string present = Write("present.net", "*Vertices 1\n");
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({missing, present, dir_.string()}, "", err), 1);
    EXPECT_EQ(err.str(), "Cannot open file " + missing + "\n" + present +
                             " not opened: this kind of file cannot be opened yet.\n" +
                             "Cannot open file " + dir_.string() + "\n");
}

TEST_F(HeadlessFiles, UnreadableAnswersFileIsMisuse) {
    std::ostringstream err;
    std::string answers = (dir_ / "none.txt").string();
    EXPECT_EQ(RunHeadless({}, answers.c_str(), err), ExitMisuse);
    EXPECT_NE(err.str().find(answers), std::string::npos);
    std::string good = Write("answers.txt", "yes\n");
    EXPECT_EQ(RunHeadless({}, good.c_str(), err), 0);
}

} // namespace
} // namespace vanzo
