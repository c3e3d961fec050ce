/*
 * Builds mono samples from sine tones, filtered noise and clicks, choosing the form by words found
 * in the name. Generate seeds one Noise from the name's hash, hands it to Music, Ambience or
 * Effect, scales what comes back to a peak and encodes it. The helpers add into a buffer that
 * Silence has sized beforehand and drop what falls past its end. The noise state moves on with
 * each draw, so adding or reordering draws changes the sounds that follow.
 */
#include "content/tools/SoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/tools/Canvas.h"
#include "engine/assets/WavFile.h"

namespace Vesko::ContentBuild {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRate = static_cast<float>(SoundGenerator::kFrequency);

class Noise {
public:
  // A state of 0 would stay 0 through every shift and xor, so a zero seed is swapped for a
  // constant.
  explicit Noise(std::uint32_t seed) : m_State(seed ? seed : 0x9E3779B9u) {}
  float Next() {  // -1..1
    m_State ^= m_State << 13, m_State ^= m_State >> 17, m_State ^= m_State << 5;
    // The low 24 bits run from 0 to 16777215; the division maps them to 0..2 and the subtraction
    // to -1..1.
    return (m_State & 0xFFFFFF) / 8388607.5f - 1.0f;
  }
  float Unit() { return (Next() + 1) * 0.5f; }

private:
  std::uint32_t m_State;
};

// Case counts and a part of a word is enough: "Win" is found in "Window" but not in "Swing". The
// order of the tests below therefore decides which form a name gets.
bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f); }

// A tone with a quick attack and an exponential decay, added at a time.
void AddTone(std::vector<float>& out, float start, float length, float hz, float gain, float decay = 6.0f,
             float harmonics = 0.3f) {
  const std::size_t from = static_cast<std::size_t>(start * kRate);
  const std::size_t n = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < n && from + i < out.size(); ++i) {
    const float t = i / kRate;
    // The attack reaches full level after 5 ms. The decay is measured against the length, so short
    // and long tones have the same shape, and the last factor brings the end down to zero without
    // a click.
    const float env = std::min(1.0f, t * 200.0f) * std::exp(-decay * t / length) * (1.0f - static_cast<float>(i) / n);
    // The second harmonic has the given share and the third half of it: 0.3 gives 0.3 and 0.15.
    const float w = std::sin(2 * kPi * hz * t) + harmonics * std::sin(4 * kPi * hz * t) +
                    harmonics * 0.5f * std::sin(6 * kPi * hz * t);
    out[from + i] += gain * env * w;
  }
}

// Noise through a one-pole low-pass whose cut-off moves from one value to another.
void AddSweep(std::vector<float>& out, float start, float length, float fromHz, float toHz, float gain, Noise& noise) {
  const std::size_t from = static_cast<std::size_t>(start * kRate);
  const std::size_t n = static_cast<std::size_t>(length * kRate);
  float y = 0;
  for (std::size_t i = 0; i < n && from + i < out.size(); ++i) {
    const float p = static_cast<float>(i) / n;
    const float hz = fromHz + (toHz - fromHz) * p;
    // The share of the way y moves towards the new noise value at each sample: about 0.16 at 600
    // Hz and 0.68 at 4000 Hz, so a higher cut-off lets more of the quick changes through.
    const float a = 1.0f - std::exp(-2 * kPi * hz / kRate);
    y += a * (noise.Next() - y);
    // Half a sine: the sweep starts from nothing, is loudest in the middle and dies away again.
    const float env = std::sin(kPi * p);
    out[from + i] += gain * env * y * 2.0f;
  }
}

void AddClick(std::vector<float>& out, float start, float gain, float hz, Noise& noise) {
  // A click is a 30 ms pure tone for its pitch under a 20 ms burst of noise for its edge.
  AddTone(out, start, 0.03f, hz, gain * 0.6f, 12.0f, 0.0f);
  AddSweep(out, start, 0.02f, 6000, 2000, gain * 0.5f, noise);
}

// Loops fade their first and last few milliseconds so the seam does not click.
void SmoothSeam(std::vector<float>& s) {
  // 10 ms are 220 samples here. The limit of half the buffer keeps the two fades from overlapping
  // in a very short sound.
  const std::size_t n = std::min<std::size_t>(s.size() / 2, static_cast<std::size_t>(0.01f * kRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / n;
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

std::vector<float> Music(const std::string& name, float handOver, Noise& noise) {
  const bool intro = Has(name, "Intro");
  const std::uint32_t h = NameHash(name);
  // The hash picks one of five keys, from -9 (C4) down to -13 (G#3).
  const int root = -9 - static_cast<int>(h % 5);  // around C4
  // A minor-key progression: i - VI - III - VII, quarter notes of arpeggios.
  // The intro's two bars lead into the loop's first: a swell of the chord
  // alone, then the arpeggio joining it.
  const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};
  const float beat = 0.5f;
  const int bars = intro ? 2 : 4;
  const float body = bars * 4 * beat;
  // The loop's body is 8 s and the intro's 4 s; the hand-over comes on top as silence, and a
  // negative one counts as none.
  std::vector<float> out = Silence(body + std::max(handOver, 0.0f));
  for (int bar = 0; bar < bars; ++bar) {
    // The intro's two bars take chords 0 and 2, the loop's bars all four in turn.
    const int* chord = chords[(intro ? bar * 2 : bar) % 4];
    const float t0 = bar * 4 * beat;
    for (int k = 0; k < 3; ++k) AddTone(out, t0, 4 * beat, NoteHz(root + chord[k] - 12), 0.10f, 1.5f, 0.2f);
    if (intro && bar == 0) continue;
    for (int step = 0; step < 8; ++step) {
      // Steps 0 to 3 play root, third, fifth, root; steps 4 to 7 go on with third, fifth, root,
      // third an octave higher.
      const int note = chord[step % 3] + (step >= 4 ? 12 : 0);
      // Notes start every 0.25 s and last up to 0.5 s, so each rings into the next. The loop's
      // last starts at 7.75 s and is held to 0.25 s.
      const float start = t0 + step * beat / 2;
      // Notes die away by the end of the last bar, where the follow-up cuts in.
      AddTone(out, start, std::min(beat, body - start), NoteHz(root + note), 0.12f, 5.0f, 0.25f);
    }
    AddSweep(out, t0, 0.08f, 3000, 800, 0.05f, noise);
  }
  SmoothSeam(out);
  return out;
}

std::vector<float> Ambience(const std::string& name, Noise& noise) {
  std::vector<float> out = Silence(3.0f);
  if (Has(name, "Ticking") || Has(name, "Gears")) {
    // Ticks fall at 0.25 s to 2.75 s, half a second apart, so the beat carries on evenly when the
    // 3 s loop starts over.
    for (int i = 0; i < 6; ++i) AddClick(out, 0.25f + i * 0.5f, 0.35f, i % 2 ? 1800 : 1500, noise);
    if (Has(name, "Gears")) AddSweep(out, 0, 3.0f, 150, 220, 0.08f, noise);
  } else if (Has(name, "Drip")) {
    AddTone(out, 0.4f, 0.15f, 1200, 0.3f, 10.0f, 0.0f);
    AddTone(out, 1.7f, 0.15f, 950, 0.25f, 10.0f, 0.0f);
    AddTone(out, 2.4f, 0.15f, 1350, 0.2f, 10.0f, 0.0f);
    AddSweep(out, 0, 3.0f, 200, 300, 0.04f, noise);
  } else if (Has(name, "Birds") || Has(name, "Gulls")) {
    for (int i = 0; i < 5; ++i) {
      // The jitter adds at most 0.1 s, so the last call is over by 2.7 s and is not cut by the
      // seam.
      const float t = 0.2f + 0.55f * i + noise.Unit() * 0.1f;
      for (int k = 0; k < 3; ++k) AddTone(out, t + k * 0.07f, 0.06f, 2800 + 400 * k + 300 * noise.Next(), 0.15f, 3.0f, 0.0f);
    }
  } else if (Has(name, "Organ")) {
    for (int k : {0, 7, 12, 16}) AddTone(out, 0, 3.0f, NoteHz(-21 + k), 0.08f, 0.3f, 0.6f);
  } else if (Has(name, "Creak") || Has(name, "Rigging") || Has(name, "MillWheel")) {
    AddSweep(out, 0.5f, 0.9f, 300, 700, 0.25f, noise);
    AddTone(out, 0.5f, 0.9f, 180, 0.08f, 1.0f, 0.8f);
    AddSweep(out, 0, 3.0f, 150, 250, 0.05f, noise);
  } else {
    // Wind, water and fire: shaped noise that breathes over the loop.
    const bool fire = Has(name, "Fire") || Has(name, "Embers") || Has(name, "Boiling");
    const float lo = fire ? 900 : (Has(name, "Lapping") || Has(name, "Waves")) ? 350 : 500;
    float y = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float p = static_cast<float>(i) / out.size();
      // The cut-off swings between 0.4 and 1.6 times lo in one or three whole cycles, so it ends
      // where the next round begins.
      const float hz = lo * (1.0f + 0.6f * std::sin(2 * kPi * p * ((Has(name, "Lapping") || Has(name, "Waves")) ? 3 : 1)));
      const float a = 1.0f - std::exp(-2 * kPi * hz / kRate);
      y += a * (noise.Next() - y);
      out[i] += y * 1.6f;
    }
    if (fire)
      for (int i = 0; i < 9; ++i) AddClick(out, 0.1f + 0.31f * i + 0.1f * noise.Unit(), 0.2f, 900, noise);
  }
  SmoothSeam(out);
  return out;
}

std::vector<float> Effect(const std::string& name, Noise& noise) {
  const std::uint32_t h = NameHash(name);
  // The first group that matches returns, so a name holding words of several groups gets the form
  // tested earliest.
  if (Has(name, "Woosh") || Has(name, "Travel") || Has(name, "Deal") || Has(name, "Shuffle") || Has(name, "Turn") ||
      Has(name, "Envelope") || Has(name, "Swing") || Has(name, "Oar") || Has(name, "Bellows")) {
    std::vector<float> out = Silence(Has(name, "Shuffle") ? 0.6f : 0.3f);
    if (Has(name, "Shuffle")) {
      for (int i = 0; i < 6; ++i) AddSweep(out, i * 0.08f, 0.12f, 2500, 5000, 0.35f, noise);
    } else {
      AddSweep(out, 0, static_cast<float>(out.size()) / kRate, 600, 4000, 0.6f, noise);
    }
    return out;
  }
  if (Has(name, "Dice")) {
    std::vector<float> out = Silence(0.7f);
    for (int i = 0; i < 9; ++i) AddClick(out, 0.02f + i * 0.07f + noise.Unit() * 0.03f, 0.5f - i * 0.04f, 2000 + 800 * noise.Next(), noise);
    return out;
  }
  if (Has(name, "Token") || Has(name, "Hatch") || Has(name, "Stone") || Has(name, "Photo")) {
    // A "Movement" name without "Start" or "Stop" is a 1 s loop: it gets four taps a quarter
    // second apart and the seam fade. Other names here get a single tap in 0.3 s.
    std::vector<float> out = Silence(Has(name, "Movement") && !Has(name, "Start") && !Has(name, "Stop") ? 1.0f : 0.3f);
    const int taps = out.size() > kRate / 2 ? 4 : 1;
    for (int i = 0; i < taps; ++i) AddClick(out, 0.02f + i * 0.25f, 0.5f, 400 + (h % 200), noise);
    if (Has(name, "Stone")) AddSweep(out, 0, 0.3f, 120, 400, 0.4f, noise);
    if (taps > 1) SmoothSeam(out);
    return out;
  }
  if (Has(name, "Win") || Has(name, "Positive") || Has(name, "Completed") || Has(name, "Unlocked") ||
      Has(name, "Score") || Has(name, "StartGame") || Has(name, "Uncover")) {
    std::vector<float> out = Silence(0.7f);
    const int notes[] = {0, 4, 7, 12};
    // Climbs a major chord from C5 to the octave above.
    for (int i = 0; i < 4; ++i) AddTone(out, i * 0.1f, 0.35f, NoteHz(3 + notes[i]), 0.3f, 4.0f);
    return out;
  }
  if (Has(name, "Lose") || Has(name, "Negative") || Has(name, "Arrest") || Has(name, "Accus")) {
    std::vector<float> out = Silence(0.7f);
    const int notes[] = {7, 3, 0, -5};
    // Falls through a minor chord: D5, Bb4, G4, D4.
    for (int i = 0; i < 4; ++i) AddTone(out, i * 0.12f, 0.35f, NoteHz(-2 + notes[i]), 0.3f, 4.0f);
    return out;
  }
  if (Has(name, "Countdown") || Has(name, "Tick") || Has(name, "Hover") || Has(name, "Button") ||
      Has(name, "Popup") || Has(name, "Hourglass") || Has(name, "Sextant")) {
    std::vector<float> out = Silence(0.15f);
    // Without "Back" or "Hover" the hash picks 880, 990, 1100 or 1210 Hz, so buttons differ a
    // little.
    AddTone(out, 0, 0.12f, Has(name, "Back") ? 520 : Has(name, "Hover") ? 1400 : 880 + (h % 4) * 110, 0.4f, 6.0f, 0.1f);
    return out;
  }
  if (Has(name, "Revolver")) {
    std::vector<float> out = Silence(0.8f);
    for (int i = 0; i < 6; ++i) AddClick(out, i * 0.12f, 0.45f, 2600, noise);
    return out;
  }
  // Anything else: a short bell of a pitch of its own.
  std::vector<float> out = Silence(0.4f);
  // One of 24 pitches, from 300 to 1220 Hz in steps of 40.
  AddTone(out, 0, 0.4f, 300.0f + (h % 24) * 40.0f, 0.35f, 5.0f, 0.4f);
  return out;
}

}  // namespace

std::string SoundGenerator::Generate(const std::string& name, bool isMusic, bool isAmbient, float handOverSeconds) {
  Noise noise(NameHash(name));
  std::vector<float> samples = isMusic ? Music(name, handOverSeconds, noise) : isAmbient ? Ambience(name, noise) : Effect(name, noise);
  // Normalise to a common peak so no effect clips or drowns the others.
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  const float target = isMusic ? 0.6f : isAmbient ? 0.5f : 0.8f;
  // A silent buffer stays as it is, since its peak of 0 cannot be divided by.
  if (peak > 0)
    for (float& s : samples) s *= target / peak;
  Engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = kFrequency;
  pcm.samples = std::move(samples);
  const Engine::Bytes wav = Engine::WavFile::Encode16(pcm);
  return std::string(wav.begin(), wav.end());
}

}  // namespace Vesko::ContentBuild
