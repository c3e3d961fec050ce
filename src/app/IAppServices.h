#pragma once
// Everything the application root builds, initialises and ticks, behind one
// seam: AppController keeps the order, the decisions and the log lines, and
// asks this for the work. The program uses DefaultAppServices; tests install
// fakes that log each call, so the order is checked without the services.
// Upper layers (front end, debug system) reach the root the same way: the
// program's services subclass the default and add them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/IAnalyticsHandler.h"
#include "engine/async/Routine.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Engine {
class Transform;
}
namespace Vesko::DataStore {
class VeskoDataStore;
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
namespace Qzt::Platforms {
class CrossPlayConfigProvider;
}

namespace Vesko {

class AppTaskController;
class CaseFiles;
class FrontendController;
class IAppTask;
class IDeepLinkController;
class IGameInviteController;
class LocalGameData;
class VanityController;
class VeskoMultiplayer;

class IAppServices {
public:
  using VolumeProvider = std::function<float()>;
  using AnalyticsHandlerTable = Analytics::AnalyticsHandlerTable;

  virtual ~IAppServices() = default;

  // Built with the root, before its creation steps.
  virtual std::shared_ptr<VanityController> CreateVanityController() = 0;
  virtual std::shared_ptr<CaseFiles> CreateCaseFiles() = 0;
  virtual std::unique_ptr<IGameInviteController> CreateGameInviteController() = 0;
  virtual std::unique_ptr<IDeepLinkController> CreateDeepLinkController(const std::string& scheme) = 0;

  // Creation steps, by the step that calls them.
  virtual void InitLogger(bool muteEngineConsole) = 0;                                       // 2
  virtual std::string LaunchDeepLink() = 0;                                                  // 3
  virtual void SubscribeDeepLinkActivated(std::function<void(const std::string&)> onLink) = 0;
  virtual void InitPlatform(Engine::Transform* parent) = 0;                                  // 4
  virtual Diagnostics::IDebugSystem* TakeDebugSystem() = 0;                                  // 5
  virtual std::string AppIdentifier() = 0;
  virtual void SubscribeLowMemory(std::function<void()> onLowMemory) = 0;                   // 6
  virtual void SetSleepTimeout(int timeout) = 0;                                             // 7
  virtual std::shared_ptr<VeskoMultiplayer> CreateMultiplayer() = 0;                         // 8
  virtual void InitNetworking(VeskoMultiplayer& multiplayer) = 0;
  virtual void SetLocalPlayerProperty(VeskoMultiplayer& multiplayer, const std::string& key,
                                      const std::string& value) = 0;
  virtual void InstallResourceLoader() = 0;                                                  // 9
  virtual void InitSettings() = 0;                                                           // 10
  // Step 11, localisation.
  virtual void InitLocalization() = 0;
  virtual std::string CurrentCultureName() = 0;
  virtual std::string CultureEnglishName(const std::string& cultureName) = 0;
  virtual std::string GetSettingString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool HasLanguage(const std::string& language) = 0;
  virtual std::string GetLanguageCode(const std::string& language) = 0;
  virtual void SetLanguageAndCode(const std::string& language, const std::string& code) = 0;
  virtual void InstallLocalizationStorage() = 0;
  virtual std::shared_ptr<DataStore::VeskoDataStore> CreateDataStore() = 0;                  // 12
  // The audio system is the component on the root object; null without one.
  virtual void InitAudio(Audio::AudioSystem* audioSystem, std::shared_ptr<DataStore::VeskoDataStore> dataStore,
                         VolumeProvider musicVolume, VolumeProvider sfxVolume) = 0;          // 13
  virtual float GetMusicVolume() = 0;
  virtual float GetSfxVolume() = 0;
  // Step 14, analytics (and again after the privacy flow's consent).
  virtual bool HasGDPRConsent() = 0;
  virtual int GetPersistentInt(const std::string& key, int defaultValue) = 0;
  // The handlers with their options, in the order they were added.
  virtual AnalyticsHandlerTable CreateAnalyticsHandlers() = 0;
  virtual void InitAnalytics(const AnalyticsHandlerTable& handlers) = 0;
  virtual void AnalyticsConsentGiven() = 0;
  virtual std::shared_ptr<AppTaskController> CreateAppTaskController() = 0;                 // 15
  // The menu manager's start comes with the boot menus.
  virtual void InitMenuManager() = 0;                                                        // 16
  // The front-end controller is the component on the root's child; null without one.
  virtual void InitFrontendController(FrontendController* frontendController) = 0;
  // Builds the action-map input manager under the root; none by default.
  virtual void InstallInputManager(Engine::Transform* /*root*/) {}
  virtual void SetInputManagerActive(bool active) = 0;                                       // 17
  virtual void InitVanity(VanityController& vanity, std::shared_ptr<DataStore::VeskoDataStore> dataStore) = 0;  // 18
  virtual void InitCaseFiles(CaseFiles& caseFiles, std::shared_ptr<DataStore::VeskoDataStore> dataStore) = 0;
  virtual void InitAchievements(std::shared_ptr<DataStore::VeskoDataStore> dataStore) = 0;  // 19
  virtual void InstantiateTemplate(const std::string& path, const std::string& collection,
                                   const std::string& contextTag) = 0;                       // 20
  virtual bool InitFTUEController() = 0;                                                     // 21, false: none
  virtual void InitRateTheApp() = 0;                                                         // 22
  virtual std::shared_ptr<IAppTask> CreateBootQueue() = 0;                                   // 23

  // Start routine: the root's provider, which outlives the routine.
  virtual Engine::Routine IsCrossPlayEnabled(Qzt::Platforms::CrossPlayConfigProvider& provider,
                                             const std::string& configUrl, std::function<void(bool)> onComplete) = 0;

  // Per-frame tick (the task controller, the debug system and the two
  // controllers are ticked by the root itself).
  virtual void TickPlatform(float deltaTime) = 0;
  virtual void TickMultiplayer(VeskoMultiplayer& multiplayer) = 0;
  virtual void UpdateGDPRFlow() = 0;

  // The match entry points.
  virtual void SetSettingString(const std::string& key, const std::string& value) = 0;
  virtual bool SavePersistentStorage() = 0;
};

}  // namespace Vesko
