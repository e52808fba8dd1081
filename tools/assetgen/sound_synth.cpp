/*
 * Builds each game sound from sine waves and filtered noise. synthesizeSound finds a recipe by
 * file name and runs it. The recipe starts from a silent buffer of fixed length and layers bells,
 * knocks and noise into it by adding, without caring about the total level. Only afterwards is the
 * result scaled to a set peak and, except for the looping music, faded at both edges. Recipes that
 * need randomness seed their own Noise with a constant, so they don't affect one another.
 */
#include "tools/assetgen/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

// A small seeded noise source, the same on every machine.
class Noise {
public:
    // Zero must be avoided: shifts and xors of zero give zero, so the generator would be stuck
    // there.
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
    double next() { // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }
    double unit() { return (next() + 1) / 2; } // [0, 1)

private:
    std::uint32_t state_;
};

// Two-pole band-pass (constant peak gain).
class BandPass {
public:
    // The coefficients are divided by a0 once here, so step needs no division. A larger q gives a
    // narrower band. The filter has no term for the previous input, so step uses x1_ only to pass
    // it on to x2_.
    BandPass(double centre, double q) {
        const double w = 2 * kPi * centre / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double step(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older value is moved along before the newer one overwrites it; the other order would
        // lose a sample of history.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoother: each step moves the output a fixed fraction k_ towards the input. A cutoff of
// 180 Hz gives k_ of about 0.025, so fast changes barely get through.
class LowPass {
public:
    explicit LowPass(double cutoff) : k_(1 - std::exp(-2 * kPi * cutoff / kRate)) {}
    double step(double x) { return y_ += k_ * (x - y_); }

private:
    double k_;
    double y_ = 0;
};

// Fixes the length of a sound: addBell and addClick stop at the end of the buffer rather than
// extend it.
std::vector<float> silence(double seconds) {
    return std::vector<float>(std::size_t(seconds * kRate), 0.0f);
}

// Falls from 1 at t = 0 to about 0.37 at t = tau.
double decay(double t, double tau) {
    return t < 0 ? 0 : std::exp(-t / tau);
}
// The linear rise from 0 to 1 lets a tone start without a jump, after which it falls like decay,
// measured from the end of the attack.
double attackDecay(double t, double attack, double tau) {
    if (t < 0) {
        return 0;
    }
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}

// Adds a struck tone (a few partials, each dying away) starting at `at` seconds.
void addBell(std::vector<float>& out, double at, double frequency, double gain, double tau) {
    // Each row is frequency ratio, level and share of tau. Higher partials are weaker and die
    // sooner, and the ratios 3.01 and 4.2 are off the harmonic series, which gives the metallic
    // ring.
    const std::array<std::array<double, 3>, 4> partials = {
        {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {3.01, 0.25, 0.4}, {4.2, 0.12, 0.25}}};
    const std::size_t start = std::size_t(at * kRate);
    // After six time constants the fundamental is down to about 0.25 % and the tone can stop
    // unheard.
    const std::size_t length = std::size_t(tau * 6 * kRate);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = i / kRate;
        double v = 0;
        for (const auto& [ratio, level, life] : partials) {
            v += level * std::sin(2 * kPi * frequency * ratio * t) *
                 attackDecay(t, 0.003, tau * life);
        }
        out[start + i] += float(gain * v);
    }
}

// Adds a short knock: band-passed noise and a resonance.
void addClick(std::vector<float>& out, double at, double gain, double centre, Noise& noise) {
    // A new filter for each knock, so nothing rings over from the one before. The noise source is
    // the caller's and moves on with every sample, so adding or moving a click changes all the
    // random values drawn after it.
    BandPass band(centre, 3.5);
    const std::size_t start = std::size_t(at * kRate);
    const std::size_t length = std::size_t(0.05 * kRate);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = i / kRate;
        const double v = band.step(noise.next()) * decay(t, 0.006) * 3.0 +
                         0.5 * std::sin(2 * kPi * centre * 0.83 * t) * decay(t, 0.012);
        out[start + i] += float(gain * v);
    }
}

void normalise(std::vector<float>& samples, double peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0) {
        const float k = float(peak / loudest);
        for (float& s : samples) {
            s *= k;
        }
    }
}

// Fades the first and last few milliseconds so that no file starts or ends with a click.
void softenEdges(std::vector<float>& samples, double seconds) {
    // Limited to half the buffer so the two ramps can't overlap. At 0.002 s this is 88 samples,
    // and the very first and last become exactly 0.
    const std::size_t n = std::min(samples.size() / 2, std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        const float k = float(i) / float(n);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

std::vector<float> tapButton() {
    std::vector<float> out = silence(0.12);
    Noise noise(11);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        // f drops quickly from 940 towards 520 and is about 675 after 12 ms.
        const double f = 520 + 420 * std::exp(-t / 0.012);
        out[i] = float(std::sin(2 * kPi * f * t) * attackDecay(t, 0.002, 0.025) +
                       0.2 * noise.next() * decay(t, 0.002));
    }
    return out;
}

std::vector<float> chips() {
    std::vector<float> out = silence(0.36);
    Noise noise(23);
    // Each row is start time, gain and centre frequency. The matching bell sits at 0.78 of the
    // centre, so the first clack at 3600 Hz rings at 2808 Hz.
    const std::array<std::array<double, 3>, 4> clacks = {
        {{0.0, 1.0, 3600}, {0.045, 0.7, 4200}, {0.10, 0.55, 3300}, {0.17, 0.3, 3900}}};
    for (const auto& [at, gain, centre] : clacks) {
        addClick(out, at, gain, centre, noise);
        addBell(out, at, centre * 0.78, gain * 0.25, 0.02);
    }
    return out;
}

std::vector<float> bottleTick() {
    std::vector<float> out = silence(0.09);
    Noise noise(31);
    addClick(out, 0.0, 1.0, 2400, noise);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        out[i] += float(0.6 * std::sin(2 * kPi * 620 * t) * attackDecay(t, 0.001, 0.018));
    }
    return out;
}

// The wheel turning with the ball running round the track, fading towards the landing.
std::vector<float> spin() {
    std::vector<float> out = silence(3.9);
    Noise noise(47);
    LowPass rumble(180);
    BandPass roll(1500, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        // Rises over the first 0.4 s while a slow linear fall runs through the whole sound, ending
        // at 0.45.
        const double swell = std::min(1.0, t / 0.4) * (1 - 0.55 * t / 3.9);
        // The rate of this wobble is the derivative of its phase, 3.2 - t: 3.2 Hz at the start and
        // 1.2 Hz after two seconds. The level stays between 0.5 and 1.
        const double wobble = 0.75 + 0.25 * std::sin(2 * kPi * (3.2 - 0.5 * t) * t);
        out[i] = float(swell *
                       (1.8 * rumble.step(noise.next()) + 0.35 * wobble * roll.step(noise.next())));
    }
    // the ball knocking the deflectors now and then, ever more slowly
    double at = 0.35;
    while (at < 3.7) {
        addClick(out, at, 0.35 + 0.2 * noise.unit(), 2800 + 900 * noise.unit(), noise);
        // The gap grows with the elapsed time: 0.21 to 0.31 s after the first knock, 0.45 to 0.55
        // s around t = 3. It is at least 0.18 s, so the loop ends.
        at += 0.18 + at * 0.09 + 0.1 * noise.unit();
    }
    return out;
}

// The ball dropping off the track and bouncing into its pocket.
std::vector<float> spinEnd() {
    std::vector<float> out = silence(1.6);
    Noise noise(59);
    double at = 0.02;
    double gap = 0.2;
    double gain = 1.0;
    // Both the gaps and the gains shrink by a fixed factor. The gaps add up to less than 0.91 s,
    // so it is the gain that ends the loop, after 15 bounces.
    while (gain > 0.04 && at < 1.3) {
        addClick(out, at, gain, 3000 + 800 * noise.unit(), noise);
        addBell(out, at, 1900 + 300 * noise.unit(), gain * 0.15, 0.03);
        at += gap;
        gap *= 0.78;
        gain *= 0.8;
    }
    LowPass settle(400);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        out[i] += float(0.3 * settle.step(noise.next()) * std::exp(-t / 0.5));
    }
    return out;
}

// Equal temperament: 12 semitones double the frequency, so 12 gives 880 Hz, -12 gives 220 Hz and 3
// gives about 523 Hz.
double noteFrequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::vector<float> youWin() {
    std::vector<float> out = silence(1.9);
    const std::array<int, 4> arpeggio = {3, 7, 10, 15}; // C5 E5 G5 C6
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        addBell(out, 0.11 * i, noteFrequency(arpeggio[i]), 0.55, 0.35);
    }
    // The closing chord is quieter per note because five start together. Its ring would outlast
    // the buffer, so it is cut at 1.9 s and softenEdges smooths the cut.
    for (int note : {3, 7, 10, 15, 19}) {
        addBell(out, 0.5, noteFrequency(note), 0.32, 0.6);
    }
    Noise noise(67);
    for (int k = 0; k < 14; ++k) {
        // Random high notes from 27 to 38 semitones above A4, since the cast drops the fraction of
        // a value below 12.
        addBell(out, 0.55 + 0.07 * k, noteFrequency(27 + int(noise.unit() * 12)), 0.08, 0.12);
    }
    return out;
}

// Soft chords, the loop closing on itself: every partial completes whole cycles over the loop,
// and each chord's swell wraps round the loop's end.
std::vector<float> backgroundMusic() {
    constexpr double loopSeconds = 12.0;
    std::vector<float> out = silence(loopSeconds);
    const std::array<std::array<int, 4>, 4> chords = {{
        {-12, -9, -5, 0},   // A minor
        {-16, -12, -9, -4}, // F major
        {-9, -5, -2, 3},    // C major
        {-14, -10, -7, -2}, // G major
    }};
    // Snaps to the nearest multiple of 1/12 Hz: 329.63 Hz becomes 3956 / 12, about 329.67. Without
    // this the wave would jump where the loop restarts.
    const auto loopFrequency = [&](double f) { return std::round(f * loopSeconds) / loopSeconds; };
    const double slot = loopSeconds / chords.size();
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double centre = slot * (c + 0.5);
        for (int note : chords[c]) {
            const double f1 = loopFrequency(noteFrequency(note));
            // A slightly sharp copy beats slowly against f1. For 220 Hz it lands on about 220.92
            // Hz, which is 11 whole beats per loop.
            const double f2 = loopFrequency(noteFrequency(note) * 1.004);
            const double f3 = loopFrequency(noteFrequency(note) * 2.0);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double t = i / kRate;
                double d = std::fabs(t - centre);
                // Distance the short way round the loop: for the first chord, centred at 1.5 s, t
                // = 11.5 is 2 s away rather than 10, giving a swell of 0.25.
                d = std::min(d, loopSeconds - d);
                if (d >= slot) {
                    continue;
                }
                // Neighbouring centres are one slot apart, so the swells of two overlapping chords
                // add up to 1 and the level holds steady through the change.
                const double swell = 0.5 + 0.5 * std::cos(kPi * d / slot);
                out[i] += float(swell * 0.06 *
                                (std::sin(2 * kPi * f1 * t) + 0.7 * std::sin(2 * kPi * f2 * t) +
                                 0.18 * std::sin(2 * kPi * f3 * t)));
            }
        }
        // a quiet bell on each chord's root, high up
        addBell(out, slot * c + 0.2, noteFrequency(chords[c][3] + 12), 0.05, 0.5);
        // The second bell is the chord's fifth, softer and 1.5 s later.
        addBell(out, slot * c + 1.7, noteFrequency(chords[c][2] + 12), 0.035, 0.5);
    }
    return out;
}

std::vector<float> sparkle() {
    std::vector<float> out = silence(0.95);
    Noise noise(71);
    for (int k = 0; k < 18; ++k) {
        // The product of two random values leans towards zero, so the sparkles crowd at the start
        // and thin out. Later ones are also quieter.
        const double at = 0.6 * noise.unit() * noise.unit();
        addBell(out, at, 2200 + 3600 * noise.unit(), 0.25 * (1 - at), 0.06);
    }
    return out;
}

// A rising whoosh, a pop and a little crackle.
std::vector<float> firework() {
    std::vector<float> out = silence(0.95);
    Noise noise(83);
    for (std::size_t i = 0; i < std::size_t(0.3 * kRate); ++i) {
        const double t = i / kRate;
        // The squared ramp keeps the whoosh low until late: half way up it has a quarter of its
        // final level.
        out[i] += float(0.25 * noise.next() * (t / 0.3) * (t / 0.3));
    }
    LowPass thump(160);
    const std::size_t pop = std::size_t(0.3 * kRate);
    for (std::size_t i = pop; i < out.size(); ++i) {
        // Time restarts at the pop, so all three decays begin at full strength there.
        const double t = (i - pop) / kRate;
        out[i] += float(1.6 * thump.step(noise.next()) * decay(t, 0.08) +
                        0.5 * noise.next() * decay(t, 0.015) +
                        0.4 * std::sin(2 * kPi * 70 * t) * decay(t, 0.06));
    }
    for (int k = 0; k < 12; ++k) {
        addClick(out, 0.38 + 0.45 * noise.unit(), 0.18, 3000 + 3000 * noise.unit(), noise);
    }
    return out;
}

// Keys are complete file names and must match exactly, spaces and extension included. The table is
// built on the first call and shared afterwards.
const std::map<std::string, std::function<std::vector<float>()>>& recipes() {
    static const std::map<std::string, std::function<std::vector<float>()>> table = {
        {"tap button.mp3", tapButton},     {"chips.mp3", chips},
        {"bottlesound.mp3", bottleTick},   {"spin.mp3", spin},
        {"spinend.mp3", spinEnd},          {"youwin.mp3", youWin},
        {"bg_sound.mp3", backgroundMusic}, {"particle_sparkle.mp3", sparkle},
        {"particle1.mp3", firework},
    };
    return table;
}

} // namespace

std::vector<float> synthesizeSound(const std::string& name) {
    const auto it = recipes().find(name);
    if (it == recipes().end()) {
        return {};
    }
    std::vector<float> samples = it->second();
    normalise(samples, name == "bg_sound.mp3" ? 0.6 : 0.85);
    // The music must keep its edges: a fade there would be heard as a dip each time the loop comes
    // round. For the others, fading after scaling can only lower samples, so the peak still holds.
    if (name != "bg_sound.mp3") {
        softenEdges(samples, 0.002);
    }
    return samples;
}

} // namespace assetgen
