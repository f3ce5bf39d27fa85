// SPDX-License-Identifier: MIT
// The command's options of the self-playing pilot and career: bad values are
// refused with exit status 2 and a message that names the option.
#include "common/GameRunner.h"

#include <gtest/gtest.h>

namespace {
// One row of the table below: `args` is appended to a fixed command prefix, and `message` is
// matched as a case-sensitive substring, so a row can pin just the telling part, such as the
// quoted bad value.
struct BadOption {
    const char* args;
    const char* message; // a part of the message that must appear
};

TEST(CareerCommandLine, BadValuesExitTwoWithAMessage) {
    // Rows such as `3x` and `1e3` need the whole word to be a number: a parser that stopped at the
    // first odd character would accept 3 or 1 and fail the row.
    const BadOption cases[] = {
        {"--headless --autoplay", "--autoplay needs a value"},
        {"--headless --autoplay 3 --seed", "--seed needs a value"},
        {"--headless --autoplay 3 --seed -1", "--seed takes a number from 0 to 2147483647"},
        {"--headless --autoplay 3 --seed 1e3", "not '1e3'"},
        {"--headless --autoplay 0", "--autoplay takes a number of quests from 1"},
        {"--headless --autoplay -4", "--autoplay takes a number of quests from 1"},
        {"--headless --autoplay ten", "not 'ten'"},
        {"--headless --autoplay 3x", "not '3x'"},
        {"--headless --autoplay 2000000", "--autoplay takes a number of quests from 1 to 1000000"},
        {"--autoplay 5", "--autoplay runs headless only"},
        {"--headless --autoplay 5 --stage 1:1", "chooses its own stages"},
        {"--headless --autoplay 5 --frames 100", "chooses its own stages"},
        {"--headless --autoplay 5 --monster SLIME", "chooses its own stages"},
        {"--headless --autoplay 5 --pilot", "--pilot needs a value"},
        {"--headless --autoplay 5 --pilot novice", "--pilot takes expert or human, not 'novice'"},
        {"--headless --autoplay 5 --pilot Human", "--pilot takes expert or human"},
    };
    for (const auto& c : cases) {
        // The data folder goes first so that a row ending in a bare option, such as `--autoplay`,
        // really leaves it without a value instead of being followed by `--data-dir`.
        testutil::GameRun r = testutil::RunGame("--data-dir /nonexistent/tocklark_cli " + std::string(c.args));
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the streamed
        // arguments tell which row failed.
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
        // One line, pointing at --help rather than printing it all.
        EXPECT_NE(r.output.find("try 'tocklark --help'"), std::string::npos) << c.args;
        EXPECT_EQ(r.output.find("usage:"), std::string::npos) << c.args;
    }
}

TEST(CareerCommandLine, HelpListsBotAutoplayAndSeed) {
    testutil::GameRun r = testutil::RunGame("--help");
    EXPECT_EQ(r.status, 0);
    // These match the help text literally, placeholders included, so rewording `N` or
    // `expert|human` there means changing them here too.
    EXPECT_NE(r.output.find("--bot"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--autoplay N"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--seed N"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--pilot expert|human"), std::string::npos) << r.output;
}
} // namespace
