#include "assets/Sounds.h"

#include <cmath>
#include <functional>
#include <map>

#include "assets/Noise.h"
#include "assets/WavWriter.h"

namespace assets {
namespace {

constexpr double kTwoPi = 6.283185307179586;
using Samples = std::vector<float>;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

double timeOf(size_t i) { return static_cast<double>(i) / kSampleRate; }

// Adds `part` into `mix` starting at `at` seconds, growing `mix` as needed.
void addAt(Samples& mix, const Samples& part, double at, float gain = 1.0f) {
    const size_t start = static_cast<size_t>(at * kSampleRate);
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// Short fades at both ends so no effect starts or stops with a click.
void fadeEdges(Samples& s, double seconds = 0.004) {
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// White noise from the deterministic lattice hash.
float noiseAt(size_t i, uint32_t seed) { return latticeValue(static_cast<int>(i), 0, seed) * 2.0f - 1.0f; }

// A one-pole low-pass filter run over the samples.
void lowPass(Samples& s, double cutoff) {
    const double a = std::exp(-kTwoPi * cutoff / kSampleRate);
    double y = 0;
    for (float& v : s) v = static_cast<float>(y = (1 - a) * v + a * y);
}

void highPass(Samples& s, double cutoff) {
    Samples low = s;
    lowPass(low, cutoff);
    for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

// A struck bell-like tone: inharmonic partials, each decaying on its own.
Samples chime(double frequency, double seconds) {
    Samples s = silence(seconds);
    const double partials[][3] = {{1.0, 1.0, 2.6}, {2.0, 0.45, 4.0}, {2.76, 0.3, 6.0}, {5.4, 0.12, 9.0}};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::exp(-t * p[2]) * std::sin(kTwoPi * frequency * p[0] * t);
        s[i] = static_cast<float>(v * std::min(1.0, t / 0.003));
    }
    return s;
}

// A buzzing tone: a band-limited square with a slow beat, for mistakes.
Samples buzz(double frequency, double seconds) {
    Samples s = silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        double v = 0;
        for (int k = 1; k <= 15; k += 2)
            v += std::sin(kTwoPi * frequency * k * t) / k + 0.6 * std::sin(kTwoPi * (frequency * 1.05) * k * t) / k;
        const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (seconds - t) / 0.06);
        s[i] = static_cast<float>(v * envelope * 0.5);
    }
    return s;
}

// A vowel sung at a gliding pitch: harmonics weighted by the vowel's formants.
struct Vowel {
    double f1, f2, f3;
};
Samples voice(double fromHz, double toHz, double seconds, Vowel from, Vowel to) {
    Samples s = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double u = t / seconds;
        const double pitch = fromHz + (toHz - fromHz) * u + 3.0 * std::sin(kTwoPi * 5.5 * t);
        phase += kTwoPi * pitch / kSampleRate;
        const Vowel v{from.f1 + (to.f1 - from.f1) * u, from.f2 + (to.f2 - from.f2) * u,
                      from.f3 + (to.f3 - from.f3) * u};
        double sum = 0;
        for (int k = 1; k * pitch < 4000; ++k) {
            const double f = k * pitch;
            const auto peak = [&](double centre, double width, double gain) {
                const double d = (f - centre) / width;
                return gain * std::exp(-d * d);
            };
            const double amp = (peak(v.f1, 110, 1.0) + peak(v.f2, 160, 0.5) + peak(v.f3, 220, 0.2) + 0.03) / k;
            sum += amp * std::sin(k * phase);
        }
        const double envelope = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.09);
        s[i] = static_cast<float>(sum * envelope);
    }
    return s;
}

const Vowel kOh{450, 800, 2500}, kOo{350, 650, 2400}, kEh{500, 1800, 2500}, kEe{300, 2200, 2900}, kAh{700, 1150, 2600};

Samples deal() {
    // The snap of a card landing: a bright noise burst with a quick decay, on a
    // slightly softer swish.
    Samples s = silence(0.13);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double swish = std::exp(-t / 0.03) * 0.35 * std::min(1.0, t / 0.012);
        const double snap = t > 0.018 ? std::exp(-(t - 0.018) / 0.008) : 0.0;
        s[i] = static_cast<float>(noiseAt(i, 3) * (swish + snap));
    }
    highPass(s, 900);
    return s;
}

Samples drop() {
    // A soft thud: a low falling tone under a muffled knock.
    Samples s = silence(0.28);
    double phase = 0;
    Samples knock = silence(0.28);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        phase += kTwoPi * (95 + 90 * std::exp(-t / 0.04)) / kSampleRate;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.07));
        knock[i] = noiseAt(i, 5) * static_cast<float>(std::exp(-t / 0.015));
    }
    lowPass(knock, 700);
    addAt(s, knock, 0, 2.0f);
    return s;
}

Samples peek() {
    // A sly upward "bloop-bleep".
    Samples s;
    for (int note = 0; note < 2; ++note) {
        Samples part = silence(0.16);
        double phase = 0;
        for (size_t i = 0; i < part.size(); ++i) {
            const double t = timeOf(i);
            const double f = (note == 0 ? 520 : 780) * (1 + 0.5 * t / 0.16);
            phase += kTwoPi * f / kSampleRate;
            part[i] = static_cast<float>(std::sin(phase) * std::sin(M_PI * t / 0.16));
        }
        addAt(s, part, note * 0.14);
    }
    return s;
}

Samples beach() {
    // Two slow waves rolling in and drawing back, with the fizz of foam.
    const double seconds = 6.0;
    Samples surf = silence(seconds);
    for (size_t i = 0; i < surf.size(); ++i) surf[i] = noiseAt(i, 7);
    Samples fizz = surf;
    lowPass(surf, 500);
    lowPass(surf, 900);
    highPass(fizz, 3000);
    for (size_t i = 0; i < surf.size(); ++i) {
        const double t = timeOf(i);
        const double swell = std::pow(std::sin(M_PI * std::fmod(t, 3.0) / 3.0), 2.0);
        const double fade = std::min(1.0, t / 0.5) * std::min(1.0, (seconds - t) / 0.8);
        surf[i] = static_cast<float>((surf[i] * 3.0 * swell + fizz[i] * 0.25 * swell * swell) * fade);
    }
    return surf;
}

Samples wolf() {
    // A howl rising, holding and falling away, with a breathy edge.
    const double seconds = 2.6;
    Samples s = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(i);
        const double u = t / seconds;
        const double pitch =
            (u < 0.3 ? 330 + 260 * u / 0.3 : 590 - 170 * (u - 0.3) / 0.7) * (1 + 0.012 * std::sin(kTwoPi * 5 * t));
        phase += kTwoPi * pitch / kSampleRate;
        const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        const double envelope = std::min(1.0, t / 0.35) * std::min(1.0, (seconds - t) / 0.9);
        s[i] = static_cast<float>((tone + noiseAt(i, 9) * 0.08) * envelope);
    }
    lowPass(s, 2500);
    return s;
}

Samples bird() {
    // A little song: quick chirps sweeping down, then a trill.
    Samples s = silence(2.0);
    const double starts[] = {0.05, 0.22, 0.39, 0.9, 1.0, 1.1, 1.2, 1.3};
    for (int n = 0; n < 8; ++n) {
        const bool trill = n >= 3;
        const double length = trill ? 0.07 : 0.12;
        Samples chirp = silence(length);
        double phase = 0;
        for (size_t i = 0; i < chirp.size(); ++i) {
            const double u = timeOf(i) / length;
            const double f = trill ? 3200 + 600 * std::sin(M_PI * u) : 4200 - 1800 * u;
            phase += kTwoPi * f / kSampleRate;
            chirp[i] = static_cast<float>(std::sin(phase) * std::sin(M_PI * u));
        }
        addAt(s, chirp, starts[n], trill ? 0.7f : 1.0f);
    }
    return s;
}

Samples doh() {
    // "D-oh": a short attack and a falling second tone.
    Samples s = voice(240, 215, 0.16, kEh, kOh);
    addAt(s, voice(205, 150, 0.42, kOh, kOo), 0.13);
    return s;
}

Samples ohDear() {
    // "Oh dear": a falling "oh", then "dear" sliding lower still.
    Samples s = voice(260, 215, 0.34, kAh, kOh);
    addAt(s, voice(230, 165, 0.52, kEe, kEh), 0.36);
    return s;
}

Samples wrong() { return buzz(98, 0.5); }

Samples wrongTimes(int count) {
    Samples s;
    for (int i = 0; i < count; ++i) addAt(s, buzz(110 - 8 * i, 0.16), i * 0.21);
    return s;
}

Samples lost1() {
    // A sad trombone: three notes stepping down, the last one wobbling away.
    Samples s;
    const double notes[] = {392.0, 370.0, 349.2, 329.6};
    for (int n = 0; n < 4; ++n) {
        const double length = n < 3 ? 0.26 : 0.6;
        Samples note = silence(length);
        double phase = 0;
        for (size_t i = 0; i < note.size(); ++i) {
            const double t = timeOf(i);
            const double f = notes[n] / 2 * (n == 3 ? 1 + 0.02 * std::sin(kTwoPi * 6 * t) : 1.0);
            phase += kTwoPi * f / kSampleRate;
            double v = 0;
            for (int k = 1; k <= 8; ++k) v += std::sin(k * phase) / (k * 0.8);
            note[i] = static_cast<float>(v * std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.08));
        }
        addAt(s, note, n * 0.27);
    }
    lowPass(s, 1800);
    return s;
}

Samples lost2() {
    // A minor arpeggio falling to rest.
    Samples s;
    const double notes[] = {659.3, 523.3, 440.0, 329.6};
    for (int n = 0; n < 4; ++n) addAt(s, chime(notes[n] / 2, n < 3 ? 0.3 : 0.7), n * 0.18);
    lowPass(s, 3000);
    return s;
}

Samples win(int level) {
    // Rising chimes: two notes for a small win, three for a straight, and a
    // full arpeggio with sparkle for the big hands.
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    const int count = level + 1;
    const double step = level == 3 ? 0.11 : 0.13;
    Samples s;
    for (int n = 0; n < std::min(count, 4); ++n) addAt(s, chime(notes[n], n == count - 1 ? 0.8 : 0.45), n * step);
    if (level == 3) {
        for (int i = 0; i < 6; ++i) addAt(s, chime(notes[3] * (1.5 + 0.25 * (i % 3)), 0.25), 0.45 + i * 0.07, 0.25f);
    }
    return s;
}

}  // namespace

QStringList soundNames() {
    return {"deal.wav",  "drop.wav",      "peek.wav",      "beach.wav",    "wolf.wav",   "bird.wav",
            "doh.wav",   "ohdear.wav",    "wrong.wav",     "wrong2.wav",   "wrong3.wav", "lost1.wav",
            "lost2.wav", "pokerwin1.wav", "pokerwin2.wav", "pokerwin3.wav"};
}

std::vector<float> synthesise(const QString& fileName) {
    static const std::map<QString, std::function<Samples()>> makers = {
        {"deal.wav", deal},
        {"drop.wav", drop},
        {"peek.wav", peek},
        {"beach.wav", beach},
        {"wolf.wav", wolf},
        {"bird.wav", bird},
        {"doh.wav", doh},
        {"ohdear.wav", ohDear},
        {"wrong.wav", wrong},
        {"wrong2.wav", [] { return wrongTimes(2); }},
        {"wrong3.wav", [] { return wrongTimes(3); }},
        {"lost1.wav", lost1},
        {"lost2.wav", lost2},
        {"pokerwin1.wav", [] { return win(1); }},
        {"pokerwin2.wav", [] { return win(2); }},
        {"pokerwin3.wav", [] { return win(3); }},
    };
    const auto found = makers.find(fileName);
    if (found == makers.end()) return {};
    Samples s = found->second();
    fadeEdges(s);
    // Ambience plays under the game, a little softer than the effects.
    const bool ambience = fileName == "beach.wav" || fileName == "wolf.wav" || fileName == "bird.wav";
    normalise(s, ambience ? 0.6f : 0.89f);
    return s;
}

}  // namespace assets
