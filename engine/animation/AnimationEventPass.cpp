/*
 * Picks out the clip events that a step of playback crosses and delivers them to an object. Begin
 * clears one fired flag per event, Sweep sets the flags as it collects, and a further Begin is
 * needed before the same events can be collected again.
 */
#include "engine/animation/AnimationEventPass.h"

#include <algorithm>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void AnimationEventPass::Begin(const AnimationClip* clip) {
  m_Clip = clip;
  m_Fired.assign(clip ? clip->events.size() : 0, false);
}

void AnimationEventPass::Sweep(float from, float to, std::vector<AnimationEvent>& due) {
  if (m_Clip == nullptr) return;
  // If the number of events changed since Begin, all flags start over, which keeps the indexing
  // below in range.
  if (m_Fired.size() != m_Clip->events.size()) m_Fired.assign(m_Clip->events.size(), false);
  const float lo = std::min(from, to);
  const float hi = std::max(from, to);
  const bool backward = to < from;
  const size_t n = m_Clip->events.size();
  for (size_t k = 0; k < n; ++k) {
    // In the order playback meets them.
    const size_t i = backward ? n - 1 - k : k;
    const AnimationEvent& e = m_Clip->events[i];
    // Both ends are included: after sweeps 0 to 0.5 and 0.5 to 0.8, an event at 0.5 has still been
    // collected once, thanks to its flag.
    if (m_Fired[i] || e.time < lo || e.time > hi) continue;
    m_Fired[i] = true;
    due.push_back(e);
  }
}

void AnimationEventSender::Send(SceneObject& object, const std::string& clipName, const AnimationEvent& event) {
  if (AnimationEvents::Invoke(object, event) > 0) return;
  if (m_Reported.insert(event.functionName).second)
    Log::Warning("Animation event '" + event.functionName + "' of clip '" + clipName + "' on '" + object.name() +
                 "': no component of the object has this method");
}

}  // namespace Engine
