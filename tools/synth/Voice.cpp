// SPDX-License-Identifier: MIT
#include "Voice.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Renders one voice by adding its samples into a mix that callers share. RenderVoice fixes the
// held time, base pitch and pan once, then for each repeat runs a per-sample chain: pitch,
// oscillator, filters, drive, crush, envelope, tremolo, pan. HeldTime decides how long the voice
// is held before release, and both VoiceDuration and RenderVoice use it, so the predicted and
// rendered lengths agree. Filter memory and oscillator phase start afresh on each repeat, while
// the noise generator runs on.
constexpr double PI = 3.14159265358979323846;

// Band-limited step correction for saw and pulse edges.
double PolyBlep(double t, double dt) {
    // Just after an edge, t / dt runs from 0 to 1 and the correction rises from -1 to 0. The
    // branch below mirrors this just before the wrap, rising from 0 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Zero-delay state-variable filter.
struct Svf {
    // Integrator memories carried from sample to sample; Set leaves them alone, so the cutoff can
    // move during a sound.
    double mIc1 = 0.0, mIc2 = 0.0;
    double mA1 = 0.0, mA2 = 0.0, mA3 = 0.0, mK = 1.0;
    void Set(double cutoff, double q) {
        // The upper limit, 19845 Hz, stays below half the sample rate, where the tangent below
        // would blow up.
        cutoff = std::clamp(cutoff, 10.0, SAMPLE_RATE * 0.45);
        const double g = std::tan(PI * cutoff / SAMPLE_RATE);
        mK = 1.0 / std::max(q, 0.05);
        mA1 = 1.0 / (1.0 + g * (g + mK));
        mA2 = g * mA1;
        mA3 = g * mA2;
    }
    // Returns low, band and high outputs.
    void Run(double v0, double& low, double& band, double& high) {
        const double v3 = v0 - mIc2;
        const double v1 = mA1 * mIc1 + mA2 * v3;
        const double v2 = mIc2 + mA2 * mIc1 + mA3 * v3;
        // Both memories must be updated after v1 and v2, which are computed from the old values.
        mIc1 = 2.0 * v1 - mIc1;
        mIc2 = 2.0 * v2 - mIc2;
        low = v2;
        band = v1;
        high = v0 - mK * v1 - v2;
    }
};

struct Rng {
    uint32_t mState;
    // A zero state would stay zero under the shifts and xors, so a zero seed is replaced.
    explicit Rng(uint32_t seed) : mState(seed ? seed : 0x9e3779b9u) {}
    double Next() {  // -1 .. 1
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return (mState / 4294967295.0) * 2.0 - 1.0;
    }
};

double CutoffAt(const FilterSetting& f, double t, double total) {
    const double span = f.mTime > 0.0 ? f.mTime : total;
    const double x = span > 0.0 ? std::clamp(t / span, 0.0, 1.0) : 1.0;
    // Interpolates by ratio, so equal times give equal musical intervals: from 1000 to 4000 Hz,
    // halfway is 2000, not 2500. Both ends must be above zero.
    return f.mFrom * std::pow(f.mTo / f.mFrom, x);
}

// Envelope level at time t of a voice held for `gate` seconds.
double Envelope(const VoiceParams& v, double t, double gate) {
    // Attack is linear and decay quadratic. With attack 0.1, decay 0.2 and sustain 0.5, u = 0.2
    // gives x = 0.5 and a level of 0.625.
    auto held = [&](double u) {
        if (u < v.mAttack) return u / v.mAttack;
        u -= v.mAttack;
        if (u < v.mDecay) {
            const double x = 1.0 - u / v.mDecay;
            return v.mSustain + (1.0 - v.mSustain) * x * x;
        }
        return v.mSustain;
    };
    if (t < gate) return held(t);
    // Release starts from the level reached at the gate, so a note let go during its attack
    // doesn't jump to full level first.
    const double level = held(gate);
    const double x = (t - gate) / v.mRelease;
    if (x >= 1.0) return 0.0;
    return level * (1.0 - x) * (1.0 - x);
}

double HeldTime(const VoiceParams& v, double gate) {
    double g = gate >= 0.0 ? gate : (v.mLength >= 0.0 ? v.mLength : v.mAttack + v.mDecay);
    // With no sustain the voice is silent once the decay ends, so holding it longer would only
    // render silence.
    if (v.mSustain <= 0.0) g = std::min(g, v.mAttack + v.mDecay);
    return g;
}

}  // namespace

// Counts up to the end of the last repeat: start 0.1, three plays 0.2 apart, held 0.1 and release
// 0.05 give 0.1 + 0.4 + 0.15 = 0.65 seconds.
double VoiceDuration(const VoiceParams& v, double gate) {
    const double one = HeldTime(v, gate) + v.mRelease;
    return v.mStart + (v.mRepeat - 1) * v.mRepeatInterval + one;
}

void RenderVoice(const VoiceParams& v, double startSec, double noteFreq, double gate, double amp, Mix& dry,
                 Mix* send, uint32_t seed) {
    const double held = HeldTime(v, gate);
    const double one = held + v.mRelease;
    const double baseFreq = (v.mFreq > 0.0 ? v.mFreq : noteFreq) *
                            std::pow(2.0, (v.mTranspose + v.mDetune / 100.0) / 12.0);
    // Equal-power panning: the squares of the two gains sum to 1, and the centre gives about 0.707
    // on each side.
    const double panL = std::cos((v.mPan + 1.0) * PI / 4.0);
    const double panR = std::sin((v.mPan + 1.0) * PI / 4.0);
    double playAmp = amp * v.mVolume;
    // Shared by all repeats, so each one continues the noise sequence instead of replaying it.
    Rng rng(seed);
    for (int rep = 0; rep < v.mRepeat; ++rep, playAmp *= v.mRepeatDecay) {
        const double t0 = startSec + v.mStart + rep * v.mRepeatInterval;
        const size_t first = static_cast<size_t>(std::llround(t0 * SAMPLE_RATE));
        const size_t count = static_cast<size_t>(std::ceil(one * SAMPLE_RATE)) + 1;
        // Buffers must be grown before the loop, which indexes them directly.
        dry.Ensure(first + count);
        if (send) send->Ensure(first + count);
        Svf lp, hp, bp;
        double phase = 0.0;
        double noiseValue = rng.Next();
        double crushValue = 0.0;
        const bool stereo = dry.mStereo;
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // Pitch.
            double semis = 0.0;
            if (v.mSweepTime > 0.0) {
                // With 12 semitones and curve 2, halfway through the sweep gives 12 * 0.25 = 3
                // semitones. After the sweep time the full offset stays.
                semis += v.mSweepSemis * std::pow(std::min(t / v.mSweepTime, 1.0), v.mSweepCurve);
            } else {
                semis += v.mSweepSemis;
            }
            if (v.mVibRate > 0.0 && t >= v.mVibDelay) {
                // Vibrato fades in over 0.1 seconds and its sine starts at zero, so the pitch
                // doesn't jump when the delay ends.
                const double fade = std::min((t - v.mVibDelay) / 0.1, 1.0);
                semis += fade * v.mVibDepth * std::sin(2.0 * PI * v.mVibRate * (t - v.mVibDelay));
            }
            if (!v.mArp.empty() && v.mArpStep > 0.0) {
                semis += v.mArp[static_cast<size_t>(t / v.mArpStep) % v.mArp.size()];
            }
            const double freq = baseFreq * std::pow(2.0, semis / 12.0);
            // Capping the step at half a cycle lets a single subtraction wrap the phase further
            // down.
            const double dt = std::min(freq / SAMPLE_RATE, 0.5);
            // Oscillator.
            double s = 0.0;
            switch (v.mWave) {
            case Wave::SQUARE:
            case Wave::PULSE: {
                const double duty = v.mWave == Wave::SQUARE ? 0.5 : v.mDuty;
                s = phase < duty ? 1.0 : -1.0;
                s += PolyBlep(phase, dt);
                // Shifts the phase so that the falling edge lands on the wrap: with duty 0.25,
                // phase 0.25 becomes 1.0 and then 0.
                double p2 = phase + 1.0 - duty;
                if (p2 >= 1.0) p2 -= 1.0;
                s -= PolyBlep(p2, dt);
                s -= 2.0 * duty - 1.0;  // no DC for narrow pulses
                break;
            }
            case Wave::TRIANGLE:
                s = 4.0 * std::fabs(phase - 0.5) - 1.0;
                break;
            case Wave::SAW:
                s = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case Wave::SINE:
                s = std::sin(2.0 * PI * phase);
                break;
            case Wave::NOISE:
                s = noiseValue;
                break;
            }
            if (v.mWave == Wave::NOISE) {
                // Noise takes one new random value per cycle, so pitch sets its coarseness. The
                // uncapped step may exceed 1: at 88200 Hz two values are drawn per sample and the
                // last is kept. A pitch of zero draws one per sample.
                phase += freq > 0.0 ? freq / SAMPLE_RATE : 1.0;
                while (phase >= 1.0) {
                    phase -= 1.0;
                    noiseValue = rng.Next();
                }
            } else {
                phase += dt;
                if (phase >= 1.0) phase -= 1.0;
            }
            // Filters (coefficients refreshed every 8 samples).
            const bool refresh = (i & 7) == 0;
            double low, band, high;
            if (v.mLowpass.mOn) {
                if (refresh) lp.Set(CutoffAt(v.mLowpass, t, one), v.mLowpass.mQ);
                lp.Run(s, low, band, high);
                s = low;
            }
            if (v.mHighpass.mOn) {
                if (refresh) hp.Set(CutoffAt(v.mHighpass, t, one), v.mHighpass.mQ);
                hp.Run(s, low, band, high);
                s = high;
            }
            if (v.mBandpass.mOn) {
                if (refresh) bp.Set(CutoffAt(v.mBandpass, t, one), v.mBandpass.mQ);
                bp.Run(s, low, band, high);
                s = band;
            }
            // Dividing by tanh(1 + drive) keeps an input of 1 at exactly 1, whatever the drive.
            if (v.mDrive > 0.0) s = std::tanh(s * (1.0 + v.mDrive)) / std::tanh(1.0 + v.mDrive);
            if (v.mCrushBits > 0) {
                if (i % static_cast<size_t>(v.mCrushHold) == 0) {
                    // With 4 bits there are 8 steps per unit, so 0.3 becomes 2.4, rounds to 2 and
                    // comes out as 0.25.
                    const double steps = std::pow(2.0, v.mCrushBits - 1);
                    crushValue = std::round(s * steps) / steps;
                }
                s = crushValue;
            }
            // Applied after drive and crush, so the distortion doesn't change as the sound fades.
            double level = Envelope(v, t, held);
            if (v.mTremRate > 0.0) {
                // The factor swings between 1 - depth and 1, so tremolo only ever lowers the
                // level.
                level *= 1.0 - v.mTremDepth * (0.5 + 0.5 * std::sin(2.0 * PI * v.mTremRate * t));
            }
            const double out = s * level * playAmp;
            const size_t at = first + i;
            if (stereo) {
                dry.mLeft[at] += static_cast<float>(out * panL);
                dry.mRight[at] += static_cast<float>(out * panR);
            } else {
                dry.mLeft[at] += static_cast<float>(out);
            }
            // The echo share is taken after envelope and volume, so it fades with the voice and
            // adds to the dry signal without reducing it.
            if (send && v.mEcho > 0.0) {
                const double e = out * v.mEcho;
                if (send->mStereo) {
                    send->mLeft[at] += static_cast<float>(e * panL);
                    send->mRight[at] += static_cast<float>(e * panR);
                } else {
                    send->mLeft[at] += static_cast<float>(e);
                }
            }
        }
    }
}

}  // namespace synth
