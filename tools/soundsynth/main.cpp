// soundsynth --out DIR [the common options]
// Writes the stand-in sound clips: SE0001..SE0096.wav and every other file the sound
// tables name (lettered variants such as SE0015a; the prologue's OP_JP, OP_KR, OP_TW
// are a minute of narration paced like its captions), the others
// each a short sound of its own (waveform, pitch, glide and length differ; the
// "_LOOP" effects a second of steady tone that loops without a seam), and
// BGM0001..BGM0006.wav, a few seconds of music that loops without a seam. The build
// runs it into its data folder; nothing it makes is committed.
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/SoundDefine.h"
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

// Effect n with variant v (0 plain, 1 for "a", 2 for "b", ...): waveform n % 4, pitch
// (n - 1) / 4 semitones above A3, so no two numbers share both; a variant lies a fifth
// of a semitone per letter above its number and glides its own way. Length, glide and
// a second blip vary on top.
std::vector<float> Effect(int n, int variant) {
  const Wave wave = static_cast<Wave>((n - 1) % 4);
  const double start = Semitones(220.0, (n - 1) / 4 + 0.2 * variant);
  const double glide = std::array<double, 3>{1.0, 1.5, 0.75}[static_cast<size_t>((n + variant) % 3)];
  const double seconds = 0.12 + 0.03 * ((n + variant) % 8);
  const bool twoBlips = (n + variant) % 5 == 0;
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

// A looping effect ("_LOOP"): one second of a steady tone with a tremolo, whole
// cycles of both, so its end meets its start.
std::vector<float> LoopingEffect(int n, int variant) {
  const Wave wave = static_cast<Wave>((n + variant) % 4);
  const double f = std::round(Semitones(220.0, (n - 1) / 4 + 0.2 * variant));
  const double tremolo = 4 + (n + variant) % 5;
  std::vector<float> out(static_cast<size_t>(kRate));
  for (int i = 0; i < kRate; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = 0.75 + 0.25 * std::cos(kTau * tremolo * t);
    out[static_cast<size_t>(i)] = static_cast<float>(0.4 * env * Oscillator(wave, f * t));
  }
  return out;
}

// The prologue's narration, one per language: 1.5 s of syllable-like blips on a
// melody of its own.
std::vector<float> Narration(int language) {
  // Paced like the prologue rig's animation for the language: 24 captions 2.5 s apart,
  // the first after a lead-in that grows a little per language, each spoken over the
  // 2 s it stays up; the clip ends with the animation.
  constexpr int kCaptions = 24;
  constexpr double kStep = 2.5;
  constexpr double kShown = 2.0;
  constexpr int kSyllables = 8;
  const double leadIn = 0.5 + 0.2 * language;
  const int frames = static_cast<int>((leadIn + kStep * kCaptions + 0.5) * kRate);
  const int per = static_cast<int>(kShown / kSyllables * kRate);
  std::vector<float> out(static_cast<size_t>(frames), 0.0f);
  for (int c = 0; c < kCaptions; ++c) {
    const int first = static_cast<int>((leadIn + kStep * c) * kRate);
    for (int s = 0; s < kSyllables; ++s) {
      const double f = Semitones(180.0 + 40.0 * language, (s * (3 + language) + c) % 7);
      for (int i = 0; i < per * 4 / 5; ++i) {
        const double t = static_cast<double>(i) / (per * 4 / 5);
        const double env = std::sin(std::numbers::pi * t);
        const size_t at = static_cast<size_t>(first + s * per + i);
        if (at < out.size()) out[at] = static_cast<float>(0.4 * env * Oscillator(Wave::Triangle, f * i / kRate));
      }
    }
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

// The sound for a file name; none for a name of no known kind.
std::optional<std::pair<int, std::vector<float>>> Synthesize(const std::string& name) {
  static const std::regex effect(R"(SE(\d{4})([a-z]?)(_LOOP)?)");
  static const std::regex music(R"(BGM(\d{4}))");
  static const std::regex narration(R"(OP_(JP|KR|TW))");
  std::smatch m;
  if (std::regex_match(name, m, effect) && std::stoi(m[1].str()) >= 1) {
    const int variant = m[2].length() ? m[2].str()[0] - 'a' + 1 : 0;
    const int n = std::stoi(m[1].str());
    return std::pair{1, m[3].matched ? LoopingEffect(n, variant) : Effect(n, variant)};
  }
  if (std::regex_match(name, m, music) && std::stoi(m[1].str()) >= 1 && std::stoi(m[1].str()) <= 6) return std::pair{2, Music(std::stoi(m[1].str()))};
  if (std::regex_match(name, m, narration)) {
    return std::pair{1, Narration(m[1] == "JP" ? 0 : m[1] == "KR" ? 1 : 2)};
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("soundsynth", "Writes the stand-in sound clips the sound tables name into a folder.");
  std::string outDir;
  program.App().add_option("--out", outDir, "folder to write the WAV files into")->type_name("DIR")->required();
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure()) return *exit;

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) {
    fmt::print(stderr, "soundsynth: cannot make {}: {}\n", outDir, ec.message());
    return Orvane::CommandLine::kExitFailure;
  }
  std::set<std::string> names;
  for (int n = 1; n <= 96; ++n) names.insert(fmt::format("SE{:04}", n));
  for (const auto& name : Orvane::Define::AllFileNames()) names.insert(name);
  for (const auto& name : names) {
    const auto sound = Synthesize(name);
    if (!sound) {
      fmt::print(stderr, "soundsynth: no sound of its kind for the file name {}\n", name);
      return Orvane::CommandLine::kExitFailure;
    }
    const fs::path path = fs::path(outDir) / (name + ".wav");
    if (!Write(path, sound->first, sound->second)) {
      fmt::print(stderr, "soundsynth: cannot write {}\n", path.string());
      return Orvane::CommandLine::kExitFailure;
    }
  }
  return 0;
}
