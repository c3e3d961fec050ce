#include "net/localplay/RoomLocalPlayNetworkHandler.h"

#include <algorithm>
#include <string>

#include "core/logging/M.h"
#include "engine/json/Archive.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/EventHandler.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/LocalGameData.h"
#include "game/state/StateJson.h"
#include "game/utils/EPlayerNetworkType.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "net/VeskoMultiplayer.h"
#include "net/localplay/PlayerLocalGameDataMessage.h"

namespace Vesko::Network {

namespace {

using Qzt::Network::IMultiplayerController;
using Qzt::Network::NetworkMessage;
using Qzt::Network::NetworkPlayer;
using QztLogger::M;

bool HasRole(const NetworkPlayer& player, Data::EPlayerNetworkType role) {
  return U::HasNetworkRole(player, Engine::Json::EnumToString(role));
}

std::string JoinActors(const std::vector<int>& actors) {
  std::string text;
  for (int actor : actors) text += (text.empty() ? "" : ", ") + std::to_string(actor);
  return text;
}

}  // namespace

RoomLocalPlayNetworkHandler::RoomLocalPlayNetworkHandler(VeskoMultiplayer* multiplayer) : m_Multiplayer(multiplayer) {}

RoomLocalPlayNetworkHandler::~RoomLocalPlayNetworkHandler() { _Unfollow(); }

using ActionExecutedHandler = Events::EventHandler<void, Logic::GameContext*, Action::BaseAction*, bool>;

void RoomLocalPlayNetworkHandler::Init(Logic::GameContext& context) {
  _Follow();
  _CacheMainScreenActorNumber();
  if (m_ActionRegistry)
    m_ActionRegistry->GameFlowEventDispatchers.OnActionExecuted.Unsubscribe(
        ActionExecutedHandler::Bind<&RoomLocalPlayNetworkHandler::_OnActionExecuted>(this));
  m_ActionRegistry = context.GetEventDispatcher();
  if (m_ActionRegistry)
    m_ActionRegistry->GameFlowEventDispatchers.OnActionExecuted.Subscribe(
        ActionExecutedHandler::Bind<&RoomLocalPlayNetworkHandler::_OnActionExecuted>(this));
}

void RoomLocalPlayNetworkHandler::Cleanup(Events::EventDispatcherRegistry& /*registry*/) {
  _Unfollow();
  m_ReceivedEvents.clear();
  if (m_ActionRegistry)
    m_ActionRegistry->GameFlowEventDispatchers.OnActionExecuted.Unsubscribe(
        ActionExecutedHandler::Bind<&RoomLocalPlayNetworkHandler::_OnActionExecuted>(this));
  m_ActionRegistry = nullptr;
}

void RoomLocalPlayNetworkHandler::_OnActionExecuted(Logic::GameContext* context, Action::BaseAction* action,
                                                    bool originatedHere) {
  if (!context || !action || !U::SendsLocalNotesAfter(*context, *action, originatedHere)) return;
  if (const LocalGameData* notes = context->GetLocalGameData()) SendLocalGameData(*notes);
}

void RoomLocalPlayNetworkHandler::SendLocalGameData(const LocalGameData& localGameData) {
  if (!m_Multiplayer) {
    M::LogError(kLogChannel, "Cannot send the notes: no multiplayer");
    return;
  }
  if (m_MainScreenActorNumber < 0) {
    // Never "everyone": the notes are for the main screen alone.
    M::LogError(kLogChannel, "Cannot send the notes to the main screen: none is known");
    return;
  }
  const PlayerLocalGameDataMessage body(localGameData);
  const NetworkMessage message(static_cast<std::uint8_t>(Host::EMatchMessage::LocalGameData),
                               Engine::ToBytes(Engine::Json::Write(body)));
  if (!m_Multiplayer->Controller().SendMessage(message, {m_MainScreenActorNumber}))
    M::LogWarning(kLogChannel, "the notes could not be sent to the main screen");
  else
    M::Log(kLogChannel, "notes sent to the main screen (actor " + std::to_string(m_MainScreenActorNumber) + ")");
}

void RoomLocalPlayNetworkHandler::_Follow() {
  _Unfollow();
  if (!m_Multiplayer) return;
  m_Followed = m_Multiplayer->ControllerPtr();
  if (!m_Followed) return;
  m_JoinedListener = m_Followed->OnJoinedRoomEvent.Add([this] { _CacheMainScreenActorNumber(); });
  m_EnteredListener =
      m_Followed->OnPlayerEnteredRoomEvent.Add([this](IMultiplayerController::PlayerPtr p) { _OnPlayerEntered(p); });
  m_LeftListener =
      m_Followed->OnPlayerLeftRoomEvent.Add([this](IMultiplayerController::PlayerPtr p) { _OnPlayerLeft(p); });
}

void RoomLocalPlayNetworkHandler::_Unfollow() {
  if (!m_Followed) return;
  m_Followed->OnJoinedRoomEvent.Remove(m_JoinedListener);
  m_Followed->OnPlayerEnteredRoomEvent.Remove(m_EnteredListener);
  m_Followed->OnPlayerLeftRoomEvent.Remove(m_LeftListener);
  m_Followed.reset();
}

void RoomLocalPlayNetworkHandler::_CacheMainScreenActorNumber() {
  if (!m_Multiplayer) return;
  const IMultiplayerController& controller = m_Multiplayer->Controller();
  if (!controller.IsInRoom()) return;
  // With two main screens in the room the lowest actor number is the one.
  int found = -1;
  for (const auto& player : controller.GetRoomPlayers()) {
    if (player && HasRole(*player, Data::EPlayerNetworkType::Spectator) &&
        (found < 0 || player->ActorNumber < found))
      found = player->ActorNumber;
  }
  if (found >= 0) m_MainScreenActorNumber = found;
}

void RoomLocalPlayNetworkHandler::_OnPlayerEntered(IMultiplayerController::PlayerPtr /*player*/) {
  _CacheMainScreenActorNumber();
}

void RoomLocalPlayNetworkHandler::_OnPlayerLeft(IMultiplayerController::PlayerPtr player) {
  if (!player || HasRole(*player, Data::EPlayerNetworkType::Spectator)) return;
  OnPlayerDisconnected.Invoke(player->UserId);
}

RemoteFeedbackEventPtr RoomLocalPlayNetworkHandler::_Accept(const NetworkMessage& message) const {
  auto received = std::make_shared<RemoteFeedbackEvent>();
  const std::string text(message.Message.begin(), message.Message.end());
  if (!Data::TryReadState(text, *received, nullptr, kLogChannel)) return nullptr;
  // Who sent it is the room's word, not the message's: the stamped member's
  // user id, or when the room did not keep it, the member with that actor.
  std::string senderUserId = message.SenderUserId;
  if (senderUserId.empty() && m_Multiplayer && message.SenderActorNumber >= 0) {
    for (const auto& player : m_Multiplayer->Controller().GetRoomPlayers())
      if (player && player->ActorNumber == message.SenderActorNumber) senderUserId = player->UserId;
  }
  if (message.SenderActorNumber < 0 || senderUserId.empty()) {
    M::LogErrorF(kLogChannel, "Dropped message {0}: its sender is not a member of the room", received->ToString());
    return nullptr;
  }
  if (received->Origin != senderUserId) {
    M::LogErrorF(kLogChannel, "Dropped message {0} sent by actor {1} ({2}): its origin is not its sender",
                 received->ToString(), message.SenderActorNumber, senderUserId);
    return nullptr;
  }
  received->SenderActorNumber = message.SenderActorNumber;
  return received;
}

void RoomLocalPlayNetworkHandler::OnUpdate() {
  if (!m_Multiplayer) return;
  while (auto message = m_Multiplayer->DequeueRemoteFeedbackEvent()) {
    RemoteFeedbackEventPtr received = _Accept(*message);
    if (!received) continue;
    M::LogF(kLogChannel, "message received {0} at {1} from {2}", received->ToString(), BarrierLogTime(),
            received->SenderActorNumber);
    m_ReceivedEvents.push_back(received);
    OnMessageReceived.Invoke(received);
  }
}

void RoomLocalPlayNetworkHandler::RemoveEvent(const RemoteFeedbackEventPtr& remoteFeedbackEvent) {
  std::erase(m_ReceivedEvents, remoteFeedbackEvent);
}

bool RoomLocalPlayNetworkHandler::IsPlayerConfirmationListComplete(const std::vector<std::string>& toCheck) const {
  if (!m_Multiplayer) return true;
  const IMultiplayerController& controller = m_Multiplayer->Controller();
  const auto local = controller.GetLocalPlayer();
  for (const auto& player : controller.GetRoomPlayers()) {
    if (!player || player->IsInactive) continue;
    if (player->IsLocal || (local && player->ActorNumber == local->ActorNumber)) continue;
    if (HasRole(*player, Data::EPlayerNetworkType::Spectator)) continue;
    if (std::find(toCheck.begin(), toCheck.end(), player->UserId) == toCheck.end()) return false;
  }
  return true;
}

void RoomLocalPlayNetworkHandler::SendRemoteFeedbackMessage(RemoteFeedbackEvent toSend) {
  if (!m_Multiplayer) {
    M::LogErrorF(kLogChannel, "Cannot send message {0}: no multiplayer", toSend.ToString());
    return;
  }
  IMultiplayerController& controller = m_Multiplayer->Controller();
  const auto local = controller.GetLocalPlayer();
  toSend.Origin = local ? local->UserId : std::string();
  const NetworkMessage message(static_cast<std::uint8_t>(Host::EMatchMessage::WaitingOnRemoteFeedback),
                               Engine::ToBytes(Data::WriteState(toSend)));
  const bool sent = toSend.Targets.empty() ? controller.SendMessage(message) : controller.SendMessage(message, toSend.Targets);
  const std::string to = toSend.Targets.empty() ? " to everyone" : " to " + JoinActors(toSend.Targets);
  if (!sent) M::LogWarningF(kLogChannel, "message {0} could not be sent", toSend.ToString());
  M::Log(kLogChannel, "message sent " + toSend.ToString() + " at " + BarrierLogTime() + to);
}

void RoomLocalPlayNetworkHandler::SendRemoteFeedbackMessageToPlatform(RemoteFeedbackEvent toSend) {
  if (m_MainScreenActorNumber < 0) {
    // Never "everyone": a message for the main screen must not reach the phones.
    M::LogErrorF(kLogChannel, "Cannot send message {0} to the main screen: none is known", toSend.ToString());
    return;
  }
  toSend.Targets = {m_MainScreenActorNumber};
  SendRemoteFeedbackMessage(std::move(toSend));
}

}  // namespace Vesko::Network
