#pragma once
// Waits until the player confirms (the input ConfirmReadySelected), as the
// phone does after a wrong accusation. In a local-play match a device out of
// the room does not wait: nobody could see what it waits on.

#include "game/feedback/Feedback.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackWaitForConfirmation : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackWaitForConfirmation";

  explicit FeedbackWaitForConfirmation(Logic::GameContext& gameContext) : m_GameContext(gameContext) {}
  ~FeedbackWaitForConfirmation() override;

  void OnStart() override;
  void OnEnd() override;
  bool IsFinished() override;

private:
  void _OnConfirmReadySelected();
  void _Unsubscribe();

  Logic::GameContext& m_GameContext;
  bool m_IsFinished = false;
  // Where it subscribed, kept for the unsubscription: a torn-down match
  // drops its steps after the context but before the dispatchers.
  Events::EventDispatcherRegistry* m_Registry = nullptr;
};

}  // namespace Vesko::Feedback
