#pragma once
// The main screen's call to look at the phones, shown while a phone's
// player has something to do: ChangeCompanionAppCallToCompanionAppVisibility
// shows or hides it at once.

#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class LocalPlayCallToCompanionAppView : public Engine::Cloneable<LocalPlayCallToCompanionAppView, BaseView> {
public:
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  Feedback::FeedbackPtr _OnVisibilityChanged(bool visible);

private:
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
