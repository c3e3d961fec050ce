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
  // Music that hands over to its follow-up handOverSeconds before its end
  // gets that much quiet tail after its last bar, so the follow-up starts on
  // the beat and the cut loses nothing.
  static std::string Generate(const std::string& name, bool isMusic, bool isAmbient, float handOverSeconds = 0.0f);
};

}  // namespace Vesko::ContentBuild
