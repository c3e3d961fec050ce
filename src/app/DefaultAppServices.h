#pragma once
// The services the program's root builds, over what this layer has. Pieces
// that live above the shell (tutorials, rate-the-app, debug system) or that
// this build does not have yet are reported once on the log and skipped;
// the program's own services subclass this to add the upper ones.

#include <functional>
#include <memory>

#include "app/IAppServices.h"
#include "game/host/EAppType.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko::UI::MenuSystem {
class MenuManager;
}

namespace Vesko {

class DefaultAppServices : public IAppServices {
public:
  DefaultAppServices();
  ~DefaultAppServices() override;

  // The front end's tutorials and rate-the-app flow, which sit above the
  // shell: the program installs their start-up before the root is created.
  struct PromptBoot {
    std::function<void()> initTutorials;
    std::function<void()> initRateTheApp;
  };
  static void SetPromptBoot(PromptBoot boot);
  std::shared_ptr<VanityController> CreateVanityController() override;
  std::shared_ptr<CaseFiles> CreateCaseFiles() override;
  std::unique_ptr<IGameInviteController> CreateGameInviteController() override;
  std::unique_ptr<IDeepLinkController> CreateDeepLinkController(const std::string& scheme) override;

  void InitLogger(bool muteEngineConsole) override;
  std::string LaunchDeepLink() override;
  void SubscribeDeepLinkActivated(std::function<void(const std::string&)> onLink) override;
  void InitPlatform(Engine::Transform* parent) override;
  Diagnostics::IDebugSystem* TakeDebugSystem() override;
  std::string AppIdentifier() override;
  void SubscribeLowMemory(std::function<void()> onLowMemory) override;
  void SetSleepTimeout(int timeout) override;
  std::shared_ptr<VeskoMultiplayer> CreateMultiplayer() override;
  void InitNetworking(VeskoMultiplayer& multiplayer) override;
  void SetLocalPlayerProperty(VeskoMultiplayer& multiplayer, const std::string& key, const std::string& value) override;
  void InstallResourceLoader() override;
  void InitSettings() override;
  void InitLocalization() override;
  std::string CurrentCultureName() override;
  std::string CultureEnglishName(const std::string& cultureName) override;
  std::string GetSettingString(const std::string& key, const std::string& defaultValue) override;
  bool HasLanguage(const std::string& language) override;
  std::string GetLanguageCode(const std::string& language) override;
  void SetLanguageAndCode(const std::string& language, const std::string& code) override;
  void InstallLocalizationStorage() override;
  std::shared_ptr<DataStore::VeskoDataStore> CreateDataStore() override;
  void InitAudio(Audio::AudioSystem* audioSystem, std::shared_ptr<DataStore::VeskoDataStore> dataStore,
                 VolumeProvider musicVolume, VolumeProvider sfxVolume) override;
  float GetMusicVolume() override;
  float GetSfxVolume() override;
  bool HasGDPRConsent() override;
  int GetPersistentInt(const std::string& key, int defaultValue) override;
  AnalyticsHandlerTable CreateAnalyticsHandlers() override;
  void InitAnalytics(const AnalyticsHandlerTable& handlers) override;
  void AnalyticsConsentGiven() override;
  std::shared_ptr<AppTaskController> CreateAppTaskController() override;
  void InitMenuManager() override;
  void InitFrontendController(FrontendController* frontendController) override;
  void InstallInputManager(Engine::Transform* root) override;
  void SetInputManagerActive(bool active) override;
  void InitVanity(VanityController& vanity, std::shared_ptr<DataStore::VeskoDataStore> dataStore) override;
  void InitCaseFiles(CaseFiles& caseFiles, std::shared_ptr<DataStore::VeskoDataStore> dataStore) override;
  void InitAchievements(std::shared_ptr<DataStore::VeskoDataStore> dataStore) override;
  void InstantiateTemplate(const std::string& path, const std::string& collection,
                           const std::string& contextTag) override;
  bool InitFTUEController() override;
  void InitRateTheApp() override;
  std::shared_ptr<IAppTask> CreateBootQueue() override;
  Engine::Routine IsCrossPlayEnabled(Qzt::Platforms::CrossPlayConfigProvider& provider, const std::string& configUrl,
                                     std::function<void(bool)> onComplete) override;
  void TickPlatform(float deltaTime) override;
  void TickMultiplayer(VeskoMultiplayer& multiplayer) override;
  void UpdateGDPRFlow() override;
  void SetSettingString(const std::string& key, const std::string& value) override;
  bool SavePersistentStorage() override;

  // The menu variant the factory prefers: the companion mode (which plays
  // the phone's part in local play) takes the touch variant, the game's
  // window the desktop one (pointer cursor, hover, click wording, keyboard,
  // mouse and gamepad).
  static UI::MenuSystem::MenuFactory::EMenuType MenuVariantFor(Host::EAppType appType);

protected:
  // One warning for a piece this build goes without.
  static void _Missing(const std::string& what);

private:
  // The menu system, installed by InitMenuManager when no manager is; the
  // manager goes first.
  std::unique_ptr<UI::MenuSystem::MenuFactory> m_MenuFactory;
  std::unique_ptr<UI::MenuSystem::MenuManager> m_MenuManager;
};

}  // namespace Vesko
