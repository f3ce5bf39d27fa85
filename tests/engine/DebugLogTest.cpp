// SPDX-License-Identifier: MIT
// The debug log's file: a failed write (the disk full for a moment) loses
// only its lines, and the file never grows past its cap.
#include "engine/DebugLog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class DebugLogFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tklark_log_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
        mPath = mDir + "/debug.log";
        engine::DebugLog::OpenFile(mPath);
    }
    void TearDown() override {
        engine::DebugLog::CloseFile();
        engine::DebugLog::SetMaxFileBytes(engine::DebugLog::DEFAULT_MAX_FILE_BYTES);
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    std::string mDir, mPath;
};
} // namespace

TEST_F(DebugLogFile, WritingGoesOnAfterTheDiskWasFull) {
    engine::DebugLog::Write("before the disk filled");
    // A file size limit makes every write to the log fail as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit full = old;
    full.rlim_cur = std::filesystem::file_size(mPath);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    engine::DebugLog::Write("lost one");
    engine::DebugLog::Write("lost two");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    engine::DebugLog::Write("space came back");
    engine::DebugLog::Write("and more");

    std::string text = ReadText(mPath);
    EXPECT_NE(text.find("before the disk filled"), std::string::npos) << text;
    EXPECT_EQ(text.find("lost one"), std::string::npos) << text;
    EXPECT_NE(text.find("debug log: 2 lines could not be written"), std::string::npos) << text;
    EXPECT_NE(text.find("space came back"), std::string::npos) << text;
    EXPECT_NE(text.find("and more"), std::string::npos) << text;
    // The lost lines are still in memory for the tests and the verbose output.
    EXPECT_NE(engine::DebugLog::RecentText().find("lost two"), std::string::npos);
}

TEST_F(DebugLogFile, TheFileIsCappedAndRotated) {
    engine::DebugLog::SetMaxFileBytes(400);
    for (int i = 0; i < 100; ++i) engine::DebugLog::Write("line " + std::to_string(i) + " of the log, padded out");
    EXPECT_LE(std::filesystem::file_size(mPath), 400u);
    ASSERT_TRUE(std::filesystem::exists(mPath + ".1"));
    EXPECT_LE(std::filesystem::file_size(mPath + ".1"), 400u);
    EXPECT_FALSE(std::filesystem::exists(mPath + ".2"));
    EXPECT_NE(ReadText(mPath).find("line 99 of"), std::string::npos);
    EXPECT_EQ(ReadText(mPath + ".1").find("line 0 of"), std::string::npos) << "the oldest lines are dropped";
}
