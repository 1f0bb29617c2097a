// A scratch folder per test, made the current folder while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vanzo {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::filesystem::current_path();
        root_ = std::filesystem::temp_directory_path() /
                ("vanzo_mw_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        root_ = std::filesystem::canonical(root_);
        std::filesystem::current_path(root_);
    }
    // A program a test started may still be writing into the folder: its
    // removal is tried again for a while before it is left.
    void TearDown() override {
        std::filesystem::current_path(saved_);
        std::error_code failed;
        for (int tries = 0; tries < 100; ++tries) {
            failed.clear();
            std::filesystem::remove_all(root_, failed);
            if (!failed)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // A folder under the scratch folder, made when missing.
    std::string Folder(const std::string& name) {
        std::filesystem::path p = root_ / name;
        std::filesystem::create_directories(p);
        return p.string();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Root() const { return root_.string(); }
    static std::string Current() { return std::filesystem::current_path().string(); }

    std::filesystem::path saved_;
    std::filesystem::path root_;
};

} // namespace vanzo
