// Synthesises the game's sounds and writes them as 16-bit mono WAVs: effects, two music loops and
// the engine loops heard outside and inside the cab. Deterministic: the same files every run.
//   generate_sounds [output folder, default content/sounds]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace {

constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Small fixed-seed generator so that the files do not change between runs or machines.
class Noise {
public:
    explicit Noise(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    float Next() {  // uniform in -1..1
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return float(double(_state >> 11) / double(1ull << 53) * 2.0 - 1.0);
    }

private:
    uint64_t _state;
};

// A buffer that sounds are added into. A loop's buffer is a circle: whatever rings past its end
// lands at its start, so the loop's seam is as smooth as any other point.
struct Track {
    std::vector<float> samples;
    bool loop;

    Track(double seconds, bool isLoop) : samples(size_t(std::lround(seconds * Rate)), 0.0f), loop(isLoop) {}
    size_t Size() const { return samples.size(); }

    // Adds f(t) for t from 0 to length seconds, starting at start seconds.
    void Add(double start, double length, const std::function<double(double)>& f) {
        const long first = std::lround(start * Rate);
        const long count = std::lround(length * Rate);
        const long n = long(samples.size());
        for (long k = 0; k < count; ++k) {
            long at = first + k;
            if (loop) at = ((at % n) + n) % n;
            else if (at < 0 || at >= n) continue;
            samples[size_t(at)] += float(f(double(k) / Rate));
        }
    }
    void Mix(const Track& other, float gain) {
        for (size_t i = 0; i < samples.size() && i < other.samples.size(); ++i) samples[i] += other.samples[i] * gain;
    }
    void Normalise(float peak) {
        float top = 0.0f;
        for (const float s : samples) top = std::max(top, std::abs(s));
        if (top > 0.0f)
            for (float& s : samples) s *= peak / top;
    }
    // Fades the very end of a one-shot to zero so it never stops on a step.
    void FadeOutEnd(double seconds) {
        const size_t n = std::min(samples.size(), size_t(seconds * Rate));
        for (size_t k = 0; k < n; ++k) samples[samples.size() - 1 - k] *= float(k) / float(n);
    }
};

// A filter run over a loop several times round, keeping its state, and written on the last turn:
// its output then has no seam where the loop closes.
template <class Filter>
void FilterTrack(Track& track, Filter filter) {
    const int turns = track.loop ? 3 : 1;
    std::vector<float> out(track.Size());
    for (int turn = 0; turn < turns; ++turn)
        for (size_t i = 0; i < track.Size(); ++i) out[i] = filter(track.samples[i]);
    track.samples = std::move(out);
}

// Two-pole lowpass (the common biquad form).
struct Lowpass {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Lowpass(double cutoff, double q = 0.707) {
        const double w = 2.0 * Pi * cutoff / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = (1.0 - std::cos(w)) / 2.0 / a0;
        b1 = (1.0 - std::cos(w)) / a0;
        b2 = b0;
        a1 = -2.0 * std::cos(w) / a0;
        a2 = (1.0 - alpha) / a0;
    }
    float operator()(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return float(y);
    }
};

struct Highpass {
    Lowpass low;
    explicit Highpass(double cutoff) : low(cutoff) {}
    float operator()(float x) { return x - low(x); }
};

// Envelope: linear attack, exponential decay towards sustain, linear release after the note's length.
double Envelope(double t, double length, double attack, double decay, double sustain, double release) {
    double level;
    if (t < attack) level = t / attack;
    else level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
    return level;
}

// Loop frequencies are rounded to whole cycles per loop, so a held tone closes on itself.
double Snap(double hz, double loopSeconds) { return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds; }

// ---- instruments -------------------------------------------------------------------------------

void Pad(Track& t, double start, double length, const std::vector<int>& notes, double gain) {
    for (const int note : notes) {
        for (const double detune : {-0.06, 0.06}) {  // two voices a few cents apart beat slowly
            const double hz = MidiHz(note + detune);
            t.Add(start, length + 1.2, [=](double s) {
                double v = 0.0;
                for (int h = 1; h <= 5; ++h) v += std::sin(2.0 * Pi * hz * h * s) / (h * h);
                return gain * v * Envelope(s, length, 0.5, 1.0, 1.0, 1.2);
            });
        }
    }
}

// Electric-piano-like: a sine whose brightness (frequency modulation) fades as the note rings.
void Keys(Track& t, double start, double length, int note, double gain) {
    const double hz = MidiHz(note);
    t.Add(start, length + 0.6, [=](double s) {
        const double index = 1.4 * std::exp(-s / 0.25);
        const double v = std::sin(2.0 * Pi * hz * s + index * std::sin(2.0 * Pi * hz * s));
        return gain * v * Envelope(s, length, 0.004, 0.9, 0.25, 0.5);
    });
}

void Bass(Track& t, double start, double length, int note, double gain) {
    const double hz = MidiHz(note);
    t.Add(start, length + 0.12, [=](double s) {
        const double v = std::sin(2.0 * Pi * hz * s) + 0.35 * std::sin(4.0 * Pi * hz * s) +
                         0.12 * std::sin(6.0 * Pi * hz * s);
        return gain * v * Envelope(s, length, 0.008, 0.25, 0.6, 0.1);
    });
}

// A plucked string: bright at first, its upper harmonics dying faster than the low ones.
void Pluck(Track& t, double start, double length, int note, double gain) {
    const double hz = MidiHz(note);
    t.Add(start, length + 0.25, [=](double s) {
        double v = 0.0;
        for (int h = 1; h <= 12 && hz * h < Rate / 2.5; ++h)
            v += std::sin(2.0 * Pi * hz * h * s) / h * std::exp(-s * (3.0 + 2.5 * h));
        return gain * v * Envelope(s, length, 0.002, 10.0, 1.0, 0.2);
    });
}

void Lead(Track& t, double start, double length, int note, double gain) {
    const double hz = MidiHz(note);
    t.Add(start, length + 0.15, [=](double s) {
        const double vibrato = 0.004 * std::min(1.0, s / 0.4) * std::sin(2.0 * Pi * 5.5 * s);
        const double phase = 2.0 * Pi * hz * s * (1.0 + vibrato);
        double v = 0.0;
        for (int h = 1; h <= 7; h += 2) v += std::sin(phase * h) / (h * h * 0.6 + 0.4);
        return gain * v * Envelope(s, length, 0.02, 0.3, 0.7, 0.12);
    });
}

void Kick(Track& t, double start, double gain) {
    t.Add(start, 0.35, [=](double s) {
        const double phase = 2.0 * Pi * (45.0 * s + (120.0 - 45.0) * 0.03 * (1.0 - std::exp(-s / 0.03)));
        return gain * std::sin(phase) * std::exp(-s / 0.12);
    });
}

void Snare(Track& t, double start, double gain, Noise& noise) {
    Track burst(0.2, false);
    burst.Add(0.0, 0.2, [&](double s) { return noise.Next() * std::exp(-s / 0.05); });
    FilterTrack(burst, Highpass(1200.0));
    burst.Add(0.0, 0.2, [](double s) { return 0.5 * std::sin(2.0 * Pi * 185.0 * s) * std::exp(-s / 0.04); });
    t.Add(start, 0.2, [&](double s) { return gain * burst.samples[std::min(burst.Size() - 1, size_t(s * Rate))]; });
}

void Hat(Track& t, double start, double gain, Noise& noise) {
    Track burst(0.06, false);
    burst.Add(0.0, 0.06, [&](double s) { return noise.Next() * std::exp(-s / 0.015); });
    FilterTrack(burst, Highpass(5000.0));
    t.Add(start, 0.06, [&](double s) { return gain * burst.samples[std::min(burst.Size() - 1, size_t(s * Rate))]; });
}

// A feedback echo that wraps round the loop like everything else.
void Echo(Track& t, double delaySeconds, float feedback) {
    const size_t n = t.Size();
    const size_t d = size_t(delaySeconds * Rate);
    std::vector<float> wet = t.samples;
    for (int turn = 0; turn < 4; ++turn)
        for (size_t i = 0; i < n; ++i) wet[i] = t.samples[i] + feedback * wet[(i + n - d) % n];
    t.samples = std::move(wet);
}

struct Note {
    double beat;
    double beats;
    int midi;
};

// ---- music -------------------------------------------------------------------------------------

// Calm: 80 beats a minute, eight bars of major sevenths with a soft bass and a piano melody.
Track MusicOnStop() {
    const double beat = 60.0 / 80.0;
    const int bars = 8;
    Track pads(bars * 4 * beat, true), bass(pads.Size() / double(Rate), true), keys(pads.Size() / double(Rate), true);

    const std::vector<std::vector<int>> chords = {
        {55, 59, 60, 64}, {55, 57, 60, 64}, {53, 57, 60, 64}, {55, 59, 62, 64},
        {52, 55, 59, 62}, {55, 57, 60, 64}, {53, 57, 60, 62}, {53, 55, 60, 62},
    };
    const std::vector<int> roots = {36, 45, 41, 43, 40, 45, 38, 43};
    for (int b = 0; b < bars; ++b) {
        const double at = b * 4 * beat;
        if (b == 7) {  // a suspended G that resolves, leading back to the top
            Pad(pads, at, 2 * beat, chords[size_t(b)], 0.05);
            Pad(pads, at + 2 * beat, 2 * beat, {53, 55, 59, 62}, 0.05);
        } else {
            Pad(pads, at, 4 * beat, chords[size_t(b)], 0.05);
        }
        Bass(bass, at, 2 * beat, roots[size_t(b)], 0.35);
        Bass(bass, at + 2 * beat, 1.5 * beat, roots[size_t(b)] + 7, 0.25);
        // A quiet broken chord in the bar's last beat keeps it moving.
        for (int k = 0; k < 3; ++k) Keys(keys, at + (3 + k / 3.0) * beat, 0.3 * beat, chords[size_t(b)][size_t(k + 1)] + 12, 0.05);
    }
    const std::vector<Note> melody = {
        {0, 1.5, 76}, {1.5, 0.5, 74}, {2, 1, 72}, {3, 1, 67},
        {4, 2, 69}, {6, 1, 72}, {7, 1, 76},
        {8, 1.5, 77}, {9.5, 0.5, 76}, {10, 2, 72},
        {12, 3, 74},
        {16, 1, 71}, {17, 1, 74}, {18, 1.5, 79}, {19.5, 0.5, 76},
        {20, 1.5, 76}, {21.5, 0.5, 72}, {22, 2, 69},
        {24, 1, 77}, {25, 1, 76}, {26, 1, 74}, {27, 1, 72},
        {28, 2, 74}, {30, 1, 71}, {31, 1, 67},
    };
    for (const Note& n : melody) Keys(keys, n.beat * beat, n.beats * beat, n.midi, 0.16);
    Echo(keys, 1.5 * beat, 0.3f);

    Track mix = pads;
    mix.Mix(bass, 1.0f);
    mix.Mix(keys, 1.0f);
    FilterTrack(mix, Lowpass(6000.0));
    mix.Normalise(0.6f);
    return mix;
}

// Driving: 120 beats a minute in A minor, twelve bars of drums, an eighth-note bass, arpeggios and a lead.
Track Music() {
    const double beat = 0.5;
    const int bars = 12;
    const double seconds = bars * 4 * beat;
    Track drums(seconds, true), bass(seconds, true), arps(seconds, true), lead(seconds, true), pads(seconds, true);
    Noise noise(7);

    // Am F C G | Am F C G | Dm F G E
    const std::vector<std::vector<int>> chords = {
        {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 60, 64, 67}, {55, 59, 62, 67},
        {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 60, 64, 67}, {55, 59, 62, 67},
        {50, 53, 57, 62}, {53, 57, 60, 65}, {55, 59, 62, 67}, {52, 56, 59, 64},
    };
    const std::vector<int> roots = {33, 41, 36, 43, 33, 41, 36, 43, 38, 41, 43, 40};
    const int arpOrder[8] = {0, 1, 2, 3, 2, 1, 0, 2};
    const int bassOctave[8] = {0, 0, 12, 0, 0, 0, 12, 0};
    for (int b = 0; b < bars; ++b) {
        const double at = b * 4 * beat;
        Kick(drums, at, 0.9);
        Kick(drums, at + 2 * beat, 0.9);
        if (b % 2 == 1) Kick(drums, at + 3.5 * beat, 0.6);
        Snare(drums, at + beat, 0.35, noise);
        Snare(drums, at + 3 * beat, 0.35, noise);
        for (int e = 0; e < 8; ++e) {
            Hat(drums, at + e * 0.5 * beat, e % 2 ? 0.25 : 0.14, noise);
            Bass(bass, at + e * 0.5 * beat, 0.4 * beat, roots[size_t(b)] + bassOctave[e], 0.3);
            Pluck(arps, at + e * 0.5 * beat, 0.45 * beat, chords[size_t(b)][size_t(arpOrder[e])], 0.12);
        }
        Pad(pads, at, 4 * beat, {chords[size_t(b)][0], chords[size_t(b)][1], chords[size_t(b)][2]}, 0.025);
    }
    const std::vector<Note> melody = {
        {0, 1, 76}, {1, 0.5, 74}, {1.5, 0.5, 72}, {2, 1, 71}, {3, 1, 72},
        {4, 1.5, 69}, {5.5, 0.5, 72}, {6, 1, 77}, {7, 1, 76},
        {8, 1, 76}, {9, 1, 72}, {10, 1.5, 79}, {11.5, 0.5, 77},
        {12, 1, 76}, {13, 1, 74}, {14, 2, 71},
        {16, 0.5, 76}, {16.5, 0.5, 76}, {17, 1, 79}, {18, 1, 81}, {19, 0.5, 79}, {19.5, 0.5, 76},
        {20, 1, 77}, {21, 1, 76}, {22, 1, 72}, {23, 1, 69},
        {24, 0.5, 72}, {24.5, 0.5, 74}, {25, 1, 76}, {26, 1, 79}, {27, 1, 76},
        {28, 3, 74}, {31, 1, 71},
        {32, 1.5, 77}, {33.5, 0.5, 76}, {34, 1, 74}, {35, 1, 72},
        {36, 1, 72}, {37, 1, 69}, {38, 1, 72}, {39, 1, 77},
        {40, 1.5, 79}, {41.5, 0.5, 77}, {42, 1, 74}, {43, 1, 71},
        {44, 2, 68}, {46, 1, 71}, {47, 1, 74},
    };
    for (const Note& n : melody) Lead(lead, n.beat * beat, n.beats * beat * 0.95, n.midi, 0.09);
    Echo(lead, 0.75 * beat, 0.25f);

    Track mix = drums;
    mix.Mix(bass, 1.0f);
    mix.Mix(arps, 1.0f);
    mix.Mix(lead, 1.0f);
    mix.Mix(pads, 1.0f);
    FilterTrack(mix, Lowpass(7000.0));
    mix.Normalise(0.7f);
    return mix;
}

// ---- effects -----------------------------------------------------------------------------------

Track Click() {
    Track t(0.05, false);
    Noise noise(3);
    t.Add(0.0, 0.05, [&](double s) {
        return std::sin(2.0 * Pi * 1900.0 * s) * std::exp(-s / 0.006) + 0.4 * noise.Next() * std::exp(-s / 0.002);
    });
    FilterTrack(t, Highpass(300.0));
    for (size_t i = 0; i < 10; ++i) t.samples[i] *= float(i) / 10.0f;  // no step out of silence
    t.Normalise(0.7f);
    t.FadeOutEnd(0.01);
    return t;
}

Track Reward() {
    Track t(1.6, false);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        const double hz = MidiHz(notes[i]);
        t.Add(i * 0.09, 1.6, [=](double s) {
            // Bell partials, the high ones dying first.
            const double v = std::sin(2.0 * Pi * hz * s) * std::exp(-s / 0.7) +
                             0.4 * std::sin(2.0 * Pi * hz * 2.0 * s) * std::exp(-s / 0.35) +
                             0.2 * std::sin(2.0 * Pi * hz * 3.01 * s) * std::exp(-s / 0.15) +
                             0.15 * std::sin(2.0 * Pi * hz * 4.07 * s) * std::exp(-s / 0.08);
            return v * std::min(1.0, s / 0.002);
        });
    }
    t.Normalise(0.7f);
    t.FadeOutEnd(0.2);
    return t;
}

Track BrakeHiss() {
    const double seconds = 2.0;
    Track t(seconds, true);
    Noise noise(11);
    for (float& s : t.samples) s = noise.Next();
    FilterTrack(t, Highpass(1800.0));
    FilterTrack(t, Lowpass(7000.0));
    // A slow flutter of the air, and a faint squeal of the shoes on the wheels.
    const double flutter = Snap(3.0, seconds), squeal = Snap(2350.0, seconds), wobble = Snap(1.5, seconds);
    for (size_t i = 0; i < t.Size(); ++i) {
        const double s = double(i) / Rate;
        t.samples[i] *= float(0.8 + 0.2 * std::sin(2.0 * Pi * flutter * s));
        t.samples[i] += float(0.06 * std::sin(2.0 * Pi * squeal * s + 3.0 * std::sin(2.0 * Pi * wobble * s)));
    }
    t.Normalise(0.6f);
    return t;
}

// ---- engine ------------------------------------------------------------------------------------

struct EngineBand {
    double hum;        // low motor tone, Hz
    double whine;      // traction whine, Hz
    double whineGain;
    double rumbleGain; // rolling noise
    double rumbleCutoff;
    int clacksPerLoop; // rail joints passed in one loop, each heard as a pair of wheel knocks
};

Track Engine(const EngineBand& band, bool inside) {
    const double seconds = 3.0;
    Track t(seconds, true);
    Noise noise(uint64_t(band.hum * 10));
    for (float& s : t.samples) s = noise.Next();
    FilterTrack(t, Lowpass(band.rumbleCutoff));
    for (float& s : t.samples) s *= float(band.rumbleGain * 4.0);

    const double hum = Snap(band.hum, seconds), whine = Snap(band.whine, seconds), sway = Snap(0.67, seconds);
    t.Add(0.0, seconds, [&](double s) {
        const double swell = 1.0 + 0.15 * std::sin(2.0 * Pi * sway * s);
        double v = 0.5 * std::sin(2.0 * Pi * hum * s) + 0.25 * std::sin(4.0 * Pi * hum * s) +
                   0.12 * std::sin(6.0 * Pi * hum * s);
        v += band.whineGain * swell * (std::sin(2.0 * Pi * whine * s) + 0.3 * std::sin(4.0 * Pi * whine * s));
        return v;
    });
    for (int c = 0; c < band.clacksPerLoop; ++c) {
        const double at = seconds * (c + 0.5) / band.clacksPerLoop;  // none on the seam
        for (const double offset : {0.0, 0.11}) {
            t.Add(at + offset, 0.08, [&](double s) {
                return 0.35 * std::sin(2.0 * Pi * 160.0 * s) * std::exp(-s / 0.012) +
                       0.25 * noise.Next() * std::exp(-s / 0.006);
            });
        }
    }
    if (inside) {
        // Through the cab's walls: the highs go, the low hum and the knocks stay.
        FilterTrack(t, Lowpass(340.0, 0.9));
        FilterTrack(t, Lowpass(900.0));
        t.Normalise(0.55f);
    } else {
        FilterTrack(t, Lowpass(5000.0));
        t.Normalise(0.75f);
    }
    return t;
}

bool Write(const std::filesystem::path& folder, const std::string& name, const Track& track) {
    const engine::AudioClip clip(name, track.samples, 1, Rate);
    const std::string path = (folder / (name + ".wav")).string();
    if (!clip.WriteWav16(path)) {
        std::fprintf(stderr, "generate_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-20s %6.2f s%s\n", (name + ".wav").c_str(), clip.LengthSeconds(), track.loop ? "  loop" : "");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "content/sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const EngineBand bands[] = {
        {42.0, 240.0, 0.06, 0.20, 180.0, 2},
        {55.0, 390.0, 0.10, 0.30, 260.0, 4},
        {72.0, 560.0, 0.13, 0.40, 380.0, 7},
        {95.0, 780.0, 0.16, 0.50, 520.0, 10},
    };
    bool ok = Write(folder, "Click", Click()) && Write(folder, "Reward", Reward()) &&
              Write(folder, "TrainBrakes", BrakeHiss()) && Write(folder, "MusicOnStop", MusicOnStop()) &&
              Write(folder, "Music", Music());
    for (int i = 0; i < 4 && ok; ++i) {
        const std::string band = "Engine" + std::to_string(i + 1);
        ok = Write(folder, band + "Ext", Engine(bands[i], false)) && Write(folder, band + "Int", Engine(bands[i], true));
    }
    return ok ? 0 : 1;
}
