/*
 * Holds the queue by polling two sources in a fixed order: the link's received messages first,
 * then progress published in the room. OnStart fixes the action this wait belongs to and makes the
 * first check, OnUpdate repeats it until it succeeds, and IsFinished also asks the optional
 * cancelation callback. m_Finished is a latch shared by all three and is not reset here. Before
 * matching, each poll discards messages of older actions, so what remains belongs to this action,
 * a newer one or one the history does not know.
 */
#include "presentation/steps/localplay/FeedbackWaitForNetworkMessage.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/utils/ActionHistoryUtils.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"

namespace Vesko::Feedback {

using QztLogger::M;

// The link is fetched once, here, and may be null, in which case only the progress checks and the
// cancelation can end the wait. The context is kept by reference and has to outlive the step.
FeedbackWaitForNetworkMessage::FeedbackWaitForNetworkMessage(Logic::GameContext& gameContext,
                                                             Network::ERemoteFeedbackEventSituation eventToWaitFor,
                                                             Data::EPlayerNetworkType senderNetworkClientType,
                                                             std::function<bool()> cancelationAction)
    : m_LocalPlayNetworkHandler(gameContext.GetLocalPlayNetworkHandler()),
      m_EventSituationToWaitFor(eventToWaitFor),
      m_SenderNetworkClientType(senderNetworkClientType),
      m_CancelationAction(std::move(cancelationAction)),
      m_GameContext(gameContext) {}

// Delegates with the default null callback, so a wait for an explicit actor cannot be canceled.
// The actor number is assigned in the body because a delegating constructor cannot initialize
// members as well.
FeedbackWaitForNetworkMessage::FeedbackWaitForNetworkMessage(Logic::GameContext& gameContext,
                                                             Network::ERemoteFeedbackEventSituation eventToWaitFor,
                                                             Data::EPlayerNetworkType senderNetworkClientType,
                                                             int senderActorNumber)
    : FeedbackWaitForNetworkMessage(gameContext, eventToWaitFor, senderNetworkClientType) {
  m_SenderActorNumber = senderActorNumber;
}

std::string FeedbackWaitForNetworkMessage::ToString() const {
  return "FeedbackWaitForNetworkMessage " + Engine::Json::EnumToString(m_EventSituationToWaitFor) + " id " +
         std::to_string(m_OurActionId);
}

void FeedbackWaitForNetworkMessage::OnStart() {
  M::LogF(kLogChannel, "Waiting for message {0} at {1}", m_EventSituationToWaitFor, Network::BarrierLogTime());
  // Read before the first _Check, which compares messages and progress with it. It is not
  // refreshed later, so the wait stays tied to this action even if the board's current one
  // changes.
  m_OurActionId = LocalPlay::CurrentActionId(m_GameContext);
  if (!m_LocalPlayNetworkHandler) M::LogError(kLogChannel, "No local-play link: only progress can end this wait");
  m_Finished = _Check();
}

void FeedbackWaitForNetworkMessage::OnUpdate() {
  // The guard matters because _Check consumes the message it accepts; polling again after success
  // could take one meant for another wait.
  if (!m_Finished) m_Finished = _Check();
}

bool FeedbackWaitForNetworkMessage::IsFinished() {
  // The callback is asked only while the wait is open, and its first true is latched, so it is not
  // called again afterwards.
  if (!m_Finished && m_CancelationAction && m_CancelationAction()) m_Finished = true;
  return m_Finished;
}

void FeedbackWaitForNetworkMessage::CheckOutdatedMessages(Logic::GameContext& gameContext,
                                                          std::vector<Network::RemoteFeedbackEventPtr>& remoteFeedbackEvents,
                                                          int currentActionId,
                                                          Network::ERemoteFeedbackEventSituation /*currentSituation*/,
                                                          CheckedEvents& checkedRemoteFeedbackEvents) {
  Network::LocalPlayNetworkHandler* handler = gameContext.GetLocalPlayNetworkHandler();
  std::optional<int> currentIndex;
  // Walks backwards so that erasing does not disturb entries still to be visited: erasing index 2
  // of 4 moves only index 3, which was already handled.
  for (int i = static_cast<int>(remoteFeedbackEvents.size()) - 1; i >= 0; --i) {
    const Network::RemoteFeedbackEventPtr message = remoteFeedbackEvents[i];
    if (!message || checkedRemoteFeedbackEvents.contains(message)) continue;
    // Looked up at the first unjudged message and reused for the rest, so a poll that brings
    // nothing new searches no history. With the current action at index 2, a message at index 5 is
    // dropped while those at 2, 0 or -1 are kept.
    if (!currentIndex) currentIndex = LocalPlay::HistoryIndex(gameContext, currentActionId);
    // A larger index is an older action; an unknown one (-1) is never older.
    if (*currentIndex < LocalPlay::HistoryIndex(gameContext, message->ActionId)) {
      M::LogF(kLogChannel, "Ignoring message (s:{0} id:{1}): message was related to previous event", message->Situation,
              message->ActionId);
      if (handler) handler->RemoveEvent(message);
      remoteFeedbackEvents.erase(remoteFeedbackEvents.begin() + i);
    } else {
      checkedRemoteFeedbackEvents.insert(message);
    }
  }
}

// An explicit actor number takes precedence over the sender type. Without one, the Spectator type
// means the main screen, and any other type accepts whichever companion in the room sent the
// message.
bool FeedbackWaitForNetworkMessage::_FromExpectedSender(const Network::RemoteFeedbackEvent& message) const {
  // The test for 0 or more keeps -1 meaning nobody, even for a message that itself carries actor
  // number -1.
  if (m_SenderActorNumber != -2) return m_SenderActorNumber >= 0 && message.SenderActorNumber == m_SenderActorNumber;
  if (m_SenderNetworkClientType == Data::EPlayerNetworkType::Spectator) {
    // The link's cached main screen, so that a message received before this
    // device left the room still counts.
    const int mainScreen = m_LocalPlayNetworkHandler ? m_LocalPlayNetworkHandler->MainScreenActorNumber() : -1;
    return mainScreen >= 0 && message.SenderActorNumber == mainScreen;
  }
  const Qzt::Network::IMultiplayerController* room = LocalPlay::RoomOf(m_GameContext);
  if (!room) return false;
  // The sender must still be in the room here, unlike in the main screen case. The first entry
  // with its actor number decides, and an actor not found is refused.
  for (const auto& player : room->GetRoomPlayers())
    if (player && player->ActorNumber == message.SenderActorNumber) return LocalPlay::IsCompanion(*player);
  return false;
}

// Returns true once the wait may end. Messages are examined before the room is required, so a
// message already received can release the wait outside a room, while the progress checks cannot.
bool FeedbackWaitForNetworkMessage::_Check() {
  if (m_LocalPlayNetworkHandler) {
    // This is a local vector, so removing events from the link inside the loop does not affect the
    // iteration.
    std::vector<Network::RemoteFeedbackEventPtr> received = m_LocalPlayNetworkHandler->GetRemoveFeedbackEvents();
    CheckOutdatedMessages(m_GameContext, received, m_OurActionId, m_EventSituationToWaitFor,
                          m_CheckedRemoteFeedbackEvents);
    for (const auto& message : received) {
      // Situation and action must both match. Anything else stays queued for the wait it belongs
      // to, or until its action counts as older.
      if (message->Situation != m_EventSituationToWaitFor || message->ActionId != m_OurActionId) continue;
      if (!_FromExpectedSender(*message)) {
        // Never valid for this checkpoint: dropped so it cannot wait for a later one.
        M::LogWarningF(kLogChannel, "Ignoring message (s:{0} id:{1}) from actor {2}: not the expected sender",
                       message->Situation, message->ActionId, message->SenderActorNumber);
        m_LocalPlayNetworkHandler->RemoveEvent(message);
        continue;
      }
      m_LocalPlayNetworkHandler->RemoveEvent(message);
      M::LogF(kLogChannel, "Message (s:{0} id:{1}) received", message->Situation, message->ActionId);
      return true;
    }
  }
  const Qzt::Network::IMultiplayerController* room = LocalPlay::RoomOf(m_GameContext);
  if (!room) return false;
  // This check serves every sender type; the one after it applies only to waits on the main
  // screen.
  if (Utils::ActionHistoryUtils::CheckLocalFeedbackEventAdvancement(m_GameContext, m_EventSituationToWaitFor, m_OurActionId,
                                                                    m_LastCheckedLocalFeedbackActionId))
    return true;
  if (m_SenderNetworkClientType != Data::EPlayerNetworkType::Spectator) return false;
  const auto mainScreen = LocalPlay::MainScreenPlayer(*room);
  if (!mainScreen) return false;
  const std::optional<int> progress = LocalPlay::PublishedProgress(*mainScreen);
  // A value is judged once and then skipped until it changes. The remembered value starts at 0, so
  // a published 0 counts as no progress.
  if (!progress || *progress == m_LastCheckedSenderFeedbackActionId) return false;
  m_LastCheckedSenderFeedbackActionId = *progress;
  const int senderIndex = LocalPlay::HistoryIndex(m_GameContext, *progress);
  // An id this device cannot place in its history releases the wait rather than holding the match
  // on a comparison that cannot be made.
  if (senderIndex < 0) {
    M::LogWarning(kLogChannel, "sender seems to have handled the feedback for an unknown action, we will continue");
    return true;
  }
  // Smaller indices are newer. With our action at index 3, a sender at 5 is still behind and the
  // wait goes on, while a sender at 3 or 1 has reached or passed it and the wait ends.
  if (senderIndex > LocalPlay::HistoryIndex(m_GameContext, m_OurActionId)) return false;
  M::Log(kLogChannel, "sender seems to have moved on, we will continue");
  return true;
}

}  // namespace Vesko::Feedback
