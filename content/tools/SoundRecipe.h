#pragma once
// The text recipes the game's sounds are rendered from (content/audio/*.recipe).
// A recipe file declares loudness targets per category, instruments (sox
// synth lines with {f} for a note's frequency and {d} for its length) and
// clips; a clip is a list of voices (one sox synth run each, placed at a
// time), written directly or as notes, chords and sequences of an
// instrument, and master effects over their mix. SoundRenderer runs them.

#include <map>
#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

// One sox synth run: `synth <duration> <synth>` then `<effects>`, placed at start.
struct SoundVoice {
  float start = 0;
  float duration = 0;
  std::string synth;
  std::string effects;
};

struct SoundClip {
  enum class Loop { None, Fold, Crossfade };
  std::string name;  // the clip's file name without ".wav"
  SourceLocation where;
  std::string category;
  float length = 0;    // seconds of the clip before its hand-over
  float handOver = 0;  // quiet seconds after the body: the follow-up starts there
  Loop loop = Loop::None;
  float tail = 0;  // a loop's seconds rendered past its end and laid over its start
  std::vector<SoundVoice> voices;
  std::string master;  // sox effects over the mix
};

struct SoundRecipeSet {
  std::map<std::string, float> loudness;  // category -> RMS in dBFS
  std::vector<SoundClip> clips;
};

class SoundRecipe {
public:
  // Reads every *.recipe in the folder (in name order); instruments are
  // shared by all of them. Faults are reported at file and line.
  static SoundRecipeSet ReadFolder(const std::string& folder, Diagnostics& diag);
  // Reads recipe texts given as (file name, text) pairs.
  static SoundRecipeSet Read(const std::vector<std::pair<std::string, std::string>>& files, Diagnostics& diag);
  // "A4" -> 440, "C#5", "Eb3"; a plain number is taken as hertz. 0 when unreadable.
  static float NoteHz(const std::string& pitch);
};

}  // namespace Vesko::ContentBuild
