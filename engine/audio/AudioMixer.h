#pragma once
// AudioMixer: renders the playing sources to the sound device over SDL2.
//
// The device is opened the first time a source with a clip plays. Without
// one (SDL_AUDIODRIVER=dummy gives a device that discards the sound; no
// driver at all gives none) every source still plays on the frame clock,
// silently. Mixing happens on the main thread once per frame: each frame
// tops the device's queue up to kLatencySeconds of sound, so the device
// never reads state the game is changing and the sources need no locks.
//
// The queue runs ahead of what is heard by its length, which is also how
// far the frame clock's positions are behind the mix. When a source jumps
// (starts, stops, is moved), the next frame drops the queued sound and mixes
// every source again from its position: the jump is heard at once, and the
// sources that did not jump go on where they are heard.

#include <string>
#include <vector>

namespace Engine {

class AudioSource;

class AudioMixer {
public:
  static constexpr int kFrequency = 48000;
  static constexpr int kChannels = 2;
  static constexpr float kLatencySeconds = 0.1f;

  // True once a device is open (the dummy driver counts as one).
  static bool HasDevice();
  // The driver in use, empty without a device.
  static std::string DriverName();
  // Opens the device if that has not been tried yet; false without one.
  static bool EnsureDevice();
  // Closes the device (the program's quit sequence does too); the next
  // play tries again.
  static void Shutdown();

  // Mixes count stereo frames of every playing, audible source into out
  // (interleaved, 2 x count floats, overwritten), advancing the mixer's
  // cursors. Public so the mix can be checked without a device.
  static void Mix(float* out, int count);
  // Tops up the device queue; at most once per frame.
  static void RenderFrame();

  // A source started, stopped or moved: the queued mix is out of date.
  static void MarkJump();

  static void Register(AudioSource* source);
  static void Unregister(AudioSource* source);
  static const std::vector<AudioSource*>& Sources();
};

}  // namespace Engine
