#pragma once
// The events of one pass through a clip: each fires once per pass, when
// playback reaches its time going either way. A pass starts when the clip
// is played and again each time a looping clip wraps.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class SceneObject;

class AnimationEventPass {
public:
  // A new pass of that clip: nothing fired yet.
  void Begin(const AnimationClip* clip);
  // Collects the events between the two times (both included) that have
  // not fired in this pass.
  void Sweep(float from, float to, std::vector<AnimationEvent>& due);

private:
  const AnimationClip* m_Clip = nullptr;
  std::vector<bool> m_Fired;
};

// Calls collected events on an animated object's components; a method no
// component has is logged once per name.
class AnimationEventSender {
public:
  void Send(SceneObject& object, const std::string& clipName, const AnimationEvent& event);

private:
  std::unordered_set<std::string> m_Reported;
};

}  // namespace Engine
