/*
 * Keeps the lobby moving while this device is the room's master. Each frame, Update first
 * registers the actions that bring ready flags, primary player and platform seat into line, then
 * decides whether to start or finish the countdown, reopen the room or let a bot in. Room events
 * reserve a slot for whoever enters and free the seats of whoever leaves. The match's game data is
 * not written directly here: changes go through _Register, and the data is read again where an
 * action may have altered it. Enter must run first, since the event handlers need the context it
 * stores.
 */
#include "game/logic/MasterClientLobbyLogic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionCloseLobby.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/host/room/RoomParameters.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/ITimeProvider.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/utils/EPlayerNetworkType.h"
#include "game/utils/UPlayersLocalPlay.h"

namespace Vesko::Logic {

using Data::EGameType;
using Players::EPlayerState;
using QztLogger::M;

namespace {

using EParameter = RoomParameters::EParameter;

constexpr int kRoomTtlMs = 5000;
// Size asked for when a local-play room is reopened, whatever its seat count; the other game types
// ask for their seat count there.
constexpr int kLocalPlayMaxMembers = 7;

bool IsReady(const Data::PlayerData& seat) { return seat.LogicStateIndex() == static_cast<int>(EPlayerState::LobbyReady); }

// Computer seats added by a host or the master have no device of their own.
bool HasNoOwner(const Data::PlayerData& seat) { return seat.OwnerId().empty() || seat.OwnerId() == seat.PlayerId(); }

// Gives nothing both for absent text and for text that does not parse, so one value_or at the
// caller covers the two cases.
std::optional<int> ParseInt(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const auto value = Engine::Json::ParseDecimal(*text);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// Null means that the match has no network. A controller that exists need not be in a room, so
// code that reads or writes room options checks IsInRoom as well.
Qzt::Network::IMultiplayerController* Controller(const GameContext& gameContext) {
  Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
  return multiplayer ? &multiplayer->Controller() : nullptr;
}

// Also false without a network, a room or room options. To find a room that is closed, a caller
// has to test IsInRoom too, as Update does before reopening.
bool IsRoomOpen(const GameContext& gameContext) {
  const auto* controller = Controller(gameContext);
  if (!controller || !controller->IsInRoom()) return false;
  const auto options = controller->GetRoomOptions();
  return options && options->IsOpen;
}

}  // namespace

// [SECTION] Enter and exit

void MasterClientLobbyLogic::Enter(GameContext& gameContext) {
  // The base call stores the context and subscribes to the room events. The match is fitted to the
  // room next, so that the game data fetched below for the bot timer and the friend lobby is read
  // after that change.
  MasterClientPhaseLogic::Enter(gameContext);
  _CheckAndAdjustGameSetupParametersIfNeeded(gameContext);
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return;
  if (gameData->HasOnlineBots()) m_BotTimer = AI::AIStrategyManager::GetRandomThinkingTime(kBotTimerKey, gameContext);
  if (gameData->GameType() == EGameType::PlayWithFriends) {
    const auto* controller = Controller(gameContext);
    const auto roomName = controller ? controller->GetRoomName() : std::nullopt;
    if (roomName) gameContext.Services().Platform->CreateFriendLobby(*roomName, gameData->GetNumPlayers(true));
  }
}

// [SECTION] Room parameters

void MasterClientLobbyLogic::_CheckAndAdjustGameSetupParametersIfNeeded(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto* controller = Controller(gameContext);
  if (!gameData || !controller || !controller->IsInRoom()) return;
  const auto options = controller->GetRoomOptions();
  // A room without properties gives nothing to fit to. CheckIfValidRoom covers that case in the
  // other direction and writes the match's values into the room.
  if (!options || options->CustomProperties.empty()) return;
  const RoomParameters parameters = RoomParameters::CreateDefault(gameContext.GetDataStore());
  const auto read = [&](EParameter parameter) { return parameters.GetParameterValue(*options, parameter); };
  // A value that the room lacks, or that does not parse, falls back to the match's own and so
  // cannot count as a difference. If the room says only NumPlayers "4" and the match has 3 seats,
  // the update carries 4 together with the current theme, mode and type.
  const int seats = ParseInt(read(EParameter::NumPlayers)).value_or(gameData->GetNumPlayers(true));
  const std::string themeId = read(EParameter::Board).value_or(gameData->ThemeId().value_or(""));
  const auto modeText = read(EParameter::GameMode);
  const auto typeText = read(EParameter::GameType);
  const Data::EGameMode mode =
      (modeText ? Engine::Json::EnumParse<Data::EGameMode>(*modeText) : std::nullopt).value_or(gameData->GameMode());
  const EGameType type =
      (typeText ? Engine::Json::EnumParse<EGameType>(*typeText) : std::nullopt).value_or(gameData->GameType());
  // Without this check every reopening of the room in Update would register an update that changes
  // nothing.
  if (seats == gameData->GetNumPlayers(true) && themeId == gameData->ThemeId().value_or("") &&
      mode == gameData->GameMode() && type == gameData->GameType())
    return;
  const GameLogic* gameLogic = gameContext.GetGameLogic();
  const std::string playerId = gameLogic ? gameLogic->GetFirstHumanFeedbackPlayerId(gameContext).value_or("") : "";
  _Register(gameContext, std::make_shared<Action::ActionUpdateLobby>(playerId, type, mode, themeId, seats));
}

void MasterClientLobbyLogic::CheckIfValidRoom(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  auto* controller = Controller(gameContext);
  if (!gameData || !controller || !controller->IsInRoom()) return;
  const auto current = controller->GetRoomOptions();
  // A single property is enough to leave the room alone: its parameters then rule, and
  // _CheckAndAdjustGameSetupParametersIfNeeded adapts the match to them instead.
  if (current && !current->CustomProperties.empty()) return;
  // A room made without parameters (re-created after it vanished) gets the
  // match's, encoded as every created room's are.
  const int seats = gameData->GetNumPlayers(true);
  // Parameters that are not set below keep their default values.
  RoomParameters parameters = RoomParameters::CreateDefault(gameContext.GetDataStore());
  parameters.SetParameterValues(EParameter::Board, {gameData->ThemeId().value_or("")});
  parameters.SetParameterValues(EParameter::GameMode, {Engine::Json::EnumToString(gameData->GameMode())});
  parameters.SetParameterValues(EParameter::NumPlayers, {std::to_string(seats)});
  parameters.SetParameterValues(EParameter::VeskoMultiplayerVersion, {RoomParameters::kMultiplayerVersion});
  parameters.SetParameterValues(EParameter::GameType, {Engine::Json::EnumToString(gameData->GameType())});
  const Qzt::Network::NetworkRoomOptions options =
      parameters.ToRoomOptions(static_cast<std::uint8_t>(seats), kRoomTtlMs, kRoomTtlMs);
  controller->SetRoomOptions(options);
  for (const auto& [key, value] : options.CustomProperties) controller->SetRoomProperty(key, value);
}

// [SECTION] Room members

void MasterClientLobbyLogic::_OnPlayerEnteredRoomEvent(PlayerPtr player) {
  if (!m_GameContext || !player) return;
  M::Log(kLogChannel, "_OnPlayerEnteredRoomEvent: " + player->UserId);
  // A member without a published role is an ordinary player.
  if (U::GetNetworkRole(*player).value_or("Player") != "Spectator")
    _Register(*m_GameContext, std::make_shared<Action::ActionReserveLobbySlot>(player->UserId));
  // The base call stays last: the game data it sends to the newcomer is then written after the
  // slot reservation was registered.
  _UpdateSessionLockState(*m_GameContext);
  MasterClientPhaseLogic::_OnPlayerEnteredRoomEvent(player);
}

void MasterClientLobbyLogic::_OnPlayerLeftRoomEvent(PlayerPtr player) {
  if (!m_GameContext || !player) return;
  GameContext& gameContext = *m_GameContext;
  M::Log(kLogChannel, "_OnPlayerLeftRoomEvent: " + player->UserId);
  _UpdateSessionLockState(gameContext);
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return;
  // The ids are collected before anything is registered, because an action may change the seat
  // list while it is being walked. One member can own several seats.
  std::vector<std::string> owned;
  for (const auto& seat : gameData->Players())
    if (seat && seat->OwnerId() == player->UserId) owned.push_back(seat->PlayerId());
  // An inactive member keeps seats and reservations and only stops being ready. A member who is
  // gone loses both: with seats a and b that makes four actions, a removal and an unreserve for
  // each.
  if (player->IsInactive) {
    for (const auto& id : owned) {
      const auto seat = gameContext.GetGameData()->GetPlayerById(id);
      if (seat && IsReady(*seat)) _Register(gameContext, std::make_shared<Action::ActionToggleLobbyReady>(id, false));
    }
  } else {
    // Covers a player who got a slot on entering but left before taking a seat; otherwise the slot
    // would stay reserved and _UpdateBotEntry could not fill it. Index -1 means no reservation, as
    // for a spectator, for whom none is made on entering.
    if (owned.empty() && gameData->GetReservedSlotIndex(player->UserId) != -1)
      _Register(gameContext, std::make_shared<Action::ActionUnreserveLobbySlot>(player->UserId));
    for (const auto& id : owned) {
      _Register(gameContext, std::make_shared<Action::ActionRemoveLobbyPlayer>(id));
      _Register(gameContext, std::make_shared<Action::ActionUnreserveLobbySlot>(id));
    }
  }
  // Follows the removals because the leaver may have been the primary player. The bots come after
  // that, since in local play they copy the primary player's ready state.
  _UpdatePrimaryPlayerIfNeeded(gameContext);
  _UpdateBotReadyStateIfNeeded(gameContext);
}

void MasterClientLobbyLogic::_UpdateSessionLockState(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto* controller = Controller(gameContext);
  if (!gameData || !controller) return;
  // Locked only when the two counts are equal: 4 members for 4 seats lock the friend lobby, and
  // when one leaves, 3 of 4 unlock it again. Both room events therefore call this.
  const int members = static_cast<int>(controller->GetRoomPlayers().size());
  const int seats = gameData->GetNumPlayers(true);
  gameContext.Services().Platform->SetFriendLobbyLocked(members == seats, members, seats);
}

// [SECTION] Readiness

std::uint32_t MasterClientLobbyLogic::LobbyPlayerRequirements(const GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // Missing game data is reported as an issue, so that no caller takes it for a lobby that can
  // start.
  if (!gameData) return static_cast<std::uint32_t>(ELobbyPlayerIssues::NotEnoughPlayers);
  std::uint32_t issues = 0;
  if (gameData->GetNumPlayers(false) < Data::GameData::NUM_MIN_PLAYERS)
    issues |= static_cast<std::uint32_t>(ELobbyPlayerIssues::NotEnoughPlayers);
  // The human minimum applies to friend matches only. Flags combine: a friend match short of
  // players and of humans gives 1 | 2 = 3, and 0 means that nothing is missing.
  if (gameData->GameType() == EGameType::PlayWithFriends) {
    const auto humans = std::count_if(gameData->Players().begin(), gameData->Players().end(), [](const auto& seat) {
      return seat && seat->PlayerType() == Data::EPlayerType::Human;
    });
    if (humans < Data::GameData::MIN_HUMAN_PLAYERS_ONLINE)
      issues |= static_cast<std::uint32_t>(ELobbyPlayerIssues::NotEnoughHumanPlayers);
  }
  return issues;
}

bool MasterClientLobbyLogic::_AreAllPlayersReady(const GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // _AllSeatsIn skips empty seats, so without the requirements check a lobby with too few players,
  // all of them ready, would start its countdown.
  if (!gameData || LobbyPlayerRequirements(gameContext) != 0) return false;
  return _AllSeatsIn(*gameData, EPlayerState::LobbyReady);
}

void MasterClientLobbyLogic::_UpdatePlayerReadyStateIfNeeded(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // While a friend match misses a requirement, for example after a leaver took it below the human
  // minimum, nobody may stay ready. Players have to toggle ready again once the lobby is filled
  // up.
  if (!gameData || gameData->GameType() != EGameType::PlayWithFriends || LobbyPlayerRequirements(gameContext) == 0)
    return;
  std::vector<std::string> ready;
  for (const auto& seat : gameData->Players())
    if (seat && IsReady(*seat)) ready.push_back(seat->PlayerId());
  for (const auto& id : ready) _Register(gameContext, std::make_shared<Action::ActionToggleLobbyReady>(id, false));
}

void MasterClientLobbyLogic::_UpdateBotReadyStateIfNeeded(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // Picks the seat whose ready state the bots copy: the primary player in local play, and there
  // only while the spectator is in the room, otherwise the first human feedback player. Matches of
  // type Online are left out, and without a reference seat the bots stay as they are.
  if (!gameData || gameData->GameType() == EGameType::Online) return;
  std::shared_ptr<Data::PlayerData> reference;
  if (gameData->GameType() == EGameType::LocalPlay) {
    const Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
    if (!multiplayer || !U::GetLocalPlaySpectatorNetworkPlayer(multiplayer->Controller())) return;
    reference = U::GetLocalPlayPrimaryPlayer(gameContext);
  } else if (const GameLogic* gameLogic = gameContext.GetGameLogic()) {
    const auto id = gameLogic->GetFirstHumanFeedbackPlayerId(gameContext);
    reference = id ? gameData->GetPlayerById(*id) : nullptr;
  }
  if (!reference) return;
  const bool ready = IsReady(*reference);
  // Only seats that differ from the reference are collected, so a frame in which all agree
  // registers nothing. With a ready human and two bots, one of them ready, just the other is
  // toggled.
  std::vector<std::string> toggle;
  for (const auto& seat : gameData->Players())
    if (seat && seat->PlayerType() == Data::EPlayerType::AI && HasNoOwner(*seat) && IsReady(*seat) != ready)
      toggle.push_back(seat->PlayerId());
  for (const auto& id : toggle) _Register(gameContext, std::make_shared<Action::ActionToggleLobbyReady>(id, ready));
}

void MasterClientLobbyLogic::_UpdatePlatformPlayerIfNeeded(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
  if (!gameData || !multiplayer || gameData->GameType() != EGameType::LocalPlay) return;
  // Checked before the name is read, which logs its absence: this runs
  // every frame, also while the main screen is still joining.
  const auto spectator = U::GetLocalPlaySpectatorNetworkPlayer(multiplayer->Controller());
  if (!spectator || !spectator->CustomProperties.count(Data::kSpectatorNameProperty)) return;
  const std::string account = U::GetLocalPlaySpectatorName(gameContext);
  if (account.empty()) return;
  std::vector<std::shared_ptr<Data::PlayerData>> candidates;
  for (const auto& seat : gameData->Players())
    if (seat && seat->LocalPlayUsernameConfirmed() && seat->PlayerName() == account) candidates.push_back(seat);
  if (candidates.size() > 1) {
    // Several phones confirmed the account's name: one keeps it, the others
    // are sent back to choose a name of their own.
    const auto chosen =
        candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetPlatformUser>(chosen->PlayerId(), true));
    // With three candidates this makes two actions for each of the two losers. Taking back their
    // confirmation drops them from the candidates, so the choice is not drawn again on the next
    // frame.
    for (const auto& seat : candidates) {
      if (seat == chosen) continue;
      const std::string id = seat->PlayerId();
      // Read before the actions below can change the seat. A seat without a confirmed name gives
      // up the primary role, which lets _UpdatePrimaryPlayerIfNeeded pick a member whose name is
      // confirmed.
      const bool primary = seat->LocalPlayPrimaryPlayer();
      _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetPlatformUser>(id, false));
      _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetConfirmUsername>(id, false, true));
      if (primary) _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetPrimaryPlayer>(id, false));
    }
    return;
  }
  // Nothing to do without a candidate or when the only one already has the flag. Without the flag
  // check the actions below would be registered on every frame.
  if (candidates.size() != 1 || candidates.front()->LocalPlayPlatformPlayer()) return;
  const std::string id = candidates.front()->PlayerId();
  std::vector<std::string> others;
  for (const auto& seat : gameData->Players())
    if (seat && seat->PlayerId() != id) others.push_back(seat->PlayerId());
  _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetPlatformUser>(id, true));
  for (const auto& other : others)
    _Register(gameContext, std::make_shared<Action::ActionLocalPlaySetPlatformUser>(other, false));
}

// [SECTION] Update

void MasterClientLobbyLogic::Update(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return;
  const auto& history = gameData->LobbyHistory().Actions();
  // Taken before the upkeep, which may append to the history, and held by its own pointer. The
  // branches below thus judge the lobby by the action that was last when the frame began.
  const Action::BaseAction::Ptr last = history.empty() ? nullptr : history.back();

  // Order matters: seats that may not be ready are toggled off before the bots copy the ready
  // state. The primary player is settled after the bots, so they follow a newly chosen one on the
  // next frame.
  _UpdatePlayerReadyStateIfNeeded(gameContext);
  _UpdateBotReadyStateIfNeeded(gameContext);
  _UpdatePrimaryPlayerIfNeeded(gameContext);
  _UpdatePlatformPlayerIfNeeded(gameContext);

  gameData = gameContext.GetGameData();
  const bool online = gameData->IsOnlineGame();
  // The countdown counts only while its action is the last in the lobby history; a later entry
  // interrupts it. Online it waits out COUNTDOWN_DURATION: stamped at 20.0 and with a duration of,
  // say, 5, it closes on the first frame at 25.0 or later. A match that is not online closes on
  // the first frame that finds the countdown.
  if (dynamic_cast<const Action::ActionStartLobbyCountdown*>(last.get())) {
    const ITimeProvider* clock = gameContext.GetTimeProvider();
    const double now = clock ? clock->GetTime() : 0.0;
    if (!online || now >= last->Timestamp() + LobbyPhaseLogic::COUNTDOWN_DURATION)
      _Register(gameContext, std::make_shared<Action::ActionCloseLobby>());
    return;
  }
  const bool closed = dynamic_cast<const Action::ActionCloseLobby*>(last.get()) != nullptr;
  // The seats may still all be ready after closing, so without this return a second countdown
  // would start.
  if (closed) return;
  auto* controller = Controller(gameContext);
  const bool localPlay = gameData->GameType() == EGameType::LocalPlay;
  if (_AreAllPlayersReady(gameContext)) {
    // Local play has one room member more than seats, the main screen as spectator: 4 seats give
    // 5. GetMultiplayer needs no check of its own, because a controller exists only with it.
    if (online && controller)
      gameContext.GetMultiplayer()->MakeRoomPrivate(gameData->GetNumPlayers(true) + (localPlay ? 1 : 0));
    _Register(gameContext, std::make_shared<Action::ActionStartLobbyCountdown>());
    return;
  }
  if (online && controller && controller->IsInRoom() && !IsRoomOpen(gameContext)) {
    // An interrupted countdown left the room private.
    _CheckAndAdjustGameSetupParametersIfNeeded(gameContext);
    // Fetched after the adjustment, which may have changed the game type or seat count passed on
    // here.
    const Data::GameData* current = gameContext.GetGameData();
    gameContext.GetMultiplayer()->MakeRoomPublic(current->GameType() == EGameType::Online,
                                                 localPlay ? kLocalPlayMaxMembers : current->GetNumPlayers(true));
  }
  _UpdateBotEntry(gameContext);
}

// [SECTION] Online bots

void MasterClientLobbyLogic::_UpdateBotEntry(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // The timer stands still while the room is closed or has no free slot. Counting unreserved slots
  // keeps a bot out of a slot held for a player who has entered but not yet sat down.
  if (!gameData || !gameData->HasOnlineBots() || gameData->GetNumUnreservedSlots() <= 0 || !IsRoomOpen(gameContext))
    return;
  const ITimeProvider* clock = gameContext.GetTimeProvider();
  // With 1.0 left and 0.25 per frame, the fourth frame reaches 0 and lets a bot in. Without a
  // clock the timer does not move.
  m_BotTimer -= clock ? clock->GetDeltaTime() : 0.0f;
  if (m_BotTimer > 0.0f) return;
  const int freeSlots = gameData->GetNumUnreservedSlots();
  _AddMultiplayerBot(gameContext);
  // A new delay is drawn whether or not a bot was added, so an attempt that failed is not repeated
  // on every frame.
  m_BotTimer = AI::AIStrategyManager::GetRandomThinkingTime(kBotTimerKey, gameContext);
  M::LogF(kLogChannel, "next bot timer: {0} numFreeSlots: {1}", m_BotTimer, freeSlots - 1);
}

void MasterClientLobbyLogic::_AddMultiplayerBot(GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  if (!gameData || !dataStore) return;
  // One pass collects the suspects and names already in use, which steer the choices for the bot,
  // and the first empty seat. If there is no empty seat, firstEmpty stays -1 and no bot is made.
  std::vector<std::string> taken;
  std::vector<std::string> names;
  int firstEmpty = -1;
  for (int i = 0; i < static_cast<int>(gameData->Players().size()); ++i) {
    const auto& seat = gameData->Players()[static_cast<std::size_t>(i)];
    if (!seat) {
      if (firstEmpty == -1) firstEmpty = i;
      continue;
    }
    if (seat->SuspectId()) taken.push_back(*seat->SuspectId());
    names.push_back(seat->PlayerName());
  }
  if (firstEmpty == -1) return;
  // The bot belongs to this method alone until the two actions at the end, so each return before
  // them leaves the lobby as it was.
  auto bot = Data::PlayerData::GenerateAIPlayer(*gameData, *dataStore, firstEmpty);
  const std::string name = Engine::Random::Value() < 0.5f ? dataStore->GenerateUserName()
                                                          : AI::AIStrategyManager::GetUnusedRandomBotName(names);
  if (!name.empty()) bot->ACTION_SetPlayerName(name);
  const auto groups = dataStore->GetSuspectsAvailableForAIPlayer(taken, std::nullopt, 6);
  if (groups.empty()) {
    M::LogError(kLogChannel, "No suspect left for a bot");
    return;
  }
  // The group is drawn first, then a suspect within it, so suspects in small groups come up more
  // often. Given even draws from a group of 1 and a group of 4, the lone suspect has a chance of
  // 1/2 and each of the others 1/8. The upper bound has to be exclusive, as the result is used as
  // an index.
  const auto& group = (groups.begin() + Engine::Random::Range(0, static_cast<std::int32_t>(groups.size())))->second;
  if (group.empty()) return;
  const auto& suspect = group[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(group.size())))];
  bot->ACTION_SetSuspectId(suspect->UniqueId, std::nullopt);
  bot->ACTION_SetCustomisationData(
      Data::PlayerCustomisationData::GetRandomCustomisationDataForBot(*gameData, *dataStore, nullptr, false));
  const std::string id = bot->PlayerId();
  // Reserved under the bot's own id before the seat is filled, the same order as for a player,
  // whose slot is reserved on entering.
  _Register(gameContext, std::make_shared<Action::ActionReserveLobbySlot>(id));
  _Register(gameContext, std::make_shared<Action::ActionAddLobbyPlayer>(id, bot));
}

}  // namespace Vesko::Logic
