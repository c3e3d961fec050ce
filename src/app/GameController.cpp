/*
 * Owns this device's match from creation to end: it prepares the network helper, gathers logic,
 * clock, presenter and services into a Match, steps it and takes it down. Creating, joining and
 * rejoining first end a running match and then go through _StartGame, while saved or received
 * games go through LoadGame; both paths meet in _MakeMatch. EndGame moves the match from m_Match
 * to m_Ended, where it outlives the frame it ended in, until Update releases it on request. Saves
 * that fail to load are moved aside, and the state of a running match can be written out for
 * diagnostics.
 */
#include "app/GameController.h"

#include "app/debug/IDebugSystem.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/AppController.h"
#include "app/Platform.h"
#include "app/platforms/RichPresence.h"
#include "app/settings/SettingsController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "app/tasks/CleanCurrentGameForJoinGameTask.h"
#include "app/tasks/JoinGameTask.h"
#include "app/IGameFrameHook.h"
#include "core/filesystem/Application.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "engine/json/EnumInfo.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ReceiveValidator.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/host/ILocalProfile.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GamePhaseLogic.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/LocalTimeProvider.h"
#include "game/logic/Match.h"
#include "game/logic/MultiplayerTimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "game/utils/UStoredData.h"
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "net/NetworkHelper.h"
#include "net/VeskoMultiplayer.h"
#include "net/localplay/RoomLocalPlayNetworkHandler.h"
#include "net/rellix/IRellixClient.h"
#include "progression/CaseFiles.h"
#include "progression/User.h"

namespace Vesko {

using Data::EGameMode;
using Data::EGameType;
using QztLogger::M;
using LoadGameSaves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>;

namespace {

// Shared by the whole process, so the static accessors need no controller. The two sheet flags are
// refreshed by _CacheSettings, and their values here match its fallbacks: edit off, hide on.
bool s_IsSceneLoading = false;
bool s_ViriSheetAutoEditEnabled = false;
bool s_ViriSheetAutoHideEnabled = true;

// The seat count _StartGame builds the logic with, whatever number of players is asked for. The
// joining calls also pass it as their player count.
constexpr int kMatchSeats = 6;
constexpr const char* kDefaultDifficulty = "Normal";
constexpr const char* kDefaultAssistMode = "Assisted";

// The types played in a room. They get a network helper when created, a seat under the room user
// id and, in a new match, the multiplayer clock.
bool IsRoomType(EGameType type) {
  return type == EGameType::PlayWithFriends || type == EGameType::Online || type == EGameType::LocalPlay;
}

std::optional<std::string> StoredString(const std::string& key) {
  // Tells a key that was never stored from one stored with an empty text. The caller must have
  // checked that a storage handler exists.
  if (!Qzt::Storage::PersistentStorage::HasKey(key)) return std::nullopt;
  return Qzt::Storage::PersistentStorage::GetString(key);
}


}  // namespace

GameController::GameController(AppController& app)
    : m_App(app), m_CreateRoomParameters(RoomParameters::CreateDefault(m_App.m_DataStore.get())),
      m_MachineName(&Engine::SystemInfo::machineName) {
  // This listener and the next capture this object, so their handles are kept for the destructor
  // to remove them.
  m_SettingsListener = SettingsController::SettingsSavedEvent().Add([this] { _CacheSettings(); });
  m_QuitListener = Engine::Application::AddQuitListener([this] { OnApplicationQuit(); });
}

GameController::~GameController() {
  SettingsController::SettingsSavedEvent().Remove(m_SettingsListener);
  Engine::Application::RemoveQuitListener(m_QuitListener);
  _UnsubscribeLocalPlay();
}

bool GameController::IsSceneLoading() { return s_IsSceneLoading; }
void GameController::SetSceneLoading(bool loading) { s_IsSceneLoading = loading; }
bool GameController::ViriSheetAutoEditEnabled() { return s_ViriSheetAutoEditEnabled; }
bool GameController::ViriSheetAutoHideEnabled() { return s_ViriSheetAutoHideEnabled; }

// Null as soon as EndGame has taken the match out, even while the ended match is still alive. The
// pointer is borrowed from the match and must not outlive it.
Logic::GameContext* GameController::GameContext() const { return m_Match ? &m_Match->Context() : nullptr; }

bool GameController::IsPlayingMultiplayerGame() const { return m_Match && m_Match->Data().IsOnlineGame(); }

void GameController::_CacheSettings() {
  // Read before any storage exists (tests, tools): the defaults stand.
  if (!Qzt::Storage::PersistentStorage::Handler()) return;
  // Only a stored 1 counts as on. A missing key gives 0 here and 1 in the next line, so edit
  // starts off and hide starts on.
  s_ViriSheetAutoEditEnabled = SettingsController::GetInt(kViriSheetAutoEditKey, 0) == 1;
  s_ViriSheetAutoHideEnabled = SettingsController::GetInt(kViriSheetAutoHideKey, 1) == 1;
}

void GameController::_EndRunningMatch() {
  if (!m_Match) return;
  M::LogError(kLogChannel, "A match is running: it ends before the new one is made");
  // Ended for good, not as a reconnect: the old room is left and the old network helper dropped
  // before the caller makes its own.
  EndGame(false);
}

void GameController::_NewNetworkHelper(EGameType gameType) {
  VeskoMultiplayer* multiplayer = m_App.m_Multiplayer.get();
  // Made even without a multiplayer facade, then with a null controller and without a connector.
  m_NetworkHelper = std::make_unique<Network::NetworkHelper>(multiplayer ? multiplayer->ControllerPtr() : nullptr);
  if (multiplayer) {
    // Worked out now and copied into the connector, which runs later. The facade is captured as a
    // plain pointer and has to outlive the helper.
    const std::string version = MultiplayerConnectionHelper::ConnectionVersion(gameType == EGameType::LocalPlay);
    m_NetworkHelper->SetConnector([multiplayer, version] { multiplayer->ConnectIfNeeded(version); });
  }
  // Code source and range check belong to this controller and are handed to each new helper.
  m_NetworkHelper->SetRoomCodeSource(m_DrawRoomCode);
  m_NetworkHelper->SetRoomCodeRangeCheck(m_IsRoomCodeOutsideCurrentRange);
}

void GameController::_SetCreateRoomParameters(const std::string& themeId, EGameMode gameMode, int numPlayers,
                                              EGameType gameType) {
  using EParameter = RoomParameters::EParameter;
  // m_CreateRoomParameters is kept from one game to the next, so each value is set again here; one
  // left out would carry over from the previous room.
  m_CreateRoomParameters.SetParameterValues(EParameter::Board, {themeId});
  m_CreateRoomParameters.SetParameterValues(EParameter::GameMode, {Engine::Json::EnumToString(gameMode)});
  m_CreateRoomParameters.SetParameterValues(EParameter::NumPlayers, {std::to_string(numPlayers)});
  m_CreateRoomParameters.SetParameterValues(EParameter::VeskoMultiplayerVersion, {RoomParameters::kMultiplayerVersion});
  m_CreateRoomParameters.SetParameterValues(EParameter::GameType, {Engine::Json::EnumToString(gameType)});
}

// [SECTION] Creating and joining

void GameController::CreateGame(EGameType gameType, EGameMode gameMode, const std::string& themeId, int numPlayers,
                                const std::string& gameDifficulty) {
  // Has to come first: ending a match also drops m_NetworkHelper, and done later it would throw
  // away the one made below.
  _EndRunningMatch();
  if (IsRoomType(gameType)) {
    // Online rooms are visible and get no code here. Rooms for friends and local play are hidden,
    // so a code is drawn for them.
    const bool isVisible = gameType == EGameType::Online;
    std::optional<std::string> roomCode;
    if (!isVisible) {
      // Refused before a helper is made, so nothing is half set up; a match that was running has
      // ended by then all the same.
      if (!m_DrawRoomCode) {
        M::LogError(kLogChannel, "No room-code source: a private room cannot be created");
        return;
      }
      roomCode = std::to_string(m_DrawRoomCode());
    }
    _NewNetworkHelper(gameType);
    _SetCreateRoomParameters(themeId, gameMode, numPlayers, gameType);
    // The main screen of local play takes a slot of its own.
    const int maxPlayers = numPlayers + (gameType == EGameType::LocalPlay ? 1 : 0);
    // Four players ask for 5 slots in local play and for 4 in the other room types. The room
    // parameters and the match itself keep the 4.
    m_NetworkHelper->ConfigureForRoomCreation(m_CreateRoomParameters, static_cast<std::uint8_t>(maxPlayers), roomCode,
                                              isVisible);
  }
  // The types without a room come here directly and have no network helper.
  _StartGame(gameType, gameMode, themeId, numPlayers, gameDifficulty);
}

void GameController::JoinGame(const std::string& roomId) {
  _EndRunningMatch();
  _NewNetworkHelper(EGameType::Online);
  m_NetworkHelper->ConfigureForRoomJoining(roomId);
  // The room id tells nothing of theme, mode or seats, so the match starts from fixed values: the
  // default theme, Classic and kMatchSeats.
  const std::string theme = m_App.m_DataStore ? m_App.m_DataStore->DefaultThemeId() : std::string();
  _StartGame(EGameType::Online, EGameMode::Classic, theme, kMatchSeats, kDefaultDifficulty);
}

void GameController::JoinLocalGame(const std::string& roomId) {
  _EndRunningMatch();
  // LocalPlay selects the local-play connection version here and the local-play link in
  // _MakeMatch; otherwise the steps are those of JoinGame.
  _NewNetworkHelper(EGameType::LocalPlay);
  m_NetworkHelper->ConfigureForRoomJoining(roomId);
  const std::string theme = m_App.m_DataStore ? m_App.m_DataStore->DefaultThemeId() : std::string();
  _StartGame(EGameType::LocalPlay, EGameMode::Classic, theme, kMatchSeats, kDefaultDifficulty);
}

void GameController::JoinRandomGame() {
  _EndRunningMatch();
  _NewNetworkHelper(EGameType::Online);
  // Picks one of two seat counts, 3 or 6, to search for.
  const int seats = Engine::Random::Range(0, 2) == 0 ? 3 : 6;
  std::string board;
  if (m_App.m_DataStore) {
    const auto themes = m_App.m_DataStore->GetAllThemes();
    if (!themes.empty()) {
      // The index stays inside the list only because the upper bound is left out of the draw: with
      // 5 themes it runs from 0 to 4.
      const auto& theme = themes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(themes.size())))];
      if (theme) board = theme->UniqueId;
    }
  }
  _SetCreateRoomParameters(board, EGameMode::Classic, seats, EGameType::Online);
  // The drawn board and seat count only steer the search for a room. The match starts from the
  // default theme and kMatchSeats, as in JoinGame.
  m_NetworkHelper->ConfigureForRandomRoomJoining(m_CreateRoomParameters, static_cast<std::uint8_t>(seats));
  const std::string theme = m_App.m_DataStore ? m_App.m_DataStore->DefaultThemeId() : std::string();
  _StartGame(EGameType::Online, EGameMode::Classic, theme, kMatchSeats, kDefaultDifficulty);
}

void GameController::RejoinGame(const Network::RoomReturnRecord::Room& room) {
  _EndRunningMatch();
  VeskoMultiplayer* multiplayer = m_App.m_Multiplayer.get();
  if (!multiplayer || !multiplayer->Client()) {
    M::LogError(kLogChannel, "No room service: the room " + Engine::Text::Excerpt(room.RoomName) + " cannot be rejoined");
    return;
  }
  // Type and mode are texts in the record and may not parse. Without a room type the rejoin is
  // refused, since the type decides the network set-up; a mode that does not parse only falls back
  // to Classic.
  const auto gameType = Engine::Json::EnumParse<EGameType>(room.GameType);
  auto gameMode = Engine::Json::EnumParse<EGameMode>(room.GameMode);
  // A mode that names none of ours (a hand-edited record) is the classic one.
  if (gameMode && (!Engine::Json::EnumName(*gameMode) || *gameMode == EGameMode::None)) gameMode.reset();
  if (!gameType || !IsRoomType(*gameType)) {
    M::LogError(kLogChannel, "The return record's game type " + Engine::Text::Excerpt(room.GameType) + " is no room's");
    return;
  }
  M::Log(kLogChannel, "Rejoining room " + Engine::Text::Excerpt(room.RoomName));
  // Cleared for this attempt: left over from an earlier one that could not reach its room, it
  // would keep the record beyond a proper end.
  m_KeepReturnAtEnd = false;
  // Room name and token reach the facade before the helper exists, so no connection made by the
  // helper can come ahead of them.
  multiplayer->PrepareRejoin(room.RoomName, room.Token);
  _NewNetworkHelper(*gameType);
  m_NetworkHelper->ConfigureForRoomRejoining(room.RoomName);
  // Refused by the service (the room gone, the seat expired, the token
  // stale): there is nothing to go back to any more. A connection that
  // failed before the service answered refused nothing: the record stays
  // for the next start.
  m_NetworkHelper->OnFinishedEvent.Add([this, multiplayer](bool success, const std::string&, Qzt::Network::EErrorCode code) {
    // A successful rejoin leaves the record as it is, so the player can return to the same room
    // once more.
    if (success) return;
    if (code == Qzt::Network::EErrorCode::Unknown) {
      M::LogWarning(kLogChannel, "The room could not be reached: its record is kept for the next start");
      // The lobby leaves at once; its end must not forget the room either.
      m_KeepReturnAtEnd = true;
      return;
    }
    M::LogWarning(kLogChannel, "The room could not be rejoined (" + Qzt::Network::ToString(code) + "): its record is forgotten");
    multiplayer->ForgetReturn();
  });
  std::string theme = room.ThemeId;
  if (theme.empty() && m_App.m_DataStore) theme = m_App.m_DataStore->DefaultThemeId();
  _StartGame(*gameType, gameMode.value_or(EGameMode::Classic), theme, kMatchSeats, kDefaultDifficulty);
}

// Called after each step of the match, so a type, mode or theme that changes during play reaches
// the return record.
void GameController::_FollowReturnMatch() {
  VeskoMultiplayer* multiplayer = m_App.m_Multiplayer.get();
  if (!multiplayer || !m_Match) return;
  const Data::GameData& data = m_Match->Data();
  if (!IsRoomType(data.GameType()) || data.IsSimulation()) return;
  Network::RoomReturnRecord::Room match;
  match.GameType = Engine::Json::EnumToString(data.GameType());
  match.GameMode = Engine::Json::EnumToString(data.GameMode());
  match.ThemeId = data.ThemeId().value_or("");
  // Compared with what was sent last, so the facade is told of a change and not of every frame.
  if (m_ReturnMatch == match) return;
  // Copied before the next line moves the value away.
  m_ReturnMatch = match;
  multiplayer->SetReturnMatch(std::move(match));
}

void GameController::_LoadGameView() {
  // A presenter that is still here is kept and serves the new match; making another would lose the
  // pointer to it.
  if (m_GameView) {
    M::LogError(kLogChannel, "Unexpected GameView instance found when calling _LoadGameView()");
    return;
  }
  M::Log(kLogChannel, "GameView instance not found when calling _LoadGameView(), creating.");
  // Without a factory m_GameView stays null, and the match is made without a presenter.
  if (!m_GameViewFactory) return;
  const char* path = m_App.m_AppType == Host::EAppType::CompanionApp ? kCompanionGameViewTemplate : kGameViewTemplate;
  m_GameView = m_GameViewFactory->CreateGameView(path, kGameViewCollection);
  if (!m_GameView) M::LogError(kLogChannel, std::string("Could not create the match presenter ") + path);
}

std::string GameController::_LocalPlayerId(EGameType gameType) const {
  if (IsRoomType(gameType)) {
    // Once in a room, the room's own entry for this device gives the id.
    const auto local = m_App.m_Multiplayer ? m_App.m_Multiplayer->Controller().GetLocalPlayer() : nullptr;
    if (local) return local->UserId;
    // The lobby is made before its room exists: the seat belongs to the user
    // id the service client will enter the room with (one for the process).
    if (auto* client = m_App.m_Multiplayer ? m_App.m_Multiplayer->Client() : nullptr) {
      if (!client->Settings().UserId.empty()) return client->Settings().UserId;
    }
    M::LogWarning(kLogChannel, "Not in a room yet: the local player has no room user id");
    return {};
  }
  // Without a room the machine name is the id, and the platform's user id when that name is empty.
  // If neither gives one, the id stays empty.
  std::string id = m_MachineName ? m_MachineName() : std::string();
  if (id.empty()) {
    if (auto* platform = Qzt::Platforms::Platform::Get()) id = platform->GetUserId();
  }
  return id;
}

// What a created and a loaded match share: this device's presenter, the
// local-play link when it is one, the program's services, and the notes
// that hear the match's events.
template <class Parts>
void GameController::_MakeMatch(Parts parts, EGameType gameType, VeskoMultiplayer* multiplayer) {
  // Put into the parts before the match is made from them, as the match takes them by move.
  if (gameType == EGameType::LocalPlay) parts.LocalPlay = std::make_unique<Network::RoomLocalPlayNetworkHandler>(multiplayer);
  parts.Multiplayer = multiplayer;
  parts.GameView = m_GameView;
  parts.Presented = true;
  parts.NotesHearEvents = true;
  parts.Services = m_Services;
  m_Match = std::make_unique<Logic::Match>(std::move(parts));
  // Subscribed only once m_Match is set, since the handler, ExitLocalPlayGame, returns at once
  // without a match.
  if (gameType == EGameType::LocalPlay) _SubscribeLocalPlay();
}

void GameController::_StartGame(EGameType gameType, EGameMode gameMode, const std::string& themeId, int maxPlayers,
                                const std::string& gameDifficulty) {
  VeskoMultiplayer* multiplayer = m_App.m_Multiplayer.get();
  // Checked before anything is changed: below this point the presenter, the queues and the local
  // mode are already touched.
  if (!multiplayer || !m_App.m_DataStore) {
    M::LogError(kLogChannel, "No multiplayer facade or content: no match can be made");
    return;
  }
  _CacheSettings();
  // Has to run before _MakeMatch, which passes m_GameView on to the match.
  _LoadGameView();
  // Emptied before the new match exists, so that it is not fed messages queued before it.
  multiplayer->ClearNetworkMessageQueues();
  // The room types switch local mode off; only the two types without a network switch it on.
  multiplayer->SetLocal(gameType == EGameType::SinglePlayer || gameType == EGameType::Simulation);
  // Every match trusts its peers only as far as the receive checks let it.
  multiplayer->SetMessageValidator(std::make_shared<Action::ReceiveValidator>());

  auto gameData = std::make_shared<Data::GameData>();
  if (gameType == EGameType::Online) gameData->SetHasOnlineBots(true);

  Logic::Match::Parts parts;
  parts.Store = m_App.m_DataStore;
  parts.Data = gameData;
  // A factory, when set, replaces the standard logic and is called with the same seat count.
  parts.Logic = m_GameLogicFactory ? m_GameLogicFactory(kMatchSeats) : std::make_unique<Logic::GameLogic>(kMatchSeats);
  // In a new match the multiplayer clock goes to local play as well, unlike in LoadGame.
  if (IsRoomType(gameType))
    parts.Clock = std::make_unique<Logic::MultiplayerTimeProvider>(multiplayer->ControllerPtr());
  else
    parts.Clock = std::make_unique<Logic::LocalTimeProvider>();
  const std::string playerId = _LocalPlayerId(gameType);
  _MakeMatch(std::move(parts), gameType, multiplayer);

  Action::ActionCreateLobby::AdditionalLobbyPreferences preferences;
  // Without a storage handler the keys are not read and the preferences keep their defaults.
  if (Qzt::Storage::PersistentStorage::Handler()) {
    preferences.PreferredSuspect = StoredString(kLastSelectedSuspectKey);
    preferences.PreferredToken = StoredString(kLastSelectedTokenKey);
    // Earlier suspects and the player count are offered in single player only, the type for which
    // EndGame stores the suspects.
    if (gameType == EGameType::SinglePlayer) {
      preferences.SavedThemeLobbyData = U::GetSavedThemeLobbyData(themeId);
      preferences.FillPlayerSlots = Qzt::Storage::PersistentStorage::GetInt(kSinglePlayerLastPlayerCountKey, 0);
    }
  }
  const std::string assistMode =
      Qzt::Storage::PersistentStorage::Handler()
          ? SettingsController::GetString(SettingsController::KEY_ASSIST_MODE, kDefaultAssistMode)
          : std::string(kDefaultAssistMode);
  auto createLobby = std::make_shared<Action::ActionCreateLobby>(playerId, gameType, gameMode, themeId, maxPlayers,
                                                                 gameDifficulty, assistMode, preferences);
  try {
    m_Match->Start(createLobby);
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, std::string("The match could not be started: ") + e.what());
    // A start that threw may leave the match partly set up, so it is taken down the usual way, and
    // the room is left too.
    EndGame(false);
    return;
  }
  if (m_App.m_CaseFiles) m_App.m_CaseFiles->ResetProgressLog(themeId);
}

// [SECTION] Loading

bool GameController::LoadGame(const Data::LoadGameData& loadGameData, const Data::LoadGameOptions& loadGameOptions) {
  VeskoMultiplayer* multiplayer = m_App.m_Multiplayer.get();
  // This test and the next come before the running match is touched, so a call that cannot load
  // leaves that match playing.
  if (!loadGameData.GameData) {
    M::LogError(kLogChannel, "There is no game to load");
    return false;
  }
  if (!multiplayer || !m_App.m_DataStore) {
    M::LogError(kLogChannel, "No multiplayer facade or content: no match can be loaded");
    return false;
  }
  if (m_Match) {
    // A received game replaces the match of the same room.
    M::LogWarning(kLogChannel, "A match is running: it ends, keeping its room, before the game is loaded");
    EndGame(true);
  }
  // Cleared because the game may not come from a save at all. LoadGameFromSave sets the name after
  // a success, so a failure inside this call finds no name and that caller moves the save aside
  // itself.
  m_LoadedSaveName.reset();
  _CacheSettings();
  const Data::GameData& saved = *loadGameData.GameData;
  const EGameType gameType = saved.GameType();
  multiplayer->SetMessageValidator(std::make_shared<Action::ReceiveValidator>());

  Logic::Match::Parts parts;
  parts.Store = m_App.m_DataStore;
  parts.Data = loadGameData.GameData;
  parts.Local = loadGameData.LocalGameData;
  // A loaded local-play game keeps this device's clock.
  if (gameType == EGameType::PlayWithFriends || gameType == EGameType::Online)
    parts.Clock = std::make_unique<Logic::MultiplayerTimeProvider>(multiplayer->ControllerPtr());
  else
    parts.Clock = std::make_unique<Logic::LocalTimeProvider>();
  // Sized from the saved game and not from kMatchSeats. A logic factory is handed to the loader
  // instead of being called here.
  auto loader = std::make_unique<Logic::LoadGameLogic>(saved.GetNumPlayers(true));
  if (m_GameLogicFactory) loader->SetGameLogicFactory(m_GameLogicFactory);
  parts.Logic = std::move(loader);
  _LoadGameView();
  _MakeMatch(std::move(parts), gameType, multiplayer);

  std::optional<std::string> humanPlayerId;
  // A load can fail by throwing here or by the loader's result below. Both end the match with its
  // room kept and return false.
  try {
    m_Match->StartLoad(loadGameOptions, &humanPlayerId);
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, std::string("The game could not be loaded: ") + Engine::Text::Excerpt(e.what()));
    EndGame(true);
    return false;
  }
  // Only a failure known by now is caught here. The loader may also fail in a later frame, after
  // true was returned; Update looks at the same result for that.
  if (m_Match->Loader() && m_Match->Loader()->Result() == Logic::LoadGameLogic::EResult::Failed) {
    _DropFailedLoad();
    return false;
  }
  if (humanPlayerId) {
    // The seat of this device's player gets today's display name instead of the saved one: from
    // the profile service when there is one, else from User.
    if (const auto seat = m_Match->Data().GetPlayerById(*humanPlayerId)) {
      const auto& store = *m_App.m_DataStore;
      seat->ACTION_SetPlayerName(m_Services && m_Services->Profile ? m_Services->Profile->DisplayName(store)
                                                                   : User::GetDisplayName(store));
    }
  }
  return true;
}

bool GameController::LoadGameFromSave(const std::string& name) {
  if (!LoadGameSaves::Handler()) {
    M::LogError(kLogChannel, "No save-game storage: the save " + name + " cannot be loaded");
    return false;
  }
  // Checked first: a save is moved aside only for its own faults.
  if (!m_App.m_Multiplayer || !m_App.m_DataStore) {
    M::LogError(kLogChannel, "No multiplayer facade or content: the save " + name + " cannot be loaded");
    return false;
  }
  std::shared_ptr<Data::LoadGameData> save;
  try {
    // A save that does not exist is only reported; there is no file to move.
    if (!LoadGameSaves::SaveExists(name)) {
      M::LogError(kLogChannel, "There is no save named " + name);
      return false;
    }
    save = LoadGameSaves::LoadGame(name);
  } catch (const std::invalid_argument&) {
    // The refused name is logged by the save system; there is no file of it.
    return false;
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, "The save " + name + " does not read: " + Engine::Text::Excerpt(e.what()));
    // An unreadable save would fail again at each attempt, so it is taken out of the way.
    _MoveSaveAside(name);
    return false;
  }
  if (!save || !save->GameData) {
    M::LogError(kLogChannel, "The save " + name + " holds no game");
    _MoveSaveAside(name);
    return false;
  }
  // As the application's load does: only the offline types run locally.
  if (m_App.m_Multiplayer) m_App.m_Multiplayer->SetLocal(!save->GameData->IsOnlineGame());
  // A refused game is moved aside by this method, because its name is recorded only after a
  // success.
  if (!LoadGame(*save, save->GetOptions())) {
    _MoveSaveAside(name);
    return false;
  }
  // From here on a loader that fails in a later frame lets _DropFailedLoad find the save and move
  // it aside.
  m_LoadedSaveName = name;
  return true;
}

void GameController::_MoveSaveAside(const std::string& name) const {
  // Storage errors end here with a log line, so the callers can go on and report their own
  // failure.
  try {
    if (!LoadGameSaves::SaveExists(name)) return;
    // The save system copies a save so marked beside itself before it lets
    // it go: the copy is made first, and the save stays if it cannot be.
    LoadGameSaves::KeepBeforeWritingOver(name);
    LoadGameSaves::DeleteGame(name);
    M::LogWarning(kLogChannel, "The save " + name + " was moved aside as " + name + kBackupSuffix);
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, "The save " + name + " could not be moved aside and stays as it is: " + e.what());
  }
}

void GameController::_DropFailedLoad() {
  const Logic::LoadGameLogic* loader = m_Match ? m_Match->Loader() : nullptr;
  // Read before EndGame: the loader belongs to the match that is about to be taken out.
  M::LogError(kLogChannel,
              "The loaded game cannot be played: " + (loader ? loader->FailureReason() : std::string("no loader")));
  // Copied first, as EndGame clears m_LoadedSaveName.
  const std::optional<std::string> save = m_LoadedSaveName;
  EndGame(true);
  if (save) _MoveSaveAside(*save);
}

// [SECTION] The running match

void GameController::Update() {
  // -1 means that no release was asked for. Asked for in frame 100, the ended match stays through
  // that frame and is destroyed by the first Update of frame 101 or later.
  if (m_Ended && m_ReleaseEndedAfterFrame >= 0 && Engine::Time::frameCount() > m_ReleaseEndedAfterFrame) {
    m_Ended.reset();
    m_ReleaseEndedAfterFrame = -1;
  }
  // Called in each frame, also without a match; the context is null then.
  if (m_FrameHook) m_FrameHook->OnGameFrame(GameContext());
  if (!m_Match) return;
  // Looked at before the match is stepped, so a game whose load failed is not played for another
  // frame.
  if (const auto* loader = m_Match->Loader(); loader && loader->Result() == Logic::LoadGameLogic::EResult::Failed) {
    _DropFailedLoad();
    return;
  }
  // A match that ends inside its own frame is kept as the ended match, so
  // it finishes that frame alive.
  m_Match->Update();
  // The match may have ended during its own step; the callee checks m_Match again before it reads
  // it.
  _FollowReturnMatch();
}

void GameController::ReleaseEndedMatch() {
  // Only notes the frame. Update destroys the match later, so code that still uses it in this
  // frame keeps it.
  if (m_Ended) m_ReleaseEndedAfterFrame = Engine::Time::frameCount();
}

void GameController::OnApplicationQuit() {
  if (!m_Match) return;
  Logic::GameLogic* logic = m_Match->CurrentLogic();
  Logic::GamePhaseLogic* phase = logic ? logic->GetCurrentPhaseLogic() : nullptr;
  // The current phase does the saving, so a match without a logic or a phase quits unsaved.
  if (!phase) return;
  const Logic::GameContext& context = m_Match->Context();
  phase->SaveGame(context.GetGameDataPtr(), context.GetLocalGameDataPtr(), m_Match->Data().GameType());
}

// With isReconnect the match goes but the room, the network helper and the return record stay,
// ready for a game loaded in its place. Without it, all three are given up. The order of the steps
// matters, as later ones take away what earlier ones still use.
void GameController::EndGame(bool isReconnect) {
  m_CutscenePassed = false;
  Qzt::Presence::RichPresence::Clear();
  if (!m_Match) return;
  // Taken out first: whatever the steps below call sees no match.
  std::unique_ptr<Logic::Match> match = std::move(m_Match);
  m_LoadedSaveName.reset();
  Logic::GameContext& context = match->Context();
  const Data::GameData& gameData = match->Data();
  VeskoMultiplayer* multiplayer = m_App.m_Multiplayer.get();

  if (!isReconnect) {
    // Over or left for good: nothing to go back to after a restart (unless
    // a return could not reach its room at all).
    m_ReturnMatch.reset();
    // The exchange reads the flag and clears it in one step, so it spares the record at one end
    // only.
    if (multiplayer && !std::exchange(m_KeepReturnAtEnd, false)) multiplayer->ForgetReturn();
    if (multiplayer && multiplayer->Controller().IsInRoom()) {
      // The platform's own lobby is left while the room still exists.
      if (auto* platform = Qzt::Platforms::Platform::Get()) platform->ExitNativeFriendLobby();
      multiplayer->Controller().LeaveRoom();
    }
    if (m_NetworkHelper) {
      m_NetworkHelper->Exit();
      m_NetworkHelper.reset();
    }
  }
  // Undoes the local mode of an offline match, on a reconnect too, so that it does not carry over
  // to the next game.
  if (!gameData.IsOnlineGame() && multiplayer) multiplayer->SetLocal(false);

  // A match that never left the lobby has no suspects or case progress worth storing.
  if (gameData.CurrentPhase() != Data::EPhase::Lobby) {
    if (gameData.GameType() == EGameType::SinglePlayer && !gameData.IsSimulation()) {
      // A failed store is only logged; thrown further, it would skip the rest of the take-down.
      try {
        U::SaveUsedLobbySuspectData(gameData);
      } catch (const std::exception& e) {
        M::LogError(kLogChannel, std::string("The lobby's suspects could not be stored: ") + e.what());
      }
    }
    if (m_App.m_CaseFiles) {
      // On the main screen of local play the match's notes are the screen's,
      // not a player's: the progress is that of the seat using the platform
      // account, whose notes its phone sent.
      const bool sharedScreen =
          gameData.GameType() == EGameType::LocalPlay && m_App.m_AppType == Host::EAppType::MainBinary;
      std::shared_ptr<const LocalGameData> platformSeat;
      if (sharedScreen) {
        if (auto* link = context.GetLocalPlayNetworkHandler())
          platformSeat = link->GetLocalPlayPlatformPlayerLocalData();
        if (!platformSeat)
          M::LogWarning(kLogChannel, "No notes of the platform account's seat arrived: the case files stay as they are");
      }
      // On the shared screen a missing platform seat passes null, and the screen's own notes are
      // not used in its place.
      m_App.m_CaseFiles->ResolveTasks(gameData, sharedScreen ? platformSeat.get() : context.GetLocalGameData(), true);
    }
  }
  Data::ScoreController::Cleanup();
  _UnsubscribeLocalPlay();
  if (Logic::GameLogic* logic = context.GetGameLogic()) {
    // Run while the presenter and the local-play link still exist, before the context lets go of
    // the logic.
    logic->Exit(context);
    context.SetGameLogic(nullptr);
  }
  // Cleared in any case, with or without a factory, so that the next _LoadGameView makes a new
  // presenter.
  if (m_GameView) {
    m_GameView->Cleanup();
    if (m_GameViewFactory) m_GameViewFactory->DestroyGameView(m_GameView);
    m_GameView = nullptr;
  }
  if (Network::LocalPlayNetworkHandler* localPlay = match->LocalPlay()) localPlay->Cleanup(match->Registry());
  // Destroying the match here could pull it from under its own Update. It is parked instead, which
  // destroys the match that ended before it, and it stays until ReleaseEndedMatch is called.
  m_Ended = std::move(match);
  m_ReleaseEndedAfterFrame = -1;
}

// [SECTION] Local play

void GameController::_SubscribeLocalPlay() {
  // Drops an earlier subscription first, so the event cannot call the handler twice.
  _UnsubscribeLocalPlay();
  m_LocalPlayListener = Network::LocalPlayNetworkHandler::OnRoomNotSuitable().Add([this] { ExitLocalPlayGame(); });
}

void GameController::_UnsubscribeLocalPlay() {
  if (!m_LocalPlayListener) return;
  Network::LocalPlayNetworkHandler::OnRoomNotSuitable().Remove(m_LocalPlayListener);
  // Zero means not subscribed, which makes a second call do nothing.
  m_LocalPlayListener = 0;
}

void GameController::ExitLocalPlayGame() {
  // A game that has already ended needs no leaving, so no task is queued for it.
  if (!m_Match || m_Match->Data().Ended()) return;
  if (!m_App.m_AppTaskController) {
    M::LogError(kLogChannel, "No task runner to leave the local-play match with");
    return;
  }
  // The match is not ended here: the event comes from the local-play link, which belongs to it, so
  // leaving is left to the task runner.
  m_App.m_AppTaskController->Append(std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(m_Match->Context()));
}

// [SECTION] Tasks

std::shared_ptr<IAppTask> GameController::CreateJoinGameTask(const std::string& code) {
  // A running match has to be cleaned up before the new room is joined, so that task gets its
  // context along with the code.
  if (m_Match) return std::make_shared<CleanCurrentGameForJoinGameTask>(m_Match->Context(), code);
  return std::make_shared<JoinGameTask>(code);
}

std::shared_ptr<IAppTask> GameController::GetGameCleanupAndReturnToMainMenuTask() {
  // Null when there is nothing to clean up; the caller must check before running it.
  if (!m_Match) return nullptr;
  return std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(m_Match->Context());
}

void GameController::RiggedDiceRoll(const std::vector<int>& roll) {
  if (!m_Match || !m_GameView) return;
  View::IDiceController* dice = m_GameView->GetDiceController();
  // The controller itself ignores a throw while one is simulated or replayed.
  if (!dice || !dice->IsInputEnabled()) return;
  // Switched off before the throw, so the player cannot start another one on top of it.
  dice->SetInputEnabled(false);
  dice->Roll(roll);
}

// [SECTION] Diagnostics

std::string GameController::DiagnosticsFolder() const {
  // A folder that was set explicitly wins. Otherwise the files go under "sessions" in the
  // persistent data folder, in one folder per session id; without a debug system the path ends at
  // "sessions".
  if (!m_DiagnosticsFolder.empty()) return m_DiagnosticsFolder;
  const Diagnostics::IDebugSystem* debug = m_App.DebugSystem();
  return (std::filesystem::path(Qzt::FileSystem::Application::persistentDataPath()) / "sessions" /
          (debug ? debug->SessionId() : std::string()))
      .string();
}

bool GameController::_WriteDiagnosticsFile(const std::string& fileName, const std::string& text,
                                           Diagnostics::ESessionFileKind kind) const {
  const std::filesystem::path file = std::filesystem::path(DiagnosticsFolder()) / fileName;
  try {
    // The debug session's files go through its writer, which lists them
    // with their kinds; a folder given for tests is written directly.
    if (Diagnostics::IDebugSystem* debug = m_App.DebugSystem(); debug && m_DiagnosticsFolder.empty()) {
      debug->WriteSessionFile(fileName, text, kind);
    } else {
      // This path does not go through the debug writer, so the folder may not exist yet. Missing
      // parents are made too, and an existing folder is no error.
      std::filesystem::create_directories(file.parent_path());
      Qzt::FileSystem::File::WriteAllText(file.string(), text);
    }
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, "Could not write " + file.string() + ": " + e.what());
    // Writing diagnostics must not disturb the match, so a failure becomes a log line and false
    // instead of an exception.
    return false;
  }
  M::Log(kLogChannel, "Wrote " + file.string());
  return true;
}

bool GameController::SaveGameToDisk() {
  if (!m_Match) {
    M::LogError(kLogChannel, "No match: there is no game data to write");
    return false;
  }
  // The state text is parsed and written out again only to indent it by two spaces for reading.
  return _WriteDiagnosticsFile("GameData.json", nlohmann::json::parse(Data::WriteState(m_Match->Data())).dump(2),
                               Diagnostics::ESessionFileKind::GameData);
}

bool GameController::SaveDebugDataToDisk() {
  if (!m_Match) {
    M::LogError(kLogChannel, "No match: there is no debug data to write");
    return false;
  }
  return _WriteDiagnosticsFile("DebugData.json", m_Match->Context().GetDebugData().ToJson(),
                               Diagnostics::ESessionFileKind::Debug);
}

}  // namespace Vesko
