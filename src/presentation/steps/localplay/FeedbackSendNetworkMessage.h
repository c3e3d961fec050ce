#pragma once
// Tells the companion phones named at construction (none named: every
// other device) that this device reached a local-play checkpoint of the
// action whose presentation plays. It sends when it ends, so also when skip
// mode ends it at once; a named phone missing from the room when the step
// was built suppresses the whole send.

#include <string>
#include <vector>

#include "game/feedback/Feedback.h"
#include "game/host/LocalPlayNetworkHandler.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackSendNetworkMessage : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackSendNetworkMessage";

  FeedbackSendNetworkMessage(Logic::GameContext& gameContext, Network::ERemoteFeedbackEventSituation situation,
                             const std::vector<std::string>& targetPlayersId);

  void OnEnd() override;
  std::string ToString() const override;

  const std::vector<int>& TargetActorNumbers() const { return m_TargetPlayersNetworkId; }
  bool HasTargets() const { return m_HasTargets; }

private:
  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Network::ERemoteFeedbackEventSituation m_EventSituation;
  std::vector<int> m_TargetPlayersNetworkId;
  bool m_HasTargets = false;
  Logic::GameContext& m_GameContext;
};

}  // namespace Vesko::Feedback
