/*
 * Resolves the requested user ids to the room's actor numbers when built, and sends one message to
 * them when it ends. The target list is therefore fixed early, while the action id is read at the
 * last moment.
 */
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"

namespace Vesko::Feedback {

using QztLogger::M;

FeedbackSendNetworkMessage::FeedbackSendNetworkMessage(Logic::GameContext& gameContext,
                                                       Network::ERemoteFeedbackEventSituation situation,
                                                       const std::vector<std::string>& targetPlayersId)
    : m_LocalPlayNetworkHandler(gameContext.GetLocalPlayNetworkHandler()),
      m_EventSituation(situation),
      m_GameContext(gameContext) {
  // Without a room no number is collected: an empty request still counts as complete (0 == 0), a
  // named one does not. With two ids asked for and one found, 1 != 2 suppresses the send. Ids must
  // be distinct, since a repeated one counts twice in the request but once in the room.
  if (const Qzt::Network::IMultiplayerController* room = LocalPlay::RoomOf(gameContext)) {
    for (const auto& player : room->GetRoomPlayers()) {
      if (player && LocalPlay::IsCompanion(*player) &&
          std::find(targetPlayersId.begin(), targetPlayersId.end(), player->UserId) != targetPlayersId.end())
        m_TargetPlayersNetworkId.push_back(player->ActorNumber);
    }
  }
  // An empty request is every other device; otherwise every named player
  // must be in the room as a companion.
  m_HasTargets = m_TargetPlayersNetworkId.size() == targetPlayersId.size();
}

std::string FeedbackSendNetworkMessage::ToString() const {
  return "FeedbackSendNetworkMessage " + Engine::Json::EnumToString(m_EventSituation);
}

void FeedbackSendNetworkMessage::OnEnd() {
  // Tested before the link, because an empty target list would otherwise go out after a failed
  // lookup and address every other device.
  if (!m_HasTargets) {
    M::LogWarningF(kLogChannel, "Message {0} not sent: a target was not in the room as a companion", m_EventSituation);
    return;
  }
  if (!m_LocalPlayNetworkHandler) {
    M::LogErrorF(kLogChannel, "Message {0} not sent: no local-play link", m_EventSituation);
    return;
  }
  Network::RemoteFeedbackEvent toSend;
  toSend.Situation = m_EventSituation;
  toSend.ActionId = LocalPlay::CurrentActionId(m_GameContext);
  toSend.Targets = m_TargetPlayersNetworkId;
  m_LocalPlayNetworkHandler->SendRemoteFeedbackMessage(std::move(toSend));
}

}  // namespace Vesko::Feedback
