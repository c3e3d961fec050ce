#pragma once
// Short procedural sounds for the audio records: blips for buttons, swept
// noise for wooshes and card moves, rattles for dice, taps for tokens,
// rising and falling arpeggios for wins and losses, seamless loops for room
// ambience and music. The character of a sound follows words in its name;
// everything is derived from the name, so a build is reproducible.

#include <string>

namespace Vesko::ContentBuild {

class SoundGenerator {
public:
  static constexpr int kFrequency = 22050;

  // A mono 16-bit WAV file. isMusic picks the music forms; isAmbient a loop.
  static std::string Generate(const std::string& name, bool isMusic, bool isAmbient);
};

}  // namespace Vesko::ContentBuild
