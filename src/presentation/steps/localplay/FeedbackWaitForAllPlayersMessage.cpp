/*
 * Polls on each update for confirmations, first from messages the link has received, then from the
 * progress that companions publish in the room. Both feed one list of confirmed user ids, which
 * the link compares with the players it expects. A disconnect triggers the same comparison between
 * updates, and this device's own advancement is the last way out. Once finished, the step stops
 * checking.
 */
#include "presentation/steps/localplay/FeedbackWaitForAllPlayersMessage.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/utils/ActionHistoryUtils.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"

namespace Vesko::Feedback {

using QztLogger::M;

FeedbackWaitForAllPlayersMessage::FeedbackWaitForAllPlayersMessage(Logic::GameContext& gameContext,
                                                                   Network::ERemoteFeedbackEventSituation eventToWaitFor)
    : m_EventSituationToWaitFor(eventToWaitFor), m_GameContext(gameContext) {}

// The link may already be gone when a torn-down match drops its steps, so
// the destructor does not reach it: the listener it may leave behind only
// holds a dead reference to this step and does nothing.
FeedbackWaitForAllPlayersMessage::~FeedbackWaitForAllPlayersMessage() = default;

// The id reads 0 until OnStart has run.
std::string FeedbackWaitForAllPlayersMessage::ToString() const {
  return "FeedbackWaitForAllPlayersMessage " + Engine::Json::EnumToString(m_EventSituationToWaitFor) + " id " +
         std::to_string(m_OurActionId);
}

void FeedbackWaitForAllPlayersMessage::OnStart() {
  m_LocalPlayNetworkHandler = m_GameContext.GetLocalPlayNetworkHandler();
  if (m_LocalPlayNetworkHandler) {
    // The listener captures a weak reference instead of this, so a disconnect reported after the
    // step is destroyed finds nothing to lock and returns.
    std::weak_ptr<FeedbackWaitForAllPlayersMessage*> self = m_Self;
    m_DisconnectListener = m_LocalPlayNetworkHandler->OnPlayerDisconnected.Add([self](const std::string&) {
      if (const auto step = self.lock(); step && !(*step)->m_Finished) (*step)->_CheckComplete();
    });
  } else {
    M::LogError(kLogChannel, "No local-play link: only progress can end this wait");
  }
  // Fixed once for the whole wait, so later messages are compared with the action it began in,
  // even if the current action changes.
  m_OurActionId = LocalPlay::CurrentActionId(m_GameContext);
}

void FeedbackWaitForAllPlayersMessage::OnUpdate() {
  if (!m_Finished) _Check();
}

void FeedbackWaitForAllPlayersMessage::OnEnd() { _Unsubscribe(); }

bool FeedbackWaitForAllPlayersMessage::IsFinished() { return m_Finished; }

// Harmless without a subscription: a null link or an id of 0 skips the removal, and the reset
// makes a second call do nothing.
void FeedbackWaitForAllPlayersMessage::_Unsubscribe() {
  if (m_LocalPlayNetworkHandler && m_DisconnectListener) m_LocalPlayNetworkHandler->OnPlayerDisconnected.Remove(m_DisconnectListener);
  m_DisconnectListener = 0;
}

// Assigns the flag both ways, so it can also set it back to false. Callers therefore must not run
// it once the wait has ended by another route, which is why the update and the disconnect listener
// test the flag first.
void FeedbackWaitForAllPlayersMessage::_CheckComplete() {
  if (!LocalPlay::RoomOf(m_GameContext)) {
    m_Finished = true;
    return;
  }
  m_Finished = !m_LocalPlayNetworkHandler || m_LocalPlayNetworkHandler->IsPlayerConfirmationListComplete(m_ConfirmedPlayers);
}

void FeedbackWaitForAllPlayersMessage::_Check() {
  if (m_LocalPlayNetworkHandler) {
    // A local vector, so removing an event from the link inside the loop does not disturb the
    // iteration.
    std::vector<Network::RemoteFeedbackEventPtr> received = m_LocalPlayNetworkHandler->GetRemoveFeedbackEvents();
    FeedbackWaitForNetworkMessage::CheckOutdatedMessages(m_GameContext, received, m_OurActionId, m_EventSituationToWaitFor,
                                                         m_CheckedRemoteFeedbackEvents);
    for (const auto& message : received) {
      // Both must match: the same situation for another action belongs to a different wait and
      // stays with the link.
      if (message->Situation != m_EventSituationToWaitFor || message->ActionId != m_OurActionId) continue;
      // Consumed here, so that neither the next update nor a later wait counts it again.
      m_LocalPlayNetworkHandler->RemoveEvent(message);
      M::LogF(FeedbackWaitForNetworkMessage::kLogChannel, "Message (s:{0} id:{1}) received", message->Situation,
              message->ActionId);
      // The link only keeps messages whose Origin is their stamped sender.
      m_ConfirmedPlayers.push_back(message->Origin);
      _CheckComplete();
    }
  }
  if (m_Finished) return;

  // Covers a phone whose message never arrived but whose published progress shows it got there.
  if (const Qzt::Network::IMultiplayerController* room = LocalPlay::RoomOf(m_GameContext)) {
    for (const auto& player : room->GetRoomPlayers()) {
      if (!player || !LocalPlay::IsCompanion(*player)) continue;
      if (std::find(m_ConfirmedPlayers.begin(), m_ConfirmedPlayers.end(), player->UserId) != m_ConfirmedPlayers.end())
        continue;
      const std::optional<int> progress = LocalPlay::PublishedProgress(*player);
      if (!progress) continue;
      // Each published value is judged once: after 12 has been looked up, further updates skip the
      // player until the number changes. The entry starts at 0, so a progress of 0 is never looked
      // up.
      int& lastSeen = m_LastCheckedNetworkPlayerFeedbackActionId.try_emplace(player->UserId, 0).first->second;
      if (lastSeen == *progress) continue;
      lastSeen = *progress;
      const int playerIndex = LocalPlay::HistoryIndex(m_GameContext, *progress);
      // An action our history does not hold cannot be ordered against ours, so the player is
      // confirmed rather than left to block the wait.
      if (playerIndex < 0) {
        M::LogWarning(kLogChannel,
                      "sender seems to have handled the feedback for an unknown action, we will mark him confirmed");
        m_ConfirmedPlayers.push_back(player->UserId);
        continue;
      }
      // A larger index means the player is still behind. With our action at index 2, a player at 3
      // keeps us waiting, while one at 2 or 1 is confirmed.
      if (playerIndex > LocalPlay::HistoryIndex(m_GameContext, m_OurActionId)) continue;
      M::Log(kLogChannel, "sender seems to have moved on, we will continue");
      m_ConfirmedPlayers.push_back(player->UserId);
    }
  }
  // Needed even when nothing new was confirmed, because the room may be gone or the set of
  // expected players smaller.
  _CheckComplete();
  // Tried only while confirmations are still lacking. It sets the flag directly, without adding
  // anyone to the confirmed list.
  if (!m_Finished &&
      Utils::ActionHistoryUtils::CheckLocalFeedbackEventAdvancement(m_GameContext, m_EventSituationToWaitFor, m_OurActionId,
                                                                    m_LastCheckedLocalFeedbackActionId))
    m_Finished = true;
}

}  // namespace Vesko::Feedback
