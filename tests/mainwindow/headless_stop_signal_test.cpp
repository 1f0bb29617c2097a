// A run without windows stopped by SIGINT or SIGTERM: a child process runs a job whose
// second command takes minutes; the signal stops that command as "#" in the
// Report does and ends the run with the Report and the log saved.
#include "mainwindow/headless_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace vanzo {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// SIGINT and SIGTERM alike.
class HeadlessStopSignal : public ::testing::TestWithParam<int> {};

TEST_P(HeadlessStopSignal, StopsTheCommandAndSavesTheReportAndLog) {
    const int signal = GetParam();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("vanzo_stop_signal_" + std::to_string(::getpid()) + "_" + std::to_string(signal));
    std::filesystem::create_directories(dir);
    {
        // A random network whose betweenness takes minutes.
        std::ofstream net(dir / "big.net");
        const int n = 60000;
        net << "*Vertices " << n << "\n*Arcs\n";
        std::mt19937 random(7);
        std::uniform_int_distribution<int> vertex(1, n);
        for (int k = 0; k < 300000; ++k)
            net << vertex(random) << ' ' << vertex(random) << '\n';
        std::ofstream(dir / "run.log") << "N 1 RDN \"big.net\"\n"
                                       << "N 1 INFONET 1 0 1\n"
                                       << "V 1 BETWEEN 1 (60000)\n"
                                       << "N 1 INFONET 1 0 1\n";
    }
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::filesystem::current_path(dir);
        std::ostringstream err;
        const int status = RunHeadless({"run.log"}, nullptr, err);
        std::ofstream(dir / "stderr.txt") << err.str();
        ::_exit(status);
    }
    // The Report file shows the progress as it comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool progress = false;
    while (!progress && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        progress = Read(dir / "rep1.rep").find("% finished. Time spent") != std::string::npos;
    }
    EXPECT_TRUE(progress);
    ASSERT_EQ(::kill(child, signal), 0);
    int status = 0;
    const auto sent = std::chrono::steady_clock::now();
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - sent < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the run did not stop";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

    const std::string report = Read(dir / "rep1.rep");
    // (CR LF line ends) What was done before: the network's info; the stopped command's
    // progress and how far it came; nothing after it.
    EXPECT_NE(report.find("Number of vertices (n): 60000"), std::string::npos) << report;
    EXPECT_NE(report.find("Betweenness centrality of 1. big.net (60000)"), std::string::npos);
    EXPECT_NE(report.find(" Interrupted.\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Betweenness Centralization"), std::string::npos);
    const std::string log = Read(dir / "log1.log");
    EXPECT_NE(log.find("N 1 RDN \"big.net\" (60000)"), std::string::npos) << log;
    EXPECT_NE(log.find("% Betweenness centrality of 1. big.net (60000)"), std::string::npos);
    EXPECT_EQ(log.find("V 1 BETWEEN"), std::string::npos) << log;
    EXPECT_NE(Read(dir / "stderr.txt").find("Line 3: V 1 BETWEEN 1 (60000)"), std::string::npos);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, HeadlessStopSignal, ::testing::Values(SIGINT, SIGTERM));

} // namespace
} // namespace vanzo
