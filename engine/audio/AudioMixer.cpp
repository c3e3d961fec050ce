/*
 * Mixes the registered sources into one stereo buffer and queues it on an SDL device, all through
 * one shared state. Sources register themselves and open the device when they play; their updates
 * then call RenderFrame, which works out how much sound the queue lacks, has Mix produce it and
 * queues it. Mix moves each source's cursor on, so the cursors run ahead of the sources' own
 * times. After MarkJump, the next RenderFrame empties the queue and sets the cursors back to those
 * times.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

// The source pointers are not owned: each entry must be unregistered before its source dies. The
// tried flag is separate from device so that a failed opening is remembered too.
struct MixerState {
  std::vector<AudioSource*> sources;
  SDL_AudioDeviceID device = 0;
  bool tried = false;
  bool ownsSubsystem = false;
  std::string driver;
  std::int64_t renderedFrame = -1;
  bool jumped = false;
  int quitListener = 0;
  std::vector<float> buffer;
};

MixerState& State() {
  static MixerState state;
  return state;
}

// One clip sample frame at a fractional position, channel by channel,
// linearly between its neighbours; the frame after the last is the first
// for a looping source and silence otherwise.
void ReadFrame(const AudioClip& clip, double position, bool loop, float& left, float& right) {
  const int frames = clip.samples();
  const int channels = clip.channels();
  const auto& data = clip.data();
  const int index = static_cast<int>(position);
  const float fraction = static_cast<float>(position - index);
  int next = index + 1;
  // -1 stands for silence after the last frame. With 100 frames, position 99.25 gives three
  // quarters of frame 99 plus a quarter of frame 0 when looping, or of silence when not.
  if (next >= frames) next = loop ? 0 : -1;
  auto sample = [&](int frame, int channel) {
    if (frame < 0) return 0.0f;
    // The channel is capped at the clip's last one, so a mono clip feeds both sides from channel
    // 0.
    return data[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) +
                static_cast<std::size_t>(std::min(channel, channels - 1))];
  };
  left = sample(index, 0) + (sample(next, 0) - sample(index, 0)) * fraction;
  right = sample(index, 1) + (sample(next, 1) - sample(index, 1)) * fraction;
}

}  // namespace

bool AudioMixer::HasDevice() { return State().device != 0; }

std::string AudioMixer::DriverName() { return State().driver; }

bool AudioMixer::EnsureDevice() {
  MixerState& s = State();
  if (s.tried) return s.device != 0;
  // Set before the attempt: after a failure, later plays return false at once until Shutdown
  // clears it.
  s.tried = true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Info(std::string("No sound device (") + SDL_GetError() + "): sounds play silently");
      return false;
    }
    // Remembered so that the subsystem is shut down here only if it was started here.
    s.ownsSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 1024;
  want.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec have{};
  // With no allowed changes, SDL converts to the hardware's format itself, so the queue takes
  // exactly the format in want.
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.device == 0) {
    Log::Info(std::string("No sound device (") + SDL_GetError() + "): sounds play silently");
    if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsSubsystem = false;
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  s.driver = driver ? driver : "";
  // SDL opens devices paused; this starts playback.
  SDL_PauseAudioDevice(s.device, 0);
  // The device goes with the program's orderly quit.
  s.quitListener = Application::AddQuitListener([] { AudioMixer::Shutdown(); });
  Log::Info("Sound device open (" + s.driver + ")");
  return true;
}

// Resets the device state but keeps the list of sources, so a later EnsureDevice can go on with
// them.
void AudioMixer::Shutdown() {
  MixerState& s = State();
  if (s.quitListener != 0) Application::RemoveQuitListener(s.quitListener);
  s.quitListener = 0;
  if (s.device != 0) SDL_CloseAudioDevice(s.device);
  if (s.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.device = 0;
  s.ownsSubsystem = false;
  s.tried = false;
  s.driver.clear();
  s.renderedFrame = -1;
  s.jumped = false;
}

void AudioMixer::Mix(float* out, int count) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(count) * kChannels, 0.0f);
  for (AudioSource* source : State().sources) {
    const AudioClip* clip = source->clip().get();
    // Skipping clips without samples also keeps the fmod below from dividing by zero.
    if (!source->isPlaying() || clip == nullptr || clip->samples() == 0) continue;
    const float gain = source->mute() ? 0.0f : source->volume();
    const double frames = clip->samples();
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 moves 0.91875 frames for each of
    // the 48000 per second.
    const double step = static_cast<double>(source->pitch()) * clip->frequency() / kFrequency;
    double& cursor = source->m_MixCursor;
    for (int i = 0; i < count; ++i) {
      if (cursor >= frames) {
        if (!source->loop()) break;
        // Wrapping keeps the fraction, so the loop stays in step: 100.5 in a clip of 100 frames
        // becomes 0.5.
        cursor = std::fmod(cursor, frames);
      }
      if (gain > 0.0f) {
        float left = 0, right = 0;
        ReadFrame(*clip, cursor, source->loop(), left, right);
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
      }
      // Moves on even when the gain is 0, so a muted source keeps its place.
      cursor += step;
    }
  }
  // Clamped only after the sources are summed, so a loud sum can still be brought down by a later
  // source of opposite sign.
  for (int i = 0; i < count * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::RenderFrame() {
  MixerState& s = State();
  // Each source's Update calls this, and the first call in a frame does the work for all of them.
  if (s.device == 0 || s.renderedFrame == Time::frameCount()) return;
  s.renderedFrame = Time::frameCount();
  if (s.jumped) {
    s.jumped = false;
    SDL_ClearQueuedAudio(s.device);
    for (AudioSource* source : s.sources)
      if (source->clip()) source->m_MixCursor = static_cast<double>(source->time()) * source->clip()->frequency();
  }
  const int bytesPerFrame = static_cast<int>(sizeof(float)) * kChannels;
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(s.device)) / bytesPerFrame;
  // The target is 4800 frames (0.1 s at 48000 Hz). With 4000 still queued, 800 are mixed.
  const int wanted = static_cast<int>(kLatencySeconds * kFrequency) - queued;
  if (wanted <= 0) return;
  s.buffer.resize(static_cast<std::size_t>(wanted) * kChannels);
  Mix(s.buffer.data(), wanted);
  if (SDL_QueueAudio(s.device, s.buffer.data(), static_cast<Uint32>(wanted * bytesPerFrame)) != 0)
    Log::Warning(std::string("Sound device refused the mix: ") + SDL_GetError());
}

// Only sets a flag, so several jumps before the next render cost one new mix.
void AudioMixer::MarkJump() { State().jumped = true; }

void AudioMixer::Register(AudioSource* source) { State().sources.push_back(source); }

void AudioMixer::Unregister(AudioSource* source) { std::erase(State().sources, source); }

const std::vector<AudioSource*>& AudioMixer::Sources() { return State().sources; }

}  // namespace Engine
