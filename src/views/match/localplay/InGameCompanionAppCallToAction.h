#pragma once
// The phone's call to look at the main screen: its own scene object,
// switched on and off by ChangeCompanionCallToActionVisibilityState. It
// stays in the state last asked for.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class InGameCompanionAppCallToAction : public Engine::Cloneable<InGameCompanionAppCallToAction, BaseView> {
public:
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  Feedback::FeedbackPtr _OnVisibilityChanged(bool visible);

private:
  Engine::Ref<Engine::SceneObject> m_ScenodeRef;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
