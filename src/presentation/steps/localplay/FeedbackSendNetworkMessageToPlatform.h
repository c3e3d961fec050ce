#pragma once
// Tells the main screen that this phone reached a local-play checkpoint of
// the action whose presentation plays; sends when it ends (also in skip mode).

#include "game/feedback/Feedback.h"
#include "game/host/LocalPlayNetworkHandler.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackSendNetworkMessageToPlatform : public Feedback {
public:
  FeedbackSendNetworkMessageToPlatform(Logic::GameContext& gameContext, Network::ERemoteFeedbackEventSituation situation);

  void OnEnd() override;
  std::string ToString() const override;

private:
  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Network::ERemoteFeedbackEventSituation m_EventSituation;
  Logic::GameContext& m_GameContext;
};

}  // namespace Vesko::Feedback
