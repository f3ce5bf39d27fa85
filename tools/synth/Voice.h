// SPDX-License-Identifier: MIT
#pragma once
// One voice of the synthesizer: an oscillator with its pitch, volume and
// filter envelopes. Effects are lists of voices; instruments and drums of a
// score are lists of voices started by notes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 44100;

enum class Wave { SQUARE, PULSE, TRIANGLE, SAW, SINE, NOISE };

// A state-variable filter setting; cutoff moves from mFrom to mTo over mTime
// seconds (0 = over the whole sound of the voice).
struct FilterSetting {
    bool mOn = false;
    double mFrom = 1000.0;
    double mTo = 1000.0;
    double mQ = 0.707;
    double mTime = 0.0;
};

struct VoiceParams {
    Wave mWave = Wave::SQUARE;
    double mDuty = 0.5;
    double mFreq = 0.0;          // fixed pitch in Hz; 0 = the note's pitch
    double mTranspose = 0.0;     // semitones
    double mDetune = 0.0;        // cents
    double mSweepSemis = 0.0;    // pitch moves by this many semitones ...
    double mSweepTime = 0.0;     // ... over this time
    double mSweepCurve = 1.0;    // < 1 moves fast first, > 1 slow first
    double mVibRate = 0.0;
    double mVibDepth = 0.0;      // semitones
    double mVibDelay = 0.0;
    double mArpStep = 0.0;       // seconds per arpeggio step
    std::vector<double> mArp;    // semitone offsets, cycled
    double mAttack = 0.002;
    double mDecay = 0.0;
    double mSustain = 1.0;
    double mRelease = 0.02;
    double mLength = -1.0;       // held time of an effect or drum voice; < 0 = attack + decay
    double mStart = 0.0;         // delay from the trigger
    int mRepeat = 1;             // number of plays ...
    double mRepeatInterval = 0.0;  // ... this far apart ...
    double mRepeatDecay = 1.0;   // ... each this much quieter than the one before
    FilterSetting mLowpass;
    FilterSetting mHighpass;
    FilterSetting mBandpass;
    int mCrushBits = 0;          // 0 = off
    int mCrushHold = 1;          // keep each sample for this many samples
    double mTremRate = 0.0;
    double mTremDepth = 0.0;
    double mDrive = 0.0;         // tanh saturation amount, 0 = off
    double mVolume = 1.0;
    double mPan = 0.0;           // -1 left .. 1 right
    double mGate = 0.9;          // part of a note's length that a score note holds
    double mEcho = 0.0;          // share sent to the echo
};

// A stereo (or mono: right unused) float mix buffer.
struct Mix {
    bool mStereo = false;
    std::vector<float> mLeft;
    std::vector<float> mRight;
    void Ensure(size_t frames) {
        if (mLeft.size() < frames) mLeft.resize(frames, 0.0f);
        if (mStereo && mRight.size() < frames) mRight.resize(frames, 0.0f);
    }
    size_t Frames() const { return mLeft.size(); }
};

// Seconds a voice sounds after its trigger when held for `gate` seconds.
double VoiceDuration(const VoiceParams& v, double gate);

// Renders one voice triggered at `startSec` with base pitch `noteFreq` (used
// when the voice has no fixed pitch), held for `gate` seconds (< 0 = the
// voice's own length), at amplitude `amp`, into `dry` and `send` (the echo's
// input; may be null). `seed` makes noise repeatable.
void RenderVoice(const VoiceParams& v, double startSec, double noteFreq, double gate, double amp, Mix& dry,
                 Mix* send, uint32_t seed);

} // namespace synth
