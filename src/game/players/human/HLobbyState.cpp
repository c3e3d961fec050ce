/*
 * Turns lobby and local play inputs into queued actions for the match. The handlers read the
 * current game data and mostly just append to m_Intents, which Update hands to the game logic in
 * order on the next pass, so a handler never sees the effect of what it has just queued. Some
 * inputs open a menu or share sheet instead and queue nothing. Update always returns false, so the
 * state does not end itself.
 */
#include "game/players/human/HLobbyState.h"

#include <vector>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Random.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/content/GameDifficulty.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMenus.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "vocabulary/LocKeys.h"

namespace Vesko::Logic {

using Data::EGameSetupStep;
using QztLogger::M;

namespace {

constexpr const char* kLogChannel = "HLobbyState";
constexpr const char* kInviteTerm = LocKeys::GeneralFrontend::TEXT_INVITE_DESCRIPTION;

}  // namespace

// Covers a state destroyed while still entered: the profile would otherwise keep a handler to a
// dead object. After Exit m_Profile is null and nothing is left to remove.
HLobbyState::~HLobbyState() {
  if (m_Profile) m_Profile->SettingsSaved().Remove(this, &HLobbyState::_OnSettingsSaved);
}

int HLobbyState::GetStateIndex() const { return static_cast<int>(Players::EPlayerState::Lobby); }

void HLobbyState::Enter(GameContext& gameContext) {
  // Stored before subscribing, since the handlers reach the match only through this pointer.
  m_GameContext = &gameContext;
  _SubscribeEvents(gameContext, true);
}

bool HLobbyState::Update(GameContext& gameContext) {
  RegisterQueuedIntents(gameContext, m_Intents);
  return false;
}

void HLobbyState::Exit(GameContext& gameContext) { _SubscribeEvents(gameContext, false); }

void HLobbyState::_SubscribeEvents(GameContext& gameContext, bool on) {
  // Taking the handler off the old profile first covers leaving as well as entering twice, so a
  // profile never holds it double. m_Profile is non-null only while subscribed.
  if (m_Profile) m_Profile->SettingsSaved().Remove(this, &HLobbyState::_OnSettingsSaved);
  m_Profile = on ? gameContext.Services().Profile : nullptr;
  if (m_Profile) m_Profile->SettingsSaved().Add(this, &HLobbyState::_OnSettingsSaved);
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  // The profile handler above works without a registry; only the inputs below need one.
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HLobbyState::_OnReadyChanged>(input.LobbyLocalPlayerReadyChanged, this, on);
  Follow<&HLobbyState::_OnDifficultyChanged>(input.LobbyDifficultyCycle, this, on);
  Follow<&HLobbyState::_OnViriSheetAssistantModePressed>(input.LobbyViriSheetAssistantButtonPressed, this, on);
  Follow<&HLobbyState::_OnPlayerSuspectPicked>(input.LobbyPlayerSuspectPicked, this, on);
  Follow<&HLobbyState::_OnPlayerCustomisationPicked>(input.LobbyPlayerCustomisationChanged, this, on);
  Follow<&HLobbyState::_OnEditPlayer>(input.LobbySlotEditPlayerDispatcher, this, on);
  Follow<&HLobbyState::_OnAddCPU>(input.LobbySlotAddCPUDispatcher, this, on);
  Follow<&HLobbyState::_OnRemovePlayer>(input.LobbySlotRemovePlayerDispatcher, this, on);
  Follow<&HLobbyState::_OnEditProfile>(input.LobbyEditProfilePressed, this, on);
  Follow<&HLobbyState::_OnShareCodeButton>(input.LobbyShareCodeButtonPressed, this, on);
  Follow<&HLobbyState::_OnPlayerPickedName>(input.LocalPlayUsernamePicked, this, on);
  Follow<&HLobbyState::_OnPlayerUnpickedName>(input.LocalPlayUsernameUnpicked, this, on);
  Follow<&HLobbyState::_OnHostPlayerSetReady>(input.LocalPlayHostReadyPicked, this, on);
  Follow<&HLobbyState::_OnStepChangeRequested>(input.GoToPreviousGameStep, this, on);
  Follow<&HLobbyState::_OnThemeChanged>(input.NewThemeSelected, this, on);
  Follow<&HLobbyState::_OnGameModeChanged>(input.NewGameModeSelected, this, on);
  Follow<&HLobbyState::_OnGameModeChangeRequested>(input.EditGameModeFromLobby, this, on);
  Follow<&HLobbyState::_OnThemeChangeRequested>(input.EditThemeFromLobby, this, on);
}

void HLobbyState::_Queue(std::shared_ptr<Action::BaseAction> action) { m_Intents.push_back(std::move(action)); }

bool HLobbyState::_IsLocalPlayPrimary() const { return m_GameContext && U::IsLocalPlayerPrimaryPlayer(*m_GameContext); }

// [SECTION] Ready, difficulty, assistant mode

void HLobbyState::_OnReadyChanged(bool /*isReady*/) {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // Remembers the table size at the moment the player declares ready. The event's flag is ignored,
  // because in this state the input can only mean becoming ready; HLobbyReadyState answers the
  // same input with the withdrawal.
  if (gameData && gameData->GameType() == Data::EGameType::SinglePlayer)
    Qzt::Storage::PersistentStorage::SetInt("single_player_last_player_count", gameData->GetNumPlayers(false));
  _Queue(std::make_shared<Action::ActionToggleLobbyReady>(m_PlayerId, true));
}

void HLobbyState::_OnDifficultyChanged(bool increased) {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  if (!gameData || !dataStore) return;
  const auto difficulties = dataStore->GetGameDifficulties(true);
  const int n = static_cast<int>(difficulties.size());
  if (n == 0) return;
  // Stays -1 when the match's difficulty is not in the list. Stepping up then lands on the first
  // entry.
  int i = -1;
  for (int k = 0; k < n; ++k)
    if (difficulties[static_cast<std::size_t>(k)]->UniqueId == gameData->GameDifficulty()) {
      i = k;
      break;
    }
  i = increased ? i + 1 : i - 1;
  // Wraps at both ends. With three entries, stepping up from 2 gives 3 % 3 = 0; stepping down from
  // 0 gives -1, which C++ keeps negative under %, and the next line turns it into 2.
  i %= n;
  if (i < 0) i = n - 1;
  const std::string id = difficulties[static_cast<std::size_t>(i)]->UniqueId;
  // Saved at the press, before the queued action has reached the match.
  Qzt::Storage::PersistentStorage::SetString("last_played_difficulty", id);
  _Queue(std::make_shared<ActionSetLobbyGameDifficulty>(id));
}

void HLobbyState::_OnViriSheetAssistantModePressed() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  const auto seat = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (!seat || !dataStore) return;
  const auto modes = dataStore->GetViriSheetAssistantModes();
  if (modes.empty()) return;
  // An unknown mode leaves -1, so the next one is index 0. With three modes, index 2 goes to 3 % 3
  // = 0.
  int i = -1;
  for (int k = 0; k < static_cast<int>(modes.size()); ++k)
    if (modes[static_cast<std::size_t>(k)]->UniqueId == seat->AssistantModeId()) i = k;
  const auto& next = modes[static_cast<std::size_t>((i + 1) % static_cast<int>(modes.size()))];
  _Queue(std::make_shared<Action::ActionSetLobbyPlayerViriSheetAssistantMode>(m_PlayerId, next->UniqueId));
}

void HLobbyState::_OnSettingsSaved() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto seat = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (!seat || !m_Profile) return;
  // The event also fires when other settings were saved, so an action is queued only when the mode
  // differs from the seat's.
  const std::string mode = m_Profile->AssistMode("");
  if (mode != seat->AssistantModeId())
    _Queue(std::make_shared<Action::ActionSetLobbyPlayerViriSheetAssistantMode>(m_PlayerId, mode));
}

// [SECTION] Seats

void HLobbyState::_OnPlayerSuspectPicked(std::string playerId, std::string suspectId, std::string tokenId) {
  // The player id comes from the event, not from m_PlayerId, so the choice can be for another
  // seat. An empty token id is passed on as no token at all.
  _Queue(std::make_shared<Action::ActionSetLobbyPlayerSuspect>(
      std::move(playerId), std::move(suspectId), tokenId.empty() ? std::nullopt : std::optional<std::string>(tokenId)));
}

void HLobbyState::_OnPlayerCustomisationPicked(std::string playerId,
                                               std::shared_ptr<Data::PlayerCustomisationData> data) {
  _Queue(std::make_shared<Action::ActionSetLobbyPlayerCustomisationData>(std::move(playerId), std::move(data)));
}

void HLobbyState::_OnEditPlayer(int /*slotId*/, std::string playerId) {
  // Opens a menu and queues nothing. A missing context and a menu that fails to open end in the
  // same warning.
  if (!m_GameContext || !m_GameContext->Services().Menus->OpenSuspectSelection(*m_GameContext, playerId))
    M::LogWarning(kLogChannel, "No suspect selection menu to show");
}

void HLobbyState::_OnEditProfile() {
  if (!m_GameContext || !m_GameContext->Services().Menus->OpenProfile(*m_GameContext))
    M::LogWarning(kLogChannel, "No profile menu to show");
}

void HLobbyState::_OnShareCodeButton() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // A match without a room has no code to invite anyone with.
  if (!gameData || !gameData->RoomName() || gameData->RoomName()->empty()) {
    M::LogWarning(kLogChannel, "No room code to share");
    return;
  }
  // m_GameContext needs no check here: gameData is non-null only when the context is.
  if (!m_GameContext->Services().Platform->ShowShareSheet(
          U::GetLocalizationWithParams(kInviteTerm, {*gameData->RoomName()})))
    M::LogWarning(kLogChannel, "No platform to share the room code with");
}

void HLobbyState::_OnAddCPU(int /*slotId*/, std::string /*playerId*/) {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  if (!gameData || !dataStore) return;
  // Suspects already held by a seat, human or computer, are kept out of the draw. Seats that have
  // not chosen yet add nothing.
  std::vector<std::string> taken;
  for (const auto& seat : gameData->Players())
    if (seat && seat->SuspectId()) taken.push_back(*seat->SuspectId());
  const auto colours = dataStore->GetSuspectsAvailableForAIPlayer(taken, gameData->ThemeId(), 1);
  if (colours.empty()) {
    M::LogWarning(kLogChannel, "No suspect left for a computer seat");
    return;
  }
  // Picks one of the offered groups at random; the group's first suspect is then used. The empty
  // check above guarantees there is something to draw from.
  const auto& suspects =
      (colours.begin() + Engine::Random::Range(0, static_cast<std::int32_t>(colours.size())))->second;
  std::optional<std::string> replaced;
  const int slot = gameData->GetFirstUnreservedSlot(replaced);
  // The lobby screen offers the add only while a seat can take it.
  if (suspects.empty() || slot < 0) {
    M::LogWarning(kLogChannel, "No seat free for a computer seat");
    return;
  }
  const auto& suspect = suspects.front();
  // The slot number makes the id: slot 2 gives the prefix followed by "2". Both actions below
  // carry this id, which ties the reservation to the player.
  const std::string id = std::string(Data::PlayerData::kAIPlayerIdPrefix) + std::to_string(slot);
  auto player = std::make_shared<Data::PlayerData>(id, Data::EPlayerType::AI, suspect->Name, std::string(),
                                                   std::nullopt, std::nullopt);
  // The seat object is completed before it is queued, so the add action brings the suspect and
  // customisation with it.
  player->ACTION_SetSuspectId(suspect->UniqueId, std::nullopt);
  player->ACTION_SetCustomisationData(
      Data::PlayerCustomisationData::GetRandomCustomisationDataForBot(*gameData, *dataStore, nullptr, false));
  // The slot is reserved before the player is added, and the queue keeps that order. It is only
  // queued here, so until the next pass another press still finds the same slot free.
  _Queue(std::make_shared<Action::ActionReserveLobbySlot>(id));
  _Queue(std::make_shared<Action::ActionAddLobbyPlayer>(id, player));
}

void HLobbyState::_OnRemovePlayer(int /*slotId*/, std::string playerId) {
  // Undoes an add with the same id: first the player goes, then the reservation.
  _Queue(std::make_shared<Action::ActionRemoveLobbyPlayer>(playerId));
  _Queue(std::make_shared<Action::ActionUnreserveLobbySlot>(playerId));
}

// [SECTION] Local play set-up

void HLobbyState::_OnPlayerPickedName(std::string namePicked, bool /*platformUsername*/) {
  // The confirmation is queued ahead of the name, so it is registered first.
  _Queue(std::make_shared<Action::ActionLocalPlaySetConfirmUsername>(m_PlayerId, true, false));
  _Queue(std::make_shared<Action::ActionSetLocalPlayPlayerName>(m_PlayerId, std::move(namePicked)));
}

void HLobbyState::_OnPlayerUnpickedName() {
  _Queue(std::make_shared<Action::ActionLocalPlaySetConfirmUsername>(m_PlayerId, false, false));
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const auto seat = gameData ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  // Both checks read the seat as it was at the press, since the withdrawal queued above has not
  // been applied yet. Primary and platform-user marks are given up only if this seat holds them.
  if (_IsLocalPlayPrimary()) _Queue(std::make_shared<Action::ActionLocalPlaySetPrimaryPlayer>(m_PlayerId, false));
  if (seat && seat->LocalPlayPlatformPlayer())
    _Queue(std::make_shared<Action::ActionLocalPlaySetPlatformUser>(m_PlayerId, false));
}

void HLobbyState::_OnHostPlayerSetReady() {
  // Starts the set-up path for the primary player: scene selection, then game mode selection, then
  // the lobby. Presses from other seats are ignored.
  if (_IsLocalPlayPrimary()) _Queue(std::make_shared<Action::ActionSetLobbyStep>(EGameSetupStep::CrimeSceneSelection));
}

void HLobbyState::_OnStepChangeRequested(EGameSetupStep newStep) {
  // Takes whatever step the event names, without asking for the primary player.
  _Queue(std::make_shared<Action::ActionSetLobbyStep>(newStep));
}

void HLobbyState::_OnThemeChanged(std::string newThemeId) {
  _Queue(std::make_shared<Action::ActionLocalPlaySetTheme>(std::move(newThemeId)));
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // The same input serves two cases. During scene selection the new theme moves the set-up on to
  // the game mode; at any other step, or without game data, it was an edit, so only the changing
  // flag is lowered.
  if (gameData && gameData->GameSetupStep() == EGameSetupStep::CrimeSceneSelection) {
    _Queue(std::make_shared<Action::ActionSetLobbyStep>(EGameSetupStep::GameModeSelection));
  } else {
    _Queue(std::make_shared<Action::ActionLocalPlaySetChangingThemeFlag>(false));
  }
}

void HLobbyState::_OnGameModeChanged(Data::EGameMode newMode) {
  _Queue(std::make_shared<Action::ActionLocalPlaySetGameMode>(newMode));
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // Mirrors the theme handler: during game mode selection the choice leads on to the lobby,
  // otherwise it ends an edit and the step stays as it is.
  if (gameData && gameData->GameSetupStep() == EGameSetupStep::GameModeSelection) {
    _Queue(std::make_shared<Action::ActionSetLobbyStep>(EGameSetupStep::Lobby));
  } else {
    _Queue(std::make_shared<Action::ActionLocalPlaySetChangingGameModeFlag>(false));
  }
}

void HLobbyState::_OnGameModeChangeRequested() {
  // Raises the flag that _OnGameModeChanged lowers again once a mode is picked outside the
  // selection step.
  if (_IsLocalPlayPrimary()) _Queue(std::make_shared<Action::ActionLocalPlaySetChangingGameModeFlag>(true));
}

void HLobbyState::_OnThemeChangeRequested() {
  // Raises the flag that _OnThemeChanged lowers after an edit. As with the game mode, only the
  // primary player can begin one.
  if (_IsLocalPlayPrimary()) _Queue(std::make_shared<Action::ActionLocalPlaySetChangingThemeFlag>(true));
}

}  // namespace Vesko::Logic
