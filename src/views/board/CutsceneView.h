#pragma once
// The board scene's two cutscenes, each a timeline: the intro, in which the
// players' suspects appear, and the arrest, in which the winner and the
// arrested suspect (or the figures of a failed accusation) are shown. The
// view starts a cutscene (its timeline's object activated, then played),
// lets steps listen for its timeline's stop and deactivates it again. Who
// stands in the slots is the board scene's business: it overrides the
// three Setup operations.
//
// Header only: the presentation steps use it without linking the views.

#include <array>
#include <functional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ITimeline.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/events/payloads/ECutscene.h"

namespace Vesko::View {

class CutsceneView : public Engine::Cloneable<CutsceneView> {
public:
  using ECutscene = View::ECutscene;
  using StoppedCallback = std::function<void(Engine::ITimeline&)>;

  void SetTimeline(ECutscene cutscene, Engine::ITimeline* timeline) { m_Timelines[_Index(cutscene)] = timeline; }
  // Null when the cutscene has none (or it was destroyed).
  Engine::ITimeline* GetTimeline(ECutscene cutscene) const { return m_Timelines[_Index(cutscene)].get(); }

  // The callback hears every stop of the cutscene's timeline until it is
  // unbound by the id returned (0: the cutscene has no timeline).
  Engine::ListenerId BindStoppedEvent(ECutscene cutscene, StoppedCallback callback) {
    Engine::ITimeline* timeline = GetTimeline(cutscene);
    return timeline ? timeline->Stopped().Add(std::move(callback)) : 0;
  }
  void UnbindStoppedEvent(ECutscene cutscene, Engine::ListenerId id) {
    if (Engine::ITimeline* timeline = GetTimeline(cutscene)) timeline->Stopped().Remove(id);
  }
  // Activates the timeline's object and plays it.
  void StartCutscene(ECutscene cutscene) {
    Engine::ITimeline* timeline = GetTimeline(cutscene);
    if (!timeline) return;
    if (Engine::SceneObject* object = _ObjectOf(*timeline)) object->SetActive(true);
    timeline->Play();
  }
  // Stops the timeline when it still plays and deactivates its object.
  void CleanupCutscene(ECutscene cutscene) {
    Engine::ITimeline* timeline = GetTimeline(cutscene);
    if (!timeline) return;
    if (timeline->IsPlaying()) timeline->Stop();
    if (Engine::SceneObject* object = _ObjectOf(*timeline)) object->SetActive(false);
  }

  // Each player's suspect model into the intro slots "p1" to "pN".
  virtual void SetupIntroCutscene() {}
  // The arrest's figures by the accusation's outcome.
  virtual void SetupArrestCutscene(const std::string& /*winnerId*/, const std::string& /*arrestedSuspectId*/,
                                   bool /*win*/) {}
  // The figures' animator states by the outcome.
  virtual void SetupArrestCutsceneAnimations(const std::string& /*winnerId*/,
                                             const std::string& /*arrestedSuspectId*/, bool /*win*/) {}

private:
  static std::size_t _Index(ECutscene cutscene) { return cutscene == ECutscene::Arrest ? 1 : 0; }
  static Engine::SceneObject* _ObjectOf(Engine::ITimeline& timeline) {
    auto* component = dynamic_cast<Engine::Component*>(&timeline);
    return component ? component->sceneObject() : nullptr;
  }

  std::array<Engine::Ref<Engine::ITimeline>, 2> m_Timelines;
};

}  // namespace Vesko::View
