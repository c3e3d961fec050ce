/*
 * Supplies the program's root with its services by passing each request to the subsystem that does
 * the work, such as settings, localization, storage, audio, menus, networking and progression.
 * Much of the state lives in those subsystems' global instances, so the order of calls matters.
 * Templates need the resource loader installed, achievements take their handlers from the
 * platform, and audio, vanity, case files and achievements receive the content store made earlier.
 * Several steps first look for an instance that is already installed and leave it in place. The
 * menu factory and manager are the only objects this class owns itself.
 */
#include "app/DefaultAppServices.h"

#include <mutex>
#include <set>

#include "app/AnalyticsHandlers.h"
#include "app/FrontendController.h"
#include "app/DeepLinkController.h"
#include "app/GameInviteController.h"
#include "app/IInviteControllers.h"
#include "app/Platform.h"
#include "app/VeskoAnalytics.h"
#include "app/audio/AudioClipBindings.h"
#include "app/audio/AudioSystem.h"
#include "app/host/AppInputManager.h"
#include "app/host/AppPlatformServices.h"
#include "app/host/AppProgressionHost.h"
#include "engine/audio/AudioSource.h"
#include "app/platforms/Achievements.h"
#include "app/platforms/CrossPlayConfigProvider.h"
#include "app/platforms/LinuxPlatform.h"
#include "app/settings/SettingsController.h"
#include "app/tasks/AppTaskController.h"
#include "core/analytics/QztAnalytics.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localizer.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Transform.h"
#include "game/actions/ReceiveValidator.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/utils/Lq2CustomPersistentStorageAdapter.h"
#include "net/VeskoMultiplayer.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "app/tasks/AppTaskQueue.h"
#include "app/tasks/BootTasks.h"
#include "app/AppController.h"
#include "app/host/AppCanvasMatchSource.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

namespace {
// The services log under the root controller's channel, so their lines stand beside its own; the
// case files' set-up error uses a channel of its own.
constexpr const char* kChannel = "AppController";
// Content that stays loaded for the whole run.
constexpr const char* kGlobalContextTag = "global";
using Engine::Localization::Localizer;
using Qzt::Storage::PersistentStorage;
}  // namespace

// The text is also the key: a second call with the same words returns before logging, while
// different words for the same piece would warn again. The set lasts for the whole run, and the
// lock lets several threads report.
void DefaultAppServices::_Missing(const std::string& what) {
  static std::mutex s_Mutex;
  static std::set<std::string> s_Told;
  std::lock_guard lock(s_Mutex);
  if (!s_Told.insert(what).second) return;
  QztLogger::M::LogWarning(kChannel, "this build has no " + what + "; skipped");
}

std::shared_ptr<VanityController> DefaultAppServices::CreateVanityController() {
  return std::make_shared<VanityController>();
}
std::shared_ptr<CaseFiles> DefaultAppServices::CreateCaseFiles() { return std::make_shared<CaseFiles>(); }
std::unique_ptr<IGameInviteController> DefaultAppServices::CreateGameInviteController() {
  return std::make_unique<GameInviteController>();
}
std::unique_ptr<IDeepLinkController> DefaultAppServices::CreateDeepLinkController(const std::string& scheme) {
  return std::make_unique<DeepLinkController>(scheme);
}

void DefaultAppServices::InitLogger(bool muteEngineConsole) {
  QztLogger::M::Init();
  // Only the console: hooks (tests, debug sinks) keep every line. A console
  // already muted by the caller stays so.
  if (muteEngineConsole) Engine::Log::SetConsoleOutput(false);
}

// A desktop program is not opened through a link, and receives none while running.
std::string DefaultAppServices::LaunchDeepLink() { return {}; }
// The callback is not kept, so it is never called.
void DefaultAppServices::SubscribeDeepLinkActivated(std::function<void(const std::string&)> /*onLink*/) {}

void DefaultAppServices::InitPlatform(Engine::Transform* parent) {
  if (Qzt::Platforms::Platform::Get()) return;  // installed by the program or a test
  // Without a parent the platform is still created, but is handed no scene object.
  Qzt::Platforms::Platform::Init<Platforms::LinuxPlatform>(parent ? parent->sceneObject() : nullptr);
}

// Null means that there is no debug system at this layer; a subclass can supply one by overriding
// this.
Diagnostics::IDebugSystem* DefaultAppServices::TakeDebugSystem() { return nullptr; }
std::string DefaultAppServices::AppIdentifier() { return Engine::Application::Identifier(); }

// The desktop gives no low-memory warning, and has no screen sleep to hold off.
void DefaultAppServices::SubscribeLowMemory(std::function<void()> /*onLowMemory*/) {}
void DefaultAppServices::SetSleepTimeout(int /*timeout*/) {}

std::shared_ptr<VeskoMultiplayer> DefaultAppServices::CreateMultiplayer() {
  // Each multiplayer object gets a validator of its own, so two instances never share one.
  return std::make_shared<VeskoMultiplayer>(std::make_shared<Action::ReceiveValidator>());
}

// The controller is built at once but connects only when a room flow asks
// (ConnectIfNeeded), so a game without a reachable room server boots and
// plays offline.
void DefaultAppServices::InitNetworking(VeskoMultiplayer& multiplayer) {
  multiplayer.SetPlatformServices(std::make_shared<AppPlatformServices>());
  // The data folder keeps this device's user id and the room it is in, so
  // that a restarted program is the member its seat belongs to.
  multiplayer.SetReturnRecord(std::make_shared<Network::RoomReturnRecord>(Network::RoomReturnRecord::InDataFolder()));
  // Comes last, so that the platform services and the return record are already in place when
  // networking is set up.
  multiplayer.InitNetworking();
}

void DefaultAppServices::SetLocalPlayerProperty(VeskoMultiplayer& multiplayer, const std::string& key,
                                                const std::string& value) {
  // Goes through the controller that InitNetworking builds, so it belongs after that call.
  multiplayer.Controller().SetLocalPlayerProperty(key, value);
}

void DefaultAppServices::InstallResourceLoader() {
  // A resource system set up earlier stays as it is, together with its load handler.
  if (Qzt::ResourceSystem::ResourceSystem::IsInitialized()) return;
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  if (!settings) {
    QztLogger::M::LogError(kChannel, "the resource system's settings could not be read; content will not load");
    // The system stays uninitialized here, and InstantiateTemplate checks for that later and logs
    // an error instead of loading.
    return;
  }
  Qzt::ResourceSystem::ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
}

void DefaultAppServices::InitSettings() { SettingsController::Init(); }

void DefaultAppServices::InitLocalization() {
  if (!Localizer::IsInitialized()) Localizer::Initialize();
}
std::string DefaultAppServices::CurrentCultureName() { return Localizer::SystemLanguageCode(); }
std::string DefaultAppServices::CultureEnglishName(const std::string& cultureName) {
  return Engine::Localization::Culture::Get(cultureName).englishName;
}
std::string DefaultAppServices::GetSettingString(const std::string& key, const std::string& defaultValue) {
  return SettingsController::GetString(key, defaultValue);
}
// This test and GetLanguageCode below pass the same second argument; keep the two equal, so that a
// language found here is looked up by the same rule there.
bool DefaultAppServices::HasLanguage(const std::string& language) { return Localizer::HasLanguage(language, true); }
std::string DefaultAppServices::GetLanguageCode(const std::string& language) {
  return Localizer::GetLanguageCode(language, true);
}
void DefaultAppServices::SetLanguageAndCode(const std::string& language, const std::string& code) {
  Localizer::SetLanguageAndCode(language, code);
}
void DefaultAppServices::InstallLocalizationStorage() {
  Localizer::SetStorage(std::make_shared<Lq2CustomPersistentStorageAdapter>());
}

std::shared_ptr<DataStore::VeskoDataStore> DefaultAppServices::CreateDataStore() {
  auto dataStore = std::make_shared<DataStore::VeskoDataStore>();
  // TryLoad logs why when the content cannot be indexed.
  dataStore->TryLoad();
  // The store is returned whether or not the load succeeded, so a non-null pointer does not prove
  // that content is available.
  return dataStore;
}

void DefaultAppServices::InitAudio(Audio::AudioSystem* audioSystem,
                                   std::shared_ptr<DataStore::VeskoDataStore> dataStore, VolumeProvider musicVolume,
                                   VolumeProvider sfxVolume) {
  if (!audioSystem) {
    QztLogger::M::LogError(kChannel, "the application root has no audio system: the game plays no sound");
    // The start goes on without sound; neither the store nor the volume providers are used.
    return;
  }
  // The clips come with the content database's records; without it the
  // system starts with none, and Init names what is missing.
  if (dataStore) audioSystem->AudioFiles = Audio::AudioClipBindings::Load(*dataStore, kGlobalContextTag);
  // The store is moved away here, so the clips have to be read from it before this line. Setting
  // the clips first also means that Init already finds them in place.
  audioSystem->Init(std::move(dataStore), std::move(musicVolume), std::move(sfxVolume));
}
// Nothing is cached here: each call asks the settings again, so a provider built on this method
// follows later changes.
float DefaultAppServices::GetMusicVolume() { return SettingsController::GetMusicVolume(); }
float DefaultAppServices::GetSfxVolume() { return SettingsController::GetSfxVolume(); }

// Without the privacy flow nobody has consented.
bool DefaultAppServices::HasGDPRConsent() { return UI::MenuSystem::GDPRFlow::HasGDPRConsent(); }
int DefaultAppServices::GetPersistentInt(const std::string& key, int defaultValue) {
  return PersistentStorage::GetInt(key, defaultValue);
}
// Building the table and installing it are separate steps: the caller holds the table until it
// passes it to InitAnalytics.
IAppServices::AnalyticsHandlerTable DefaultAppServices::CreateAnalyticsHandlers() {
  return AnalyticsHandlers::Create();
}
void DefaultAppServices::InitAnalytics(const AnalyticsHandlerTable& handlers) { VeskoAnalytics::Init(handlers); }
void DefaultAppServices::AnalyticsConsentGiven() { Analytics::QztAnalytics::ConsentGiven(); }

std::shared_ptr<AppTaskController> DefaultAppServices::CreateAppTaskController() {
  return std::make_shared<AppTaskController>();
}

// The constructor and destructor are defined in this file because the header only forward-declares
// MenuManager, and the unique_ptr that owns it needs the complete type to delete it.
DefaultAppServices::DefaultAppServices() = default;
DefaultAppServices::~DefaultAppServices() = default;

UI::MenuSystem::MenuFactory::EMenuType DefaultAppServices::MenuVariantFor(Host::EAppType appType) {
  using EMenuType = UI::MenuSystem::MenuFactory::EMenuType;
  // A single test decides, so an app type added later gets the desktop variant unless it is named
  // here.
  return appType == Host::EAppType::CompanionApp ? EMenuType::Mobile : EMenuType::Steam;
}

void DefaultAppServices::InitMenuManager() {
  // With a manager already installed, both owned members stay empty and the existing manager keeps
  // its own factory.
  if (UI::MenuSystem::MenuManager::Instance()) return;
  AppController* app = AppController::Instance();
  // The variant is fixed at this moment, so the root's app type must be set before this call.
  // Without a root the type counts as MainBinary, which gives the Steam variant.
  m_MenuFactory = std::make_unique<UI::MenuSystem::MenuFactory>(
      MenuVariantFor(app ? app->m_AppType : Host::EAppType::MainBinary));
  m_MenuManager = std::make_unique<UI::MenuSystem::MenuManager>();
  // The manager receives a plain pointer, so the factory must outlive it. Members are destroyed in
  // reverse order of declaration, which is why the header declares the factory first.
  m_MenuManager->Init(m_MenuFactory.get());
  // Without a root or its screen controller no match source is set here.
  if (app && app->ScreenController())
    m_MenuManager->SetCanvasMatchSource(std::make_shared<AppCanvasMatchSource>(app->ScreenController()));
}
void DefaultAppServices::InitFrontendController(FrontendController* frontendController) {
  if (!frontendController) {
    QztLogger::M::LogError(kChannel, "the application root has no front-end controller: the menus have no background");
    return;
  }
  frontendController->Init();
}
void DefaultAppServices::InstallInputManager(Engine::Transform* root) {
  if (UI::Input::VeskoInputManager::Instance()) return;  // installed by the program or a test
  AppInputManager::Install(root);
}
// The switch reaches the manager's object; its map switching, scheme queries
// and rumble work either way.
void DefaultAppServices::SetInputManagerActive(bool active) {
  UI::Input::VeskoInputManager* manager = UI::Input::VeskoInputManager::Instance();
  // Does nothing when no manager is installed or when it has no scene object.
  if (manager && manager->sceneObject()) manager->sceneObject()->SetActive(active);
}

void DefaultAppServices::InitVanity(VanityController& vanity, std::shared_ptr<DataStore::VeskoDataStore> dataStore) {
  vanity.SetDataStore(std::move(dataStore));
  // The case files are read from the root now, so the root must have stored them before vanity is
  // set up. Without a root, vanity receives only the content store.
  if (const AppController* app = AppController::Instance()) vanity.SetCaseFiles(app->m_CaseFiles);
}
void DefaultAppServices::InitCaseFiles(CaseFiles& caseFiles, std::shared_ptr<DataStore::VeskoDataStore> dataStore) {
  // The app type and the progression host are set before Init, so that both are there for whatever
  // the set-up needs from them.
  if (const AppController* app = AppController::Instance()) caseFiles.SetAppType(app->AppType());
  SetProgressionHost(std::make_shared<AppProgressionHost>());
  try {
    // Standard exceptions thrown by the set-up end in the handler below, so the start goes on with
    // the steps that follow.
    caseFiles.Init(std::move(dataStore));
  } catch (const std::exception& e) {
    // Content that names a rule the game lacks: the case files stay, but no
    // task advances until the content is mended.
    QztLogger::M::LogError("CaseFiles", std::string("The case files could not be set up: ") + e.what());
  }
}
void DefaultAppServices::InitAchievements(std::shared_ptr<DataStore::VeskoDataStore> dataStore) {
  auto* platform = Qzt::Platforms::Platform::Get();
  std::vector<Qzt::Platforms::Platform::AchievementHandlerPtr> handlers;
  // Without a platform the list stays empty, and achievements are set up with no handlers.
  if (platform) handlers = platform->GetAchievementHandlers();
  if (!dataStore) {
    // Without content the system is still initialized, with empty definitions but with the
    // platform's handlers, so it is set up on either path.
    Qzt::Achievements::Achievements::Init({}, {}, std::move(handlers));
    return;
  }
  Qzt::Achievements::Achievements::Init(dataStore->GetAchievements(), dataStore->GetAchievementStats(),
                                        std::move(handlers));
}

// Reports a resource system that is not set up and a template that is not found as two different
// errors; in both cases it returns without creating anything.
void DefaultAppServices::InstantiateTemplate(const std::string& path, const std::string& collection,
                                             const std::string& contextTag) {
  if (!Qzt::ResourceSystem::ResourceSystem::IsInitialized()) {
    QztLogger::M::LogError(kChannel, "the template " + path + " cannot be loaded: the resource system is not set up");
    return;
  }
  const auto asset = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(path, collection, contextTag);
  if (!asset) {
    QztLogger::M::LogError(kChannel, "the template " + path + " is missing from the collection " + collection);
    return;
  }
  // The result is not kept, and the caller gets no handle to what was created.
  asset->Instantiate();
}

namespace {
// A static inside the function is created on first use, so the functions can be installed at any
// point of the start, even before this file's own globals are ready. The returned reference lets
// SetPromptBoot replace the stored value.
DefaultAppServices::PromptBoot& InstalledPromptBoot() {
  static DefaultAppServices::PromptBoot boot;
  return boot;
}
}  // namespace

// Replaces both functions together: a second call that fills only one of them clears the other.
void DefaultAppServices::SetPromptBoot(PromptBoot boot) { InstalledPromptBoot() = std::move(boot); }

// False tells the caller that no tutorials were installed. Unlike InitRateTheApp, this logs
// nothing itself.
bool DefaultAppServices::InitFTUEController() {
  const PromptBoot& boot = InstalledPromptBoot();
  if (!boot.initTutorials) return false;
  boot.initTutorials();
  return true;
}

void DefaultAppServices::InitRateTheApp() {
  const PromptBoot& boot = InstalledPromptBoot();
  if (boot.initRateTheApp)
    boot.initRateTheApp();
  else
    _Missing("rate-the-app flow");
}
std::shared_ptr<IAppTask> DefaultAppServices::CreateBootQueue() { return CreateBootTaskQueue(); }

Engine::Routine DefaultAppServices::IsCrossPlayEnabled(Qzt::Platforms::CrossPlayConfigProvider& provider,
                                                       const std::string& configUrl,
                                                       std::function<void(bool)> onComplete) {
  // The answer goes to onComplete, which moves into the provider's routine; the caller receives
  // that routine to run.
  return provider.IsCrossPlayEnabled(configUrl, std::move(onComplete));
}

void DefaultAppServices::TickPlatform(float deltaTime) {
  // The platform is looked up again on each tick, so a missing one is skipped and one installed
  // later is picked up.
  if (auto* platform = Qzt::Platforms::Platform::Get()) platform->Tick(deltaTime);
}
void DefaultAppServices::TickMultiplayer(VeskoMultiplayer& multiplayer) { multiplayer.Tick(); }
void DefaultAppServices::UpdateGDPRFlow() { UI::MenuSystem::GDPRFlow::Update(); }

void DefaultAppServices::SetSettingString(const std::string& key, const std::string& value) {
  SettingsController::SetString(key, value);
}
// Passes on the storage's own result and does not retry; what to do about a false is left to the
// caller.
bool DefaultAppServices::SavePersistentStorage() { return PersistentStorage::Save(); }

}  // namespace Vesko
