// SPDX-License-Identifier: MIT
#include "Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace synth {

namespace {

// Turns sound sources, written as lines of words, into sample buffers. SplitLines cuts the text
// into numbered word lines, and a Reader checks their arguments and throws errors that carry the
// source name and line. RenderEffect reads voices straight from those lines, while RenderScore
// first parses a built-in drum kit and then the caller's text into one Score, checks it and places
// its notes in time. Both paths render voices into a dry mix and an echo send, then run the same
// steps in a fixed order: echo, offset removal, scaling to the peak and, unless a score loops,
// trimming.
constexpr double MAX_SECONDS = 600.0;  // longest sound a source may make

// ---------------------------------------------------------------- lines

struct Line {
    // Counted from 1 over the raw text, including blank and comment lines, so that errors point at
    // the line an editor shows.
    int mNumber = 0;
    // SplitLines drops lines without words, so word 0 exists and is the key; the arguments start
    // at index 1.
    std::vector<std::string> mWords;
};

// Splits the text into lines of words. '#' starts a comment at the start of a
// line or after a blank, so a sharp note such as c#4 stays a word.
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        for (size_t i = 0; i < raw.size(); ++i) {
            // Only a '#' with nothing or a blank before it cuts the line: 'c#4 d4 # riff' keeps
            // the words c#4 and d4.
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.resize(i);
                break;
            }
        }
        Line line;
        line.mNumber = number;
        // Extraction by >> skips all whitespace, so tabs, repeated spaces and the carriage return
        // of a CRLF line end do not get into a word.
        std::istringstream words(raw);
        std::string w;
        while (words >> w) line.mWords.push_back(w);
        // The readers use mWords[0] without checking, which holds only because empty lines are
        // left out here.
        if (!line.mWords.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Holds what an error message needs, the source name and the last line's number, and offers
// argument checks that either return a valid value or throw. Callers can therefore use a returned
// value without testing it.
class Reader {
public:
    Reader(std::string name, int lastLine) : mName(std::move(name)), mLastLine(lastLine) {}

    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw SourceError(mName + ":" + std::to_string(line) + ": " + message);
    }
    // For faults that belong to the source as a whole, such as a missing 'song' line, which show
    // only after the last line was read.
    [[noreturn]] void FailAtEnd(const std::string& message) const { Fail(mLastLine, message); }

    double Number(const Line& l, size_t i) const {
        const std::string& w = l.mWords[i];
        double v = 0.0;
        const char* end = w.data() + w.size();
        auto [p, ec] = std::from_chars(w.data(), end, v);
        // The whole word must be consumed, so '0.5s' fails although it starts with a number.
        // from_chars also accepts 'inf' and 'nan', which the isfinite test turns away; it does not
        // accept a leading '+'.
        if (ec != std::errc() || p != end || !std::isfinite(v)) {
            Fail(l.mNumber, "'" + l.mWords[0] + "': '" + w + "' is not a number");
        }
        return v;
    }
    double Ranged(const Line& l, size_t i, double lo, double hi) const {
        const double v = Number(l, i);
        // Both bounds are allowed values. The message below quotes the word as written rather than
        // the parsed value.
        if (v < lo || v > hi) {
            std::ostringstream m;
            m << "'" << l.mWords[0] << "': " << l.mWords[i] << " is out of range " << lo << " .. " << hi;
            Fail(l.mNumber, m.str());
        }
        return v;
    }
    void Args(const Line& l, size_t minArgs, size_t maxArgs) const {
        // The key itself is not counted. The subtraction relies on the line having at least one
        // word.
        const size_t n = l.mWords.size() - 1;
        if (n < minArgs || n > maxArgs) {
            std::ostringstream m;
            m << "'" << l.mWords[0] << "' takes ";
            if (minArgs == maxArgs) {
                m << minArgs;
            } else {
                m << minArgs << " to " << maxArgs;
            }
            m << (maxArgs == 1 ? " value" : " values") << ", got " << n;
            Fail(l.mNumber, m.str());
        }
    }
    const std::string& Name() const { return mName; }

private:
    std::string mName;
    int mLastLine;
};

// ---------------------------------------------------------------- voices

FilterSetting ReadFilter(const Reader& r, const Line& l) {
    r.Args(l, 1, 4);
    FilterSetting f;
    f.mOn = true;
    f.mFrom = r.Ranged(l, 1, 10.0, 20000.0);
    f.mTo = l.mWords.size() > 2 ? r.Ranged(l, 2, 10.0, 20000.0) : f.mFrom;
    f.mQ = l.mWords.size() > 3 ? r.Ranged(l, 3, 0.1, 30.0) : 0.707;
    f.mTime = l.mWords.size() > 4 ? r.Ranged(l, 4, 0.0, MAX_SECONDS) : 0.0;
    return f;
}

// Applies one voice property line; false when the key is not a voice property.
bool ReadVoiceKey(const Reader& r, const Line& l, VoiceParams& v) {
    const std::string& k = l.mWords[0];
    if (k == "wave") {
        r.Args(l, 1, 1);
        static const std::map<std::string, Wave> waves = {
            {"square", Wave::SQUARE}, {"pulse", Wave::PULSE}, {"triangle", Wave::TRIANGLE},
            {"saw", Wave::SAW},       {"sine", Wave::SINE},   {"noise", Wave::NOISE}};
        auto it = waves.find(l.mWords[1]);
        if (it == waves.end()) {
            r.Fail(l.mNumber, "unknown wave '" + l.mWords[1] + "' (square, pulse, triangle, saw, sine, noise)");
        }
        v.mWave = it->second;
    } else if (k == "duty") {
        r.Args(l, 1, 1);
        v.mDuty = r.Ranged(l, 1, 0.01, 0.99);
    } else if (k == "freq") {
        r.Args(l, 1, 1);
        v.mFreq = r.Ranged(l, 1, 1.0, 22050.0);
    } else if (k == "transpose") {
        r.Args(l, 1, 1);
        v.mTranspose = r.Ranged(l, 1, -96.0, 96.0);
    } else if (k == "detune") {
        r.Args(l, 1, 1);
        v.mDetune = r.Ranged(l, 1, -1200.0, 1200.0);
    } else if (k == "sweep") {
        r.Args(l, 2, 3);
        v.mSweepSemis = r.Ranged(l, 1, -96.0, 96.0);
        v.mSweepTime = r.Ranged(l, 2, 0.0, MAX_SECONDS);
        v.mSweepCurve = l.mWords.size() > 3 ? r.Ranged(l, 3, 0.05, 20.0) : 1.0;
    } else if (k == "vibrato") {
        r.Args(l, 2, 3);
        v.mVibRate = r.Ranged(l, 1, 0.0, 100.0);
        v.mVibDepth = r.Ranged(l, 2, 0.0, 24.0);
        v.mVibDelay = l.mWords.size() > 3 ? r.Ranged(l, 3, 0.0, MAX_SECONDS) : 0.0;
    } else if (k == "arp") {
        if (l.mWords.size() < 3) r.Fail(l.mNumber, "'arp' takes a step time and at least one semitone offset");
        v.mArpStep = r.Ranged(l, 1, 0.001, MAX_SECONDS);
        // A second 'arp' line replaces the offsets instead of adding to them.
        v.mArp.clear();
        for (size_t i = 2; i < l.mWords.size(); ++i) v.mArp.push_back(r.Ranged(l, i, -96.0, 96.0));
    } else if (k == "adsr") {
        r.Args(l, 4, 4);
        // Attack and release are raised to a small minimum after the range check, so 'adsr 0 0.1
        // 0.5 0' is accepted but stores 0.0005 and 0.001 for them. Decay may stay 0.
        v.mAttack = std::max(r.Ranged(l, 1, 0.0, MAX_SECONDS), 0.0005);
        v.mDecay = r.Ranged(l, 2, 0.0, MAX_SECONDS);
        v.mSustain = r.Ranged(l, 3, 0.0, 1.0);
        v.mRelease = std::max(r.Ranged(l, 4, 0.0, MAX_SECONDS), 0.001);
    } else if (k == "length") {
        r.Args(l, 1, 1);
        v.mLength = r.Ranged(l, 1, 0.0, MAX_SECONDS);
    } else if (k == "start") {
        r.Args(l, 1, 1);
        v.mStart = r.Ranged(l, 1, 0.0, MAX_SECONDS);
    } else if (k == "repeat") {
        r.Args(l, 2, 3);
        // The cast drops the fraction, so a count of 3.9 gives 3. The lower bound of 1 keeps the
        // result at 1 or more.
        v.mRepeat = static_cast<int>(r.Ranged(l, 1, 1.0, 64.0));
        v.mRepeatInterval = r.Ranged(l, 2, 0.0, MAX_SECONDS);
        v.mRepeatDecay = l.mWords.size() > 3 ? r.Ranged(l, 3, 0.0, 2.0) : 1.0;
    } else if (k == "lowpass") {
        v.mLowpass = ReadFilter(r, l);
    } else if (k == "highpass") {
        v.mHighpass = ReadFilter(r, l);
    } else if (k == "bandpass") {
        v.mBandpass = ReadFilter(r, l);
    } else if (k == "crush") {
        r.Args(l, 1, 2);
        v.mCrushBits = static_cast<int>(r.Ranged(l, 1, 1.0, 16.0));
        v.mCrushHold = l.mWords.size() > 2 ? static_cast<int>(r.Ranged(l, 2, 1.0, 64.0)) : 1;
    } else if (k == "tremolo") {
        r.Args(l, 2, 2);
        v.mTremRate = r.Ranged(l, 1, 0.0, 100.0);
        v.mTremDepth = r.Ranged(l, 2, 0.0, 1.0);
    } else if (k == "drive") {
        r.Args(l, 1, 1);
        v.mDrive = r.Ranged(l, 1, 0.0, 50.0);
    } else if (k == "volume") {
        r.Args(l, 1, 1);
        v.mVolume = r.Ranged(l, 1, 0.0, 4.0);
    } else if (k == "pan") {
        r.Args(l, 1, 1);
        v.mPan = r.Ranged(l, 1, -1.0, 1.0);
    } else if (k == "gate") {
        r.Args(l, 1, 1);
        v.mGate = r.Ranged(l, 1, 0.05, 1.0);
    } else if (k == "echo") {
        r.Args(l, 1, 1);
        v.mEcho = r.Ranged(l, 1, 0.0, 1.0);
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- mixing

struct Master {
    double mPeak = 0.7;
    // A delay time of 0 means no echo; a 'delay' line can only set 0.01 or more.
    double mDelayTime = 0.0;
    double mDelayFeedback = 0.0;
};

// Reads the settings that belong to the whole sound; like ReadVoiceKey it returns false, with m
// unchanged, for a key that is not its own.
bool ReadMasterKey(const Reader& r, const Line& l, Master& m) {
    const std::string& k = l.mWords[0];
    if (k == "peak") {
        r.Args(l, 1, 1);
        m.mPeak = r.Ranged(l, 1, 0.01, 0.99);
    } else if (k == "delay") {
        r.Args(l, 2, 2);
        m.mDelayTime = r.Ranged(l, 1, 0.01, 2.0);
        m.mDelayFeedback = r.Ranged(l, 2, 0.0, 0.9);
    } else {
        return false;
    }
    return true;
}

// Seconds the echo needs to die away: the number of repeats after which the feedback has shrunk to
// a thousandth, plus the first echo, capped at 8 seconds. With a delay of 0.3 and feedback 0.5,
// log(0.001)/log(0.5) is about 9.97, so the tail is about 0.3 * 10.97 = 3.29 seconds. The two
// early returns also keep 0 out of the logarithm.
double EchoTail(const Master& m) {
    if (m.mDelayTime <= 0.0) return 0.0;
    if (m.mDelayFeedback <= 0.0) return m.mDelayTime;
    const double repeats = std::log(0.001) / std::log(m.mDelayFeedback);
    return std::min(m.mDelayTime * (repeats + 1.0), 8.0);
}

// Adds the echo of `send` to `dry`; the right channel's echo comes a little
// later than the left's, which widens it.
void ApplyDelay(const Master& m, Mix& dry, Mix& send) {
    if (m.mDelayTime <= 0.0 || send.Frames() == 0) return;
    const size_t frames = send.Frames() + static_cast<size_t>(EchoTail(m) * SAMPLE_RATE);
    // Both mixes are brought to the same length because the loop below reads send and writes dry
    // by the same frame index.
    dry.Ensure(frames);
    send.Ensure(frames);
    auto run = [&](std::vector<float>& in, std::vector<float>& out, double time) {
        // At least one frame of delay, since with d = 0 the line below would read the value of e
        // that it is about to write.
        const size_t d = std::max<size_t>(1, static_cast<size_t>(time * SAMPLE_RATE));
        std::vector<float> e(frames, 0.0f);
        for (size_t n = d; n < frames; ++n) {
            // The echo feeds on itself through e and never on dry, so only what was sent comes
            // back. A single sample of 1.0 with feedback 0.5 returns as 1.0 after d frames, 0.5
            // after 2d and 0.25 after 3d.
            e[n] = in[n - d] + static_cast<float>(m.mDelayFeedback) * e[n - d];
            out[n] += e[n];
        }
    };
    run(send.mLeft, dry.mLeft, m.mDelayTime);
    if (dry.mStereo) run(send.mRight, dry.mRight, m.mDelayTime * 1.07);
}

// Scales the mix so that its loudest sample is `peak`. A mix without any
// sound is an error of the source.
void Normalize(const Reader& r, Mix& mix, double peak) {
    // One peak is taken over both channels and one gain applied to both, which keeps the balance
    // between left and right.
    float top = 0.0f;
    for (float x : mix.mLeft) top = std::max(top, std::fabs(x));
    for (float x : mix.mRight) top = std::max(top, std::fabs(x));
    // Besides reporting silence, this keeps the division below from blowing up a near-zero signal.
    if (top < 1e-6f) r.FailAtEnd("the sound is silent");
    // The gain works both ways: with a peak of 0.7, a loudest sample of 1.4 gives 0.5 and one of
    // 0.35 gives 2.
    const float k = static_cast<float>(peak / top);
    for (float& x : mix.mLeft) x *= k;
    for (float& x : mix.mRight) x *= k;
}

// Removes any constant offset (driven saws and narrow pulses leave a little)
// with a gentle high-pass well below hearing. For a loop the filter first
// runs once over the whole sound, so it enters the start already settled on
// what comes before it: the end of the loop.
void BlockDc(Mix& mix, bool loop) {
    const float coeff = 0.9995f;
    auto run = [&](std::vector<float>& x) {
        float prevIn = 0.0f, prevOut = 0.0f;
        // The warm-up pass only advances the filter state and writes nothing back; the second pass
        // then starts with the state left by the last sample. Starting from zero would put a jump
        // at the point where the loop closes.
        if (loop) {
            for (float v : x) {
                prevOut = v - prevIn + coeff * prevOut;
                prevIn = v;
            }
        }
        for (float& v : x) {
            const float out = v - prevIn + coeff * prevOut;
            prevIn = v;
            prevOut = out;
            v = out;
        }
    };
    run(mix.mLeft);
    if (mix.mStereo) run(mix.mRight);
}

// Cuts trailing samples that are too quiet to hear.
void TrimTail(Mix& mix) {
    // The limit is an absolute level, so this belongs after Normalize, where it means the same for
    // quiet and loud sources. A stereo frame goes only when both channels are below the limit, and
    // one frame is kept.
    size_t n = mix.Frames();
    while (n > 1 && std::fabs(mix.mLeft[n - 1]) < 5e-4f &&
           (!mix.mStereo || std::fabs(mix.mRight[n - 1]) < 5e-4f)) {
        --n;
    }
    mix.mLeft.resize(n);
    if (mix.mStereo) mix.mRight.resize(n);
}

// Folds everything after `frames` back onto the start, so the file ends
// where its loop begins and the tails of the last notes sound in the first
// moments of the next round.
void FoldLoop(Mix& mix, size_t frames) {
    mix.Ensure(frames);
    for (size_t i = frames; i < mix.Frames(); ++i) {
        // The remainder lets a tail longer than the loop wrap more than once: with 100 frames,
        // sample 250 is added to sample 50. The sources lie at or after `frames` and the targets
        // before it, so no sum is read again. `frames` must not be 0.
        mix.mLeft[i % frames] += mix.mLeft[i];
        if (mix.mStereo) mix.mRight[i % frames] += mix.mRight[i];
    }
    mix.mLeft.resize(frames);
    if (mix.mStereo) mix.mRight.resize(frames);
}

// Mixes two numbers into a seed by xor and multiply; the order of a and b matters, and unsigned
// overflow simply wraps. Equal inputs give equal seeds, so rendering passes the same seeds each
// time for the same source.
uint32_t Seed(uint32_t a, uint32_t b) {
    uint32_t h = 2166136261u;
    for (uint32_t x : {a, b}) {
        h ^= x;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

// ---------------------------------------------------------------- effects

Mix RenderEffect(const std::string& name, const std::string& text) {
    const std::vector<Line> lines = SplitLines(text);
    const Reader r(name, lines.empty() ? 1 : lines.back().mNumber);
    Master master;
    std::vector<VoiceParams> voices;
    // Runs parallel to voices, index by index, so a fault found after parsing can still name the
    // line of its 'voice'.
    std::vector<int> voiceLines;
    for (const Line& l : lines) {
        const std::string& k = l.mWords[0];
        if (k == "voice") {
            r.Args(l, 0, 0);
            voices.emplace_back();
            voiceLines.push_back(l.mNumber);
        } else if (ReadMasterKey(r, l, master)) {
        } else {
            // A throwaway target: before the first 'voice' there is nothing to set, but trying the
            // key tells a misplaced property from an unknown word.
            VoiceParams probe;
            if (voices.empty()) {
                if (ReadVoiceKey(r, l, probe)) r.Fail(l.mNumber, "'" + k + "' before the first 'voice'");
                r.Fail(l.mNumber, "unknown word '" + k + "'");
            }
            if (!ReadVoiceKey(r, l, voices.back())) r.Fail(l.mNumber, "unknown word '" + k + "'");
        }
    }
    if (voices.empty()) r.FailAtEnd("an effect needs at least one 'voice'");
    double total = 0.0;
    for (const VoiceParams& v : voices) total = std::max(total, VoiceDuration(v, -1.0));
    // Checked before anything is rendered, so an overlong source does not first fill large
    // buffers.
    if (total > MAX_SECONDS) r.FailAtEnd("the effect is longer than " + std::to_string(int(MAX_SECONDS)) + " s");
    Mix dry, send;
    for (size_t i = 0; i < voices.size(); ++i) {
        // A 'freq' line can only set 1 or more, so 0 or less means the voice was given none. An
        // effect has no notes that could supply the pitch.
        if (voices[i].mWave != Wave::NOISE && voices[i].mFreq <= 0.0) {
            r.Fail(voiceLines[i], "this voice needs a 'freq' (only noise may go without)");
        }
        // The voice index goes into the seed, so voices in one effect get different seeds that
        // stay the same between runs.
        RenderVoice(voices[i], 0.0, 0.0, -1.0, 1.0, dry, &send, Seed(1, static_cast<uint32_t>(i)));
    }
    // The order matters: the echo and the offset filter both change the peak, so scaling follows
    // them, and trimming needs the final level.
    ApplyDelay(master, dry, send);
    BlockDc(dry, false);
    Normalize(r, dry, master.mPeak);
    TrimTail(dry);
    return dry;
}

// ---------------------------------------------------------------- scores

namespace {

// The drum kit every score starts with; a score may redefine any key.
const char* const DEFAULT_KIT = R"(
drum k            # kick: a falling sine and a click of noise
voice
wave sine
freq 150
sweep -22 0.08 0.6
adsr 0.001 0.24 0 0.02
voice
wave noise
lowpass 3500
adsr 0.0005 0.012 0 0.004
volume 0.35
drum s            # snare: a burst of noise over a short tone
voice
wave noise
highpass 900
lowpass 9000
adsr 0.001 0.16 0 0.03
volume 0.6
voice
wave triangle
freq 210
sweep -4 0.05
adsr 0.001 0.08 0 0.02
volume 0.5
drum h            # closed hat
wave noise
highpass 7000
adsr 0.0005 0.035 0 0.01
volume 0.28
drum o            # open hat
wave noise
highpass 6000
adsr 0.001 0.22 0 0.06
volume 0.22
drum t            # low tom
wave sine
freq 110
sweep -6 0.2
adsr 0.001 0.28 0 0.03
volume 0.8
drum u            # high tom
wave sine
freq 170
sweep -6 0.18
adsr 0.001 0.22 0 0.03
volume 0.7
drum c            # crash
wave noise
highpass 3500
adsr 0.002 1.1 0 0.2
volume 0.22
drum x            # rim click
wave triangle
freq 900
adsr 0.0005 0.025 0 0.005
volume 0.4
drum p            # clap: three quick bursts and a tail
wave noise
bandpass 1400 1400 1.2
adsr 0.001 0.03 0 0.01
repeat 3 0.011 1.0
volume 0.9
voice
wave noise
bandpass 1300 1300 1.0
start 0.022
adsr 0.001 0.14 0 0.02
volume 0.6
)";

struct Instrument {
    // Line of the definition, kept for faults that CheckScore finds after reading.
    int mLine = 0;
    // All voices sound together for each note or hit.
    std::vector<VoiceParams> mVoices;
};

struct Cell {
    // One step of a track. HOLD lengthens the note before it and starts nothing itself, so c4*3 is
    // stored as one NOTE and two HOLD cells.
    enum Kind { REST, HOLD, NOTE } mKind = REST;
    std::vector<double> mMidi;  // notes of an instrument track
    std::string mDrums;         // keys of a drum track
    double mVelocity = 1.0;
};

struct TrackLine {
    int mLine = 0;
    std::vector<Cell> mCells;
};

struct Pattern {
    int mLine = 0;
    // Rendering follows this list, not the name-sorted map, so the event numbers used for seeds
    // depend on the order in the source.
    std::vector<std::string> mOrder;  // tracks in order of first appearance
    std::map<std::string, TrackLine> mTracks;
    // Steps in the longest track; it stays 0 until CheckScore fills it in.
    size_t mLength = 0;
};

struct Track {
    std::string mInstrument;  // "" = the drum kit
    double mVolume = 1.0;
};

struct SongEntry {
    // Keeps the line of the song entry, because its pattern name is looked up only after the whole
    // score was read.
    int mLine = 0;
    std::string mPattern;
    double mTranspose = 0.0;
};

struct Score {
    double mTempo = 120.0;
    int mSteps = 4;
    int mBeats = 4;
    double mSwing = 0.0;
    bool mLoop = true;
    Master mMaster;
    std::map<std::string, Instrument> mInstruments;
    std::map<char, Instrument> mDrums;
    std::map<std::string, Track> mTrackDefs;
    std::map<std::string, Pattern> mPatterns;
    std::vector<SongEntry> mSong;
};

// A 'track' line decides first, even for a track called drums; only without one does that name
// mean the kit. While parsing, only the 'track' lines read so far count.
bool IsDrumTrack(const Score& s, const std::string& track) {
    auto it = s.mTrackDefs.find(track);
    if (it != s.mTrackDefs.end()) return it->second.mInstrument.empty();
    return track == "drums";
}

// Reads a note such as c4, f#3 or bb2 as a MIDI number; false when it is none.
bool ParseNote(const std::string& w, double& midi) {
    if (w.empty()) return false;
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    const char c = w[0];
    if (c < 'a' || c > 'g') return false;
    int semis = base[c - 'a'];
    size_t i = 1;
    if (i < w.size() && w[i] == '#') {
        ++semis;
        ++i;
    } else if (i + 1 < w.size() && w[i] == 'b' && (std::isdigit(static_cast<unsigned char>(w[i + 1])))) {
        --semis;
        ++i;
    }
    // Exactly one digit must remain, which limits octaves to 0 through 9.
    if (i + 1 != w.size() || !std::isdigit(static_cast<unsigned char>(w[i]))) return false;
    const int octave = w[i] - '0';
    // Puts c4 at 60 and a4 at 69. For f#3 the base 5 plus the sharp is 6, and 12 * 4 + 6 = 54.
    // Flats and sharps may cross the octave: cb4 gives 59.
    midi = 12.0 * (octave + 1) + semis;
    return true;
}

// Reads the step words of one track line into cells, expanding [ ... ]xN
// groups and checking bar marks.
void ReadCells(const Reader& r, const Score& s, const Line& l, bool drums, TrackLine& track) {
    // Uses the 'steps' and 'beats' values read so far, so those lines have to come before the
    // patterns they apply to.
    const size_t bar = static_cast<size_t>(s.mSteps * s.mBeats);
    std::vector<size_t> groupStarts;
    // A track may span several lines that append to the same cells; bar marks count from the start
    // of the current line.
    const size_t lineStart = track.mCells.size();
    for (size_t wi = 1; wi < l.mWords.size(); ++wi) {
        std::string w = l.mWords[wi];
        if (w == "|") {
            if ((track.mCells.size() - lineStart) % bar != 0) {
                r.Fail(l.mNumber, "bar mark '|' after " + std::to_string(track.mCells.size() - lineStart) +
                                      " steps, not a whole number of bars of " + std::to_string(bar));
            }
            continue;
        }
        if (w == "[") {
            // Groups nest: the stack holds the cell index where each open '[' began, and a ']'
            // closes the innermost one.
            groupStarts.push_back(track.mCells.size());
            continue;
        }
        if (w[0] == ']') {
            if (groupStarts.empty()) r.Fail(l.mNumber, "']' without '['");
            // A plain ']' plays the group twice. The count is the total number of times, so '[ c4
            // d4 ]x3' makes 6 cells by adding two copies.
            int times = 2;
            if (w.size() > 1) {
                if (w[1] != 'x' || w.size() < 3) r.Fail(l.mNumber, "a group ends with ']' or ']xN', not '" + w + "'");
                const std::string n = w.substr(2);
                auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), times);
                if (ec != std::errc() || p != n.data() + n.size() || times < 1 || times > 64) {
                    r.Fail(l.mNumber, "bad repeat count in '" + w + "'");
                }
            }
            const size_t from = groupStarts.back();
            groupStarts.pop_back();
            // Copied out first, because inserting into mCells can move its storage and invalidate
            // iterators into it.
            const std::vector<Cell> group(track.mCells.begin() + static_cast<long>(from), track.mCells.end());
            for (int t = 1; t < times; ++t) track.mCells.insert(track.mCells.end(), group.begin(), group.end());
            continue;
        }
        // Length suffix *N (in steps), then accent ! or soft ?.
        int steps = 1;
        // The length is taken off before the accents are read, so c4!*4 is valid, while c4*4!
        // fails on the count '4!'.
        const size_t star = w.find('*');
        if (star != std::string::npos) {
            const std::string n = w.substr(star + 1);
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), steps);
            if (ec != std::errc() || p != n.data() + n.size() || steps < 1 || steps > 4096) {
                r.Fail(l.mNumber, "bad length in '" + l.mWords[wi] + "'");
            }
            w.resize(star);
        }
        Cell cell;
        while (!w.empty() && (w.back() == '!' || w.back() == '?')) {
            // Marks multiply, so '!!' gives 1.3 * 1.3 = 1.69.
            cell.mVelocity *= w.back() == '!' ? 1.3 : 0.55;
            w.pop_back();
        }
        if (w.empty()) r.Fail(l.mNumber, "empty step '" + l.mWords[wi] + "'");
        if (w == "-") {
            // Tests the whole track rather than the line, so a continuation line may begin with
            // '-' and extend the note that ended the line before.
            if (track.mCells.empty()) r.Fail(l.mNumber, "'-' holds nothing at the start of a track");
            cell.mKind = Cell::HOLD;
        } else if (w == "." || (!drums && w == "r")) {
            cell.mKind = Cell::REST;
        } else if (drums) {
            cell.mKind = Cell::NOTE;
            for (size_t i = 0; i < w.size(); ++i) {
                // The '+' between drums is optional: kh and k+h mean the same.
                if (w[i] == '+') continue;
                if (!s.mDrums.count(w[i])) {
                    r.Fail(l.mNumber, std::string("unknown drum '") + w[i] + "' in '" + l.mWords[wi] + "'");
                }
                cell.mDrums.push_back(w[i]);
            }
            if (cell.mDrums.empty()) r.Fail(l.mNumber, "no drum in '" + l.mWords[wi] + "'");
        } else {
            cell.mKind = Cell::NOTE;
            size_t from = 0;
            // The test includes w.size(), so a trailing '+' as in 'c4+' yields one more empty
            // part, which ParseNote rejects.
            while (from <= w.size()) {
                size_t plus = w.find('+', from);
                if (plus == std::string::npos) plus = w.size();
                double midi = 0.0;
                if (!ParseNote(w.substr(from, plus - from), midi)) {
                    r.Fail(l.mNumber, "'" + l.mWords[wi] + "' is not a note, rest or hold (notes look like c4, f#3, bb2)");
                }
                cell.mMidi.push_back(midi);
                from = plus + 1;
            }
        }
        track.mCells.push_back(cell);
        Cell hold;
        // The extra steps of a rest are rests; those of a note or a hold are holds, so the sound
        // runs on through them.
        hold.mKind = cell.mKind == Cell::REST ? Cell::REST : Cell::HOLD;
        for (int i = 1; i < steps; ++i) track.mCells.push_back(hold);
    }
    // A group has to close on the line that opened it.
    if (!groupStarts.empty()) r.Fail(l.mNumber, "'[' without ']'");
}

// Splits a song word into name, transposition and count: A+5*2 becomes pattern A raised by 5
// semitones, added twice. Repeats are stored as separate entries, so later code needs no count.
void ReadSongWord(const Reader& r, const Line& l, const std::string& w, Score& s) {
    SongEntry e;
    e.mLine = l.mNumber;
    size_t i = 0;
    while (i < w.size() && (std::isalnum(static_cast<unsigned char>(w[i])) || w[i] == '_')) ++i;
    if (i == 0) r.Fail(l.mNumber, "'" + w + "' is not a pattern name");
    e.mPattern = w.substr(0, i);
    int times = 1;
    std::string rest = w.substr(i);
    const size_t star = rest.find('*');
    if (star != std::string::npos) {
        const std::string n = rest.substr(star + 1);
        auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), times);
        if (ec != std::errc() || p != n.data() + n.size() || times < 1 || times > 256) {
            r.Fail(l.mNumber, "bad repeat count in '" + w + "'");
        }
        rest.resize(star);
    }
    if (!rest.empty()) {
        int tr = 0;
        // from_chars takes a '-' but not a '+', so a plus sign is skipped by hand.
        const char* b = rest.data() + (rest[0] == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(b, rest.data() + rest.size(), tr);
        if ((rest[0] != '+' && rest[0] != '-') || ec != std::errc() || p != rest.data() + rest.size() || tr < -48 ||
            tr > 48) {
            r.Fail(l.mNumber, "'" + w + "': a song entry is NAME, NAME+N or NAME-N, then optionally *COUNT");
        }
        e.mTranspose = tr;
    }
    for (int t = 0; t < times; ++t) s.mSong.push_back(e);
}

// One pass over the lines, with `mode` telling which block a property or track line belongs to. It
// adds to s instead of clearing it, which lets RenderScore run it for the drum kit and then for
// the caller's score.
void ParseScore(const Reader& r, const std::vector<Line>& lines, Score& s) {
    enum Mode { TOP, INSTRUMENT, DRUM, PATTERN } mode = TOP;
    // These point into std::map values, which stay in place when other keys are added.
    Instrument* inst = nullptr;
    Pattern* pat = nullptr;
    for (const Line& l : lines) {
        const std::string& k = l.mWords[0];
        if (k == "instrument") {
            r.Args(l, 1, 1);
            if (l.mWords[1] == "drums") r.Fail(l.mNumber, "'drums' is the drum kit's track, not an instrument name");
            // Instruments may not be repeated, but drums may, because the kit has already defined
            // the default keys.
            if (s.mInstruments.count(l.mWords[1])) r.Fail(l.mNumber, "instrument '" + l.mWords[1] + "' is defined twice");
            inst = &s.mInstruments[l.mWords[1]];
            inst->mLine = l.mNumber;
            mode = INSTRUMENT;
        } else if (k == "drum") {
            r.Args(l, 1, 1);
            const std::string& key = l.mWords[1];
            if (key.size() != 1 || key == "." || key == "-" || key == "+" || key == "|" || key == "[" || key == "]" ||
                key == "*" || key == "!" || key == "?") {
                r.Fail(l.mNumber, "a drum key is one character other than . - + | [ ] * ! ?");
            }
            // A redefined drum starts empty, so none of its earlier voices sound along with the
            // new ones.
            inst = &s.mDrums[key[0]];
            *inst = Instrument();
            inst->mLine = l.mNumber;
            mode = DRUM;
        } else if (k == "voice") {
            r.Args(l, 0, 0);
            if (mode != INSTRUMENT && mode != DRUM) r.Fail(l.mNumber, "'voice' outside an instrument or drum");
            inst->mVoices.emplace_back();
        } else if (k == "pattern") {
            r.Args(l, 1, 1);
            if (s.mPatterns.count(l.mWords[1])) r.Fail(l.mNumber, "pattern '" + l.mWords[1] + "' is defined twice");
            pat = &s.mPatterns[l.mWords[1]];
            pat->mLine = l.mNumber;
            mode = PATTERN;
        } else if (k == "track") {
            r.Args(l, 2, 3);
            Track& t = s.mTrackDefs[l.mWords[1]];
            // 'drums' is stored as the empty name that IsDrumTrack tests for.
            t.mInstrument = l.mWords[2] == "drums" ? "" : l.mWords[2];
            t.mVolume = l.mWords.size() > 3 ? r.Ranged(l, 3, 0.0, 4.0) : 1.0;
            mode = TOP;
        } else if (k == "song") {
            if (l.mWords.size() < 2) r.Fail(l.mNumber, "'song' needs at least one pattern");
            for (size_t i = 1; i < l.mWords.size(); ++i) ReadSongWord(r, l, l.mWords[i], s);
            mode = TOP;
        } else if (k == "tempo") {
            r.Args(l, 1, 1);
            s.mTempo = r.Ranged(l, 1, 20.0, 400.0);
        } else if (k == "steps") {
            r.Args(l, 1, 1);
            s.mSteps = static_cast<int>(r.Ranged(l, 1, 1.0, 16.0));
        } else if (k == "beats") {
            r.Args(l, 1, 1);
            s.mBeats = static_cast<int>(r.Ranged(l, 1, 1.0, 16.0));
        } else if (k == "swing") {
            r.Args(l, 1, 1);
            s.mSwing = r.Ranged(l, 1, 0.0, 0.5);
        } else if (k == "loop") {
            r.Args(l, 1, 1);
            if (l.mWords[1] != "on" && l.mWords[1] != "off") r.Fail(l.mNumber, "'loop' is 'on' or 'off'");
            s.mLoop = l.mWords[1] == "on";
        } else if (ReadMasterKey(r, l, s.mMaster)) {
        } else if (k.size() > 1 && k.back() == ':') {
            if (mode != PATTERN) r.Fail(l.mNumber, "track line '" + k + "' outside a pattern");
            const std::string name = k.substr(0, k.size() - 1);
            const bool drums = IsDrumTrack(s, name);
            if (!drums) {
                auto def = s.mTrackDefs.find(name);
                const std::string instName = def != s.mTrackDefs.end() ? def->second.mInstrument : name;
                if (!s.mInstruments.count(instName)) {
                    r.Fail(l.mNumber, "no instrument '" + instName + "' for track '" + name + "'");
                }
            }
            // A track name used again in the same pattern continues its cells; only its first line
            // sets the order and the line reported in errors.
            auto [it, added] = pat->mTracks.try_emplace(name);
            if (added) {
                it->second.mLine = l.mNumber;
                pat->mOrder.push_back(name);
            }
            ReadCells(r, s, l, drums, it->second);
        } else if (mode == INSTRUMENT || mode == DRUM) {
            // A simple sound may leave out 'voice': its first property line opens one.
            if (inst->mVoices.empty()) inst->mVoices.emplace_back();
            if (!ReadVoiceKey(r, l, inst->mVoices.back())) r.Fail(l.mNumber, "unknown word '" + k + "'");
        } else {
            VoiceParams probe;
            if (ReadVoiceKey(r, l, probe)) r.Fail(l.mNumber, "'" + k + "' outside an instrument or drum");
            r.Fail(l.mNumber, "unknown word '" + k + "'");
        }
    }
}

// Checks what can be judged only once the whole score is known, and fills in each pattern's length
// on the way. Instruments are not checked for a 'freq', since their pitch comes from the notes.
void CheckScore(const Reader& r, Score& s) {
    for (auto& [name, inst] : s.mInstruments) {
        if (inst.mVoices.empty()) r.Fail(inst.mLine, "instrument '" + name + "' has no sound");
    }
    for (auto& [key, inst] : s.mDrums) {
        if (inst.mVoices.empty()) r.Fail(inst.mLine, std::string("drum '") + key + "' has no sound");
        for (const VoiceParams& v : inst.mVoices) {
            if (v.mWave != Wave::NOISE && v.mFreq <= 0.0) {
                r.Fail(inst.mLine, std::string("drum '") + key + "' needs a 'freq' for each tone voice");
            }
        }
    }
    for (auto& [name, pat] : s.mPatterns) {
        for (auto& [track, line] : pat.mTracks) pat.mLength = std::max(pat.mLength, line.mCells.size());
        if (pat.mLength == 0) r.Fail(pat.mLine, "pattern '" + name + "' has no steps");
        for (auto& [track, line] : pat.mTracks) {
            // Shorter tracks repeat to fill the pattern, so their length must divide it: 8 steps
            // fit four times into 32, while 12 steps are an error.
            if (line.mCells.empty() || pat.mLength % line.mCells.size() != 0) {
                r.Fail(line.mLine, "track '" + track + "' has " + std::to_string(line.mCells.size()) +
                                       " steps, which does not fill the pattern's " + std::to_string(pat.mLength) +
                                       " evenly");
            }
        }
    }
    if (s.mSong.empty()) r.FailAtEnd("a score needs a 'song' line");
    for (const SongEntry& e : s.mSong) {
        if (!s.mPatterns.count(e.mPattern)) r.Fail(e.mLine, "no pattern '" + e.mPattern + "'");
    }
}

}  // namespace

Mix RenderScore(const std::string& name, const std::string& text) {
    Score s;
    {
        const std::vector<Line> kit = SplitLines(DEFAULT_KIT);
        ParseScore(Reader("(drum kit)", kit.back().mNumber), kit, s);
    }
    const std::vector<Line> lines = SplitLines(text);
    const Reader r(name, lines.empty() ? 1 : lines.back().mNumber);
    // Replaces the default peak for scores; set before parsing, so a 'peak' line in the source
    // still wins.
    s.mMaster.mPeak = 0.6;
    ParseScore(r, lines, s);
    CheckScore(r, s);

    // A beat lasts 60 / tempo seconds and holds mSteps steps: tempo 120 with 4 steps gives 0.125
    // seconds.
    const double stepSec = 60.0 / s.mTempo / s.mSteps;
    auto timeOf = [&](size_t step) {
        // Swing delays odd steps only. With steps of 0.125 seconds and swing 0.2, step 1 moves
        // from 0.125 to 0.15 while step 2 stays at 0.25. Steps count from the start of the song,
        // so a pattern of odd length shifts which steps of the next one swing.
        return step * stepSec + ((step % 2 == 1) ? s.mSwing * stepSec : 0.0);
    };
    size_t totalSteps = 0;
    for (const SongEntry& e : s.mSong) totalSteps += s.mPatterns[e.mPattern].mLength;
    const double songSec = totalSteps * stepSec;
    if (songSec > MAX_SECONDS) r.FailAtEnd("the song is longer than " + std::to_string(int(MAX_SECONDS)) + " s");

    Mix dry, send;
    dry.mStereo = send.mStereo = true;
    dry.Ensure(static_cast<size_t>(songSec * SAMPLE_RATE) + 1);
    // Counts each struck cell across the song, so a repeated pattern gets new seeds for every
    // round.
    uint32_t eventNo = 0;
    size_t offset = 0;
    for (const SongEntry& e : s.mSong) {
        const Pattern& pat = s.mPatterns[e.mPattern];
        for (const std::string& trackName : pat.mOrder) {
            const TrackLine& line = pat.mTracks.at(trackName);
            const bool drums = IsDrumTrack(s, trackName);
            const Instrument* inst = nullptr;
            auto def = s.mTrackDefs.find(trackName);
            const double trackVolume = def != s.mTrackDefs.end() ? def->second.mVolume : 1.0;
            if (!drums) inst = &s.mInstruments[def != s.mTrackDefs.end() ? def->second.mInstrument : trackName];
            const size_t n = line.mCells.size();
            for (size_t i = 0; i < pat.mLength; ++i) {
                const Cell& c = line.mCells[i % n];
                if (c.mKind != Cell::NOTE) continue;
                // Finds the first step after the note's holds: for c4 - - . at i = 0, j ends at 3.
                // The search stops at the end of the pattern, so a note is not held into the next
                // song entry.
                size_t j = i + 1;
                while (j < pat.mLength && line.mCells[j % n].mKind == Cell::HOLD && j % n != 0) ++j;
                const double start = timeOf(offset + i);
                // Taken as the difference of two swung times, so a note ends exactly where the
                // following step begins.
                const double length = timeOf(offset + j) - start;
                ++eventNo;
                if (drums) {
                    // Hits take neither pitch nor length from the cell; the same 0.0 and -1.0 are
                    // passed as for effect voices.
                    for (char key : c.mDrums) {
                        const Instrument& d = s.mDrums[key];
                        for (size_t v = 0; v < d.mVoices.size(); ++v) {
                            RenderVoice(d.mVoices[v], start, 0.0, -1.0, c.mVelocity * trackVolume, dry, &send,
                                        Seed(eventNo, static_cast<uint32_t>(v * 131 + key)));
                        }
                    }
                } else {
                    for (double midi : c.mMidi) {
                        // Equal temperament around a4 = 69 = 440 Hz: c4 (60) with a transposition
                        // of 12 gives 72, about 523.25 Hz.
                        const double freq = 440.0 * std::pow(2.0, (midi + e.mTranspose - 69.0) / 12.0);
                        for (size_t v = 0; v < inst->mVoices.size(); ++v) {
                            const VoiceParams& vp = inst->mVoices[v];
                            // The gate is a share of the note's length, and a voice's own 'length'
                            // can only shorten it. A negative mLength sets no limit.
                            double gate = length * vp.mGate;
                            if (vp.mLength >= 0.0) gate = std::min(gate, vp.mLength);
                            RenderVoice(vp, start, freq, gate, c.mVelocity * trackVolume, dry, &send,
                                        Seed(eventNo, static_cast<uint32_t>(v * 977 + midi)));
                        }
                    }
                }
            }
        }
        offset += pat.mLength;
    }
    ApplyDelay(s.mMaster, dry, send);
    const size_t songFrames = static_cast<size_t>(std::llround(songSec * SAMPLE_RATE));
    if (s.mLoop) {
        // Folding comes first, because the offset filter has to see the finished loop to settle on
        // its end, and the folded tails can raise the peak. A loop is not trimmed: its length must
        // stay the song's length.
        FoldLoop(dry, songFrames);
        BlockDc(dry, true);
        Normalize(r, dry, s.mMaster.mPeak);
    } else {
        BlockDc(dry, false);
        Normalize(r, dry, s.mMaster.mPeak);
        TrimTail(dry);
    }
    return dry;
}

}  // namespace synth
