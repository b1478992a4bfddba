// soundsynth --out DIR
// Writes the stand-in sound clips the sound tables name: SE0001..SE0096.wav, each a
// short tone of its own (waveform, pitch, glide and length differ), and
// BGM0001..BGM0006.wav, a few seconds of music that loops without a seam. The build
// runs it into its data folder; nothing it makes is committed.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

enum class Wave { Sine, Square, Triangle, Saw };

// One period's value at phase (in turns).
double Oscillator(Wave wave, double phase) {
  const double t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * t);
    case Wave::Square:
      return t < 0.5 ? 0.6 : -0.6;  // quieter: squares sound louder
    case Wave::Triangle:
      return 4 * std::abs(t - 0.5) - 1;
    case Wave::Saw:
      return 0.7 * (2 * t - 1);
  }
  return 0;
}

double Semitones(double base, double steps) { return base * std::pow(2.0, steps / 12.0); }

// Effect n (1..96): waveform n % 4, pitch (n - 1) / 4 semitones above A3, so no two
// share both; length, glide and a second blip vary on top.
std::vector<float> Effect(int n) {
  const Wave wave = static_cast<Wave>((n - 1) % 4);
  const double start = Semitones(220.0, (n - 1) / 4);
  const double glide = std::array<double, 3>{1.0, 1.5, 0.75}[static_cast<size_t>(n % 3)];
  const double seconds = 0.12 + 0.03 * (n % 8);
  const bool twoBlips = n % 5 == 0;
  const int frames = static_cast<int>(seconds * kRate);
  std::vector<float> out(static_cast<size_t>(frames));
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / frames;  // 0..1 through the effect
    const double f = start * std::pow(glide, t);
    phase += f / kRate;
    double env = std::min(1.0, i / (0.005 * kRate)) * std::exp(-4.0 * t);
    if (twoBlips) env *= (t < 0.45 || t > 0.55) ? 1.0 : 0.0;
    out[static_cast<size_t>(i)] = static_cast<float>(0.5 * env * Oscillator(wave, phase));
  }
  return out;
}

// Music k (1..6): four bars of two beats at 120 a minute (4 s), a bass note on each
// beat and an arpeggio in eighths panned from side to side. Every note dies out
// inside its own slot, so the end meets the start.
std::vector<float> Music(int k) {
  constexpr int kBeats = 8;
  constexpr double kBeat = 0.5;
  const int frames = static_cast<int>(kBeats * kBeat * kRate);
  std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
  const double root = Semitones(110.0, (k - 1) * 2);
  // Chord roots in semitones over the four bars, a different turn for each piece.
  static constexpr std::array<std::array<int, 4>, 6> kProgressions = {{
      {0, 5, 7, 5}, {0, 3, 8, 7}, {0, 7, 9, 5}, {0, -2, 3, 5}, {0, 4, 5, 7}, {0, 8, 3, 10},
  }};
  const bool minor = k % 2 == 0;
  const std::array<int, 4> chord = {0, minor ? 3 : 4, 7, 12};
  const Wave lead = k <= 3 ? Wave::Triangle : Wave::Sine;
  auto note = [&](double at, double length, double frequency, Wave wave, double level, double pan) {
    const int first = static_cast<int>(at * kRate);
    const int count = static_cast<int>(length * kRate);
    for (int i = 0; i < count && first + i < frames; ++i) {
      const double t = static_cast<double>(i) / count;
      const double env = std::min(1.0, i / (0.004 * kRate)) * (1.0 - t) * (1.0 - t);
      const double v = level * env * Oscillator(wave, frequency * i / kRate);
      out[static_cast<size_t>(first + i) * 2] += static_cast<float>(v * (1.0 - pan));
      out[static_cast<size_t>(first + i) * 2 + 1] += static_cast<float>(v * pan);
    }
  };
  for (int beat = 0; beat < kBeats; ++beat) {
    const int bar = beat / 2;
    const double chordRoot = Semitones(root, kProgressions[static_cast<size_t>(k - 1)][static_cast<size_t>(bar)]);
    note(beat * kBeat, kBeat * 0.95, chordRoot / 2, Wave::Sine, 0.35, 0.5);
    for (int eighth = 0; eighth < 2; ++eighth) {
      const int step = (beat * 2 + eighth) % 4;
      const double pan = 0.25 + 0.5 * (step % 2);
      note(beat * kBeat + eighth * kBeat / 2, kBeat / 2 * 0.9, Semitones(chordRoot * 2, chord[static_cast<size_t>(step)]),
           lead, 0.22, pan);
    }
  }
  return out;
}

bool Write(const fs::path& path, int channels, const std::vector<float>& samples) {
  const std::string bytes = platform::audio::EncodeWav16(kRate, channels, samples);
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the stand-in sound clips (SE0001..SE0096, BGM0001..BGM0006) into a folder."};
  std::string outDir;
  app.add_option("--out", outDir, "folder to write the WAV files into")->required();
  CLI11_PARSE(app, argc, argv);

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) {
    fmt::print(stderr, "soundsynth: cannot make {}: {}\n", outDir, ec.message());
    return 1;
  }
  for (int n = 1; n <= 96; ++n) {
    const fs::path path = fs::path(outDir) / fmt::format("SE{:04}.wav", n);
    if (!Write(path, 1, Effect(n))) {
      fmt::print(stderr, "soundsynth: cannot write {}\n", path.string());
      return 1;
    }
  }
  for (int k = 1; k <= 6; ++k) {
    const fs::path path = fs::path(outDir) / fmt::format("BGM{:04}.wav", k);
    if (!Write(path, 2, Music(k))) {
      fmt::print(stderr, "soundsynth: cannot write {}\n", path.string());
      return 1;
    }
  }
  return 0;
}
