#pragma once
// Holds the presentation queue (and with it the match logic) at a local-play
// checkpoint until the other side's message for this situation and action
// has arrived, or until published progress shows the other side is already
// past it. Only the expected sender's message counts: by default the main
// screen (the lowest actor number among main screens), or the member given
// explicitly (the main screen's own wait for the accusing phone).

#include <functional>
#include <set>
#include <vector>

#include "game/feedback/Feedback.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/utils/EPlayerNetworkType.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Feedback {

class FeedbackWaitForNetworkMessage : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackWaitForNetworkMessage";
  using CheckedEvents = std::set<Network::RemoteFeedbackEventPtr>;

  FeedbackWaitForNetworkMessage(Logic::GameContext& gameContext, Network::ERemoteFeedbackEventSituation eventToWaitFor,
                                Data::EPlayerNetworkType senderNetworkClientType,
                                std::function<bool()> cancelationAction = nullptr);
  // The same, but only the member with that actor number may release it by
  // its message (-1: nobody; the progress checks still apply).
  FeedbackWaitForNetworkMessage(Logic::GameContext& gameContext, Network::ERemoteFeedbackEventSituation eventToWaitFor,
                                Data::EPlayerNetworkType senderNetworkClientType, int senderActorNumber);

  void OnStart() override;
  void OnUpdate() override;
  bool IsFinished() override;
  std::string ToString() const override;

  // Drops from the handler's queue (and from remoteFeedbackEvents, a copy of
  // it) every message of an action executed before currentActionId; the
  // others go into checkedRemoteFeedbackEvents and are not judged again.
  // currentSituation takes no part.
  static void CheckOutdatedMessages(Logic::GameContext& gameContext,
                                    std::vector<Network::RemoteFeedbackEventPtr>& remoteFeedbackEvents,
                                    int currentActionId, Network::ERemoteFeedbackEventSituation currentSituation,
                                    CheckedEvents& checkedRemoteFeedbackEvents);

private:
  bool _Check();
  // Whether the message came from the member this wait listens to.
  bool _FromExpectedSender(const Network::RemoteFeedbackEvent& message) const;

  Network::LocalPlayNetworkHandler* m_LocalPlayNetworkHandler = nullptr;
  Network::ERemoteFeedbackEventSituation m_EventSituationToWaitFor;
  Data::EPlayerNetworkType m_SenderNetworkClientType;
  // -2: the sender follows from the sender type.
  int m_SenderActorNumber = -2;
  bool m_Finished = false;
  std::function<bool()> m_CancelationAction;
  Logic::GameContext& m_GameContext;
  int m_OurActionId = 0;
  int m_LastCheckedLocalFeedbackActionId = 0;
  int m_LastCheckedSenderFeedbackActionId = 0;
  CheckedEvents m_CheckedRemoteFeedbackEvents;
};

}  // namespace Vesko::Feedback
