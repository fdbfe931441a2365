// Writes the game's sound clips (assets/sounds/*.wav) from scratch, so nothing is downloaded:
//   make-sounds [assets/sounds]
// The clips are committed; run this again only to change them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

void Put16(std::ofstream& out, uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

/// 16-bit mono PCM.
bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (double s : samples) {
        double c = std::fmax(-1.0, std::fmin(1.0, s));
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767))));
    }
    return static_cast<bool>(out);
}

/// A short wooden tick: two damped partials and a breath of noise at the start.
std::vector<double> Click() {
    std::vector<double> s(static_cast<size_t>(kRate * 0.06));
    uint32_t noise = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::fmin(1.0, t / 0.0008);
        double tone = 0.75 * std::sin(kTau * 1480 * t) * std::exp(-t / 0.010) +
                      0.35 * std::sin(kTau * 2960 * 1.01 * t) * std::exp(-t / 0.006);
        noise = noise * 1664525u + 1013904223u;
        double n = (static_cast<double>(noise >> 8) / 8388608.0 - 1.0) * std::exp(-t / 0.0012);
        s[i] = 0.7 * attack * (tone + 0.3 * n);
    }
    return s;
}

/// Eight seconds of a calm four-chord loop (C, Am, F, G at 120 beats a minute) that joins
/// its end to its start without a seam: every voice is computed on the loop's circle.
std::vector<double> Background() {
    constexpr double kLength = 8.0, kBar = 2.0;
    // Chord tones in semitones from A4: C4 E4 G4 / A3 C4 E4 / F3 A3 C4 / G3 B3 D4.
    const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    const int roots[4] = {-33, -36, -40, -38};  // C2 A1 F1 G1, an octave up below
    std::vector<double> s(static_cast<size_t>(kRate * kLength));
    auto wrap = [&](double d) { return d - kLength * std::floor((d + kLength / 2) / kLength); };
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate, v = 0;
        for (int b = 0; b < 4; ++b) {
            double d = wrap(t - (b * kBar + kBar / 2));  // from the bar's middle, on the circle
            double edge = std::fabs(d) - (kBar / 2 - 0.125);
            double env = edge <= 0 ? 1 : edge >= 0.25 ? 0 : std::pow(std::cos(kTau / 4 * edge / 0.25), 2);
            double local = d + kBar / 2;  // seconds into the bar
            if (env > 0)
                for (int n : chords[b]) {
                    double f = Note(n);
                    v += 0.07 * env * (std::sin(kTau * f * local) + 0.25 * std::sin(kTau * 2 * f * local));
                }
            // Eighth-note arpeggio an octave up and a soft bass on each beat.
            static const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int k = 0; k < 8; ++k) {
                double tau = wrap(t - (b * kBar + k * 0.25));
                if (tau < 0 || tau > 0.6) continue;
                double f = Note(chords[b][pattern[k]] + 12);
                double e = std::fmin(1.0, tau / 0.005) * std::exp(-tau / 0.16);
                v += 0.10 * e * (std::sin(kTau * f * tau) + 0.15 * std::sin(kTau * 3 * f * tau));
            }
            for (int k = 0; k < 4; ++k) {
                double tau = wrap(t - (b * kBar + k * 0.5));
                if (tau < 0 || tau > 0.5) continue;
                double f = Note(roots[b] + 12);
                v += 0.16 * std::fmin(1.0, tau / 0.01) * std::exp(-tau / 0.2) * std::sin(kTau * f * tau);
            }
        }
        s[i] = std::tanh(v * 2.2) * 0.8;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "assets/sounds";
    bool ok = WriteWav(dir + "/click.wav", Click()) && WriteWav(dir + "/background.wav", Background());
    if (!ok) {
        std::fprintf(stderr, "make-sounds: cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::printf("wrote %s/click.wav and %s/background.wav\n", dir.c_str(), dir.c_str());
    return 0;
}
