// SPDX-License-Identifier: MIT
// The browser build flushes the data folder to its storage when the change
// count moved: every write, move and delete counts, reads never do.
#include "engine/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

struct ChangeCount : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tocklark_change_count_" + std::to_string(getpid()));
    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::DataFolder::SetPath(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ChangeCount, WritesMovesAndDeletesCountReadsDoNot) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    uint64_t n = engine::DataFolder::ChangeCount();
    ASSERT_TRUE(engine::DataFolder::Write("a.tmp", bytes));
    EXPECT_GT(engine::DataFolder::ChangeCount(), n);

    n = engine::DataFolder::ChangeCount();
    std::vector<uint8_t> out;
    ASSERT_TRUE(engine::DataFolder::Read("a.tmp", out));
    EXPECT_TRUE(engine::DataFolder::Exists("a.tmp"));
    EXPECT_EQ(engine::DataFolder::ChangeCount(), n);

    ASSERT_TRUE(engine::DataFolder::Move("a.tmp", "a.bytes"));
    EXPECT_GT(engine::DataFolder::ChangeCount(), n);

    n = engine::DataFolder::ChangeCount();
    ASSERT_TRUE(engine::DataFolder::Delete("a.bytes"));
    EXPECT_GT(engine::DataFolder::ChangeCount(), n);

    // A name refused before anything is touched changes nothing.
    n = engine::DataFolder::ChangeCount();
    EXPECT_FALSE(engine::DataFolder::Write("../outside", bytes));
    EXPECT_EQ(engine::DataFolder::ChangeCount(), n);
}

} // namespace
