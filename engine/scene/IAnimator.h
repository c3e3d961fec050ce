#pragma once
// What the game asks of an animator: enter a state by name (a state of the
// first layer, or "Layer.State") or by the hash of such a name, cross-fade
// into a state, set and read float parameters, and the clips of its
// controller with their lengths. Names hash with Engine::AnimationHash.
//
// Animated objects carry a component that implements it; RecordingAnimator
// is the stand-in that records what it was asked until the engine plays
// animation itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClipInfo {
  std::string name;
  // Seconds.
  float length = 0.0f;
};

class IAnimator {
public:
  virtual ~IAnimator() = default;

  // Enters the state at once, from its start.
  virtual void Play(std::string_view stateName) = 0;
  virtual void Play(std::int32_t stateHash) = 0;
  // Blends from the current state into this one over a fraction of the
  // new state's length.
  virtual void CrossFade(std::string_view stateName, float normalizedTransitionDuration) = 0;
  virtual void SetFloat(std::int32_t parameterHash, float value) = 0;
  // 0 for a parameter never set.
  virtual float GetFloat(std::int32_t parameterHash) const = 0;
  // The hash of the state last entered (by Play or CrossFade); 0 before any.
  virtual std::int32_t CurrentStateHash() const = 0;
  // The controller's clips in its order; empty without a controller.
  virtual std::vector<AnimationClipInfo> GetClips() const = 0;

  // The length of the clip of that name; 0 when the controller has none.
  float GetClipLength(std::string_view clipName) const {
    for (const AnimationClipInfo& clip : GetClips())
      if (clip.name == clipName) return clip.length;
    return 0.0f;
  }
  // The length of the controller's first clip; 0 when it has none.
  float GetFirstClipLength() const {
    const std::vector<AnimationClipInfo> clips = GetClips();
    return clips.empty() ? 0.0f : clips.front().length;
  }
};

}  // namespace Engine
