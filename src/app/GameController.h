#pragma once
// Owns the running match: creates one for every game type (preparing the
// room of the online types), joins rooms by code or at random, loads a saved
// or received game, ticks the match each frame, ends it (leaving the room,
// resolving the case files and dropping every per-match object) and saves
// it when the application quits. Between matches there is no context.
//
// The match objects are wired by the rules' Logic::Match, as every other
// creator of a match wires them. What sits above the shell comes in
// through small hooks the program sets: the presenter (IGameViewFactory),
// the room-code draw of the front end's helpers, and the match services.
// Without them a match runs headless, and private rooms cannot be made
// (logged).
//
// The scene-loading flag is read by the match code and the clean-up tasks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/host/EAppType.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"
#include "game/host/room/RoomParameters.h"
#include "net/rejoin/RoomReturnRecord.h"

namespace Vesko::Data {
class LoadGameData;
class LoadGameOptions;
}  // namespace Vesko::Data
namespace Vesko::Diagnostics {
enum class ESessionFileKind;
}
namespace Vesko::Host {
struct MatchServices;
}
namespace Vesko::Logic {
class GameContext;
class GameLogic;
class Match;
}  // namespace Vesko::Logic
namespace Vesko::Network {
class NetworkHelper;
}
namespace Vesko::View {
class IGameView;
}

namespace Vesko {

class AppController;
class VeskoMultiplayer;
class IAppTask;
class IGameFrameHook;

class GameController {
public:
  static constexpr const char* kLogChannel = "GameController";
  static constexpr const char* kGameViewTemplate = "Views/Ingame/GameView";
  static constexpr const char* kCompanionGameViewTemplate = "Views/Ingame/CompanionGameView";
  static constexpr const char* kGameViewCollection = "ingame";
  static constexpr const char* kMultiplayerVersion = "6";
  static constexpr const char* kViriSheetAutoEditKey = "settings_virisheet_auto_edit";
  static constexpr const char* kViriSheetAutoHideKey = "settings_virisheet_auto_hide";
  static constexpr const char* kLastSelectedSuspectKey = "last_selected_suspect";
  static constexpr const char* kLastSelectedTokenKey = "last_selected_token";
  static constexpr const char* kSinglePlayerLastPlayerCountKey = "single_player_last_player_count";
  // A save that does not load is kept under its name plus this ending.
  static constexpr const char* kBackupSuffix = ".vz2backup";

  // Makes and destroys the match presenter (the views sit above the shell).
  class IGameViewFactory {
  public:
    virtual ~IGameViewFactory() = default;
    // The presenter of the template, or null when it cannot be made.
    virtual View::IGameView* CreateGameView(const std::string& templatePath, const std::string& collection) = 0;
    virtual void DestroyGameView(View::IGameView* gameView) = 0;
  };

  // The controller outlives every match it makes.
  explicit GameController(AppController& app);
  virtual ~GameController();
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  // Set by the lobby-close presentation on the main application while the
  // board scene loads; the shell clears it when the scene is up.
  static bool IsSceneLoading();
  static void SetSceneLoading(bool loading);
  static bool ViriSheetAutoEditEnabled();
  static bool ViriSheetAutoHideEnabled();

  // [SECTION] Hooks of the program
  // Null: the answers of a device without an application.
  void SetMatchServices(const Host::MatchServices* services) { m_Services = services; }
  // Null: matches run without a presenter.
  void SetGameViewFactory(IGameViewFactory* factory) { m_GameViewFactory = factory; }
  // The code of a new private room (four decimal digits).
  void SetRoomCodeSource(std::function<int()> drawRoomCode) { m_DrawRoomCode = std::move(drawRoomCode); }
  // Whether a room code is a number outside this device's room-code range
  // (a failed join of such a code is a cross-play conflict).
  void SetRoomCodeRangeCheck(std::function<bool(const std::string&)> isOutsideCurrentRange) {
    m_IsRoomCodeOutsideCurrentRange = std::move(isOutsideCurrentRange);
  }
  // The runtime's machine name (the host name unless set).
  void SetMachineNameSource(std::function<std::string()> machineName) { m_MachineName = std::move(machineName); }
  // Tools and tests: makes the game logic of a new match and the one that
  // takes over a loaded game (a plain GameLogic unless set).
  using GameLogicFactory = std::function<std::unique_ptr<Logic::GameLogic>(int seatCount)>;
  void SetGameLogicFactory(GameLogicFactory factory) { m_GameLogicFactory = std::move(factory); }
  // Where the diagnostic files of this run go (a folder below the
  // persistent data folder unless set).
  void SetDiagnosticsFolder(std::string folder) { m_DiagnosticsFolder = std::move(folder); }
  // Ticked first in every frame, with or without a match (not owned; null:
  // none, as in a build for players).
  void SetFrameHook(IGameFrameHook* hook) { m_FrameHook = hook; }
  IGameFrameHook* FrameHook() const { return m_FrameHook; }

  // [SECTION] Matches
  virtual void CreateGame(Data::EGameType gameType, Data::EGameMode gameMode, const std::string& themeId, int numPlayers,
                  const std::string& gameDifficulty);
  virtual void JoinGame(const std::string& roomId);
  void JoinLocalGame(const std::string& roomId);
  void JoinRandomGame();
  // Back into this device's seat of the room its return record names (a
  // program restarted after it ended in a room): a match of the record's
  // type, mode and theme that rejoins the room with the record's token and
  // takes the master's game once it is in.
  virtual void RejoinGame(const Network::RoomReturnRecord::Room& room);
  // False (logged) when the game data is missing or the match cannot be made.
  virtual bool LoadGame(const Data::LoadGameData& loadGameData, const Data::LoadGameOptions& loadGameOptions);
  // Loads the named save as the application's LoadGame does. A save that
  // does not read, or whose match cannot be restored, is logged and moved
  // aside (kept as "<name>.vz2backup"), never deleted; false then.
  bool LoadGameFromSave(const std::string& name);
  virtual void EndGame(bool isReconnect);
  // The ended match's context and events stay until this is called (the
  // in-game scenes' unload does, once they are gone) and a frame has passed.
  void ReleaseEndedMatch();
  // The ended match still kept; null once released.
  const Logic::Match* EndedMatch() const { return m_Ended.get(); }
  // The frame hook, then the match's frame (nothing between matches).
  void Update();
  // Writes (or deletes) the running match's autosave.
  void OnApplicationQuit();

  virtual bool IsPlaying() const { return m_Match != nullptr; }
  bool IsPlayingMultiplayerGame() const;
  void MarkCutscenePassed() { m_CutscenePassed = true; }
  bool CutscenePassed() const { return m_CutscenePassed; }

  // A running match: leave it, then join; otherwise join at once.
  std::shared_ptr<IAppTask> CreateJoinGameTask(const std::string& code);
  // Null between matches.
  std::shared_ptr<IAppTask> GetGameCleanupAndReturnToMainMenuTask();
  // Leaves a local-play match whose room no longer suits it.
  void ExitLocalPlayGame();

  // Testing aid: throws the presenter's dice to these faces (a face index
  // per die), only while this device's player may throw them.
  void RiggedDiceRoll(const std::vector<int>& roll);

  // Diagnostic JSON files of the running match; false (logged) without one
  // or when the file cannot be written.
  virtual bool SaveGameToDisk();
  virtual bool SaveDebugDataToDisk();
  // The folder those files go to: the debug session's folder below
  // "sessions" (written through the debug system), or "sessions" itself
  // without a session.
  std::string DiagnosticsFolder() const;

  Logic::GameContext* GameContext() const;
  Logic::Match* CurrentMatch() const { return m_Match.get(); }
  Network::NetworkHelper* NetworkHelper() const { return m_NetworkHelper.get(); }
  const RoomParameters& CreateRoomParameters() const { return m_CreateRoomParameters; }
  View::IGameView* GameView() const { return m_GameView; }

private:
  void _CacheSettings();
  void _LoadGameView();
  // Completes the parts of a created or loaded match and starts it.
  template <class Parts>
  void _MakeMatch(Parts parts, Data::EGameType gameType, VeskoMultiplayer* multiplayer);
  void _StartGame(Data::EGameType gameType, Data::EGameMode gameMode, const std::string& themeId, int maxPlayers,
                  const std::string& gameDifficulty);
  std::string _LocalPlayerId(Data::EGameType gameType) const;
  void _SubscribeLocalPlay();
  void _UnsubscribeLocalPlay();
  // A match left running is ended (leaving its room) before another is made.
  void _EndRunningMatch();
  // A helper for a room of that game type, connecting with its version.
  void _NewNetworkHelper(Data::EGameType gameType);
  // Keeps the return record's match (type, mode, theme) with the running
  // room match's, as its game arrives and changes.
  void _FollowReturnMatch();
  // Every parameter of the kept set, for a room to create.
  void _SetCreateRoomParameters(const std::string& themeId, Data::EGameMode gameMode, int numPlayers,
                                Data::EGameType gameType);
  // Drops a load whose replay failed; its save, when it came from one, is
  // moved aside.
  void _DropFailedLoad();
  void _MoveSaveAside(const std::string& name) const;
  bool _WriteDiagnosticsFile(const std::string& fileName, const std::string& text,
                             Diagnostics::ESessionFileKind kind) const;

  AppController& m_App;
  View::IGameView* m_GameView = nullptr;
  std::unique_ptr<Logic::Match> m_Match;
  std::unique_ptr<Network::NetworkHelper> m_NetworkHelper;
  RoomParameters m_CreateRoomParameters;
  bool m_CutscenePassed = false;

  const Host::MatchServices* m_Services = nullptr;
  IGameViewFactory* m_GameViewFactory = nullptr;
  IGameFrameHook* m_FrameHook = nullptr;
  std::function<int()> m_DrawRoomCode;
  std::function<bool(const std::string&)> m_IsRoomCodeOutsideCurrentRange;
  GameLogicFactory m_GameLogicFactory;
  std::function<std::string()> m_MachineName;
  std::string m_DiagnosticsFolder;
  // The save the running match was loaded from, if any.
  std::optional<std::string> m_LoadedSaveName;
  std::uint64_t m_SettingsListener = 0;
  int m_QuitListener = 0;
  // An ended match (its context, its event registry) lives on until the
  // in-game scenes are unloaded: their objects leave its events as they are
  // destroyed, and the unload steps read its context. ReleaseEndedMatch
  // lets it go on a later frame, once the unload's own destroys have run;
  // one ended inside its own frame finishes that frame alive.
  std::unique_ptr<Logic::Match> m_Ended;
  std::int64_t m_ReleaseEndedAfterFrame = -1;
  std::uint64_t m_LocalPlayListener = 0;
  // What the return record was last told of the running room match.
  std::optional<Network::RoomReturnRecord::Room> m_ReturnMatch;
  // A return that could not reach its room: the match's end keeps the record.
  bool m_KeepReturnAtEnd = false;
};

}  // namespace Vesko
