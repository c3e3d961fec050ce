#pragma once
// The main screen's wait until every companion phone of the room has sent
// its message for this situation and action (or has published progress past
// it). A phone that leaves, or is inactive, no longer holds the wait; out of
// the room it ends at once. A phone confirms by the user id the link
// verified against the room's stamped sender, never for another.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "game/feedback/Feedback.h"
#include "presentation/steps/localplay/FeedbackWaitForNetworkMessage.h"

namespace Vesko::Feedback {

class FeedbackWaitForAllPlayersMessage : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackWaitForAllPlayersMessage";

  FeedbackWaitForAllPlayersMessage(Logic::GameContext& gameContext, Network::ERemoteFeedbackEventSituation eventToWaitFor);
  ~FeedbackWaitForAllPlayersMessage() override;

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;
  std::string ToString() const override;

  const std::vector<std::string>& ConfirmedPlayers() const { return m_ConfirmedPlayers; }

private:
  void _Check();
  void _CheckComplete();
  void _Unsubscribe();

  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Network::ERemoteFeedbackEventSituation m_EventSituationToWaitFor;
  bool m_Finished = false;
  // May hold an id twice.
  std::vector<std::string> m_ConfirmedPlayers;
  Logic::GameContext& m_GameContext;
  int m_OurActionId = 0;
  FeedbackWaitForNetworkMessage::CheckedEvents m_CheckedRemoteFeedbackEvents;
  std::map<std::string, int> m_LastCheckedNetworkPlayerFeedbackActionId;
  int m_LastCheckedLocalFeedbackActionId = 0;
  Engine::ListenerId m_DisconnectListener = 0;
  // What the leave listener reaches this step through; it dies with the step.
  std::shared_ptr<FeedbackWaitForAllPlayersMessage*> m_Self = std::make_shared<FeedbackWaitForAllPlayersMessage*>(this);
};

}  // namespace Vesko::Feedback
