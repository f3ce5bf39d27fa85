// SPDX-License-Identifier: MIT
// The Ogg Vorbis encoder tk_oggenc on small WAV files: what it writes, and
// what it refuses (a damaged or foreign input, an impossible quality) with
// no output file left behind. The decoded content of the game's own sounds
// is checked against their WAVs by the mixer's tests.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A path in double quotes for the shell.
std::string Quote(const std::string& path) {
    // Adds the quotes and escapes nothing, so the path must not hold characters that are special
    // inside double quotes, such as '"' or '$'.
    std::string q(1, '"');
    q.append(path);
    q.push_back('"');
    return q;
}

// The encoder is looked for in the folder of the program that TOCKLARK_SYNTH names, so both must
// be built into the same place.
std::string EncoderPath() { return (fs::path(TOCKLARK_SYNTH).parent_path() / "tk_oggenc").string(); }

// Gives the exit code, or -1 if the command did not exit normally. A missing encoder shows as the
// shell's 127, which is neither of the codes 1 and 2 the tests expect for refusals. Paths in
// `args` must already be quoted.
int RunEncoder(const std::string& args) {
    std::string cmd = Quote(EncoderPath());
    cmd.append(" ").append(args).append(" > /dev/null 2>&1");
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes the low `bytes` bytes, lowest first, as WAV wants: 44100 (0xAC44) in two bytes is 44 AC.
void Put(std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A RIFF/WAVE file of `frames` frames of a 440 Hz square wave.
std::string Wav(int channels, int bits, uint32_t frames, int format = 1) {
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        // The level flips every 50 frames, starting low, so a period is 100 frames. The cast makes
        // -8000 the two's complement 0xE0C0; with 8 bits only the low byte is kept.
        for (int c = 0; c < channels; ++c) Put(data, static_cast<uint16_t>((i / 50) % 2 ? 8000 : -8000), bits / 8);
    }
    std::string b;
    b.append("RIFF");
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data header make 36. For 1000 mono 16-bit frames it is 2036, in a file of 2044
    // bytes.
    Put(b, static_cast<uint32_t>(36 + data.size()), 4);
    b.append("WAVEfmt ");
    Put(b, 16, 4);
    Put(b, static_cast<uint32_t>(format), 2);
    Put(b, static_cast<uint32_t>(channels), 2);
    Put(b, 44100, 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for 16-bit stereo.
    Put(b, 44100u * static_cast<uint32_t>(channels * bits / 8), 4);
    Put(b, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(b, static_cast<uint32_t>(bits), 2);
    b.append("data");
    Put(b, static_cast<uint32_t>(data.size()), 4);
    b.append(data);
    return b;
}

class OggEncoderToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("tk_oggenc_test_" + std::to_string(getpid()));
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    // Returns the path already quoted for RunEncoder. The stream is a temporary, so the file is
    // closed before the encoder can be started; an earlier file of the same name is replaced.
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path p = mDir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return Quote(p.string());
    }
    std::string Out() const { return Quote((mDir / "out.ogg").string()); }
    bool OutExists() const { return fs::exists(mDir / "out.ogg"); }
    // A missing file reads as an empty string, so callers check the exit code or the size too.
    std::string OutBytes() const {
        std::ifstream in(mDir / "out.ogg", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path mDir;
};

TEST_F(OggEncoderToolTest, EncodesMonoAndStereoTheSameWayEveryTime) {
    for (int channels : {1, 2}) {
        const std::string in = Write("tone.wav", Wav(channels, 16, 44100));
        ASSERT_EQ(RunEncoder(in + " " + Out()), 0) << channels;
        const std::string first = OutBytes();
        ASSERT_GT(first.size(), 100u);
        EXPECT_EQ(first.substr(0, 4), "OggS");
        EXPECT_NE(first.find("vorbis"), std::string::npos);
        // Less than a quarter of the raw samples: under 22050 bytes for the mono second, under
        // 44100 for the stereo one.
        EXPECT_LT(first.size(), 44100u * 2 * static_cast<size_t>(channels) / 4) << "compressed";
        // Runs over the existing output, so this also needs the encoder to replace a file that is
        // already there.
        ASSERT_EQ(RunEncoder(in + " " + Out()), 0);
        EXPECT_EQ(OutBytes(), first) << "the same input gives the same bytes";
    }
    // An empty sound is still a valid stream.
    ASSERT_EQ(RunEncoder(Write("empty.wav", Wav(1, 16, 0)) + " " + Out()), 0);
    EXPECT_EQ(OutBytes().substr(0, 4), "OggS");
}

TEST_F(OggEncoderToolTest, RefusesWhatItCannotEncodeAndLeavesNoFile) {
    std::string truncated = Wav(2, 16, 1000);
    // The header still promises 4000 bytes of samples but 3899 are left, which also ends in the
    // middle of a frame.
    truncated.resize(truncated.size() - 101);  // data runs past the end
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"8-bit", Wav(1, 8, 1000)},
        {"float", Wav(1, 16, 1000, 3)},
        {"three channels", Wav(3, 16, 1000)},
        {"truncated", truncated},
        {"not a WAV", "OggS this is something else entirely"},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        // Exit code 1 stands for an input or output that cannot be used, 2 further down for a
        // command line that is wrong in itself.
        EXPECT_EQ(RunEncoder(Write("bad.wav", c.bytes) + " " + Out()), 1) << c.what;
        EXPECT_FALSE(OutExists()) << c.what;
    }
    EXPECT_EQ(RunEncoder(Quote((mDir / "missing.wav").string()) + " " + Out()), 1);
    const std::string good = Write("good.wav", Wav(1, 16, 1000));
    EXPECT_EQ(RunEncoder("--quality 2 " + good + " " + Out()), 2);
    EXPECT_EQ(RunEncoder("--quality x " + good + " " + Out()), 2);
    // The output path is missing here.
    EXPECT_EQ(RunEncoder(good), 2);
    EXPECT_FALSE(OutExists());
    // The input is fine this time; it is the output that cannot be created, because its folder
    // does not exist.
    EXPECT_EQ(RunEncoder(good + " " + Quote((mDir / "no" / "such" / "folder.ogg").string())), 1);
}

}  // namespace
