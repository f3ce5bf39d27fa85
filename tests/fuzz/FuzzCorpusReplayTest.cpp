// SPDX-License-Identifier: MIT
// Every committed fuzz corpus, through the same bodies the libFuzzer targets
// run, in the normal build: an input that once broke a reader (and was kept in
// its corpus) fails here, without the fuzzing toolchain. A body aborts on any
// broken promise, which ends this test with the file's name last printed.
#include "fuzz/entries/FuzzEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Corpus {
    const char* name;
    std::vector<std::string> folders; // below the source tree
    int (*entry)(const uint8_t*, size_t);
};

class CorpusReplay : public ::testing::TestWithParam<Corpus> {};

TEST_P(CorpusReplay, EveryFileGoesThroughItsReader) {
    const Corpus& c = GetParam();
    int files = 0;
    for (const std::string& folder : c.folders) {
        const fs::path dir = fs::path(TOCKLARK_SOURCE_DIR) / folder;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Named before the run: a body that aborts leaves this line last.
            std::cerr << "replaying " << e.path().string() << "\n";
            EXPECT_EQ(c.entry(bytes.data(), bytes.size()), 0) << e.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "the corpus of " << c.name << " is empty";
}

INSTANTIATE_TEST_SUITE_P(
    Readers, CorpusReplay,
    ::testing::Values(Corpus{"save", {"tests/data/save/corpus", "tests/data/save/golden"}, fuzzentry::SaveFile},
                      Corpus{"text", {"fuzz/corpus/text", "assets/Texts"}, fuzzentry::TextAsset},
                      Corpus{"sheet", {"fuzz/corpus/sheet", "assets/Sprites/Ui"}, fuzzentry::SheetSource},
                      Corpus{"input", {"fuzz/corpus/input"}, fuzzentry::InputScript},
                      Corpus{"request", {"fuzz/corpus/request"}, fuzzentry::ServerRequest}),
    [](const ::testing::TestParamInfo<Corpus>& i) { return std::string(i.param.name); });

// The readers' bodies hold to their promises on inputs built to sit right at
// their edges, beyond what the corpus files show.
TEST(FuzzEntries, EdgesOfEachReader) {
    const std::string cases[] = {"", "\n", "\r", "\r\n", std::string(1, '\0'), std::string(4096, '\n'),
                                 "size 1 1\ncolor K 000000\ncell 0\nK", "0 drag 0 0 1 1 1", "0 tap \"\""};
    for (const std::string& s : cases) {
        SCOPED_TRACE(testing::PrintToString(s.substr(0, 40)));
        auto* p = reinterpret_cast<const uint8_t*>(s.data());
        EXPECT_EQ(fuzzentry::TextAsset(p, s.size()), 0);
        EXPECT_EQ(fuzzentry::SheetSource(p, s.size()), 0);
        EXPECT_EQ(fuzzentry::InputScript(p, s.size()), 0);
        EXPECT_EQ(fuzzentry::SaveFile(p, s.size()), 0);
        EXPECT_EQ(fuzzentry::ServerRequest(p, s.size()), 0);
    }
}

} // namespace
