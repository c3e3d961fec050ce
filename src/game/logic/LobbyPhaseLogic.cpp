/*
 * Runs the lobby on each device by turning network messages into game state and actions. A
 * received game state either replaces the lobby's data or, when the match has moved on, is handed
 * over as a whole game. Player actions pass through a queue that opens once a lobby state has
 * arrived and the acting player's seat is reserved. The queue is tried again after each state or
 * action that is applied, since either can supply what the front entry waits for.
 */
#include "game/logic/LobbyPhaseLogic.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/json/Archive.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/PlayerAction.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/ThemeScrollEvent.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/host/EMatchMessage.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/MasterClientLobbyLogic.h"
#include "game/logic/MasterClientPhaseLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersLocalPlay.h"

namespace Vesko::Logic {

using Host::EMatchMessage;
using Qzt::Network::NetworkMessage;
using QztLogger::M;

ActionHistory& LobbyPhaseLogic::_History(Data::GameData& gameData) const { return gameData.LobbyHistory(); }

std::unique_ptr<MasterClientPhaseLogic> LobbyPhaseLogic::_CreateMasterClientLogic() {
  return std::make_unique<MasterClientLobbyLogic>();
}

// The master client's logic runs first, so it advances even in frames where feedback ends the
// update early. While _UpdateFeedback returns true, seats and messages wait for a later frame. A
// simulation skips feedback altogether and goes straight on to them.
void LobbyPhaseLogic::Update(GameContext& context) {
  if (m_MasterClientPhaseLogic) m_MasterClientPhaseLogic->Update(context);
  const Data::GameData* gameData = context.GetGameData();
  if (gameData && !gameData->IsSimulation() && _UpdateFeedback(context)) return;
  _UpdateSeatsAndMessages(context);
}

// Held actions and the received flag belong to the previous room. Keeping them would let old
// actions run against the new room's seats, or open the queue before this room's state has come.
void LobbyPhaseLogic::_OnMultiplayerJoinedRoomEvent() {
  GamePhaseLogic::_OnMultiplayerJoinedRoomEvent();
  m_QueuedPlayerActions.clear();
  m_HistoryReceived = false;
}

void LobbyPhaseLogic::_HandleIncomingMessage(GameContext& context, const NetworkMessage& message) {
  switch (static_cast<EMatchMessage>(message.Code)) {
    case EMatchMessage::ThemeSelectionRemoveEvent:
      _ReceiveThemeScroll(context, message);
      break;
    case EMatchMessage::ActionHistory:
      _ReceiveGameState(context, message);
      break;
    case EMatchMessage::Action:
      _ReceiveAction(context, message);
      break;
    default:
      _DropOtherMessage(message);
      break;
  }
  // A state or action from the room that leaves the match in the lobby (a
  // state sent with its phase flag still raised, a lobby update) changes no
  // phase here. Making this logic anew would forget that the master's state
  // has arrived and hold every later player action back for good. The phase
  // is checked before each message, so any raised flag is this message's.
  Data::GameData* gameData = context.GetGameData();
  if (gameData && gameData->CurrentPhase() == Data::EPhase::Lobby) gameData->CheckAndClearPhaseChanged();
}

void LobbyPhaseLogic::_ReceiveThemeScroll(GameContext& context, const NetworkMessage& message) {
  const std::string text = Engine::ToString(message.Message);
  ThemeScrollEvent remoteEvent;
  try {
    const Engine::Json::Value json = Engine::Json::Parse(text);
    const auto it = json.find("NormalizedHorizontal");
    // A quoted number, an array or a missing key throws here and ends in the log below, with no
    // event dispatched. The check runs before the event is filled, so listeners get a position
    // that was a finite number in the message.
    if (!json.is_object() || it == json.end() || !it->is_number() || !std::isfinite(it->get<double>()))
      throw std::invalid_argument("no scroll position");
    remoteEvent.NormalizedHorizontal = it->get<float>();
  } catch (const std::exception& e) {
    M::LogError(kLobbyChannel, std::string("Got exception while deserializing theme scroll: ") + e.what() + " " + Engine::Text::Excerpt(text));
    return;
  }
  if (Events::EventDispatcherRegistry* registry = context.GetEventDispatcher())
    registry->InputDispachers.CompanionAppScrolledThemeSelectionScrollView.Dispatch(remoteEvent);
}

void LobbyPhaseLogic::_ReceiveGameState(GameContext& context, const NetworkMessage& message) {
  M::Log(kLobbyChannel, "received history");
  std::shared_ptr<Data::GameData> received = _DecodeGameData(context, message);
  if (!received) return;
  Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  const auto localNetworkPlayer = multiplayer ? multiplayer->Controller().GetLocalPlayer() : nullptr;
  // The context still holds the old game data at this point, so the player count passed on is that
  // of the lobby before this state, or 0 when there was none.
  if (received->GameType() == Data::EGameType::PlayWithFriends && received->RoomName() && multiplayer) {
    const Data::GameData* current = context.GetGameData();
    context.Services().Platform->JoinFriendLobby(*received->RoomName(),
                                                 static_cast<int>(multiplayer->Controller().GetRoomPlayers().size()),
                                                 current ? current->GetNumPlayers(true) : 0);
  }
  if (received->CurrentPhase() != Data::EPhase::Lobby) {
    // A device that comes back to its seat after its program ended (its
    // match made anew, in the lobby) takes the whole game and goes on where
    // the match stands.
    M::LogWarning(kLobbyChannel, "Received history from master, already past Lobby phase: the game is loaded");
    _RegisterReceivedGameData(context, received);
    return;
  }
  const std::string localUserId = localNetworkPlayer ? localNetworkPlayer->UserId : std::string();
  // The suspect chosen so far is read before SetGameData replaces the state that holds it. Read
  // afterwards, it would be lost for a player whom the received state does not seat.
  std::optional<std::string> oldSuspectId;
  if (const Data::GameData* current = context.GetGameData()) {
    if (auto seat = current->GetPlayerById(localUserId)) oldSuspectId = seat->SuspectId();
  }
  // The order matters from here on: the new data goes in first, because the player logic types,
  // the seat request and the queue check below all work through the context.
  context.SetGameData(received);
  m_HistoryReceived = true;
  if (GameLogic* gameLogic = context.GetGameLogic()) gameLogic->ReaffirmAllPlayerLogicTypes(context);
  Feedback::FeedbackController* feedback = context.GetFeedbackController();
  Events::EventDispatcherRegistry* registry = context.GetEventDispatcher();
  // The view refresh goes through the feedback queue instead of being dispatched directly, so it
  // takes its turn among feedback already waiting there.
  if (feedback && registry)
    feedback->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.QuickLoadLobbyDispatcher,
                                                      &context));
  // A state that already seats this user needs no request; sending one regardless would ask for a
  // seat on each state received.
  if (!received->GetPlayerById(localUserId)) _SendLocalPlayerData(context, oldSuspectId);
  _CheckQueuedPlayerActions(context);
  M::Log("VQA", "[VQA: JOINED LOBBY]");
}

void LobbyPhaseLogic::_ReceiveAction(GameContext& context, const NetworkMessage& message) {
  Action::BaseAction::Ptr action = _DecodeAction(context, message);
  if (!action) return;
  M::Log(kLobbyChannel, " received action: " + action->ToString());
  const auto* playerAction = dynamic_cast<const Action::PlayerAction*>(action.get());
  const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
  const Data::GameData* gameData = context.GetGameData();
  const bool master = multiplayer && multiplayer->IsMaster();
  // The master applies player actions at once. Another device needs both the received state and a
  // reserved slot: with the state present but a slot index of -1, the action is still held.
  // Actions that are not player actions are never held.
  if (playerAction && !master &&
      !(m_HistoryReceived && gameData && gameData->GetReservedSlotIndex(playerAction->PlayerId()) != -1)) {
    // The sender is stored with the action because the message is gone by the time the queue is
    // worked off.
    m_QueuedPlayerActions.push_back({std::move(action), _SenderOf(context, message)});
    return;
  }
  _RegisterReceivedAction(context, action, _SenderOf(context, message));
  // The action just applied may have reserved the seat that the front of the queue waits for.
  _CheckQueuedPlayerActions(context);
}

// Works strictly from the front and stops at the first entry that cannot run. If the first entry's
// player has no slot and the second's has one, both wait, which keeps the order of arrival. The
// game data is fetched anew on each pass, as the action before may have changed it.
void LobbyPhaseLogic::_CheckQueuedPlayerActions(GameContext& context) {
  while (!m_QueuedPlayerActions.empty() && m_HistoryReceived) {
    const Data::GameData* gameData = context.GetGameData();
    const auto* playerAction = dynamic_cast<const Action::PlayerAction*>(m_QueuedPlayerActions.front().Action.get());
    if (!gameData || !playerAction || gameData->GetReservedSlotIndex(playerAction->PlayerId()) == -1) return;
    // The entry leaves the queue before it is registered, so it is handed on once at most.
    QueuedAction queued = std::move(m_QueuedPlayerActions.front());
    m_QueuedPlayerActions.pop_front();
    // Checked now, against the master's state, not the state it arrived in.
    _RegisterReceivedAction(context, queued.Action, queued.Sender);
  }
}

void LobbyPhaseLogic::_SendLocalPlayerData(GameContext& context, const std::optional<std::string>& oldSuspectId) {
  if (U::IsLocalPlaySpectator(context)) return;
  if (!m_LocalLobbyPlayerDataToSend) {
    const Host::IMatchNetwork* multiplayer = context.GetMultiplayer();
    const auto local = multiplayer ? multiplayer->Controller().GetLocalPlayer() : nullptr;
    const std::string userId = local ? local->UserId : std::string();
    const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
    const Host::MatchServices& services = context.Services();
    m_LocalLobbyPlayerDataToSend = std::make_shared<Data::PlayerData>(
        userId, Data::EPlayerType::Human, dataStore ? services.Profile->DisplayName(*dataStore) : std::string(), userId,
        Engine::Application::PlatformName(Engine::Application::Platform()), services.Platform->UserId());
    // Carries over the suspect held before the master's state came in; empty when there was no
    // earlier seat or no choice.
    m_LocalLobbyPlayerDataToSend->ACTION_SetSuspectId(oldSuspectId, std::nullopt);
  }
  // Assistant mode and customisation are read from the profile on each call, outside the block
  // above, so they are current even when the player data existed before.
  m_LocalLobbyPlayerDataToSend->ACTION_SetViriSheetAssistantMode(
      context.Services().Profile->AssistMode(Data::PlayerData::kDefaultAssistantModeId));
  m_LocalLobbyPlayerDataToSend->ACTION_SetCustomisationData(context.Services().Profile->LocalCustomisation());
  // Moving the pointer out leaves the member null, so a later call builds new player data with the
  // suspect given then.
  auto data = std::move(m_LocalLobbyPlayerDataToSend);
  // Without a seat the master reserved for this player there is nowhere to sit (logged).
  const Data::GameData* gameData = context.GetGameData();
  auto add = gameData ? Action::ActionAddLobbyPlayer::CreateForReservedSeat(*gameData, data) : nullptr;
  if (add) RegisterAction(context, add, true);
}

}  // namespace Vesko::Logic
