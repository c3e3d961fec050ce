// Reading the sound recipes, and rendering one with sox.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/tools/SoundRecipe.h"
#include "content/tools/SoundRenderer.h"
#include "engine/assets/WavFile.h"
#include "engine/codec/Bytes.h"
#include "support/TestSupport.h"

namespace Vesko::ContentBuild {
namespace {

const std::string kHeader =
    "loudness ui = -24\n"
    "instrument bell = sine {f} | fade l 0 {d} {d*0.5}\n"
    "instrument bell = sine {f*2} | gain -6\n";

// The faults are matched against this file name, so it must stay the same as the one in
// FaultsAreReportedAtFileAndLine.
SoundRecipeSet ReadOne(const std::string& text, Diagnostics& diag) {
  return SoundRecipe::Read({{"a.recipe", text}}, diag);
}

TEST(SoundRecipe, PitchesAreNotesOrHertz) {
  // Notes are in equal temperament around A4 = 440. F#2 lies 27 semitones below it: 440 *
  // 2^(-27/12) = 92.499. Text that is no pitch gives 0, and so do an octave of 10 and a negative
  // number.
  const std::pair<const char*, float> cases[] = {
      {"A4", 440.0f}, {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb3", 233.082f}, {"F#2", 92.499f}, {"1250", 1250.0f},
      {"H4", 0.0f},   {"C", 0.0f},      {"C4x", 0.0f},     {"C10", 0.0f},     {"-3", 0.0f},     {"", 0.0f}};
  for (const auto& [pitch, hz] : cases) EXPECT_NEAR(SoundRecipe::NoteHz(pitch), hz, 0.01f) << pitch;
}

// A sequence plays each pitch at its step, every partial of the instrument
// with {f} and {d} filled in, skipping rests and adding the gain.
TEST(SoundRecipe, NotesExpandIntoOneVoicePerPartial) {
  Diagnostics diag;
  // The seq line reads as start 0.1, step 0.25, note length 0.5, instrument and gain, then the
  // pitches after the colon, where "-" is a rest.
  const SoundRecipeSet set = ReadOne(kHeader +
                                         "[Chime]  # a comment\n"
                                         "category = ui\nlength = 1.1\n"
                                         "seq = 0.1 0.25 0.5 bell -3 : A4 - A5\n"
                                         "voice = 0 0.2 pinknoise | highpass 2000\n"
                                         "master = reverb 20\n",
                                     diag);
  ASSERT_FALSE(diag.HasErrors());
  ASSERT_EQ(set.clips.size(), 1u);
  const SoundClip& clip = set.clips[0];
  EXPECT_EQ(clip.name, "Chime");
  EXPECT_EQ(clip.master, "reverb 20");
  // Two pitches times two partials make four voices, the rest adds none, and the plain noise voice
  // comes last.
  ASSERT_EQ(clip.voices.size(), 5u);
  EXPECT_FLOAT_EQ(clip.voices[0].start, 0.1f);
  EXPECT_EQ(clip.voices[0].synth, "sine 440");
  // With {d} = 0.5, {d*0.5} becomes 0.25. The note's gain goes behind the partial's own effects,
  // so it acts on their result.
  EXPECT_EQ(clip.voices[0].effects, "fade l 0 0.5 0.25 gain -3");
  EXPECT_EQ(clip.voices[1].synth, "sine 880");
  EXPECT_EQ(clip.voices[1].effects, "gain -6 gain -3");
  // A5 stands third, so it starts at 0.1 + 2 * 0.25 = 0.6.
  EXPECT_FLOAT_EQ(clip.voices[2].start, 0.6f);  // the rest skipped a step
  EXPECT_EQ(clip.voices[2].synth, "sine 880");
  EXPECT_EQ(clip.voices[4].synth, "pinknoise");
  EXPECT_EQ(clip.voices[4].effects, "highpass 2000");
}

TEST(SoundRecipe, FaultsAreReportedAtFileAndLine) {
  struct Case {
    const char* name;
    std::string body;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"unknown instrument", "[A]\ncategory = ui\nlength = 1\nnote = 0 0.5 harp : A4\n", 7, "no instrument harp"},
      {"bad pitch", "[A]\ncategory = ui\nlength = 1\nchord = 0 0.5 bell : A4 Q4\n", 7, "'Q4' is not a pitch"},
      {"bad placeholder", "instrument odd = sine {x}\n[A]\ncategory = ui\nlength = 1\nnote = 0 0.5 odd : A4\n", 8,
       "'{x}' is neither"},
      {"voice past the end", "[A]\ncategory = ui\nlength = 0.3\nvoice = 0.2 0.2 sine 440\n", 4,
       "runs past the clip's end"},
      {"no loudness", "[A]\ncategory = music\nlength = 1\nvoice = 0 1 sine 440\n", 4, "no category with a loudness"},
      {"no voice", "[A]\ncategory = ui\nlength = 1\n", 4, "has no voice"},
      {"tail longer than loop", "[A]\ncategory = ui\nlength = 1\nloop = fold 2\nvoice = 0 1 sine 440\n", 4,
       "tail is longer"},
      {"bad loop", "[A]\ncategory = ui\nlength = 1\nloop = forever\nvoice = 0 1 sine 440\n", 7, "loop is 'fold"},
      {"unknown key", "[A]\ncategory = ui\nlength = 1\nvolume = 3\nvoice = 0 1 sine 440\n", 7, "unknown key 'volume'"},
      {"outside a clip", "voice = 0 1 sine 440\n", 4, "outside a clip"},
      {"twice",
       "[A]\ncategory = ui\nlength = 1\nvoice = 0 1 sine 440\n[A]\ncategory = ui\nlength = 1\nvoice = 0 1 sine 440\n",
       8, "also written at a.recipe:4"},
      {"loudness twice", "loudness ui = -20\n", 4, "declared twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diagnostics diag;
    ReadOne(kHeader + c.body, diag);
    bool found = false;
    // Looks through all the messages, so a case passes even when its fault brings further ones
    // with it.
    for (const auto& m : diag.Messages())
      found |=
          m.location.file == "a.recipe" && m.location.line == c.line && m.text.find(c.message) != std::string::npos;
    std::ostringstream printed;
    diag.Print(printed);
    EXPECT_TRUE(found) << printed.str();
  }
}

// The redirection is written for a POSIX shell. A result of 0 means that the command was found and
// ended well.
bool HasSox() { return std::system("sox --version > /dev/null 2>&1") == 0; }

// The clips of a recipe text that must read without a fault.
SoundRecipeSet ReadClean(const std::string& body) {
  // A fault here does not stop the calling test, so each caller asserts the number of clips before
  // it indexes them.
  Diagnostics diag;
  SoundRecipeSet set = ReadOne(kHeader + body, diag);
  std::ostringstream printed;
  diag.Print(printed);
  EXPECT_FALSE(diag.HasErrors()) << printed.str();
  return set;
}

Engine::PcmData Decode(const std::string& path) {
  // A file that cannot be opened yields no bytes, and the trouble then shows up at the decoding
  // step.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string error;
  auto pcm = Engine::WavFile::Decode(Engine::AsBytes(s.str()), error);
  EXPECT_TRUE(pcm.has_value()) << error;
  return pcm.value_or(Engine::PcmData{});
}

// A crossfaded loop of noise renders to its category's loudness, joins where
// it wraps, repeats byte for byte, and keeps its hand-over quiet.
TEST(SoundRenderer, RendersALoopAtItsLoudnessAndTheSameEveryTime) {
  if (!HasSox()) GTEST_SKIP() << "sox is not installed (tools/packages.txt)";
  // The voice lasts 1.25 seconds in a clip of length 1. The quarter second beyond the end is the
  // material the crossfade needs, and the reader accepts it because of the loop line.
  const SoundRecipeSet set = ReadClean(
      "[Bed]\ncategory = ui\nlength = 1\nloop = crossfade 0.25\nhandover = 0.1\n"
      "voice = 0 1.25 pinknoise | lowpass 800 tremolo 2 50\n");
  ASSERT_EQ(set.clips.size(), 1u);
  const std::string dir = Testing::NewTempSubdir("sound-render");
  const SoundRenderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.Render(set.clips[0], -24, dir + "/work", dir + "/a.wav", error)) << error;
  // Uses the same work folder as the first render, so that one must leave nothing behind that
  // changes the second.
  ASSERT_TRUE(renderer.Render(set.clips[0], -24, dir + "/work", dir + "/b.wav", error)) << error;
  const Engine::PcmData a = Decode(dir + "/a.wav");
  // One second of body at 44.1 kHz, then 0.1 seconds of hand-over.
  ASSERT_EQ(a.samples.size(), 44100u + 4410u);
  EXPECT_FALSE(std::filesystem::exists(dir + "/work"));
  // Loudness is measured on the body alone. With the silent hand-over included, the mean would
  // drop by about 0.4 dB (44100 of 48510 samples), more than the tolerance of 0.3.
  std::vector<float> body(a.samples.begin(), a.samples.begin() + 44100);
  EXPECT_NEAR(SoundRenderer::RmsDb(body), -24.0f, 0.3f);
  EXPECT_LE(SoundRenderer::PeakDb(a.samples), -1.0f);
  // In a loop, sample 0 follows sample 44099, so a large step between them would be heard as a
  // click.
  EXPECT_LT(std::fabs(a.samples[0] - a.samples[44099]), 0.02f);
  // The hand-over must be exactly zero, not merely quiet. The assertion stops at the first sample
  // that is not, instead of reporting thousands.
  for (std::size_t i = 44100; i < a.samples.size(); ++i) ASSERT_EQ(a.samples[i], 0.0f);
  std::ifstream fa(dir + "/a.wav", std::ios::binary), fb(dir + "/b.wav", std::ios::binary);
  std::stringstream sa, sb;
  sa << fa.rdbuf();
  sb << fb.rdbuf();
  EXPECT_EQ(sa.str(), sb.str());
}

// The master effects run over the clip's whole length: a reverb rings on
// after the last voice ends, and the one-shot still ends on silence.
TEST(SoundRenderer, TheMasterReverbRingsPastTheLastVoice) {
  if (!HasSox()) GTEST_SKIP() << "sox is not installed (tools/packages.txt)";
  const SoundRecipeSet set =
      ReadClean("[Ring]\ncategory = ui\nlength = 1\nvoice = 0 0.2 sine 440\nmaster = reverb 80\n");
  ASSERT_EQ(set.clips.size(), 1u);
  const std::string dir = Testing::NewTempSubdir("sound-render");
  std::string error;
  ASSERT_TRUE(SoundRenderer().Render(set.clips[0], -24, dir + "/w", dir + "/ring.wav", error)) << error;
  const Engine::PcmData ring = Decode(dir + "/ring.wav");
  // Must be an assertion: the iterator offsets and back() below need these samples to exist.
  ASSERT_EQ(ring.samples.size(), 44100u);
  // The voice ends at 0.2 seconds, so a window starting at 0.3 holds only what the reverb adds.
  const std::vector<float> after(ring.samples.begin() + 13230, ring.samples.begin() + 22050);  // 0.3 to 0.5 s
  EXPECT_GT(SoundRenderer::RmsDb(after), -70.0f) << "the reverb stopped with the voice";
  EXPECT_LE(std::fabs(ring.samples.back()), 0.002f);
}

// A click too short for its category's loudness under the peak limit, and a
// synth sox does not know, are refused with the reason.
TEST(SoundRenderer, RefusesWhatCannotBeRenderedAsWritten) {
  if (!HasSox()) GTEST_SKIP() << "sox is not installed (tools/packages.txt)";
  // A full-scale square wave sounding for 0.002 of 2 seconds averages about -30 dB over the clip,
  // far below the -10 asked for. The unknown synth "kazoo" passes the reading and is refused only
  // when sox runs.
  const SoundRecipeSet set = ReadClean(
      "[Click]\ncategory = ui\nlength = 2\nvoice = 0 0.002 square 3000\n"
      "[Odd]\ncategory = ui\nlength = 1\nvoice = 0 1 kazoo 440\n");
  ASSERT_EQ(set.clips.size(), 2u);
  const std::string dir = Testing::NewTempSubdir("sound-render");
  std::string error;
  EXPECT_FALSE(SoundRenderer().Render(set.clips[0], -10, dir + "/w", dir + "/click.wav", error));
  EXPECT_NE(error.find("clip Click reaches only"), std::string::npos) << error;
  EXPECT_FALSE(SoundRenderer().Render(set.clips[1], -24, dir + "/w", dir + "/odd.wav", error));
  EXPECT_NE(error.find("sox failed"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir + "/odd.wav"));
}

}  // namespace
}  // namespace Vesko::ContentBuild

namespace Vesko::ContentBuild {
namespace {

// A rendered clip holds its body and its hand-over's quiet, to the sample, at 44.1 kHz.
TEST(SoundRenderer, ARenderedClipMustBeItsRecipesLength) {
  // Needs no sox, since the clips are written straight through WavFile.
  const std::string folder = Testing::NewTempSubdir("clip-length");
  auto write = [&](const std::string& name, int frequency, std::size_t frames) {
    Engine::PcmData pcm;
    pcm.channels = 1;
    pcm.frequency = frequency;
    pcm.samples.assign(frames, 0.1f);
    const Engine::Bytes bytes = Engine::WavFile::Encode16(pcm);
    const std::string path = folder + "/" + name + ".wav";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the path is handed to the check.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  };
  SoundClip clip;
  clip.name = "Chime";
  // (1.5 + 0.25) * 44100 = 77175 samples, the count the exact file gets.
  clip.length = 1.5f;
  clip.handOver = 0.25f;
  std::string error;
  EXPECT_TRUE(SoundRenderer::HasItsLength(clip, write("exact", 44100, 77175), error)) << error;
  // A single missing sample is enough to fail.
  EXPECT_FALSE(SoundRenderer::HasItsLength(clip, write("short", 44100, 77174), error));
  EXPECT_NE(error.find("clip Chime came out 77174 samples at 44100 Hz"), std::string::npos) << error;
  // The right number of samples at the wrong rate fails too: at 48 kHz they last only about 1.61
  // seconds.
  EXPECT_FALSE(SoundRenderer::HasItsLength(clip, write("rate", 48000, 77175), error));
  EXPECT_FALSE(SoundRenderer::HasItsLength(clip, folder + "/none.wav", error));
  EXPECT_NE(error.find("cannot read the rendered clip"), std::string::npos) << error;
}

}  // namespace
}  // namespace Vesko::ContentBuild
