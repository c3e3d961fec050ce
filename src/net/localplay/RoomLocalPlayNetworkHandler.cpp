/*
 * Links a match to its multiplayer room: it drains the queued barrier messages and notes, sends
 * this device's own, and follows who enters and leaves. Init stores the context and subscribes to
 * the controller and the action registry; Cleanup undoes both, so the context has to stay alive
 * between the two calls. Accepted barrier messages wait in m_ReceivedEvents until RemoveEvent
 * takes them, and accepted notes wait until GetLocalPlayPlatformPlayerLocalData does. Everything
 * addressed to the main screen depends on m_MainScreenActorNumber, which room events refresh.
 */
#include "net/localplay/RoomLocalPlayNetworkHandler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/logging/M.h"
#include "engine/json/Archive.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/EventHandler.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/host/IConnectionPopups.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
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

// Roles are compared as text, so the enum value is first turned into its JSON name.
bool HasRole(const NetworkPlayer& player, Data::EPlayerNetworkType role) {
  return U::HasNetworkRole(player, Engine::Json::EnumToString(role));
}

// The device is a phone: its shell says so (the match's view, when it has
// one, says the same).
bool IsPhone(const Logic::GameContext& context) {
  return context.Services().Shell->AppType() == Host::EAppType::CompanionApp || U::IsCompanionApp(context);
}

// For the log: {3, 7} gives "3, 7" and an empty list gives an empty string.
std::string JoinActors(const std::vector<int>& actors) {
  std::string text;
  for (int actor : actors) text += (text.empty() ? "" : ", ") + std::to_string(actor);
  return text;
}

}  // namespace

RoomLocalPlayNetworkHandler::RoomLocalPlayNetworkHandler(VeskoMultiplayer* multiplayer) : m_Multiplayer(multiplayer) {}

// The controller's listeners capture this, and the controller is shared, so it may outlive the
// handler: they have to be removed here.
RoomLocalPlayNetworkHandler::~RoomLocalPlayNetworkHandler() { _Unfollow(); }

using ActionExecutedHandler = Events::EventHandler<void, Logic::GameContext*, Action::BaseAction*, bool>;

// May be called again without a Cleanup between: _Follow drops the old controller listeners first,
// and the action handler leaves the old registry before it joins the new one. The main screen is
// looked up at once because a room joined before Init raises no further join event here.
void RoomLocalPlayNetworkHandler::Init(Logic::GameContext& context) {
  m_Context = &context;
  _Follow();
  _CacheMainScreenActorNumber();
  // Must run before m_ActionRegistry is overwritten, or the old registry would keep a handler that
  // can no longer be reached through this object.
  if (m_ActionRegistry)
    m_ActionRegistry->GameFlowEventDispatchers.OnActionExecuted.Unsubscribe(
        ActionExecutedHandler::Bind<&RoomLocalPlayNetworkHandler::_OnActionExecuted>(this));
  m_ActionRegistry = context.GetEventDispatcher();
  if (m_ActionRegistry)
    m_ActionRegistry->GameFlowEventDispatchers.OnActionExecuted.Subscribe(
        ActionExecutedHandler::Bind<&RoomLocalPlayNetworkHandler::_OnActionExecuted>(this));
}

// The popup is closed while m_Context is still set, because closing it also resumes the board
// phase through that context. The handler is taken off the registry remembered at Init, not the
// one passed in.
void RoomLocalPlayNetworkHandler::Cleanup(Events::EventDispatcherRegistry& /*registry*/) {
  m_ReceivedEvents.clear();
  m_ReceivedLocalGameData.clear();
  m_PendingNotes.reset();
  CloseConnectionIssuesPopup();
  _Unfollow();
  if (m_ActionRegistry)
    m_ActionRegistry->GameFlowEventDispatchers.OnActionExecuted.Unsubscribe(
        ActionExecutedHandler::Bind<&RoomLocalPlayNetworkHandler::_OnActionExecuted>(this));
  m_ActionRegistry = nullptr;
  m_Context = nullptr;
}

// Uses the context that came with the event, not m_Context. Where that context has no local notes,
// nothing is sent.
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
  // The room is read again before the check, so a main screen whose role was not yet visible when
  // it entered is still found.
  _CacheMainScreenActorNumber();
  if (m_MainScreenActorNumber < 0) {
    // Never "everyone": the notes are for the main screen alone. The newest
    // notes go out when a main screen enters.
    M::LogWarning(kLogChannel, "No main screen is known: the notes are sent when one enters the room");
    // Replaces notes that were already waiting: after two sends without a main screen, just the
    // second set goes out.
    m_PendingNotes = localGameData;
    return;
  }
  _SendNotes(localGameData);
}

// Needs a multiplayer and a main screen number of 0 or more. SendLocalGameData checks both;
// _OnPlayerEntered checks the number and runs from a listener that exists only with a multiplayer.
// A failed send is logged and the notes are not queued again.
void RoomLocalPlayNetworkHandler::_SendNotes(const LocalGameData& localGameData) {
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
  // The pointer is kept so that _Unfollow removes the listener ids from the very controller that
  // issued them, even if the facade has moved on to another one.
  m_Followed = m_Multiplayer->ControllerPtr();
  if (!m_Followed) return;
  m_JoinedListener = m_Followed->OnJoinedRoomEvent.Add([this] { _OnJoinedRoom(); });
  m_EnteredListener =
      m_Followed->OnPlayerEnteredRoomEvent.Add([this](IMultiplayerController::PlayerPtr p) { _OnPlayerEntered(p); });
  m_LeftListener =
      m_Followed->OnPlayerLeftRoomEvent.Add([this](IMultiplayerController::PlayerPtr p) { _OnPlayerLeft(p); });
  m_DisconnectedListener = m_Followed->OnDisconnectedEvent.Add(
      [this](Qzt::Network::EDisconnectCause cause, const std::string&) { _OnDisconnected(cause); });
  m_ConnectedListener = m_Followed->OnConnectedEvent.Add([this] { _OnConnected(); });
}

// Does nothing when no controller is followed. The reset at the end makes a second call harmless,
// since the old ids are then not used again.
void RoomLocalPlayNetworkHandler::_Unfollow() {
  if (!m_Followed) return;
  m_Followed->OnJoinedRoomEvent.Remove(m_JoinedListener);
  m_Followed->OnPlayerEnteredRoomEvent.Remove(m_EnteredListener);
  m_Followed->OnPlayerLeftRoomEvent.Remove(m_LeftListener);
  m_Followed->OnDisconnectedEvent.Remove(m_DisconnectedListener);
  m_Followed->OnConnectedEvent.Remove(m_ConnectedListener);
  m_Followed.reset();
}

// Outside a room, or with no main screen listed, the previous number stays.
void RoomLocalPlayNetworkHandler::_CacheMainScreenActorNumber() {
  if (!m_Multiplayer) return;
  const IMultiplayerController& controller = m_Multiplayer->Controller();
  if (!controller.IsInRoom()) return;
  // With two main screens in the room the lowest actor number is the one.
  int found = -1;
  // The found < 0 test lets the first main screen in. With main screens as actors 7, 2 and 5,
  // found becomes 7, then 2, and stays 2, so the order of the list does not matter.
  for (const auto& player : controller.GetRoomPlayers()) {
    if (player && HasRole(*player, Data::EPlayerNetworkType::Spectator) &&
        (found < 0 || player->ActorNumber < found))
      found = player->ActorNumber;
  }
  // Keeping the old number lets _OnPlayerLeft recognise the main screen even when the room list no
  // longer holds it.
  if (found >= 0) m_MainScreenActorNumber = found;
}

void RoomLocalPlayNetworkHandler::_OnPlayerEntered(IMultiplayerController::PlayerPtr player) {
  // Comes first so that waiting notes below go to the main screen that is in the room now; it also
  // runs when the player is null.
  _CacheMainScreenActorNumber();
  if (!player) return;
  if (HasRole(*player, Data::EPlayerNetworkType::Spectator)) {
    if (ConnectionIssuesPopupOpen()) CloseConnectionIssuesPopup();
    if (m_PendingNotes && m_MainScreenActorNumber >= 0) {
      // Emptied before sending, so the same notes do not go out again when another main screen
      // enters.
      const LocalGameData notes = *std::exchange(m_PendingNotes, std::nullopt);
      _SendNotes(notes);
    }
  }
  OnPlayerConnected.Invoke(player->UserId);
}

// The main screen is recognised by its cached actor number, not by its role, and its leaving
// raises the pause instead of OnPlayerDisconnected.
void RoomLocalPlayNetworkHandler::_OnPlayerLeft(IMultiplayerController::PlayerPtr player) {
  if (!player) return;
  if (m_MainScreenActorNumber >= 0 && player->ActorNumber == m_MainScreenActorNumber) {
    // Marked inactive, it may come back; otherwise it left for good.
    _OnPlatformUserLeft(!player->IsInactive);
    return;
  }
  // A main screen other than the cached one is no seat in the match: its leaving neither pauses
  // the board nor counts as a player's disconnection.
  if (HasRole(*player, Data::EPlayerNetworkType::Spectator)) return;
  OnPlayerDisconnected.Invoke(player->UserId);
}

void RoomLocalPlayNetworkHandler::_OnJoinedRoom() {
  _CacheMainScreenActorNumber();
  if (!m_Multiplayer || !m_Context || !IsPhone(*m_Context)) return;
  // Looks through the room itself instead of trusting m_MainScreenActorNumber, which may still
  // hold a number from an earlier room.
  for (const auto& player : m_Multiplayer->Controller().GetRoomPlayers())
    if (player && HasRole(*player, Data::EPlayerNetworkType::Spectator)) return;
  M::LogWarning(kHandlerChannel, "The joined local-play room has no main screen: the match is left");
  OnRoomNotSuitable().Invoke();
}

void RoomLocalPlayNetworkHandler::_OnDisconnected(Qzt::Network::EDisconnectCause cause) {
  using Qzt::Network::EDisconnectCause;
  // No cause, or a disconnection this client asked for, is not a lost connection and must not
  // bring up the popup.
  if (cause == EDisconnectCause::None || cause == EDisconnectCause::DisconnectByClientLogic) return;
  // A phone does not react to its own lost connection here; it reacts to the main screen leaving,
  // in _OnPlayerLeft.
  if (!m_Context || IsPhone(*m_Context)) return;
  M::LogWarning(kHandlerChannel, "The main screen lost its connection (" + Qzt::Network::ToString(cause) + ")");
  _OnPlatformUserLeft(false);
}

// The counterpart of _OnDisconnected on the main screen. A phone's popup is closed by a main
// screen entering instead, because the phone's own connection says nothing about the main screen.
void RoomLocalPlayNetworkHandler::_OnConnected() {
  if (m_Context && !IsPhone(*m_Context)) CloseConnectionIssuesPopup();
}

// Can be called in any phase: without a context or game logic, or when the current phase is not
// the board phase, the cast gives null and nothing changes.
void RoomLocalPlayNetworkHandler::_SetBoardPhasePaused(bool paused) {
  Logic::GameLogic* logic = m_Context ? m_Context->GetGameLogic() : nullptr;
  if (auto* board = logic ? dynamic_cast<Logic::BoardPhaseLogic*>(logic->GetCurrentPhaseLogic()) : nullptr)
    board->SetGamePaused(paused);
}

void RoomLocalPlayNetworkHandler::_OnPlatformUserLeft(bool leftForGood) {
  if (!m_Context) return;
  M::LogF(kHandlerChannel, "The main screen is gone ({0})", leftForGood ? "for good" : "it may come back");
  // Pauses before the popup checks, so the board stops even when a popup is already open or none
  // can be shown.
  _SetBoardPhasePaused(true);
  const Data::GameData* gameData = m_Context->GetGameData();
  // One popup at a time, and none over a match that has ended.
  if (ConnectionIssuesPopupOpen() || (gameData && gameData->Ended())) return;
  Host::IConnectionPopups* popups = m_Context->Services().ConnectionPopups;
  m_LocalPlayConnectionIssuesPopup = popups ? popups->ShowLocalPlayConnectionIssuesPopup(*m_Context, leftForGood) : nullptr;
}

// The pointer alone is not enough, since it stays set after the popup has been closed elsewhere.
bool RoomLocalPlayNetworkHandler::ConnectionIssuesPopupOpen() const {
  return m_LocalPlayConnectionIssuesPopup && m_LocalPlayConnectionIssuesPopup->IsOpen();
}

// Resumes the board phase even when no popup is open. The member is cleared before Close, so code
// that Close triggers already sees no open popup here.
void RoomLocalPlayNetworkHandler::CloseConnectionIssuesPopup() {
  if (m_Context && m_Context->GetGameLogic()) _SetBoardPhasePaused(false);
  if (auto popup = std::exchange(m_LocalPlayConnectionIssuesPopup, nullptr); popup && popup->IsOpen()) popup->Close();
}

// A negative actor number means that no sender was stamped. The empty result makes both callers
// drop the message.
std::string RoomLocalPlayNetworkHandler::_SenderUserId(const NetworkMessage& message) const {
  if (message.SenderActorNumber < 0) return {};
  // Who sent it is the room's word, not the message's: the stamped member's
  // user id, or when the room did not keep it, the member with that actor.
  if (!message.SenderUserId.empty()) return message.SenderUserId;
  if (m_Multiplayer)
    for (const auto& player : m_Multiplayer->Controller().GetRoomPlayers())
      if (player && player->ActorNumber == message.SenderActorNumber) return player->UserId;
  return {};
}

// Decides without storing; OnUpdate keeps the result. A message stamped with the member whose id
// is "a" passes with Origin "a" and is dropped with Origin "b".
RemoteFeedbackEventPtr RoomLocalPlayNetworkHandler::_Accept(const NetworkMessage& message) const {
  auto received = std::make_shared<RemoteFeedbackEvent>();
  const std::string text(message.Message.begin(), message.Message.end());
  if (!Data::TryReadState(text, *received, nullptr, kLogChannel)) return nullptr;
  const std::string senderUserId = _SenderUserId(message);
  if (senderUserId.empty()) {
    M::LogErrorF(kLogChannel, "Dropped message {0}: its sender is not a member of the room", received->ToString());
    return nullptr;
  }
  if (received->Origin != senderUserId) {
    M::LogErrorF(kLogChannel, "Dropped message {0} sent by actor {1} ({2}): its origin is not its sender",
                 received->ToString(), message.SenderActorNumber, senderUserId);
    return nullptr;
  }
  // The room's stamp replaces whatever the decoding left in this field.
  received->SenderActorNumber = message.SenderActorNumber;
  return received;
}

// Empties both queues in one call. A message with the wrong code or one that is refused is
// skipped, and the ones behind it are still handled.
void RoomLocalPlayNetworkHandler::OnUpdate() {
  if (!m_Multiplayer) return;
  while (auto message = m_Multiplayer->DequeueRemoteFeedbackEvent()) {
    if (message->Code != static_cast<std::uint8_t>(Host::EMatchMessage::WaitingOnRemoteFeedback)) {
      M::LogErrorF(kHandlerChannel, "Unexpected message type on remote feedback event queue {0}", int(message->Code));
      continue;
    }
    RemoteFeedbackEventPtr received = _Accept(*message);
    if (!received) continue;
    M::LogF(kLogChannel, "message received {0} at {1} from {2}", received->ToString(), BarrierLogTime(),
            received->SenderActorNumber);
    // Stored before the listeners run, so a listener can already find the event in the list and
    // remove it.
    m_ReceivedEvents.push_back(received);
    OnMessageReceived.Invoke(received);
  }
  while (auto message = m_Multiplayer->DequeueRemoteLocalGameDataEvent()) {
    if (message->Code != static_cast<std::uint8_t>(Host::EMatchMessage::LocalGameData)) {
      M::LogErrorF(kHandlerChannel, "Unexpected message type on local game data event queue {0}", int(message->Code));
      continue;
    }
    _ReceiveLocalGameData(*message);
  }
}

void RoomLocalPlayNetworkHandler::_ReceiveLocalGameData(const NetworkMessage& message) {
  PlayerLocalGameDataMessage received;
  const std::string text(message.Message.begin(), message.Message.end());
  try {
    // A body that does not parse throws; it is caught here so that one bad message does not stop
    // the update loop.
    Engine::Json::Read(text, received);
  } catch (const std::exception& error) {
    M::LogError(kHandlerChannel, std::string("Dropped a notes message that does not read: ") + error.what());
    return;
  }
  // Only the phone of the seat that uses the platform account feeds the
  // main screen's progress, and only with that seat's own notes.
  const std::string sender = _SenderUserId(message);
  const Data::GameData* gameData = m_Context ? m_Context->GetGameData() : nullptr;
  // Without a context, game data or known sender the seat is null, and the notes are dropped
  // below.
  const auto seat = gameData && !sender.empty() ? gameData->GetPlayerById(sender) : nullptr;
  const auto& notesOf = received.Record().LocalPlayerId();
  if (!seat || !seat->LocalPlayPlatformPlayer() || !notesOf || *notesOf != sender) {
    M::LogErrorF(kHandlerChannel,
                 "Dropped the notes sent by actor {0} ({1}) for seat {2}: only the platform account's seat sends them",
                 message.SenderActorNumber, sender.empty() ? "no member" : sender, notesOf ? *notesOf : "none");
    return;
  }
  M::LogF(kHandlerChannel, "notes received from actor {0}", message.SenderActorNumber);
  // Moved last, because notesOf may refer into received.
  m_ReceivedLocalGameData.push_back(std::move(received));
}

// Each call takes the earliest notes out of the list, so a second call gives the next ones or
// null. More than one set is logged as an error, yet the first is still returned.
std::shared_ptr<const LocalGameData> RoomLocalPlayNetworkHandler::GetLocalPlayPlatformPlayerLocalData() {
  if (m_ReceivedLocalGameData.size() > 1) M::LogError(kNotesChannel, "Multiple local game data found");
  if (!m_ReceivedLocalGameData.empty()) {
    // Copied before the erase, which destroys the stored element.
    auto first = std::make_shared<const LocalGameData>(m_ReceivedLocalGameData.front().Record());
    m_ReceivedLocalGameData.erase(m_ReceivedLocalGameData.begin());
    return first;
  }
  // Missing notes are an error only if some seat uses the platform account; in other matches null
  // is the normal answer.
  const Data::GameData* gameData = m_Context ? m_Context->GetGameData() : nullptr;
  bool platformSeat = false;
  if (gameData)
    for (int i = 0; i < gameData->GetNumPlayers(true); ++i)
      if (auto seat = gameData->GetPlayerByIndex(i); seat && seat->LocalPlayPlatformPlayer()) platformSeat = true;
  if (platformSeat) M::LogError(kNotesChannel, "No platform local game data found");
  return nullptr;
}

// Compares pointers, not contents: pass the pointer that was handed out. One that is not in the
// list changes nothing.
void RoomLocalPlayNetworkHandler::RemoveEvent(const RemoteFeedbackEventPtr& remoteFeedbackEvent) {
  std::erase(m_ReceivedEvents, remoteFeedbackEvent);
}

// True when toCheck names each active phone in the room except this device. With b and c active
// and d inactive, {b} gives false and {b, c} gives true. Ids of people who are not in the room do
// no harm, and without a multiplayer there is nobody to wait for.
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
  // Overwrites what the caller set, because the receiver's _Accept drops a message whose origin is
  // not its sender's user id.
  toSend.Origin = local ? local->UserId : std::string();
  const NetworkMessage message(static_cast<std::uint8_t>(Host::EMatchMessage::WaitingOnRemoteFeedback),
                               Engine::ToBytes(Data::WriteState(toSend)));
  // An empty target list means everyone, so a caller with a narrower audience has to fill it in.
  const bool sent = toSend.Targets.empty() ? controller.SendMessage(message) : controller.SendMessage(message, toSend.Targets);
  const std::string to = toSend.Targets.empty() ? " to everyone" : " to " + JoinActors(toSend.Targets);
  if (!sent) M::LogWarningF(kLogChannel, "message {0} could not be sent", toSend.ToString());
  M::Log(kLogChannel, "message sent " + toSend.ToString() + " at " + BarrierLogTime() + to);
}

void RoomLocalPlayNetworkHandler::SendRemoteFeedbackMessageToPlatform(RemoteFeedbackEvent toSend) {
  if (m_MainScreenActorNumber < 0) {
    // Never "everyone": a message for the main screen must not reach the
    // phones. The progress marks stand in for it.
    M::LogWarningF(kLogChannel, "Cannot send message {0} to the main screen: none is known", toSend.ToString());
    return;
  }
  // Replaces any targets the caller had set. The check above matters because -1 is no actor to
  // send to.
  toSend.Targets = {m_MainScreenActorNumber};
  SendRemoteFeedbackMessage(std::move(toSend));
}

}  // namespace Vesko::Network
