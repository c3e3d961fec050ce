/*
 * Renders a clip as a chain of sox runs over files in a work folder: one a voice, one for the mix
 * with its master effects, then the loop's overlay or a closing fade, and last the 16-bit file.
 * Pieces stay in floating point until RmsDb and PeakDb have measured the level and the gain is
 * known. Render stops at the first failure with the reason in error and leaves the work folder as
 * it stands. HasItsLength checks the result before it takes its final place.
 */
#include "content/tools/SoundRenderer.h"

#include "content/tools/ProgramRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "content/tools/TextUtil.h"
#include "engine/assets/WavFile.h"
#include "engine/codec/Bytes.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

// Fixed notation, so small values do not turn into an exponent.
std::string Number(double value) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(6) << value;
  return out.str();
}

// The "s" makes sox count samples instead of seconds, so lengths are rounded here and nowhere
// else. At a rate of 48000, 0.25 s would be "12000s".
std::string Samples(float seconds) { return std::to_string(std::llround(seconds * SoundRenderer::kFrequency)) + "s"; }

// Each word becomes an argument of its own; an empty text adds none.
void Append(std::vector<std::string>& args, const std::string& text) {
  for (std::string& w : SplitWords(text)) args.push_back(std::move(w));
}

// The working pieces are 32-bit float, mono, at the clip's rate.
const std::vector<std::string> kPiece{
    "-r", std::to_string(SoundRenderer::kFrequency), "-c", "1", "-b", "32", "-e", "floating-point"};

// The WAV file at path, or nothing with "<what> <path>: <why>" in error.
std::optional<Engine::PcmData> ReadWav(const std::string& path, const std::string& what, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  std::string decodeError;
  auto pcm = Engine::WavFile::Decode(Engine::AsBytes(text), decodeError);
  if (!pcm) error = what + " " + path + ": " + decodeError;
  return pcm;
}

}  // namespace

float SoundRenderer::RmsDb(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  // An empty or silent clip gets -200 in place of the logarithm of 0. A steady 0.5 gives about -6
  // dB.
  const double rms = samples.empty() ? 0 : std::sqrt(sum / samples.size());
  return rms > 0 ? static_cast<float>(20 * std::log10(rms)) : -200.0f;
}

float SoundRenderer::PeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak > 0 ? 20 * std::log10(peak) : -200.0f;
}

std::int64_t SoundRenderer::RecipeSamples(const SoundClip& clip) {
  // The two parts are rounded apart, just as Render passes them to sox. Rounding their sum could
  // differ by one: 0.4 and 0.4 of a sample are 0 apart but 1 together.
  return std::llround(clip.length * kFrequency) + (clip.handOver > 0 ? std::llround(clip.handOver * kFrequency) : 0);
}

bool SoundRenderer::HasItsLength(const SoundClip& clip, const std::string& wavPath, std::string& error) {
  const auto pcm = ReadWav(wavPath, "cannot read the rendered clip", error);
  if (!pcm) return false;
  // Counts one sample per channel as a frame; max avoids a division by zero.
  const auto frames = static_cast<std::int64_t>(pcm->samples.size()) / std::max(pcm->channels, 1);
  if (pcm->frequency != kFrequency || frames != RecipeSamples(clip)) {
    std::ostringstream why;
    why << "clip " << clip.name << " came out " << frames << " samples at " << pcm->frequency << " Hz; its recipe ("
        << clip.length << " s and " << clip.handOver << " s of hand-over) makes " << RecipeSamples(clip) << " at "
        << kFrequency << " Hz";
    error = why.str();
    return false;
  }
  return true;
}

bool SoundRenderer::Sox(const std::vector<std::string>& args, const std::string& log, std::string& error) const {
  // -R keeps sox's random numbers the same from run to run, so noise renders alike each time; -V1
  // limits its messages to failures.
  std::vector<std::string> all{m_Sox, "-R", "-V1"};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(all, log, "install the Debian package sox", error);
}

bool SoundRenderer::Render(const SoundClip& clip, float loudnessDb, const std::string& workFolder,
                           const std::string& outPath, std::string& error) const {
  std::error_code ec;
  // Whatever the folder held is deleted, here and again after success, so it must belong to this
  // render alone. The second call overwrites ec, so only a failure to create it is reported.
  fs::remove_all(workFolder, ec);
  fs::create_directories(workFolder, ec);
  if (ec) {
    error = "cannot make " + workFolder + ": " + ec.message();
    return false;
  }
  const std::string work = workFolder + "/";
  const std::string log = work + "sox.log";
  // A loop is rendered past its end: 8 s with a tail of 2 s makes 10 s here.
  const float rendered = clip.length + (clip.loop == SoundClip::Loop::None ? 0.0f : clip.tail);

  // Each voice alone, padded to its start.
  std::vector<std::string> mix{"-m"};
  for (std::size_t i = 0; i < clip.voices.size(); ++i) {
    const SoundVoice& v = clip.voices[i];
    const std::string piece = work + "v" + std::to_string(i) + ".wav";
    // The null input takes the clip's rate too, so sample counts mean the same on both sides.
    std::vector<std::string> args{"-r", std::to_string(kFrequency), "-c", "1", "-n"};
    args.insert(args.end(), kPiece.begin(), kPiece.end());
    args.insert(args.end(), {piece, "synth", Number(v.duration)});
    Append(args, v.synth);
    Append(args, v.effects);
    // Padding comes after the voice's own effects, so they work on the sound without the silence
    // in front.
    args.insert(args.end(), {"pad", Samples(v.start)});
    if (!Sox(args, log, error)) return false;
    // An explicit volume replaces sox's own scaling by the number of inputs, so the balance does
    // not hang on how many voices there are. The final gain sets the level.
    mix.insert(mix.end(), {"-v", "0.5", piece});
  }
  // The mix with the master effects, made exactly the rendered length.
  const std::string mixed = work + "mix.wav";
  // sox needs at least two inputs to mix, so a single voice goes in as a plain file; mix[3] is its
  // path after "-m", "-v" and "0.5".
  std::vector<std::string> args = clip.voices.size() == 1 ? std::vector<std::string>{mix[3]} : mix;
  args.insert(args.end(), kPiece.begin(), kPiece.end());
  args.push_back(mixed);
  // Padded before the master effects, so a reverb rings on to the clip's end.
  args.insert(args.end(), {"pad", "0", Samples(rendered)});
  Append(args, clip.master);
  // The padding made the mix longer than needed; this cuts it back after the master effects have
  // rung out.
  args.insert(args.end(), {"trim", "0", Samples(rendered)});
  if (!Sox(args, log, error)) return false;

  std::string shaped = mixed;
  if (clip.loop != SoundClip::Loop::None) {
    // What rings past the loop's end is laid over its start, so the end runs
    // on into the start without a seam; a crossfade also fades the start in.
    const std::string body = work + "body.wav", tail = work + "tail.wav";
    std::vector<std::string> b{mixed};
    b.insert(b.end(), kPiece.begin(), kPiece.end());
    b.insert(b.end(), {body, "trim", "0", Samples(clip.length)});
    std::vector<std::string> t{mixed};
    t.insert(t.end(), kPiece.begin(), kPiece.end());
    t.insert(t.end(), {tail, "trim", Samples(clip.length)});
    if (clip.loop == SoundClip::Loop::Crossfade) {
      // The start fades in over the tail's length while the tail fades out. Both follow a quarter
      // sine, so their powers add up to a steady level for unrelated sounds.
      b.insert(b.end(), {"fade", "q", Samples(clip.tail), Samples(clip.length), "0"});
      t.insert(t.end(), {"fade", "q", "0", Samples(clip.tail), Samples(clip.tail)});
    }
    if (!Sox(b, log, error) || !Sox(t, log, error)) return false;
    shaped = work + "loop.wav";
    // Volume 1 for both keeps sox from turning each down; the trim holds the result to the loop's
    // length.
    std::vector<std::string> m{"-m", "-v", "1", body, "-v", "1", tail};
    m.insert(m.end(), kPiece.begin(), kPiece.end());
    m.insert(m.end(), {shaped, "trim", "0", Samples(clip.length)});
    if (!Sox(m, log, error)) return false;
  } else {
    // A one-shot ends on silence, never on a cut.
    const std::string faded = work + "faded.wav";
    // The fade-out takes the last 4 ms and ends exactly at the clip's length.
    if (!Sox({mixed, "-r", std::to_string(kFrequency), "-c", "1", "-b", "32", "-e", "floating-point", faded, "fade",
              "h", "0", Samples(clip.length), "0.004"},
             log, error))
      return false;
    shaped = faded;
  }

  // Level: the category's loudness, held down where the peaks would pass the limit.
  const auto pcm = ReadWav(shaped, "cannot read sox's output", error);
  if (!pcm) return false;
  const float rms = RmsDb(pcm->samples), peak = PeakDb(pcm->samples);
  if (rms < -150) {
    error = "clip " + clip.name + " is silent";
    return false;
  }
  constexpr float kMargin = 0.05f;  // the 16-bit rounding stays under the limit
  // Takes the smaller of the gain that reaches the loudness and the gain the peak allows. With a
  // target of -20, an RMS of -30, a peak of -8 and a limit of -1, the loudness asks for 10 dB but
  // the peak allows 6.95, so the clip would end at -23.05.
  const float gain = std::min(loudnessDb - rms, kPeakLimitDb - kMargin - peak);
  if (rms + gain < loudnessDb - kLoudnessTolerance) {
    std::ostringstream why;
    why << std::fixed << std::setprecision(1) << "clip " << clip.name << " reaches only " << rms + gain
        << " dBFS RMS of its category's " << loudnessDb << " with peaks at " << kPeakLimitDb
        << " dBFS: soften its peaks (compand in its master) or shorten its quiet";
    error = why.str();
    return false;
  }
  // -D turns dither off, so no noise is added on the way to 16 bits.
  std::vector<std::string> final{"-D",
                                 shaped,
                                 "-r",
                                 std::to_string(kFrequency),
                                 "-c",
                                 "1",
                                 "-b",
                                 "16",
                                 "-e",
                                 "signed-integer",
                                 work + "out.wav",
                                 "gain",
                                 Number(gain)};
  // Added after the level is measured, so the quiet does not pull the RMS down.
  if (clip.handOver > 0) final.insert(final.end(), {"pad", "0", Samples(clip.handOver)});
  if (!Sox(final, log, error)) return false;
  if (!HasItsLength(clip, work + "out.wav", error)) return false;
  // Moving the finished file last means a failed render leaves outPath untouched. A rename does
  // not cross file systems, so the work folder has to share one with outPath.
  fs::rename(work + "out.wav", outPath, ec);
  if (ec) {
    error = "cannot write " + outPath + ": " + ec.message();
    return false;
  }
  fs::remove_all(workFolder, ec);
  return true;
}

}  // namespace Vesko::ContentBuild
