// SPDX-License-Identifier: MIT
#pragma once
#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/Device.h"
#include "save/Global.h"
#include "save/SaveFileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace savetest {

// Gives save tests a private folder on disk and the means to compare files in it with golden data.
// A test derived from the fixture gets a new temporary folder, which SetUp makes the engine's data
// folder before it resets Global; TearDown resets Global again and deletes the folder. Expected
// bytes come from the free readers, and the fixture's helpers take bare file names and resolve
// them against that folder. The settings changed here are process-wide, so TearDown has to put
// them back for later tests.
inline std::string DataDir() {
    return std::string(TOCKLARK_TEST_DATA) + "/save";
}

// Reads a hand-written .hex golden file: two hex digits per byte, "..." for
// the UTF-8 bytes of a text, "#" starts a comment to the end of the line.
inline std::vector<uint8_t> ReadHexFile(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<uint8_t> out;
    std::string line;
    while (std::getline(in, line)) {
        size_t i = 0;
        while (i < line.size()) {
            char c = line[i];
            if (c == '#') break;
            if (c == '"') {
                size_t end = line.find('"', i + 1);
                EXPECT_NE(end, std::string::npos) << "unclosed text in " << path << ": " << line;
                // The whole text is taken in one step, so a # between quotes is data and not a
                // comment: "a#b" gives the bytes 61 23 62.
                out.insert(out.end(), line.begin() + static_cast<long>(i) + 1, line.begin() + static_cast<long>(end));
                i = end + 1;
            } else if (std::isxdigit(static_cast<unsigned char>(c))) {
                EXPECT_TRUE(i + 1 < line.size() && std::isxdigit(static_cast<unsigned char>(line[i + 1])))
                    << "odd hex digit in " << path << ": " << line;
                // Two digits make one byte, so 1f becomes 31.
                out.push_back(static_cast<uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
                i += 2;
            } else {
                // Spaces and other characters outside a text only separate bytes.
                ++i;
            }
        }
    }
    return out;
}

inline std::vector<uint8_t> ReadBinary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy raw bytes without skipping whitespace. A file that can't be
    // opened gives an empty vector and no test failure, unlike ReadHexFile.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh, empty data folder for one test; Global is forgotten before and after.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/tklark_save_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
        engine::DataFolder::SetPath(mDir);
        engine::Device::SetLanguageOverride("en");
        engine::DebugLog::ClearRecent();
        SaveFileStore::SetDurable(false);
        Global::ResetInstance();
    }
    void TearDown() override {
        Global::ResetInstance();
        SaveFileStore::SetDurable(true);
        engine::Device::SetLanguageOverride("");
        std::error_code ec;
        // The error_code form doesn't throw, so a failed cleanup doesn't fail the test.
        std::filesystem::remove_all(mDir, ec);
    }
    std::string PathOf(const std::string& name) const { return mDir + "/" + name; }
    bool FileExists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(mDir)) {
            std::string n = e.path().filename().string();
            if (n != "debug.log") names.push_back(n);
        }
        // Directory order is unspecified; sorting lets tests compare against a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(PathOf(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string mDir;
};

} // namespace savetest
