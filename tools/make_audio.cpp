// Writes every sound clip and both music loops of the game as 16-bit mono WAV files, which
// scripts/make-audio encodes into the Ogg Vorbis files the game ships.
//
//   make-audio [output-folder]      (default: assets/audio)
//
// Everything is synthesised here from a few building blocks (oscillators, envelopes, filters,
// modal strikes, plucked strings, noise shaping, echo and reverb); each clip is a short recipe,
// one for every clip the game lists in src/game/house/clips.h, named as the clip.
// Every random choice comes from a generator seeded by the clip's name, so two runs write
// byte-identical files and changing one recipe leaves the others alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/house/clips.h"

namespace {

constexpr int kRate = 22050;
// 12 ms of silence before each clip (see main).
constexpr size_t kLeadInSamples = 256;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Signal = std::vector<double>;

// Rounds to the nearest sample, so 0.1 s is 2205 samples. A negative duration counts as zero,
// because casting it to size_t would ask for an enormous buffer.
size_t samplesFor(double seconds) { return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kRate)); }
double timeOf(size_t i) { return static_cast<double>(i) / kRate; }
// Note 69 is 440 Hz and each 12 notes double it: 81 gives 880 Hz, 57 gives 220 Hz. Fractions of a
// note are allowed.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
// Converts decibels to an amplitude factor, not a power factor: -20 dB is 0.1 and -6 dB is about
// 0.5.
double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
// Silence has no finite level in decibels, so -200 stands for it and the printed report stays
// readable.
double gainToDb(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }

// ---------------------------------------------------------------------------------------------
// Randomness: splitmix64, so the numbers are the same on every machine and library.

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // The state moves by a fixed odd step and the output is a scrambled copy of it. The arithmetic
    // relies on unsigned 64-bit wraparound, so these types must not become signed or wider.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The top 53 bits fill a double's precision exactly, so the largest result is just below 1.
    // The crackle generator depends on that when it takes the logarithm of 1 - unit().
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double bipolar() { return 2.0 * unit() - 1.0; }
    // Each call uses up one draw. Adding or removing a draw in a recipe therefore changes every
    // later random value of the same clip.
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t state_;
};

// The name alone decides the seed, so renaming a clip also changes its noise. The cast to unsigned
// char keeps bytes above 127 from being sign-extended, which would make the hash depend on the
// platform's char type.
std::uint64_t seedFor(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return h;
}

// ---------------------------------------------------------------------------------------------
// Curves and envelopes.

// A value over time through fixed points. Between two positive points it moves geometrically
// (even steps of pitch or brightness), otherwise linearly; it holds after the last point.
class Curve {
public:
    // Deliberately implicit: a steady value reads best as a bare number in the recipes.
    Curve(double constant) : points_{{0.0, constant}} {}
    // The points must be given in order of time, which is not checked. Two points at the same time
    // make a jump: the lookup passes over the pair, so their zero distance is not divided by.
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {
        if (points_.empty()) throw std::invalid_argument("a curve needs at least one point");
    }
    // Finds the first point later than t and blends from the one before it. With {0, 45} and {0.2,
    // 110}, t = 0.1 gives 45 * sqrt(110 / 45), about 70.4, where a straight line would give 77.5.
    // Times before the first point get its value.
    double at(double t) const {
        if (t <= points_.front().first) return points_.front().second;
        for (size_t i = 1; i < points_.size(); ++i) {
            if (t < points_[i].first) {
                const auto [t0, v0] = points_[i - 1];
                const auto [t1, v1] = points_[i];
                const double x = (t - t0) / (t1 - t0);
                // The ratio needs both ends above zero; a curve that touches zero or changes sign
                // takes the linear path below.
                if (v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, x);
                return v0 + (v1 - v0) * x;
            }
        }
        return points_.back().second;
    }

private:
    std::vector<std::pair<double, double>> points_;
};

// A loudness envelope: a straight rise to 1, an exponential fall towards the sustain level, and a
// release that starts when the note is let go. Times are in seconds and levels are factors of the
// peak.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;  // time to fall 99% of the way to the sustain level
    double sustain = 1.0;
    double release = 0.05;

    // The factor 4.6 makes `decay` the time for 99% of the fall, since exp(-4.6) is about 0.01. A
    // zero attack skips the division, but decay must be above zero.
    double held(double t) const {
        if (t < attack) return t / attack;
        return sustain + (1.0 - sustain) * std::exp(-(t - attack) * 4.6 / decay);
    }
    // `gate` is when the note is let go; the envelope reaches exactly zero `release` later.
    double at(double t, double gate) const {
        if (t < gate) return held(t);
        // The release starts from the level reached at the gate, so a note let go early does not
        // jump. With an attack of 0.1 and a gate of 0.05 it falls from 0.5. Squaring x makes the
        // fall steep at first and gentle at the end: halfway through, a quarter of the level is
        // left.
        const double x = 1.0 - (t - gate) / release;
        return x <= 0 ? 0.0 : held(gate) * x * x;
    }
};

// A struck sound: a quick rise, then a fall by 1/e every `decay` seconds.
Adsr struck(double attack, double decay, double release) { return {attack, decay * 4.6, 0.0, release}; }

// ---------------------------------------------------------------------------------------------
// Oscillators and filters.

enum class Wave { Sine, Triangle, Square, Saw };

// Corrects a step in a naive square or saw so that it does not alias (polynomial band-limited step).
double polyBlep(double t, double dt) {
    // t is the position in the cycle and dt the part of a cycle one sample covers. Within one
    // sample after the step the correction climbs from -1 to 0, and within one sample before it
    // from 0 to 1, which rounds the corner on both sides. With dt at zero neither branch is taken,
    // so nothing is divided by zero.
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

class Osc {
public:
    explicit Osc(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    double next(double hz) {
        const double dt = std::clamp(hz / kRate, 0.0, 0.49);
        const double p = phase_;
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        switch (wave_) {
            case Wave::Sine: return std::sin(kTwoPi * p);
            case Wave::Triangle: return p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
            case Wave::Square: {
                double v = p < 0.5 ? 1.0 : -1.0;
                v += polyBlep(p, dt);
                v -= polyBlep(std::fmod(p + 0.5, 1.0), dt);
                return v;
            }
            case Wave::Saw: return 2.0 * p - 1.0 - polyBlep(p, dt);
        }
        return 0.0;
    }

private:
    Wave wave_;
    double phase_;
};

enum class Pass { Low, Band, High };

// A state-variable filter (trapezoidal form) that stays well-behaved while its cutoff moves.
class Svf {
public:
    void tune(double hz, double q) {
        hz = std::clamp(hz, 10.0, 0.45 * kRate);
        const double g = std::tan(kPi * hz / kRate);
        k_ = 1.0 / std::max(q, 0.1);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double process(double x, Pass pass) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (pass) {
            case Pass::Low: return v2;
            case Pass::Band: return k_ * v1;  // unity gain at the centre
            case Pass::High: return x - k_ * v1 - v2;
        }
        return 0.0;
    }

private:
    // Until tune is called the zero coefficients make the low and band outputs silent.
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

Signal filtered(Signal s, Pass pass, const Curve& cutoff, double q = 0.707) {
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        f.tune(cutoff.at(timeOf(i)), q);
        s[i] = f.process(s[i], pass);
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Mixing and levels.

void mixAt(Signal& into, const Signal& what, double atSeconds, double gain = 1.0) {
    // The target grows when the added sound reaches past its end, and any gap before the sound is
    // filled with zeros. A recipe that needs a fixed length has to resize afterwards.
    const size_t start = samplesFor(atSeconds);
    if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0);
    for (size_t i = 0; i < what.size(); ++i) into[start + i] += gain * what[i];
}

// Takes pointers because an initializer list would copy the signals. They must point to signals
// that live until the call returns. The result is as long as the longest part.
Signal mixed(std::initializer_list<std::pair<const Signal*, double>> parts) {
    Signal out;
    for (const auto& [signal, gain] : parts) mixAt(out, *signal, 0.0, gain);
    return out;
}

Signal scaled(Signal s, double gain) {
    for (double& v : s) v *= gain;
    return s;
}

double peakOf(const Signal& s) {
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Scales the whole signal so that its largest sample lands on the wanted level: a peak of 2.0 and
// a target of -20 dB give a gain of 0.05. A silent or empty signal throws, since no gain could
// raise it, and that ends the run.
void normalise(Signal& s, double peakDb) {
    const double peak = peakOf(s);
    if (peak <= 0.0) throw std::runtime_error("nothing to normalise: the sound is silent");
    const double gain = dbToGain(peakDb) / peak;
    for (double& v : s) v *= gain;
}

// First-order DC blocker (about 17 Hz): keeps the waveform centred.
void removeDc(Signal& s) {
    // The input is saved in x1 before v is overwritten with the output. A constant offset shrinks
    // by 0.5% a sample and is below 1% after 1000 samples, about 45 ms.
    double x1 = 0.0, y1 = 0.0;
    for (double& v : s) {
        const double y = v - x1 + 0.995 * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

// Both fades follow half a cosine and start from a gain of exactly zero, so the first and last
// samples become zero. A fade longer than the signal is shortened to it; where the two overlap,
// both gains apply.
void fadeEdges(Signal& s, double inSeconds, double outSeconds) {
    const size_t in = std::min(samplesFor(inSeconds), s.size());
    const size_t out = std::min(samplesFor(outSeconds), s.size());
    for (size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out);
}

// ---------------------------------------------------------------------------------------------
// Sound sources.

struct Voice {
    // The settings of one pitched note. The defaults let a recipe name just what differs from a
    // plain sine.
    Wave wave = Wave::Sine;
    Curve pitch{440.0};
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // as a fraction of the pitch
    double vibratoFade = 0.0;   // seconds for the vibrato to die away by 1/e; 0 keeps it up
    Adsr env;
    double gate = 0.2;  // when the note is let go
};

// The signal lasts for the gate plus the release, so it ends as the envelope reaches zero. A gate
// of 0.22 with a release of 0.15 makes 0.37 s.
Signal voice(const Voice& v) {
    Signal s(samplesFor(v.gate + v.env.release));
    Osc osc(v.wave);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        double depth = v.vibratoDepth;
        if (v.vibratoFade > 0) depth *= std::exp(-t / v.vibratoFade);
        // Vibrato multiplies the pitch, so its swing stays the same musical interval as the pitch
        // glides. A depth of 0.06 moves 880 Hz between about 827 and 933 Hz.
        const double hz = v.pitch.at(t) * (1.0 + depth * std::sin(kTwoPi * v.vibratoHz * t));
        s[i] = osc.next(hz) * v.env.at(t, v.gate);
    }
    return s;
}

// One resonance of a struck object: frequency as a multiple of the lowest, loudness, and the
// seconds it takes to fall by 1/e.
struct Mode {
    double ratio;
    double gain;
    double decay;
};

// Modes of the things we strike. The bar and plate ratios follow the physics of free bars and
// plates; wood and plastic die within milliseconds, metal rings on.
constexpr std::array<Mode, 3> kWood{{{1.0, 1.0, 0.030}, {2.76, 0.45, 0.012}, {5.40, 0.20, 0.006}}};
constexpr std::array<Mode, 4> kGlass{{{1.0, 1.0, 0.060}, {2.32, 0.45, 0.040}, {4.25, 0.22, 0.020}, {6.63, 0.10, 0.012}}};
constexpr std::array<Mode, 3> kPlastic{{{1.0, 1.0, 0.008}, {1.73, 0.6, 0.006}, {2.90, 0.4, 0.004}}};
constexpr std::array<Mode, 4> kMetalBar{{{1.0, 1.0, 0.50}, {2.756, 0.6, 0.35}, {5.404, 0.4, 0.20}, {8.933, 0.25, 0.12}}};
constexpr std::array<Mode, 7> kPlate{{{1.0, 1.0, 0.60},
                                      {1.47, 0.55, 0.50},
                                      {2.09, 0.70, 0.45},
                                      {2.56, 0.40, 0.35},
                                      {3.42, 0.35, 0.28},
                                      {4.37, 0.25, 0.20},
                                      {5.13, 0.20, 0.15}}};
constexpr std::array<Mode, 4> kChime{{{1.0, 1.0, 0.60}, {2.0, 0.30, 0.35}, {3.0, 0.10, 0.20}, {4.2, 0.10, 0.10}}};
// A music-box tine with a little celesta: near-harmonic body, a short inharmonic ping on top.
constexpr std::array<Mode, 6> kMusicBox{
    {{1.0, 1.0, 0.90}, {1.0015, 0.35, 0.70}, {2.0, 0.22, 0.40}, {3.0, 0.05, 0.25}, {4.0, 0.07, 0.15}, {6.27, 0.10, 0.035}}};

// Adds up one dying sine per mode. The signal stops after `seconds` whether or not it has died
// away, so the caller should allow several decays.
Signal modal(double hz, std::span<const Mode> modes, double decayScale, double seconds) {
    Signal s(samplesFor(seconds), 0.0);
    for (const Mode& m : modes) {
        const double f = hz * m.ratio;
        // Modes too close to half the sample rate are dropped, as they would fold back to false
        // pitches. Glass struck at 1900 Hz keeps its mode at 8075 Hz and loses the one near 12600
        // Hz.
        if (f >= 0.45 * kRate) continue;
        // Step the sine and the decay by rotation: cheap and exact enough for a few seconds.
        const double w = kTwoPi * f / kRate;
        // The factor per sample that brings the loudness down by 1/e after the scaled decay time.
        const double fall = std::exp(-1.0 / (m.decay * decayScale * kRate));
        const double c = std::cos(w), sn = std::sin(w);
        // Starting at angle zero makes each sine begin at zero, so a strike has no jump at its
        // first sample.
        double re = 1.0, im = 0.0, amp = m.gain;
        for (double& v : s) {
            v += amp * im;
            // The new real part waits in r because the next line still needs the old one.
            const double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
            amp *= fall;
        }
    }
    return s;
}

// Karplus-Strong: a burst of noise circulating in a short, slightly lossy delay line.
Signal pluck(double hz, double seconds, double brightness, double sustain, Rng& rng) {
    // The delay line holds a whole number of samples, so the pitch is approximate: 1320 Hz asks
    // for 16.7 samples and gets 17. At least two are needed to have a neighbour to average with.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
    std::vector<double> line(period);
    double soft = 0.0;
    // Smooths the starting noise. A brightness of 1 leaves it raw; smaller values remove the
    // treble before the string sounds.
    for (double& v : line) v = soft += (rng.bipolar() - soft) * brightness;
    Signal s(samplesFor(seconds));
    size_t at = 0;
    for (double& v : s) {
        // The sample due now and the one due next are both read before the slot is rewritten for
        // the following lap.
        const double now = line[at];
        const double after = line[(at + 1) % period];
        v = now;
        // Averaging neighbours wears the high overtones down fastest, as on a real string, and
        // `sustain` is a further loss on each lap. At 0.985 and 17 samples a lap, 0.14 s holds
        // about 181 laps, which by that factor alone leaves roughly 6%.
        line[at] = sustain * 0.5 * (now + after);
        at = (at + 1) % period;
    }
    return s;
}

// Noise given a loudness envelope, a filter whose cutoff can sweep, and optional random dips that
// make it sound rough or grainy.
struct NoiseShape {
    double seconds = 0.2;
    Adsr env{0.005, 0.1, 1.0, 0.05};
    Pass pass = Pass::Band;
    Curve cutoff{1000.0};
    double q = 0.707;
    double grainHz = 0.0;     // how often the loudness jumps at random; 0 keeps it smooth
    double grainDepth = 0.0;  // 0..1: how far it may fall at each jump
};

Signal shapedNoise(const NoiseShape& n, Rng& rng) {
    Signal s(samplesFor(n.seconds));
    // The release is counted back from the end so that the sound fades out exactly at `seconds`.
    // When the release is longer than the whole sound, it begins at once.
    const double gate = std::max(0.0, n.seconds - n.env.release);
    // The coefficient of a one-pole smoother at twice the grain rate. It softens each loudness
    // jump enough to avoid a click while still letting the dip be heard.
    const double smooth = n.grainHz > 0 ? 1.0 - std::exp(-kTwoPi * 2.0 * n.grainHz / kRate) : 0.0;
    double grain = 1.0, target = 1.0, hold = 0.0;
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // With no grain set, no random numbers are drawn for it. Turning grain on therefore
        // changes the noise itself and whatever the recipe draws afterwards.
        if (n.grainHz > 0) {
            // The counter starts at zero, so the first sample picks a level. Each level then lasts
            // between half and one and a half times the average: at 60 Hz that is about 184 to 551
            // samples, irregular enough not to hum.
            if ((hold -= 1.0) <= 0) {
                target = 1.0 - n.grainDepth * rng.unit();
                hold = kRate / n.grainHz * (0.5 + rng.unit());
            }
            grain += (target - grain) * smooth;
        }
        f.tune(n.cutoff.at(t), n.q);
        s[i] = f.process(rng.bipolar(), n.pass) * n.env.at(t, gate) * grain;
    }
    return s;
}

// Scattered tiny ticks: crackle, sizzle, falling beans, confetti.
struct Crackle {
    // Settings for a random rain of ticks. Both rate and level are curves, so a burst can thin out
    // and grow quieter.
    double seconds = 1.0;
    Curve rate{50.0};  // ticks per second over time
    double lowHz = 2000.0;
    double highHz = 6000.0;
    double tickDecay = 0.004;
    Curve level{1.0};  // loudness of the ticks over time
};

Signal crackle(const Crackle& c, Rng& rng) {
    Signal s(samplesFor(c.seconds), 0.0);
    double t = 0.0;
    for (;;) {
        // Waiting times follow an exponential distribution, which gives independent, unevenly
        // spaced ticks. At 50 a second a draw of 0.5 waits 0.693 / 50, about 14 ms. The rate is
        // read at the previous tick, and its floor of 0.1 keeps a curve near zero from causing an
        // endless wait.
        t += -std::log(1.0 - rng.unit()) / std::max(c.rate.at(t), 0.1);
        if (t >= c.seconds) break;
        // Picks the pitch evenly by interval rather than by hertz: the middle draw between 2000
        // and 6000 Hz is about 3464 Hz.
        const double hz = c.lowHz * std::pow(c.highHz / c.lowHz, rng.unit());
        const double decay = c.tickDecay * rng.range(0.6, 1.4);
        // A second, quieter mode at a random ratio and with half the decay keeps the ticks from
        // sounding like tuned notes.
        const Mode tick[] = {{1.0, 1.0, decay}, {1.6 + rng.unit(), 0.4, decay * 0.5}};
        // Seven decay times take a tick down by about 60 dB, so its cut end is not heard.
        mixAt(s, modal(hz, tick, 1.0, decay * 7.0), t, c.level.at(t) * rng.range(0.3, 1.0));
    }
    // A tick that starts just before the end makes the signal longer; this restores the promised
    // length.
    s.resize(samplesFor(c.seconds));
    return s;
}

// Stick-slip friction: a jittery train of catches ringing a wooden or metal body.
struct Creak {
    // Settings for a scraping sound. The catches give the rhythm and the body resonances give the
    // material.
    double seconds = 0.5;
    Curve rate{60.0};     // catches per second
    double jitter = 0.2;  // how unsteady each catch is
    Adsr env{0.05, 0.2, 0.8, 0.1};
    std::vector<std::pair<double, double>> body;  // resonances: Hz, Q
};

Signal creak(const Creak& c, Rng& rng) {
    Signal catches(samplesFor(c.seconds), 0.0);
    double phase = 0.0;
    for (size_t i = 0; i < catches.size(); ++i) {
        // The phase gathers a share of one catch at each sample and a catch is a single-sample
        // impulse. At 60 a second one comes about every 367 samples.
        phase += c.rate.at(timeOf(i)) * (1.0 + c.jitter * rng.bipolar()) / kRate;
        if (phase >= 1.0) {
            // Subtracting 1 keeps the remainder, so rounding to whole samples does not slow the
            // average rate.
            phase -= 1.0;
            catches[i] = rng.range(0.5, 1.0);
        }
    }
    Signal out(catches.size(), 0.0);
    // Every resonance filters the same train of impulses on its own and the results are added, as
    // the parts of one object ring together. A higher Q rings longer: 520 Hz with a Q of 10 takes
    // about 6 ms to fall by 1/e. An empty body gives silence.
    for (const auto& [hz, q] : c.body) {
        Svf f;
        f.tune(hz, q);
        for (size_t i = 0; i < out.size(); ++i) out[i] += f.process(catches[i], Pass::Band);
    }
    const double gate = c.seconds - c.env.release;
    for (size_t i = 0; i < out.size(); ++i) out[i] *= c.env.at(timeOf(i), gate);
    return out;
}

// A throat: a rough buzzing source through three moving vowel resonances.
struct Growl {
    // Settings for a voice-like roar. The formants are the resonances that colour it like a vowel,
    // and letting them fall together sounds like a closing mouth.
    double seconds = 1.0;
    Curve pitch{100.0};
    std::array<Curve, 3> formants{Curve{700.0}, Curve{1200.0}, Curve{2600.0}};
    Adsr env{0.05, 0.3, 0.8, 0.3};
    double rasp = 0.5;    // subharmonic roughness, 0..1
    double breath = 0.2;  // noise mixed into the source
};

Signal growl(const Growl& g, Rng& rng) {
    Signal s(samplesFor(g.seconds));
    // The sine runs at half the pitch of the saw. Multiplying by it makes neighbouring cycles
    // differ, which the ear hears as roughness.
    Osc buzz(Wave::Saw), sub(Wave::Sine);
    std::array<Svf, 3> tract;
    constexpr std::array<double, 3> kQ{5.0, 7.0, 9.0}, kGain{1.0, 0.6, 0.3};
    const double gate = g.seconds - g.env.release;
    double wander = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        // A slow random drift, smoothed over about 15 ms, so that the pitch is unsteady without
        // turning into noise.
        wander += (rng.bipolar() - wander) * 0.003;
        const double hz = g.pitch.at(t) * (1.0 + 0.08 * wander);
        // With rasp at 0.6 the saw is multiplied by something between -0.2 and 1.0; with rasp at 0
        // it passes unchanged. Breath is added before the resonances, so it takes on the same
        // vowel.
        const double source = buzz.next(hz) * (1.0 - g.rasp + g.rasp * sub.next(hz * 0.5)) + g.breath * rng.bipolar();
        double v = 0.0;
        for (size_t f = 0; f < tract.size(); ++f) {
            tract[f].tune(g.formants[f].at(t), kQ[f]);
            v += kGain[f] * tract[f].process(source, Pass::Band);
        }
        s[i] = v * g.env.at(t, gate);
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Space: a feedback echo and a small room.

Signal echo(Signal s, double delaySeconds, double feedback, double wet, double tailSeconds, double darkHz = 3000.0) {
    // Repeats that would sound after the added tail are cut off, so the tail must be long enough
    // for them to fade. Zero keeps the original length.
    s.resize(s.size() + samplesFor(tailSeconds), 0.0);
    // At least one slot, because the index below is taken modulo the length.
    std::vector<double> line(std::max<size_t>(1, samplesFor(delaySeconds)), 0.0);
    const double dark = 1.0 - std::exp(-kTwoPi * darkHz / kRate);
    double soft = 0.0;
    size_t at = 0;
    for (double& v : s) {
        const double back = line[at];
        soft += (back - soft) * dark;  // each repeat a little duller
        // The delay line gets the dry sample plus the dulled repeat. This has to happen before the
        // wet part is added to v, or the wet level would raise the feedback too. With a feedback
        // of 0.35 and a wet level of 0.4 one impulse repeats at 0.4, then at about 0.14 before
        // dulling.
        line[at] = v + feedback * soft;
        v += wet * back;
        at = (at + 1) % line.size();
    }
    return s;
}

// Parallel damped combs into series all-passes (the classic small-room recipe).
Signal reverb(Signal s, double room, double wet, double tailSeconds) {
    // Delays in samples, about 27 to 37 ms. They all differ, so the repeats of the combs
    // interleave and no single echo stands out.
    constexpr std::array<size_t, 6> kCombs{778, 808, 745, 711, 638, 594};
    constexpr std::array<size_t, 3> kPasses{278, 220, 170};
    s.resize(s.size() + samplesFor(tailSeconds), 0.0);
    // Room size sets how long the combs ring. The clamp keeps feedback between 0.70 and 0.96; at 1
    // or above they would not die away.
    const double feedback = 0.70 + 0.26 * std::clamp(room, 0.0, 1.0);
    const double damp = 0.35;
    // The reverberation is built apart from the signal, so the dry sound stays untouched until the
    // final sum.
    Signal wetPart(s.size(), 0.0);
    for (size_t len : kCombs) {
        std::vector<double> line(len, 0.0);
        double soft = 0.0;
        size_t at = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double back = line[at];
            soft = back * (1.0 - damp) + soft * damp;
            // The input goes in at a twentieth of its level because six ringing combs are added
            // together.
            line[at] = s[i] * 0.05 + soft * feedback;
            wetPart[i] += back;
            at = (at + 1) % len;
        }
    }
    // Each pass works on the output of the one before and spreads every echo into a fading
    // cluster. Together they turn the separate repeats of the combs into a smooth wash.
    for (size_t len : kPasses) {
        std::vector<double> line(len, 0.0);
        size_t at = 0;
        for (double& v : wetPart) {
            // The slot is read before it is overwritten, and v still holds the input when the line
            // takes it. Swapping these steps would change the filter.
            const double back = line[at];
            line[at] = v + back * 0.5;
            v = back - v * 0.5;
            at = (at + 1) % len;
        }
    }
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet * wetPart[i];
    return s;
}

// ---------------------------------------------------------------------------------------------
// Shared little sounds used by several recipes.

// A dull blow on wood or a floor: a falling low sine, a muffled puff and the wood's own ring.
Signal thud(double weight, Rng& rng) {
    const double seconds = 0.25 + 0.25 * weight;
    Signal body = voice({.wave = Wave::Sine,
                         .pitch = Curve{{0.0, 95.0 + 40.0 * (1.0 - weight)}, {0.12, 48.0}},
                         .env = struck(0.002, 0.06 + 0.06 * weight, 0.05),
                         .gate = seconds - 0.05});
    Signal puff = shapedNoise(
        {.seconds = 0.12, .env = struck(0.001, 0.025, 0.04), .pass = Pass::Low, .cutoff = Curve{{0.0, 900.0}, {0.08, 150.0}}}, rng);
    Signal wood = modal(170.0 + 60.0 * (1.0 - weight), kWood, 2.5, seconds);
    return mixed({{&body, 1.0}, {&puff, 0.8 * weight + 0.3}, {&wood, 0.5}});
}

Signal chimeNote(double hz, double decayScale, double seconds) { return modal(hz, kChime, decayScale, seconds); }

// Higher notes ring shorter, as on a real comb.
Signal musicBoxNote(double hz, double seconds) { return modal(hz, kMusicBox, std::clamp(std::sqrt(700.0 / hz), 0.5, 1.6), seconds); }

// A faint scattering of very high glints.
Signal twinkles(double seconds, double perSecond, Rng& rng) {
    Signal s(samplesFor(seconds), 0.0);
    // The gaps vary from 0.4 to 1.6 of the average, so the glints do not settle into a beat. None
    // starts in the last 0.2 s.
    for (double t = rng.range(0.0, 1.0 / perSecond); t < seconds - 0.2; t += rng.range(0.4, 1.6) / perSecond) {
        // Rounding down gives one of twelve semitones, notes 96 to 107.
        const double hz = midiToHz(96.0 + std::floor(rng.range(0.0, 12.0)));
        mixAt(s, chimeNote(hz, 0.25, 0.25), t, rng.range(0.3, 1.0));
    }
    // A glint lasts 0.25 s and may start just over 0.2 s before the end, so the overhang is cut.
    s.resize(samplesFor(seconds));
    return s;
}

// A springy pitch jump with a wobble that dies away.
Signal boing(double seconds, Curve pitch, double wobbleHz, double wobbleDepth, Wave wave = Wave::Triangle) {
    // Gate and release are 65% and 35% of the length, so the whole sound lasts exactly `seconds`.
    return voice({.wave = wave,
                  .pitch = std::move(pitch),
                  .vibratoHz = wobbleHz,
                  .vibratoDepth = wobbleDepth,
                  .vibratoFade = seconds * 0.4,
                  .env = {0.004, seconds * 0.8, 0.3, seconds * 0.35},
                  .gate = seconds * 0.65});
}

// ---------------------------------------------------------------------------------------------
// The clips. Each recipe returns the raw mix; the writer centres, trims and sets the level.

Signal selecton(Rng& rng) {
    Signal glass = modal(1900.0, kGlass, 0.35, 0.09);
    Signal wood = modal(950.0, kWood, 0.6, 0.09);
    Signal tap = shapedNoise({.seconds = 0.006, .env = struck(0.0005, 0.0015, 0.002), .pass = Pass::High, .cutoff = 3000.0}, rng);
    return mixed({{&glass, 1.0}, {&wood, 0.5}, {&tap, 0.25}});
}

// The generator is unused but stays in the signature, because the clip table stores all recipes as
// one function type.
Signal ketteikuriaon(Rng&) {
    Signal s;
    mixAt(s, chimeNote(midiToHz(83), 0.45, 0.5), 0.0, 0.85);  // B5
    mixAt(s, chimeNote(midiToHz(88), 0.6, 0.55), 0.11, 1.0);  // up a fourth to E6
    return reverb(std::move(s), 0.4, 0.15, 0.1);
}

Signal itemgetnado(Rng& rng) {
    Signal s;
    constexpr std::array<int, 6> kRise{84, 88, 91, 96, 100, 103};  // C major, climbing
    for (size_t i = 0; i < kRise.size(); ++i)
        mixAt(s, chimeNote(midiToHz(kRise[i]), 0.5, 0.5), 0.055 * static_cast<double>(i), 0.6 + 0.08 * static_cast<double>(i));
    mixAt(s, twinkles(0.7, 14.0, rng), 0.2, 0.25);
    return reverb(std::move(s), 0.5, 0.25, 0.2);
}

Signal dooropen(Rng& rng) {
    Signal s = creak({.seconds = 0.55,
                      .rate = Curve{{0.0, 45.0}, {0.2, 110.0}, {0.4, 75.0}, {0.55, 95.0}},
                      .jitter = 0.25,
                      .env = {0.08, 0.3, 0.8, 0.12},
                      .body = {{520.0, 10.0}, {1150.0, 12.0}, {2300.0, 14.0}}},
                     rng);
    // The blow lands just after the creak ends at 0.55 s, so the door is heard to stop.
    mixAt(s, thud(0.55, rng), 0.58, 0.9);
    return reverb(std::move(s), 0.3, 0.12, 0.1);
}

Signal doorclose(Rng& rng) {
    Signal s = thud(1.0, rng);
    // A decay scale of 0.02 cuts the half-second ring of the metal bar to 10 ms, which leaves a
    // click.
    mixAt(s, modal(2400.0, kMetalBar, 0.02, 0.05), 0.004, 0.12);  // the latch
    return reverb(std::move(s), 0.45, 0.2, 0.15);
}

Signal karuimonookuoto(Rng& rng) {
    Signal knock = modal(300.0, kWood, 1.6, 0.22);
    Signal puff = shapedNoise({.seconds = 0.03, .env = struck(0.001, 0.008, 0.01), .pass = Pass::Low, .cutoff = 1200.0}, rng);
    Signal one = mixed({{&knock, 1.0}, {&puff, 0.6}});
    Signal s;
    mixAt(s, one, 0.0, 1.0);
    mixAt(s, one, 0.065, 0.45);  // the second foot settling
    return filtered(std::move(s), Pass::Low, 2500.0);
}

Signal tiisaioto(Rng& rng) {
    Signal string = pluck(1320.0, 0.14, 0.7, 0.985, rng);
    Signal tick = modal(2600.0, kPlastic, 0.8, 0.03);
    return mixed({{&string, 1.0}, {&tick, 0.3}});
}

Signal kirakirakaidan(Rng& rng) {
    Signal s;
    // Up a bright pentatonic stair, then a few glints drifting back down.
    constexpr std::array<int, 11> kUp{76, 78, 81, 83, 85, 88, 90, 93, 95, 97, 100};
    for (size_t i = 0; i < kUp.size(); ++i)
        mixAt(s, chimeNote(midiToHz(kUp[i]), 0.7, 0.6), 0.07 * static_cast<double>(i), 0.55 + 0.04 * static_cast<double>(i));
    constexpr std::array<int, 5> kDown{97, 93, 90, 85, 81};
    for (size_t i = 0; i < kDown.size(); ++i)
        mixAt(s, chimeNote(midiToHz(kDown[i]), 0.5, 0.45), 0.82 + 0.09 * static_cast<double>(i), 0.35 - 0.04 * static_cast<double>(i));
    mixAt(s, twinkles(1.2, 10.0, rng), 0.1, 0.2);
    return reverb(std::move(s), 0.6, 0.3, 0.2);
}

Signal kagiakeruoto(Rng& rng) {
    Signal s;
    auto metalTick = [&](double hz, double decay, double noiseGain) {
        Signal ring = modal(hz, kMetalBar, decay, 0.08);
        Signal snap = shapedNoise({.seconds = 0.006, .env = struck(0.0005, 0.0015, 0.003), .pass = Pass::High, .cutoff = 4000.0}, rng);
        return mixed({{&ring, 1.0}, {&snap, noiseGain}});
    };
    mixAt(s, metalTick(3200.0, 0.04, 0.4), 0.0, 0.8);   // click: the pins give
    mixAt(s, metalTick(2100.0, 0.07, 0.5), 0.13, 1.0);  // clack: the bolt goes over
    mixAt(s, modal(800.0, kWood, 0.8, 0.08), 0.13, 0.3);
    return s;
}

Signal hikidasioto(Rng& rng) {
    Signal slide = shapedNoise({.seconds = 0.45,
                                .env = {0.05, 0.2, 0.8, 0.08},
                                .pass = Pass::Band,
                                .cutoff = Curve{{0.0, 650.0}, {0.45, 1000.0}},
                                .q = 1.5,
                                .grainHz = 60.0,
                                .grainDepth = 0.6},
                               rng);
    Signal rumble = shapedNoise({.seconds = 0.45, .env = {0.05, 0.2, 0.8, 0.08}, .pass = Pass::Low, .cutoff = 220.0}, rng);
    Signal s = filtered(mixed({{&slide, 1.0}, {&rumble, 0.8}}), Pass::Low, 2200.0);  // wood, not hiss
    mixAt(s, modal(250.0, kWood, 1.2, 0.12), 0.44, 0.5);                             // it stops against the runner
    return s;
}

Signal todanaakeruoto(Rng& rng) {
    // Scaled down so that the small click does not set the peak for the creak that follows.
    Signal s = scaled(modal(2500.0, kPlastic, 1.0, 0.03), 0.3);  // the catch lets go
    mixAt(s,
          creak({.seconds = 0.36,
                 .rate = Curve{{0.0, 90.0}, {0.36, 160.0}},
                 .jitter = 0.2,
                 .env = {0.04, 0.2, 0.8, 0.08},
                 .body = {{800.0, 12.0}, {1700.0, 14.0}, {3100.0, 16.0}}},
                rng),
          0.02, 1.2);
    return s;
}

Signal kati(Rng& rng) {
    Signal click = modal(3400.0, kPlastic, 0.7, 0.05);
    Signal snap = shapedNoise({.seconds = 0.004, .env = struck(0.0003, 0.001, 0.002), .pass = Pass::High, .cutoff = 4000.0}, rng);
    return mixed({{&click, 1.0}, {&snap, 0.4}});
}

Signal reizoukoakeruoto(Rng& rng) {
    Signal pop = voice({.pitch = Curve{{0.0, 300.0}, {0.05, 70.0}}, .env = struck(0.001, 0.03, 0.03), .gate = 0.06});
    Signal suck = shapedNoise({.seconds = 0.1, .env = struck(0.002, 0.03, 0.05), .pass = Pass::Low, .cutoff = 900.0}, rng);
    Signal hum = filtered(voice({.wave = Wave::Saw, .pitch = 120.0, .env = {0.15, 0.1, 1.0, 0.3}, .gate = 0.75}), Pass::Low, 1100.0);
    Signal air = shapedNoise({.seconds = 1.0, .env = {0.2, 0.1, 1.0, 0.4}, .pass = Pass::Band, .cutoff = 2500.0, .q = 0.8}, rng);
    Signal s = mixed({{&pop, 1.0}, {&suck, 0.7}});
    mixAt(s, hum, 0.15, 0.35);
    mixAt(s, air, 0.1, 0.05);
    return s;
}

Signal kinzokuon(Rng& rng) {
    Signal ring = modal(520.0, kPlate, 0.8, 1.2);
    Signal hit = shapedNoise({.seconds = 0.01, .env = struck(0.0005, 0.003, 0.005), .pass = Pass::High, .cutoff = 2000.0}, rng);
    return reverb(mixed({{&ring, 1.0}, {&hit, 0.5}}), 0.4, 0.12, 0.1);
}

Signal kamihirakuoto(Rng& rng) {
    Signal s = shapedNoise({.seconds = 0.55, .env = {0.1, 0.2, 0.7, 0.2}, .pass = Pass::Band, .cutoff = 1500.0, .q = 0.7}, rng);
    s = scaled(std::move(s), 0.3);
    for (int i = 0; i < 7; ++i) {
        const double len = rng.range(0.04, 0.11);
        mixAt(s,
              shapedNoise({.seconds = len,
                           .env = {0.004, len, 0.5, len * 0.4},
                           .pass = Pass::Band,
                           .cutoff = rng.range(2500.0, 5000.0),
                           .q = 0.8,
                           .grainHz = 220.0,
                           .grainDepth = 0.85},
                          rng),
              rng.range(0.0, 0.45), rng.range(0.5, 1.0));
    }
    return s;
}

Signal onisakebigoe(Rng& rng) {
    Signal roar =
        growl({.seconds = 1.3,
               .pitch = Curve{{0.0, 150.0}, {0.25, 135.0}, {1.3, 72.0}},
               .formants = {Curve{{0.0, 750.0}, {1.3, 480.0}}, Curve{{0.0, 1200.0}, {1.3, 820.0}}, Curve{{0.0, 2600.0}, {1.3, 2400.0}}},
               .env = {0.06, 0.4, 0.75, 0.4},
               .rasp = 0.6,
               .breath = 0.35},
              rng);
    Signal chest = filtered(voice({.wave = Wave::Saw, .pitch = Curve{{0.0, 75.0}, {1.3, 36.0}}, .env = {0.08, 0.4, 0.7, 0.4}, .gate = 0.9}),
                            Pass::Low, 300.0);
    return reverb(mixed({{&roar, 1.0}, {&chest, 0.4}}), 0.5, 0.2, 0.1);
}

Signal mamemakuoto(Rng& rng) {
    // A handful lands at once, then the strays keep bouncing.
    return crackle({.seconds = 1.1,
                    .rate = Curve{{0.0, 40.0}, {0.08, 160.0}, {0.4, 40.0}, {1.0, 6.0}},
                    .lowHz = 1800.0,
                    .highHz = 4500.0,
                    .tickDecay = 0.008,
                    .level = Curve{{0.0, 1.0}, {1.1, 0.35}}},
                   rng);
}

Signal kartenakeruoto(Rng& rng) {
    Signal whoosh = shapedNoise({.seconds = 0.7,
                                 .env = {0.25, 0.3, 0.6, 0.3},
                                 .pass = Pass::Band,
                                 .cutoff = Curve{{0.0, 450.0}, {0.35, 1600.0}, {0.7, 700.0}},
                                 .q = 0.9},
                                rng);
    // About eleven ticks in a narrow band of pitch, so they sound like many copies of the same
    // small ring.
    Signal rings = crackle({.seconds = 0.6, .rate = 18.0, .lowHz = 2800.0, .highHz = 3600.0, .tickDecay = 0.01}, rng);
    Signal s = whoosh;
    mixAt(s, rings, 0.05, 0.12);  // the rings along the rail
    return s;
}

Signal pendekakuoto(Rng& rng) {
    Signal s;
    // Start and length of each stroke in seconds. The gaps of 60 and 70 ms are the pen lifting
    // from the paper.
    constexpr std::array<std::pair<double, double>, 3> kStrokes{{{0.0, 0.16}, {0.22, 0.13}, {0.42, 0.2}}};
    for (const auto& [at, len] : kStrokes) {
        mixAt(s,
              shapedNoise({.seconds = len,
                           .env = {0.01, len, 0.7, 0.03},
                           .pass = Pass::Band,
                           .cutoff = Curve{{0.0, rng.range(3000.0, 3800.0)}, {len, rng.range(4000.0, 4800.0)}},
                           .q = 2.0,
                           .grainHz = 90.0,
                           .grainDepth = 0.7},
                          rng),
              at, rng.range(0.7, 1.0));
    }
    return s;
}

Signal yuureinooto(Rng&) {
    // The same settings are rendered twice with only the waveform changed. Pitch and vibrato stay
    // in step, so the triangle adds overtones to the sine and does not sound like a second voice.
    Voice whoo{.pitch = Curve{{0.0, 330.0}, {0.55, 520.0}, {1.25, 250.0}},
               .vibratoHz = 5.5,
               .vibratoDepth = 0.025,
               .env = {0.3, 0.3, 0.9, 0.45},
               .gate = 0.8};
    Signal pure = voice(whoo);
    whoo.wave = Wave::Triangle;
    Signal edge = voice(whoo);
    // Neither effect adds a tail, so the clip keeps the 1.25 s of the voice, with echoes inside
    // it.
    return reverb(echo(mixed({{&pure, 1.0}, {&edge, 0.25}}), 0.17, 0.35, 0.35, 0.0), 0.6, 0.25, 0.0);
}

Signal haretuon(Rng& rng) {
    Signal crack = shapedNoise({.seconds = 0.02, .env = struck(0.0005, 0.006, 0.01), .pass = Pass::High, .cutoff = 1500.0}, rng);
    Signal thump = voice({.pitch = Curve{{0.0, 180.0}, {0.06, 60.0}}, .env = struck(0.001, 0.03, 0.03), .gate = 0.06});
    Signal snap = shapedNoise({.seconds = 0.05, .env = struck(0.001, 0.012, 0.02), .pass = Pass::Band, .cutoff = 2500.0, .q = 1.0}, rng);
    Signal s = mixed({{&crack, 1.0}, {&thump, 0.8}, {&snap, 0.6}});
    mixAt(s,
          crackle({.seconds = 0.8,
                   .rate = Curve{{0.0, 70.0}, {0.8, 6.0}},
                   .lowHz = 3000.0,
                   .highHz = 7000.0,
                   .tickDecay = 0.003,
                   .level = Curve{{0.0, 1.0}, {0.8, 0.3}}},
                  rng),
          0.04, 0.35);
    mixAt(s,
          shapedNoise(
              {.seconds = 0.5, .env = {0.05, 0.2, 0.5, 0.25}, .pass = Pass::Band, .cutoff = 3500.0, .grainHz = 120.0, .grainDepth = 0.8},
              rng),
          0.05, 0.12);  // paper streamers
    return reverb(std::move(s), 0.35, 0.15, 0.1);
}

Signal bikkurioto(Rng&) {
    // The jump reaches 880 Hz at 0.22 s and the chime enters at 0.2 s an octave above that, so the
    // two fuse into one accent.
    Signal s = boing(0.45, Curve{{0.0, 180.0}, {0.22, 880.0}}, 18.0, 0.06);
    mixAt(s, chimeNote(1760.0, 0.5, 0.3), 0.2, 0.35);  // the sting on top
    return s;
}

Signal torihabatakioto(Rng& rng) {
    Signal s;
    for (int bird = 0; bird < 3; ++bird) {
        double t = 0.1 * bird + rng.range(0.0, 0.03);
        const double beat = rng.range(0.065, 0.085);
        for (int flap = 0; t < 1.2; ++flap, t += beat * rng.range(0.9, 1.1)) {
            const double away = std::exp(-t / 0.45);  // flying off
            mixAt(s,
                  shapedNoise(
                      {.seconds = 0.05, .env = struck(0.006, 0.012, 0.02), .pass = Pass::Band, .cutoff = 700.0 + 900.0 * away, .q = 0.7},
                      rng),
                  t, away * rng.range(0.7, 1.0) * (flap % 2 == 0 ? 1.0 : 0.6));
        }
    }
    s.resize(samplesFor(1.3), 0.0);
    return s;
}

Signal hukurounakigoe(Rng& rng) {
    auto hoo = [&](double hz, double len) {
        Signal tone = voice({.pitch = Curve{{0.0, hz * 1.04}, {0.06, hz}, {len, hz * 0.93}}, .env = {0.07, 0.2, 0.8, 0.15}, .gate = len});
        Signal over =
            voice({.pitch = Curve{{0.0, hz * 2.08}, {0.06, hz * 2.0}, {len, hz * 1.86}}, .env = {0.07, 0.2, 0.8, 0.15}, .gate = len});
        Signal breath =
            shapedNoise({.seconds = len + 0.15, .env = {0.07, 0.2, 0.8, 0.15}, .pass = Pass::Band, .cutoff = hz, .q = 3.0}, rng);
        return mixed({{&tone, 1.0}, {&over, 0.12}, {&breath, 0.25}});
    };
    Signal s;
    mixAt(s, hoo(390.0, 0.22), 0.0, 0.9);
    mixAt(s, hoo(370.0, 0.4), 0.55, 1.0);
    return reverb(std::move(s), 0.55, 0.2, 0.2);
}

Signal tamagoyakuoto(Rng& rng) {
    Signal hiss = shapedNoise(
        {.seconds = 1.3, .env = {0.1, 0.2, 1.0, 0.3}, .pass = Pass::High, .cutoff = 3000.0, .grainHz = 25.0, .grainDepth = 0.5}, rng);
    Signal pops = crackle({.seconds = 1.3,
                           .rate = 90.0,
                           .lowHz = 2000.0,
                           .highHz = 6000.0,
                           .tickDecay = 0.003,
                           .level = Curve{{0.0, 0.3}, {0.1, 1.0}, {1.0, 1.0}, {1.3, 0.2}}},
                          rng);
    return mixed({{&hiss, 0.8}, {&pops, 1.0}});
}

Signal jumpon(Rng&) {
    Signal blip =
        voice({.wave = Wave::Square, .pitch = Curve{{0.0, 260.0}, {0.12, 1000.0}}, .env = {0.003, 0.15, 0.4, 0.06}, .gate = 0.13});
    return filtered(std::move(blip), Pass::Low, 3000.0);
}

Signal karuibakuhatuon(Rng& rng) {
    Signal puff =
        shapedNoise({.seconds = 0.7, .env = {0.01, 0.5, 0.0, 0.2}, .pass = Pass::Low, .cutoff = Curve{{0.0, 2500.0}, {0.3, 250.0}}}, rng);
    Signal thump = voice({.pitch = Curve{{0.0, 90.0}, {0.2, 50.0}}, .env = struck(0.005, 0.1, 0.1), .gate = 0.3});
    Signal s = mixed({{&puff, 1.0}, {&thump, 0.6}});
    mixAt(s, twinkles(0.6, 8.0, rng), 0.1, 0.15);  // a little magic in the smoke
    return reverb(std::move(s), 0.5, 0.3, 0.1);
}

Signal hasamioto(Rng& rng) {
    Signal s;
    for (double at : {0.0, 0.17}) {
        mixAt(s, shapedNoise({.seconds = 0.03, .env = {0.02, 0.01, 1.0, 0.005}, .pass = Pass::Band, .cutoff = 5000.0, .q = 1.5}, rng), at,
              0.3);
        mixAt(s, modal(4200.0, kMetalBar, 0.03, 0.06), at + 0.03, 1.0);
        mixAt(s, shapedNoise({.seconds = 0.012, .env = struck(0.0005, 0.003, 0.005), .pass = Pass::High, .cutoff = 3000.0}, rng), at + 0.03,
              0.6);
    }
    return s;
}

Signal happanoseoto(Rng& rng) {
    Signal s = shapedNoise({.seconds = 0.22,
                            .env = {0.06, 0.1, 0.6, 0.12},
                            .pass = Pass::Band,
                            .cutoff = Curve{{0.0, 1200.0}, {0.22, 3000.0}},
                            .q = 1.2,
                            .grainHz = 40.0,
                            .grainDepth = 0.3},
                           rng);
    mixAt(s, modal(600.0, kWood, 0.6, 0.06), 0.2, 0.2);
    return s;
}

Signal biron(Rng&) {
    // As with the other doubled voices, one set of settings drives a sine and a triangle, and a
    // final low-pass removes the buzz.
    Voice blep{.wave = Wave::Sine,
               .pitch = Curve{{0.0, 160.0}, {0.07, 320.0}, {0.32, 190.0}},
               .vibratoHz = 13.0,
               .vibratoDepth = 0.08,
               .vibratoFade = 0.2,
               .env = {0.01, 0.3, 0.6, 0.1},
               .gate = 0.3};
    Signal round = voice(blep);
    blep.wave = Wave::Triangle;
    Signal rubber = voice(blep);
    return filtered(mixed({{&round, 1.0}, {&rubber, 0.6}}), Pass::Low, 1500.0);
}

Signal kamiotiruoto(Rng& rng) {
    // The slow, deep grain of about nine dips a second is the flutter: each dip can take away up
    // to 85% of the level.
    return shapedNoise({.seconds = 1.3,
                        .env = {0.1, 0.3, 0.8, 0.3},
                        .pass = Pass::Band,
                        .cutoff = Curve{{0.0, 3000.0}, {1.3, 800.0}},
                        .q = 1.5,
                        .grainHz = 9.0,
                        .grainDepth = 0.85},
                       rng);
}

Signal hanabioto(Rng& rng) {
    Signal thump = voice({.pitch = Curve{{0.0, 70.0}, {0.3, 40.0}}, .env = struck(0.002, 0.15, 0.1), .gate = 0.5});
    Signal boom = shapedNoise(
        {.seconds = 0.5, .env = struck(0.001, 0.12, 0.1), .pass = Pass::Low, .cutoff = Curve{{0.0, 1500.0}, {0.3, 200.0}}}, rng);
    Signal crack = shapedNoise({.seconds = 0.015, .env = struck(0.0005, 0.004, 0.008), .pass = Pass::High, .cutoff = 2000.0}, rng);
    Signal s = reverb(mixed({{&thump, 1.0}, {&boom, 0.9}, {&crack, 0.6}}), 0.7, 0.35, 0.0);
    mixAt(s,
          crackle({.seconds = 1.15,
                   .rate = Curve{{0.0, 40.0}, {1.15, 8.0}},
                   .lowHz = 1500.0,
                   .highHz = 5000.0,
                   .tickDecay = 0.01,
                   .level = Curve{{0.0, 1.0}, {1.15, 0.2}}},
                  rng),
          0.3, 0.3);
    return s;
}

Signal higatukuoto(Rng& rng) {
    Signal s = shapedNoise({.seconds = 0.09,
                            .env = {0.005, 0.05, 0.8, 0.02},
                            .pass = Pass::Band,
                            .cutoff = 2800.0,
                            .q = 1.2,
                            .grainHz = 150.0,
                            .grainDepth = 0.8},
                           rng);
    mixAt(s,
          shapedNoise({.seconds = 0.85,
                       .env = {0.03, 0.25, 0.3, 0.4},
                       .pass = Pass::Band,
                       .cutoff = Curve{{0.0, 800.0}, {0.1, 2000.0}, {0.85, 1200.0}},
                       .q = 0.6,
                       .grainHz = 30.0,
                       .grainDepth = 0.4},
                      rng),
          0.08, 0.9);
    mixAt(s,
          crackle(
              {.seconds = 0.6, .rate = 12.0, .lowHz = 2000.0, .highHz = 5000.0, .tickDecay = 0.003, .level = Curve{{0.0, 1.0}, {0.6, 0.3}}},
              rng),
          0.1, 0.3);
    return s;
}

Signal botanoto(Rng& rng) {
    Signal click = modal(1100.0, kPlastic, 1.5, 0.07);
    Signal touch = shapedNoise({.seconds = 0.005, .env = struck(0.0005, 0.0015, 0.003), .pass = Pass::Band, .cutoff = 2000.0}, rng);
    return filtered(mixed({{&click, 1.0}, {&touch, 0.2}}), Pass::Low, 3000.0);
}

Signal jumpnooto(Rng&) { return boing(0.28, Curve{{0.0, 320.0}, {0.08, 620.0}, {0.28, 480.0}}, 24.0, 0.05); }

// ---------------------------------------------------------------------------------------------
// Music: a waltz written as chords per bar and a tune, played on music box, pad and bass.

struct Chord {
    // All pitches are MIDI notes, with the triad listed from low to high because the rippling
    // style plays it in that order.
    int bass;
    std::array<int, 3> triad;
};

Chord chordNamed(const std::string& name) {
    // The triads use inversions that keep them in the same narrow range. From Am to Dm, for
    // example, 57 stays, 60 moves to 62 and 64 to 65, so the pad glides where root positions would
    // leap.
    static const std::map<std::string, Chord> kChords{
        {"Am", {45, {57, 60, 64}}}, {"Dm", {50, {57, 62, 65}}}, {"E", {40, {56, 59, 64}}}, {"E7", {40, {56, 62, 64}}},
        {"F", {41, {57, 60, 65}}},  {"G", {43, {55, 59, 62}}},  {"C", {48, {55, 60, 64}}}, {"Em", {40, {55, 59, 64}}},
    };
    const auto it = kChords.find(name);
    // A misspelt chord stops the run, so no song is written with a silent bar.
    if (it == kChords.end()) throw std::invalid_argument("unknown chord '" + name + "'");
    return it->second;
}

struct Note {
    double beat;   // from the start of the loop
    double beats;  // length
    int midi;
};

// "76:2 72:1 | r:1 ..." — MIDI note or r for a rest, a colon, the length in beats; bars are marked
// with | and checked to hold exactly `beatsPerBar`.
std::vector<Note> parseTune(const std::string& text, int beatsPerBar, int bars) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    double beat = 0.0, barStart = 0.0;
    auto closeBar = [&] {
        if (std::fabs(beat - barStart - beatsPerBar) > 1e-9)
            throw std::invalid_argument("a bar of the tune holds " + std::to_string(beat - barStart) + " beats near beat " +
                                        std::to_string(barStart));
        barStart = beat;
    };
    while (in >> token) {
        if (token == "|") {
            closeBar();
            continue;
        }
        const auto colon = token.find(':');
        if (colon == std::string::npos) throw std::invalid_argument("tune token '" + token + "' needs note:beats");
        const double len = std::stod(token.substr(colon + 1));
        const std::string pitch = token.substr(0, colon);
        if (pitch != "r") notes.push_back({beat, len, std::stoi(pitch)});
        beat += len;
    }
    closeBar();
    if (std::fabs(beat - beatsPerBar * bars) > 1e-9) throw std::invalid_argument("the tune does not fill the chords' bars");
    return notes;
}

// A song as data. The tune must fill exactly one bar for each chord, and both are read in bars of
// three beats.
struct Song {
    double bpm = 120.0;
    std::vector<std::string> chords;  // one per bar
    std::string tune;
    bool rippling = false;  // broken chords instead of oom-pah-pah
    double sparkle = 0.0;   // the tune again an octave up, this loud
    double padGain = 0.25;
};

Signal padNote(double hz, double gate) {
    Signal s;
    for (double detune : {0.996, 1.0, 1.004})
        mixAt(s, voice({.wave = Wave::Triangle, .pitch = hz * detune, .env = {0.5, 1.0, 0.8, 0.8}, .gate = gate}), 0.0, 1.0 / 3.0);
    return filtered(std::move(s), Pass::Low, 1100.0);
}

Signal bassNote(double hz, double gate) {
    Signal s = voice({.wave = Wave::Triangle, .pitch = hz, .env = {0.02, 1.2, 0.3, 0.3}, .gate = gate});
    // A quiet octave above the bass note helps it to be heard on small speakers, and its faster
    // decay leaves the low note alone.
    mixAt(s, voice({.pitch = 2.0 * hz, .env = {0.02, 0.6, 0.1, 0.3}, .gate = gate}), 0.0, 0.3);
    return filtered(std::move(s), Pass::Low, 700.0);
}

// Adds everything past `length` back onto the start, as it sounds when the track repeats, so
// the tails of the last bar ring on over the first and the join has no seam.
Signal wrapped(const Signal& render, size_t length) {
    // The position is taken modulo the loop length: in a loop of 100 samples, sample 130 is added
    // to sample 30.
    Signal loop(length, 0.0);
    for (size_t i = 0; i < render.size(); ++i) loop[i % length] += render[i];
    return loop;
}

// Turns a seamless loop so that it begins on the quietest upward zero crossing near its start:
// the very first play then starts from silence without a click.
Signal startOnZero(const Signal& loop) {
    // The search covers about 10 ms on each side of the loop's start.
    const size_t n = loop.size(), reach = samplesFor(0.01);
    size_t best = 0;
    double bestLevel = 1e9;
    for (size_t k = 0; k < 2 * reach; ++k) {
        // The loop length is added before taking the remainder, so that an index ahead of the
        // start wraps to the end and does not underflow.
        const size_t i = (n - reach + k) % n, before = (i + n - 1) % n;
        // Looks for a rise from below zero to zero or above and keeps the one with the smallest
        // step. If there is none, best stays 0 and the loop is not turned.
        if (loop[before] < 0.0 && loop[i] >= 0.0 && std::fabs(loop[i]) + std::fabs(loop[before]) < bestLevel) {
            bestLevel = std::fabs(loop[i]) + std::fabs(loop[before]);
            best = i;
        }
    }
    Signal out(n);
    for (size_t i = 0; i < n; ++i) out[i] = loop[(best + i) % n];
    return out;
}

Signal renderSong(const Song& song) {
    constexpr int kBeatsPerBar = 3;
    const double beat = 60.0 / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    const double barSeconds = kBeatsPerBar * beat;
    const size_t length = samplesFor(bars * barSeconds);

    Signal tune, accompaniment, pad, bass;
    for (const Note& n : parseTune(song.tune, kBeatsPerBar, bars)) {
        const double hz = midiToHz(n.midi), at = n.beat * beat;
        mixAt(tune, musicBoxNote(hz, 3.0), at, 1.0);
        if (song.sparkle > 0) mixAt(tune, musicBoxNote(2.0 * hz, 2.0), at, song.sparkle);
    }
    for (int b = 0; b < bars; ++b) {
        const Chord chord = chordNamed(song.chords[static_cast<size_t>(b)]);
        const double start = b * barSeconds;
        mixAt(bass, bassNote(midiToHz(chord.bass), barSeconds * 0.8), start);
        for (int m : chord.triad) mixAt(pad, padNote(midiToHz(m), barSeconds - 0.3 * beat), start);
        if (song.rippling) {
            // the chord climbing a note a beat, an octave up but still under the tune
            for (int k = 0; k < kBeatsPerBar; ++k)
                mixAt(accompaniment, musicBoxNote(midiToHz(chord.triad[static_cast<size_t>(k)] + 12), 2.0), start + k * beat, 0.3);
        } else {
            for (int k = 1; k < kBeatsPerBar; ++k)
                for (int m : chord.triad) mixAt(accompaniment, musicBoxNote(midiToHz(m + 12), 1.0), start + k * beat, 0.12);
        }
    }
    tune = echo(std::move(tune), 1.5 * beat, 0.35, 0.4, 6.0, 2500.0);
    Signal all = mixed({{&tune, 1.0}, {&accompaniment, 1.0}, {&pad, song.padGain}, {&bass, 0.45}});
    all = reverb(std::move(all), 0.6, 0.3, 3.0);
    removeDc(all);
    if (all.size() >= 2 * length) throw std::logic_error("the music's tail is longer than the loop");
    return startOnZero(wrapped(all, length));
}

// Sixteen bars in a minor key. The closing E7 leads back to the opening Am, so the repeat sounds
// intended.
const Song kGameSong{
    .bpm = 120.0,
    .chords = {"Am", "Am", "Dm", "E", "Am", "F", "Dm", "E", "F", "G", "C", "Am", "Dm", "E", "Am", "E7"},
    .tune =
        "76:2 72:1 | 69:2 72:1 | 74:2 77:1 | 76:3 | "
        "81:2 76:1 | 77:2 72:1 | 74:1 77:1 74:1 | 71:2 68:1 | "
        "69:2 72:1 | 71:2 74:1 | 76:2 79:1 | 76:2 72:1 | "
        "77:1 76:1 74:1 | 74:1 71:1 68:1 | 69:3 | 68:1 71:1 74:1",
    .rippling = false,
    .sparkle = 0.0,
    .padGain = 0.3,
};

// Twelve bars at 108 beats a minute, exactly 20 s. The last chord, G, pulls back to the opening C.
const Song kTitleSong{
    .bpm = 108.0,
    .chords = {"C", "C", "F", "G", "C", "Am", "F", "G", "Am", "F", "Dm", "G"},
    .tune =
        "79:2 76:1 | 72:2 76:1 | 77:2 81:1 | 79:3 | "
        "84:2 79:1 | 81:2 76:1 | 77:1 81:1 77:1 | 74:2 71:1 | "
        "72:2 76:1 | 81:2 77:1 | 77:1 76:1 74:1 | 74:2 71:1",
    .rippling = true,
    .sparkle = 0.15,
    .padGain = 0.4,
};

// ---------------------------------------------------------------------------------------------
// Output.

std::vector<std::int16_t> toPcm(const Signal& s) {
    std::vector<std::int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i) pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0));
    return pcm;
}

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write '" + path.string() + "'");
    // Numbers are written byte by byte, lowest first, as the format requires, so the byte order of
    // the machine does not matter.
    auto put16 = [&](std::uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); };
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The size field counts everything after itself: 36 bytes of remaining header plus the
    // samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample. All three follow from
    // 16-bit mono and must change together with the format.
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (std::int16_t v : pcm) put16(static_cast<std::uint16_t>(v));
    // Flushing first brings a late failure such as a full disk to light here; the destructor would
    // hide it.
    if (!out.flush()) throw std::runtime_error("could not finish writing '" + path.string() + "'");
}

// Holds back the sharpest transients by up to `depthDb`, so that the body of a spiky sound
// (creak, crackle, sizzle) sits as loud as a smooth one with the same peak.
void tamePeaks(Signal& s, double depthDb) {
    if (depthDb <= 0 || s.empty()) return;
    const double ceiling = peakOf(s) * dbToGain(-depthDb);
    const size_t reach = samplesFor(0.002), n = s.size();
    Signal want(n), held(n), gain(n);
    for (size_t i = 0; i < n; ++i) want[i] = std::min(1.0, ceiling / std::max(std::fabs(s[i]), 1e-12));
    // The lowest gain within reach on both sides: the gain is already down when a peak arrives.
    for (size_t i = 0; i < n; ++i) {
        double g = 1.0;
        for (size_t j = i > reach ? i - reach : 0; j < std::min(n, i + reach + 1); ++j) g = std::min(g, want[j]);
        held[i] = g;
    }
    // Recover over about 30 ms, then round off the corners (the average never lifts a peak:
    // everything within half the reach of it was held at least as low).
    const double recover = 1.0 - std::exp(-1.0 / (0.03 * kRate));
    for (size_t i = 0; i < n; ++i) held[i] = i == 0 ? held[0] : std::min(held[i], held[i - 1] + (1.0 - held[i - 1]) * recover);
    const size_t half = reach / 2;
    for (size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        size_t count = 0;
        for (size_t j = i > half ? i - half : 0; j < std::min(n, i + half + 1); ++j, ++count) sum += held[j];
        gain[i] = sum / static_cast<double>(count);
    }
    for (size_t i = 0; i < n; ++i) s[i] *= gain[i];
}

// Centres the clip, evens out its spikes, cuts the silent tail, keeps it within the longest a
// clip may be, fades both ends to nothing and sets its peak.
Signal finishClip(Signal s, double peakDb, double tameDb) {
    constexpr double kShortest = 0.05, kLongest = 1.5;
    // Centring comes first, because an offset would distort the peak that the next two steps
    // measure.
    removeDc(s);
    tamePeaks(s, tameDb);
    // The tail counts as silent below 1/2000 of the peak. In a wholly silent clip this level is
    // zero and nothing is trimmed; normalise then reports it.
    const double floor = peakOf(s) * dbToGain(-66.0);
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < floor) --end;
    // Keeps 5 ms after the last audible sample so that the fade does not eat into the sound, then
    // applies the upper limit of 1.5 s.
    s.resize(std::min(end + samplesFor(0.005), samplesFor(kLongest)));
    const double length = timeOf(s.size());
    // A clip that was cut at the limit may still be loud, so it gets a long fade of 80 ms. Others
    // fade over a tenth of their length, at most 30 ms: a clip of 0.09 s fades over 9 ms.
    fadeEdges(s, 0.001, length >= kLongest ? 0.08 : std::min(0.03, 0.1 * length));
    // Padding follows the fade; done earlier, the fade would fall on the added silence and leave
    // the real end abrupt.
    s.resize(std::max(s.size(), samplesFor(kShortest)), 0.0);  // a touch of silence after a tiny click
    // Last, because centring, taming and fading can all change the peak.
    normalise(s, peakDb);
    return s;
}

// How loud each clip sits (softer taps lower than the big moments) and how far its sharpest spikes
// are held back (see tamePeaks), by the clip's name.
struct ClipLevel {
    std::string_view clip;
    double peakDb;
    double tameDb = 0.0;
};

constexpr ClipLevel kLevels[] = {
    {"selecton", -4.0},
    {"ketteikuriaon", -3.0},
    {"itemgetnado", -3.0},
    {"dooropen", -2.0, 3.0},
    {"doorclose", -1.5},
    {"karuimonookuoto", -4.0},
    {"tiisaioto", -3.0, 3.0},
    {"kirakirakaidan", -3.0},
    {"kagiakeruoto", -2.0, 3.0},
    {"hikidasioto", -3.0},
    {"todanaakeruoto", -2.0, 6.0},
    {"kati", -4.0},
    {"reizoukoakeruoto", -3.0},
    {"kinzokuon", -2.0},
    {"kamihirakuoto", -2.0, 4.0},
    {"onisakebigoe", -1.5},
    {"mamemakuoto", -2.0, 4.0},
    {"kartenakeruoto", -3.0},
    {"pendekakuoto", -3.0},
    {"yuureinooto", -3.0},
    {"haretuon", -1.5, 4.0},
    {"bikkurioto", -2.0},
    {"torihabatakioto", -2.0, 3.0},
    {"hukurounakigoe", -3.0},
    {"tamagoyakuoto", -3.0, 6.0},
    {"jumpon", -4.0},
    {"karuibakuhatuon", -2.0},
    {"hasamioto", -2.0, 3.0},
    {"happanoseoto", -4.0},
    {"biron", -3.0},
    {"kamiotiruoto", -4.0},
    {"hanabioto", -1.5},
    {"higatukuoto", -2.5, 3.0},
    {"botanoto", -3.0},
    {"jumpnooto", -4.0},
};

// Evaluated while building: a listed clip without a level stops the build here.
constexpr ClipLevel levelOf(std::string_view clip) {
    for (const ClipLevel& level : kLevels)
        if (level.clip == clip) return level;
    throw std::logic_error("a clip of the game has no level in kLevels");
}

struct ClipRecipe {
    std::string_view name;
    Signal (*make)(Rng&);
    ClipLevel level;
};

// One recipe for every clip the game lists (game/house/clips.h), each the function of the clip's
// name above: a listed clip without one does not build.
#define GLOAMVALE_CLIP_RECIPE(clip) ClipRecipe{#clip, clip, levelOf(#clip)},
constexpr ClipRecipe kClips[] = {GLOAMVALE_ALL_CLIPS(GLOAMVALE_CLIP_RECIPE)};
#undef GLOAMVALE_CLIP_RECIPE

constexpr bool everyLevelIsOfAListedClip() {
    for (const ClipLevel& level : kLevels) {
        bool listed = false;
        for (const ClipRecipe& recipe : kClips) listed = listed || recipe.name == level.clip;
        if (!listed) return false;
    }
    return true;
}
static_assert(everyLevelIsOfAListedClip(), "kLevels names a clip the game no longer lists");

struct MusicRecipe {
    const char* name;
    const Song* song;
};

// The table stores addresses, so the songs have to be objects that live for the whole run.
constexpr MusicRecipe kMusic[] = {{"bgm_game", &kGameSong}, {"bgm_title", &kTitleSong}};
// Well below the clips, whose peaks lie between -4 and -1.5 dB, so effects stand out when both
// play.
constexpr double kMusicPeakDb = -12.0;

void report(const std::string& name, const std::vector<std::int16_t>& pcm) {
    double peak = 0.0, power = 0.0;
    for (std::int16_t v : pcm) {
        peak = std::max(peak, std::fabs(v / 32768.0));
        power += (v / 32768.0) * (v / 32768.0);
    }
    std::printf("%-20s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS  %7zu bytes\n", (name + ".wav").c_str(),
                static_cast<double>(pcm.size()) / kRate, gainToDb(peak), gainToDb(std::sqrt(power / std::max<size_t>(1, pcm.size()))),
                44 + 2 * pcm.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: make-audio [output-folder]   (default: assets/audio)\n");
        return argc > 2 ? 2 : 0;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : "assets/audio";
    try {
        std::filesystem::create_directories(folder);
        for (const ClipRecipe& clip : kClips) {
            Rng rng(seedFor(clip.name));
            auto pcm = toPcm(finishClip(clip.make(rng), clip.level.peakDb, clip.level.tameDb));
            // The game ships Ogg Vorbis, whose encoder spreads a sharp attack a little ahead of
            // itself: a moment of silence before it keeps the first sample at zero (no click).
            pcm.insert(pcm.begin(), kLeadInSamples, 0);
            writeWav(folder / (std::string(clip.name) + ".wav"), pcm);
            report(std::string(clip.name), pcm);
        }
        for (const MusicRecipe& music : kMusic) {
            Signal loop = renderSong(*music.song);
            normalise(loop, kMusicPeakDb);
            const auto pcm = toPcm(loop);
            writeWav(folder / (std::string(music.name) + ".wav"), pcm);
            report(music.name, pcm);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
