#pragma once
// The root of the application and its only service locator. As a scene
// component it builds every long-lived service in one fixed order when it is
// created (Awake), fetches the cross-play configuration when it starts, and
// ticks the services each frame. The work goes through IAppServices, which
// tests replace with fakes.
//
// Headless tools and most tests run without one: Instance() is null unless a
// controller has been created or installed. A controller built by hand (not
// through a scene object) is a plain holder of the fields the match code reads.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/platforms/CrossPlayConfigProvider.h"
#include "engine/scene/Component.h"
#include "game/content/EPlatformType.h"
#include "game/host/EAppType.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Host {
class IVanityRules;
}
namespace Vesko::Data {
class GameData;
class LoadGameOptions;
}  // namespace Vesko::Data
namespace Vesko::Diagnostics {
class IDebugSystem;
}
namespace Vesko::Audio {
class AudioSystem;
}

namespace Vesko {

class AppTaskController;
class CaseFiles;
class FrontendController;
class GameController;
class ScreenController;
class IAppServices;
class IDeepLinkController;
class IGameInviteController;
class LocalGameData;
class VanityController;
class VeskoMultiplayer;

class AppController : public Engine::Component {
public:
  using EAppType = Host::EAppType;
  enum class EInputSystem { InputSystem = 0, OldInputManager = 1 };

  static constexpr const char* kLogChannel = "AppController";
  static constexpr bool CROSSPLAY_ENABLED_BY_DEFAULT = true;
  static constexpr const char* kDeepLinkScheme = "qzt-vesko2://";
  // The root's children that hold the two UI event systems (see AppRoot).
  static constexpr const char* kInputSystemEventSystemName = "InputSystemEventSystem";
  static constexpr const char* kOldInputManagerEventSystemName = "OldInputManagerEventSystem";

  AppController();
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // Null when no controller exists (headless tools, most tests).
  static AppController* Instance();
  // The controller sets itself when it is created and clears itself when it
  // goes; the instance is not owned.
  static void SetInstance(AppController* controller);

  // What the next controller created through a scene object builds its
  // services with; null: DefaultAppServices. Tests install fakes here.
  using ServicesFactory = std::function<std::unique_ptr<IAppServices>()>;
  static void SetServicesFactory(ServicesFactory factory);
  // The application type the next controller created through a scene
  // object starts as (the companion program's is CompanionApp); set before
  // the root is created, since the services it builds read it.
  static void SetLaunchAppType(EAppType appType);

  // The cross-play configuration's address: the build's (the cross-play
  // provider's build setting) unless a test set another; empty: no fetch,
  // cross-play stays allowed.
  static std::string CrossPlayConfigUrl();
  // Null: the build's address again.
  static void SetCrossPlayConfigUrlForTests(std::optional<std::string> url);

  std::shared_ptr<DataStore::VeskoDataStore> m_DataStore;
  std::shared_ptr<VeskoMultiplayer> m_Multiplayer;
  std::shared_ptr<VanityController> m_VanityController;
  std::shared_ptr<CaseFiles> m_CaseFiles;
  // The owner of the running match, set by the program once the root is
  // created: the match entry points (StartGame, LoadGame, EndGame,
  // IsPlaying, SaveDiagnosticsFiles) go to it; without one they log an error.
  std::shared_ptr<GameController> m_GameController;
  // The front end's backgrounds and loading screen, a component of the front
  // end's scene object (not owned here); null until the front end is set up.
  Vesko::FrontendController* m_FrontendController = nullptr;
  // The application's task runner; null until the controller is created.
  std::shared_ptr<AppTaskController> m_AppTaskController;
  EAppType m_AppType = EAppType::MainBinary;
  // Whether the cross-play configuration allows cross-play; true when it
  // could not be fetched.
  bool m_IsCrossPlayAllowed = true;
  // The UI event system for the action-map input and the one for the
  // engine's legacy input: the root's children of those names, found when
  // the controller is created; null without them.
  Engine::SceneObject* m_InputSystemEventSystem = nullptr;
  Engine::SceneObject* m_OldInputManagerEventSystem = nullptr;
  // Linux builds take the mobile edition's behaviour.
  DataStore::EPlatformType PlatformType = DataStore::EPlatformType::Mobile;

  // The components the root builder puts beside the controller (the screen
  // and audio controllers on the root object, the front-end controller on a
  // child of it), found when the controller is created; null without them.
  Vesko::ScreenController* ScreenController() const { return m_ScreenController; }
  Audio::AudioSystem* AudioSystem() const { return m_AudioSystem; }
  Vesko::FrontendController* FrontendController() const { return m_FrontendController; }

  // The cosmetics controller's rules; null while there is none.
  const Host::IVanityRules* VanityRules() const;
  EAppType AppType() const { return m_AppType; }
  bool IsCrossPlayAllowed() const { return m_IsCrossPlayAllowed; }
  Diagnostics::IDebugSystem* DebugSystem() const { return m_DebugSystem; }
  // Tests of the tools that reach the debug system through a controller
  // built by hand (not owned).
  void SetDebugSystemForTests(Diagnostics::IDebugSystem* debugSystem) { m_DebugSystem = debugSystem; }
  IGameInviteController* GameInviteController() const { return m_GameInviteController.get(); }
  IDeepLinkController* DeepLinkController() const { return m_DeepLinkController.get(); }
  // Null on a controller built by hand.
  IAppServices* Services() const { return m_Services.get(); }

  // Stores the theme as "last_played_theme", saves storage at once, then
  // creates the match.
  void StartGame(Data::EGameType gameType, Data::EGameMode gameMode, const std::string& themeId, int numPlayers,
                 const std::string& gameDifficulty);
  // Starts the loader on a saved match through the game controller; local
  // exactly when the game is not an online type.
  virtual void LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                        std::shared_ptr<Data::LoadGameOptions> options);
  virtual void EndGame(bool isReconnect);
  bool IsPlaying() const;
  void BeginPollingInvites();
  void PollDeepLinks(bool poll);
  void SaveDiagnosticsFiles();
  void OnFinishGDPRFlow(bool accepted);
  void SwitchInputSystem(EInputSystem inputSystem);
  void EnableVeskoInputManager(bool enable);
  void DEBUG_ChangeAppType(EAppType newAppType) { m_AppType = newAppType; }
  static void TestInviteReceipt(const std::string& code);
  static void TestDeepLink(const std::string& deepLink);

  // One frame's tick of the services, in order; the component's Update.
  void Tick(float deltaTime);

protected:
  void Awake() override;
  void Start() override;
  void Update() override;

private:
  void _Create();
  void _InitLocalization();
  void _InitAnalytics();
  Engine::Routine _StartRoutine();

  std::unique_ptr<IAppServices> m_Services;
  Vesko::ScreenController* m_ScreenController = nullptr;
  Audio::AudioSystem* m_AudioSystem = nullptr;
  Diagnostics::IDebugSystem* m_DebugSystem = nullptr;
  std::unique_ptr<IGameInviteController> m_GameInviteController;
  std::unique_ptr<IDeepLinkController> m_DeepLinkController;
  // Holds the configuration last read; outlives the start routine.
  Qzt::Platforms::CrossPlayConfigProvider m_CrossPlayConfigProvider{CROSSPLAY_ENABLED_BY_DEFAULT};
};

}  // namespace Vesko
