// SPDX-License-Identifier: MIT
// The game's own layer table, and a source tree in a temporary folder for
// the layer tests: files written by path from its root.
#pragma once
#include "tools/layercheck/LayerTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

inline LayerTable GameTable() {
    std::ifstream in(std::string(TOCKLARK_SOURCE_DIR) + "/tools/layercheck/layers.txt");
    std::stringstream text;
    text << in.rdbuf();
    LayerTable table;
    std::string error;
    EXPECT_TRUE(table.Parse(text.str(), error)) << error;
    return table;
}

struct SourceTree : ::testing::Test {
    std::filesystem::path root;
    LayerTable table = GameTable();
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("tocklark_tree_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};
