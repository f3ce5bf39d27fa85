// SPDX-License-Identifier: MIT
// Sound compiler: runs the real tk_synth on small effect and score sources and
// checks the WAV files it writes (format, length, loudness, pitch, timing and
// the loop fold), and its refusal of malformed sources.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "WavFile.h"

namespace fs = std::filesystem;
using soundtest::ReadWav;
using soundtest::WavFile;

namespace {

std::string SynthPath() {
#ifdef TOCKLARK_SYNTH
    return TOCKLARK_SYNTH;
#else
    // The build's tools sit together in one folder.
    return (fs::path(TOCKLARK_SHEETC).parent_path() / "tk_synth").string();
#endif
}

struct RunResult {
    int mExitCode = -1;
    std::string mOutput;
};

RunResult RunSynth(const fs::path& src, const fs::path& out) {
    const std::string cmd = "\"" + SynthPath() + "\" \"" + src.string() + "\" \"" + out.string() + "\" 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.mOutput.append(buf, n);
    const int status = pclose(p);
    r.mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class SynthToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("tk_synth_test_" + std::to_string(getpid()));
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = mDir / name;
        std::ofstream(p) << text;
        return p;
    }
    // Compiles a source and reads the result; fails the test on any error.
    WavFile Compile(const std::string& name, const std::string& text) {
        const fs::path src = Write(name, text);
        const fs::path out = mDir / (name + ".wav");
        const RunResult r = RunSynth(src, out);
        EXPECT_EQ(r.mExitCode, 0) << r.mOutput;
        WavFile wav;
        std::string why;
        EXPECT_TRUE(ReadWav(out.string(), wav, why)) << why;
        return wav;
    }

    fs::path mDir;
};

// A sine at 440 Hz held 0.2 s with a 0.05 s release, normalized to half scale.
const char* const TONE_EFFECT = R"(# a test tone
peak 0.5
voice
wave sine
freq 440
length 0.2
adsr 0.01 0.05 0.8 0.05
)";

TEST_F(SynthToolTest, EffectIsMonoPcmOfItsLengthPitchAndPeak) {
    const WavFile wav = Compile("tone.sfx", TONE_EFFECT);
    EXPECT_EQ(wav.mFormat, 1);
    EXPECT_EQ(wav.mChannels, 1);
    EXPECT_EQ(wav.mRate, 44100);
    EXPECT_EQ(wav.mBits, 16);
    // Held 0.2 s plus 0.05 s of release; only the inaudible last moments of
    // the release may be trimmed.
    EXPECT_GT(wav.Seconds(), 0.24);
    EXPECT_LE(wav.Seconds(), 0.2505);
    EXPECT_NEAR(wav.Peak(), 16384, 3);
    EXPECT_GT(wav.Rms(0.02, 0.18), 0.2);
    // 440 Hz over 0.16 s: about 70 cycles.
    EXPECT_NEAR(wav.Crossings(0.02, 0.18), 70, 2);
}

// One bar of 2 s at 120 beats per minute; the note fills the last quarter
// and its 0.3 s release runs past the end of the bar.
std::string LoopScore(const std::string& extra, const std::string& song) {
    return "tempo 120\nsteps 4\nbeats 4\n" + extra +
           "instrument tone\nwave sine\nadsr 0.005 0 1 0.3\ngate 1\n"
           "pattern A\ntone: r*12 a4*4 |\nsong " +
           song + "\n";
}

TEST_F(SynthToolTest, LoopingScoreEndsWhereItStartsAgainWithTheTailFoldedIn) {
    const WavFile wav = Compile("loop.score", LoopScore("", "A"));
    EXPECT_EQ(wav.mChannels, 2);
    EXPECT_EQ(wav.mRate, 44100);
    EXPECT_EQ(wav.Frames(), 88200u);  // exactly the bar: the file is the loop
    EXPECT_LT(wav.Rms(0.5, 1.45), 1e-4);
    EXPECT_GT(wav.Rms(1.55, 1.95), 0.2);
    EXPECT_NEAR(wav.Crossings(1.55, 1.95), 176, 2);
    // The release of the last note sounds at the start of the next round.
    EXPECT_GT(wav.Rms(0.0, 0.1), 0.01);
    // No jump where the file wraps around.
    EXPECT_LT(std::fabs(wav.At(wav.Frames() - 1) - wav.At(0)), 0.05);
}

TEST_F(SynthToolTest, OneShotScoreKeepsItsTailAtTheEnd) {
    const WavFile wav = Compile("once.score", LoopScore("loop off\n", "A"));
    EXPECT_GT(wav.Seconds(), 2.2);
    EXPECT_LT(wav.Seconds(), 2.31);
    EXPECT_LT(wav.Rms(0.0, 1.45), 1e-4);
    EXPECT_GT(wav.Rms(2.0, 2.1), 0.01);
}

TEST_F(SynthToolTest, SongRepeatsAndTransposesPatterns) {
    const WavFile wav = Compile("song.score", LoopScore("", "A*2 A+12"));
    EXPECT_EQ(wav.Frames(), 3u * 88200u);
    EXPECT_NEAR(wav.Crossings(3.55, 3.95), 176, 2);  // second round, as written
    EXPECT_NEAR(wav.Crossings(5.55, 5.95), 352, 3);  // third round, an octave up
}

TEST_F(SynthToolTest, NotesGroupsRestsAndHoldsLandOnTheirSteps) {
    // Steps of 0.125 s: notes on steps 0, 2, 4, 6 (a repeated group) and one
    // held over steps 12 .. 15.
    const WavFile wav = Compile("steps.score",
                                "loop off\ntempo 120\ninstrument tone\nwave sine\nadsr 0.002 0 1 0.004\ngate 0.5\n"
                                "pattern A\ntone: [ a4 r ]x4 r*4 a4*4\nsong A\n");
    for (int step : {0, 2, 4, 6}) {
        EXPECT_GT(wav.Rms(step * 0.125 + 0.005, step * 0.125 + 0.055), 0.1) << "step " << step;
        EXPECT_LT(wav.Rms(step * 0.125 + 0.075, step * 0.125 + 0.245), 1e-4) << "after step " << step;
    }
    EXPECT_LT(wav.Rms(0.83, 1.5), 1e-4);
    EXPECT_GT(wav.Rms(1.505, 1.7), 0.1);  // held: 4 steps x 0.5 gate = 0.25 s
}

TEST_F(SynthToolTest, DrumTrackPlaysTheKitOnItsSteps) {
    const WavFile wav = Compile("drums.score",
                                "loop off\ntempo 120\npattern A\ndrums: k . . . . . . . s . . . . . . . |\nsong A\n");
    EXPECT_GT(wav.Rms(0.0, 0.1), 0.02);
    EXPECT_LT(wav.Rms(0.5, 0.95), 1e-3);
    EXPECT_GT(wav.Rms(1.0, 1.1), 0.02);
    // The kick is a low thump, the snare mostly noise: far more crossings.
    EXPECT_GT(wav.Crossings(1.0, 1.1), 3 * wav.Crossings(0.0, 0.1));
}

struct BadSource {
    const char* mName;
    const char* mText;
    int mLine;
    const char* mMessage;
};

TEST_F(SynthToolTest, MalformedSourcesFailWithFileLineAndReason) {
    const BadSource cases[] = {
        {"wave.sfx", "voice\nwave sqare\n", 2, "unknown wave 'sqare'"},
        {"early.sfx", "freq 440\nvoice\n", 1, "'freq' before the first 'voice'"},
        {"none.sfx", "peak 0.5\n", 1, "needs at least one 'voice'"},
        {"number.sfx", "voice\nwave sine\nfreq 4x0\n", 3, "'4x0' is not a number"},
        {"range.sfx", "voice\nwave pulse\nduty 1.5\nfreq 440\n", 3, "out of range"},
        {"args.sfx", "voice\nwave sine\nadsr 0.1 0.1\n", 3, "'adsr' takes 4 values, got 2"},
        {"pitch.sfx", "peak 0.5\nvoice\nwave sine\n# no pitch\n", 2, "needs a 'freq'"},
        {"word.sfx", "voice\nwave sine\nfreq 440\nloudness 3\n", 4, "unknown word 'loudness'"},
        {"note.score", "instrument a\nwave sine\npattern P\na: c4 h4\nsong P\n", 4, "'h4' is not a note"},
        {"bar.score", "instrument a\nwave sine\npattern P\na: c4 c4 c4 | c4\nsong P\n", 4, "bar mark"},
        {"fill.score", "instrument a\nwave sine\npattern P\na: c4*16\ndrums: k . .\nsong P\n", 5,
         "does not fill the pattern"},
        {"song.score", "instrument a\nwave sine\npattern P\na: c4\nsong P Q\n", 5, "no pattern 'Q'"},
        {"nosong.score", "instrument a\nwave sine\npattern P\na: c4\n", 4, "needs a 'song'"},
        {"inst.score", "pattern P\nlead: c4\nsong P\n", 2, "no instrument 'lead'"},
        {"drum.score", "pattern P\ndrums: k z\nsong P\n", 2, "unknown drum 'z'"},
        {"hold.score", "instrument a\nwave sine\npattern P\na: - c4\nsong P\n", 4, "holds nothing"},
        {"group.score", "instrument a\nwave sine\npattern P\na: [ c4 d4\nsong P\n", 4, "'[' without ']'"},
        {"silent.score", "instrument a\nwave sine\nvolume 0\npattern P\na: c4\nsong P\n", 6, "silent"},
    };
    for (const BadSource& c : cases) {
        const fs::path src = Write(c.mName, c.mText);
        const fs::path out = mDir / (std::string(c.mName) + ".wav");
        const RunResult r = RunSynth(src, out);
        EXPECT_NE(r.mExitCode, 0) << c.mName;
        const std::string where = src.string() + ":" + std::to_string(c.mLine) + ": ";
        EXPECT_EQ(r.mOutput.rfind(where, 0), 0u) << c.mName << " said: " << r.mOutput;
        EXPECT_NE(r.mOutput.find(c.mMessage), std::string::npos) << c.mName << " said: " << r.mOutput;
        EXPECT_FALSE(fs::exists(out)) << c.mName << " left a file behind";
    }
}

TEST_F(SynthToolTest, UnknownKindOfSourceIsRefused) {
    const fs::path src = Write("tone.txt", TONE_EFFECT);
    const RunResult r = RunSynth(src, mDir / "tone.wav");
    EXPECT_NE(r.mExitCode, 0);
    EXPECT_NE(r.mOutput.find("unknown kind of source"), std::string::npos) << r.mOutput;
}

}  // namespace
