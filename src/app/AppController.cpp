/*
 * Builds the application's services in a fixed order, ticks them each frame, and passes match,
 * invite and deep-link requests to the controllers that handle them. Awake obtains the services
 * object and the parts that depend on no other service, then _Create runs the numbered steps;
 * Start fetches the cross-play setting in a routine, and Update ticks the services before the
 * match. The services factory and launch type are statics that Awake reads once, so they must be
 * set before the component is created. Analytics can start during creation or later, when the
 * privacy flow reports acceptance; both ways go through _InitAnalytics.
 */
#include "app/AppController.h"

#include <utility>

#include "app/BuildMetadata.h"
#include "app/DefaultAppServices.h"
#include "app/FrontendController.h"
#include "app/IAppServices.h"
#include "app/DeepLinkController.h"
#include "app/GameInviteController.h"
#include "app/IInviteControllers.h"
#include "app/GameController.h"
#include "app/host/AppFriendInvites.h"
#include "app/host/AppPopupTasks.h"
#include "core/errors/MissingReferenceException.h"
#include "core/logging/M.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/ScreenController.h"
#include "app/tasks/AppTaskController.h"
#include "app/debug/IDebugSystem.h"
#include "engine/core/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "net/VeskoMultiplayer.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "ui/menus/GDPRFlow.h"

namespace Vesko {

namespace {

AppController* s_Instance = nullptr;
AppController::ServicesFactory s_ServicesFactory;
AppController::EAppType s_LaunchAppType = AppController::EAppType::MainBinary;
std::optional<std::string> s_CrossPlayConfigUrlForTests;

constexpr const char* kLastPlayedThemeKey = "last_played_theme";
constexpr const char* kLanguageKey = "settings_language";
constexpr const char* kMinorKey = "gdpr_minor";
// RoomParameters' member VeskoMultiplayerVersion, by name, and its value.
constexpr const char* kMultiplayerVersionProperty = "VeskoMultiplayerVersion";
constexpr int kNeverSleep = -1;

void Log(std::string_view message) { QztLogger::M::Log(AppController::kLogChannel, message); }
void LogWarning(std::string_view message) { QztLogger::M::LogWarning(AppController::kLogChannel, message); }

// The language part of a culture or language code: "fr" of "fr-CA".
std::string WithoutRegion(const std::string& code) { return code.substr(0, code.find_first_of("-_")); }

// The engine log's console sink is muted from creation on in builds made for
// players, or when asked for; its hooks (tests, debug sinks) keep every line.
bool MuteEngineConsole() {
#ifdef VESKO_MUTE_ENGINE_CONSOLE
  return true;
#else
  return Engine::Application::HasFlag("-muteEngineLog");
#endif
}

}  // namespace

// Defined here rather than in the header because the unique_ptr members need their pointed-to
// types complete, and the header only forward-declares them.
AppController::AppController() = default;

AppController::~AppController() {
  // Only the current instance clears the pointer: if a newer controller has already taken over,
  // destroying the older one leaves the newer one reachable.
  if (s_Instance == this) s_Instance = nullptr;
}

AppController* AppController::Instance() { return s_Instance; }
void AppController::SetInstance(AppController* controller) { s_Instance = controller; }
void AppController::SetServicesFactory(ServicesFactory factory) { s_ServicesFactory = std::move(factory); }
void AppController::SetLaunchAppType(EAppType appType) { s_LaunchAppType = appType; }

std::string AppController::CrossPlayConfigUrl() {
  // value_or looks only at whether an override is set, so an override holding an empty string
  // still wins over the build's address and makes the start routine skip the fetch.
  return s_CrossPlayConfigUrlForTests.value_or(Qzt::Platforms::CrossPlayConfigProvider::ConfiguredUrl());
}
void AppController::SetCrossPlayConfigUrlForTests(std::optional<std::string> url) {
  s_CrossPlayConfigUrlForTests = std::move(url);
}

const Host::IVanityRules* AppController::VanityRules() const { return m_VanityController.get(); }

// Looks up the neighbouring components and children before building anything, because _Create
// hands the audio system and front end to the services and switches the two event systems. Those
// objects must therefore exist before this component is added, which is why the root builder adds
// it last.
void AppController::Awake() {
  if (Engine::Transform* child = transform()->Find(kInputSystemEventSystemName))
    m_InputSystemEventSystem = child->sceneObject();
  if (Engine::Transform* child = transform()->Find(kOldInputManagerEventSystemName))
    m_OldInputManagerEventSystem = child->sceneObject();
  m_ScreenController = GetComponent<Vesko::ScreenController>();
  m_AudioSystem = GetComponent<Audio::AudioSystem>();
  m_FrontendController = GetComponentInChildren<Vesko::FrontendController>(true);
  m_AppType = s_LaunchAppType;
  // An unset factory and a factory that returns null both end in DefaultAppServices, so m_Services
  // is never null from here on.
  m_Services = s_ServicesFactory ? s_ServicesFactory() : nullptr;
  if (!m_Services) m_Services = std::make_unique<DefaultAppServices>();
  // What the constructor builds in the design: nothing of it reads another service.
  m_VanityController = m_Services->CreateVanityController();
  m_CaseFiles = m_Services->CreateCaseFiles();
  m_GameInviteController = m_Services->CreateGameInviteController();
  m_DeepLinkController = m_Services->CreateDeepLinkController(kDeepLinkScheme);
  // The services object may return null for either controller; the standard ones then fill in.
  // _Create uses the deep-link controller without a null test, so this has to come before it.
  if (!m_GameInviteController) m_GameInviteController = std::make_unique<Vesko::GameInviteController>();
  if (!m_DeepLinkController) m_DeepLinkController = std::make_unique<Vesko::DeepLinkController>(kDeepLinkScheme);
  m_IsCrossPlayAllowed = CROSSPLAY_ENABLED_BY_DEFAULT;
  _Create();
}

// Later services read earlier ones: the order is the point.
void AppController::_Create() {
  IAppServices& services = *m_Services;
  // Set before the other steps so that code they call can already reach this controller through
  // Instance().
  s_Instance = this;                                                     // 1
  services.InitLogger(MuteEngineConsole());                              // 2

  // The launch link is stored before the subscription is made, so it cannot replace a newer link
  // delivered by the callback.
  m_DeepLinkController->SetPendingDeepLink(services.LaunchDeepLink());  // 3
  services.SubscribeDeepLinkActivated([this](const std::string& link) {
    if (m_DeepLinkController) m_DeepLinkController->OnDeepLinkActivated(link);
  });

  services.InitPlatform(sceneObject() ? transform() : nullptr);  // 4

  m_DebugSystem = services.TakeDebugSystem();  // 5
  if (m_DebugSystem) Log(m_DebugSystem->GetDeviceSpecificationText());
  Log(BuildMetadata::Print());
  Log("App identifier: " + services.AppIdentifier());

  services.SubscribeLowMemory([] { QztLogger::M::LogError(kLogChannel, "RECEIVED LOW MEMORY WARNING"); });  // 6
  services.SetSleepTimeout(kNeverSleep);                                                                     // 7

  // Networking is optional: with no multiplayer object both calls below are skipped, and Tick
  // leaves out its multiplayer step.
  m_Multiplayer = services.CreateMultiplayer();  // 8
  if (m_Multiplayer) {
    services.InitNetworking(*m_Multiplayer);
    services.SetLocalPlayerProperty(*m_Multiplayer, kMultiplayerVersionProperty,
                                    BuildMetadata::VESKO2_MULTIPLAYER_VERSION);
  }

  services.InstallResourceLoader();  // 9
  services.InitSettings();           // 10
  // The privacy flow tells the controller its result, and names the
  // consent of this build.
  UI::MenuSystem::GDPRFlow::Connect(BuildMetadata::P4_CHANGELIST, [](bool accepted) {
    // The controller is looked up when the result arrives instead of being captured, so a result
    // that comes after it is gone is dropped.
    if (AppController* app = Instance()) app->OnFinishGDPRFlow(accepted);
  });
  // Has to follow InitSettings, since the saved language is read from the settings.
  _InitLocalization();               // 11

  m_DataStore = services.CreateDataStore();  // 12
  // The volumes are passed as callbacks, so each call reads the setting as it is then. The
  // captures refer to the services object itself, not to this function's local name for it, so
  // they stay usable after _Create returns for as long as this controller keeps its services.
  services.InitAudio(m_AudioSystem, m_DataStore, [&services] { return services.GetMusicVolume(); },
                     [&services] { return services.GetSfxVolume(); });  // 13
  // Without consent at this point this stops early; the privacy flow's callback connected above
  // runs it again once the player accepts.
  _InitAnalytics();                                                     // 14

  m_AppTaskController = services.CreateAppTaskController();  // 15
  UI::MenuSystem::IPopupTasks::Install(&AppPopupTasks::Shared());
  UI::MenuSystem::IFriendInvites::Install(&AppFriendInvites::Shared());
  services.InitMenuManager();                                 // 16
  services.InitFrontendController(m_FrontendController);
  services.InstallInputManager(sceneObject() ? transform() : nullptr);
  // For OldInputManager this also turns the input manager off, so the call below that turns it on
  // for the game's window must come second or it would be undone.
  SwitchInputSystem(EInputSystem::OldInputManager);  // 17
  // The UI's events come from the legacy input module (the action-map input
  // has none of its own), but the game's window also takes gamepads: there
  // the input manager keeps working (scheme switching, the selection watch,
  // the pad handler), while the companion app, driven by touch, leaves it off.
  if (m_AppType != EAppType::CompanionApp) EnableVeskoInputManager(true);

  // These two were created in Awake but can be initialised only now, because they take the data
  // store made in step 12.
  if (m_VanityController) services.InitVanity(*m_VanityController, m_DataStore);  // 18
  if (m_CaseFiles) services.InitCaseFiles(*m_CaseFiles, m_DataStore);
  services.InitAchievements(m_DataStore);  // 19

  services.InstantiateTemplate("Orbix/OrbixInitialiser", "orbix_ui", "global");  // 20
  services.InstantiateTemplate("Orbix/OrbixHubViewManagerWrapper", "orbix_ui", "global");

  services.InitFTUEController();  // 21
  services.InitRateTheApp();      // 22

  // Comes last so that the boot tasks are queued only after the steps above have run; a null queue
  // adds nothing.
  if (m_AppTaskController) {  // 23
    if (auto boot = services.CreateBootQueue()) m_AppTaskController->Append(std::move(boot));
  }
}

// Picks the saved language, or a default named after the system culture when none is saved, and
// applies it only if localization has that language. Otherwise the choice left by InitLocalization
// stands.
void AppController::_InitLocalization() {
  IAppServices& services = *m_Services;
  services.InitLocalization();
  const std::string culture = services.CurrentCultureName();
  // Languages are compared by English name, not by code. A culture of en-CA takes the name of
  // en-US, so both share one default, while fr-CA is looked up under its own name.
  const std::string defaultLanguage = (culture == "en-US" || culture == "en-CA")
                                          ? services.CultureEnglishName("en-US")
                                          : services.CultureEnglishName(culture);
  Log("Default language " + defaultLanguage);
  const std::string saved = services.GetSettingString(kLanguageKey, defaultLanguage);
  Log("Saved language " + saved);
  if (services.HasLanguage(saved)) {
    // The region is cut from the code but not from the name: "fr-CA" is set as "fr", and a code
    // without a separator passes whole because the search then returns npos.
    services.SetLanguageAndCode(saved, WithoutRegion(services.GetLanguageCode(saved)));
    Log("Language set " + saved);
  }
  services.InstallLocalizationStorage();
}

// Tests consent first and age second, before any handler is created. Both are asked of the
// services on every call, so consent must already be visible through HasGDPRConsent when the
// privacy flow reports acceptance, or the second attempt stops at the same test.
void AppController::_InitAnalytics() {
  IAppServices& services = *m_Services;
  if (!services.HasGDPRConsent()) {
    LogWarning("HasGDPRConsent == false, skipping analytics init");
    return;
  }
  // An unset key counts as a minor.
  if (services.GetPersistentInt(kMinorKey, 1) == 1) {
    LogWarning("User is a minor, skipping analytics init");
    return;
  }
  // An empty table is not treated as a failure: analytics is still initialised with it and told of
  // the consent.
  const IAppServices::AnalyticsHandlerTable handlers = services.CreateAnalyticsHandlers();
  services.InitAnalytics(handlers);
  services.AnalyticsConsentGiven();
}

void AppController::Start() { StartRoutine(_StartRoutine()); }

// A coroutine, so waiting for the configuration does not hold up the frame. Until the callback
// runs, m_IsCrossPlayAllowed keeps the default set in Awake. The local url lives in the
// coroutine's frame and so stays valid across the co_await.
Engine::Routine AppController::_StartRoutine() {
  const std::string url = CrossPlayConfigUrl();
  if (url.empty()) {
    Log("No cross-play configuration address in this build: cross-play stays allowed");
    co_return;
  }
  co_await m_Services->IsCrossPlayEnabled(m_CrossPlayConfigProvider, url,
                                          [this](bool allowed) { m_IsCrossPlayAllowed = allowed; });
}

// The two try blocks are separate so that a missing reference in the services does not cost the
// match its frame. If step 3 of Tick throws, steps 4 to 7 are skipped for this frame, yet the game
// controller still updates. Exceptions of other types are not caught here.
void AppController::Update() {
  // A menu missing from the menu registry stops the operation that asked
  // for it, not the frame.
  try {
    Tick(Engine::Time::deltaTime());
  } catch (const Qzt::MissingReferenceException& error) {
    QztLogger::M::LogError(kLogChannel, error.what());
  }
  // The match has its own frame, after the services'.
  try {
    if (m_GameController) m_GameController->Update();
  } catch (const Qzt::MissingReferenceException& error) {
    QztLogger::M::LogError(kLogChannel, error.what());
  }
}

void AppController::Tick(float deltaTime) {
  // A controller built by hand never ran Awake and has no services; the steps below call through
  // the pointer without testing it again.
  if (!m_Services) return;
  m_Services->TickPlatform(deltaTime);                                          // 1
  if (m_DebugSystem) m_DebugSystem->Update();                                   // 2
  if (m_AppTaskController) m_AppTaskController->Update();                      // 3
  if (m_Multiplayer) m_Services->TickMultiplayer(*m_Multiplayer);               // 4
  m_Services->UpdateGDPRFlow();                                                 // 5
  if (m_GameInviteController) m_GameInviteController->CheckForInvitations();   // 6
  if (m_DeepLinkController) m_DeepLinkController->CheckForDeepLinks();         // 7
}

void AppController::StartGame(Data::EGameType gameType, Data::EGameMode gameMode, const std::string& themeId,
                              int numPlayers, const std::string& gameDifficulty) {
  if (!m_Services) {
    QztLogger::M::LogError(kLogChannel, "StartGame: this controller was not created; no match started");
    return;
  }
  // The theme is stored before the game controller is tested, so it is remembered even when no
  // match can be started.
  m_Services->SetSettingString(kLastPlayedThemeKey, themeId);
  m_Services->SavePersistentStorage();
  if (!m_GameController) {
    QztLogger::M::LogError(kLogChannel, "StartGame: there is no game controller to start a match in");
    return;
  }
  m_GameController->CreateGame(gameType, gameMode, themeId, numPlayers, gameDifficulty);
}

void AppController::LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                             std::shared_ptr<Data::LoadGameOptions> options) {
  if (!m_GameController) {
    QztLogger::M::LogError(kLogChannel, "LoadGame: this build has no game controller to load a match into");
    return;
  }
  if (!gameData) {
    QztLogger::M::LogError(kLogChannel, "LoadGame: no game data to load");
    return;
  }
  // Must read the game data before the next statement moves the pointer away.
  if (m_Multiplayer) m_Multiplayer->SetLocal(!gameData->IsOnlineGame());
  const Data::LoadGameData loadGameData(std::move(gameData), std::move(localGameData));
  m_GameController->LoadGame(loadGameData, options ? *options : Data::LoadGameOptions());
}

// Ends the match first and then brings the front end back. The two parts are independent, so the
// front end's objects return even when there is no game controller.
void AppController::EndGame(bool isReconnect) {
  if (m_GameController) m_GameController->EndGame(isReconnect);
  if (m_FrontendController) {
    m_FrontendController->SetReturnFromGameCamera();
    m_FrontendController->ToggleFrontendActiveObjects(true);
  }
}

bool AppController::IsPlaying() const { return m_GameController && m_GameController->IsPlaying(); }

void AppController::BeginPollingInvites() {
  if (m_GameInviteController) m_GameInviteController->BeginPolling();
}

void AppController::PollDeepLinks(bool poll) {
  if (m_DeepLinkController) m_DeepLinkController->Enable(poll);
}

void AppController::SaveDiagnosticsFiles() {
  // IsPlaying is true only when a game controller exists, so the calls below need no null test of
  // their own.
  if (!IsPlaying()) return;
  m_GameController->SaveGameToDisk();
  m_GameController->SaveDebugDataToDisk();
}

void AppController::OnFinishGDPRFlow(bool accepted) {
  if (!accepted) {
    LogWarning("GDPR consent denied: skipping analytics init");
    return;
  }
  // Acceptance alone does not start analytics: the stored consent and the minor setting are still
  // checked inside.
  if (m_Services) _InitAnalytics();
}

// Keeps the two event systems opposite to each other. InputSystem turns the input manager and the
// action-map event system on and the legacy one off; OldInputManager reverses all three. An event
// system that was not found is skipped.
void AppController::SwitchInputSystem(EInputSystem inputSystem) {
  if (!m_Services) return;
  const bool actionMaps = inputSystem == EInputSystem::InputSystem;
  m_Services->SetInputManagerActive(actionMaps);
  if (m_InputSystemEventSystem) m_InputSystemEventSystem->SetActive(actionMaps);
  if (m_OldInputManagerEventSystem) m_OldInputManagerEventSystem->SetActive(!actionMaps);
}

// Changes the input manager alone and leaves the event systems as they are, which lets it run
// while the legacy event system serves the UI.
void AppController::EnableVeskoInputManager(bool enable) {
  if (m_Services) m_Services->SetInputManagerActive(enable);
}

void AppController::TestInviteReceipt(const std::string& code) {
  AppController* app = Instance();
  if (!app || !app->m_GameInviteController) return;
  app->m_GameInviteController->BeginPolling();
  app->m_GameInviteController->SetDebugInviteCode(code);
}

// Enters through the same call as the launch link in _Create, so a test link is handled like one
// that started the application.
void AppController::TestDeepLink(const std::string& deepLink) {
  AppController* app = Instance();
  if (app && app->m_DeepLinkController) app->m_DeepLinkController->SetPendingDeepLink(deepLink);
}

}  // namespace Vesko
