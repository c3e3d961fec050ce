/*
 * Supplies the set-up screens with a table of functions through which they reach the application,
 * so that they need not call its controllers directly. Application() fills the table with lambdas
 * over AppController, the connection helper, analytics and the save system. Current() hands out
 * the installed table if there is one and the application's otherwise, and Install() swaps the
 * former.
 */
#include "frontend/play/PlayServices.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/VeskoAnalytics.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "game/state/LoadGameData.h"
#include "net/VeskoMultiplayer.h"

namespace Vesko::Play {

namespace {

using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>;

AppController* App() { return AppController::Instance(); }

// One slot for the whole process, created on first use and null until Install fills it. Being
// local to a function, it does not depend on the order in which static objects are initialised.
std::unique_ptr<PlayServices>& Installed() {
  static std::unique_ptr<PlayServices> installed;
  return installed;
}

}  // namespace

// The lambdas look the AppController up when called, not when the table is built. The table can
// therefore be made before the application exists, and calls made without one do nothing or give
// null or false.
PlayServices PlayServices::Application() {
  PlayServices s;
  s.connect = [](Source source, ResultCallback onResult, bool simple, const std::string& suffix) {
    if (simple)
      MultiplayerConnectionHelper::StartSimpleConnectProcess(std::move(source), std::move(onResult), true, true,
                                                             suffix);
    else
      MultiplayerConnectionHelper::StartConnectProcess(std::move(source), std::move(onResult), true, true, suffix);
  };
  s.isConnectedAndReady = [] { return MultiplayerConnectionHelper::IsConnectedAndReady(); };
  s.controller = []() -> Qzt::Network::IMultiplayerController* {
    AppController* app = App();
    // The address points into the object m_Multiplayer holds, so callers should fetch it anew and
    // not keep it beyond that object's life.
    return app && app->m_Multiplayer ? &app->m_Multiplayer->Controller() : nullptr;
  };
  s.startGame = [](Data::EGameType type, Data::EGameMode mode, const std::string& theme, int seats,
                   const std::string& difficulty) {
    if (AppController* app = App()) app->StartGame(type, mode, theme, seats, difficulty);
  };
  s.joinGame = [](const std::string& code) {
    if (AppController* app = App(); app && app->m_GameController) app->m_GameController->JoinGame(code);
  };
  s.joinRandomGame = [] {
    if (AppController* app = App(); app && app->m_GameController) app->m_GameController->JoinRandomGame();
  };
  s.logEvent = [](const Analytics::AnalyticsEvent& event) { VeskoAnalytics::LogEvent(event); };
  s.dataStore = []() -> std::shared_ptr<const DataStore::VeskoDataStore> {
    AppController* app = App();
    return app ? app->m_DataStore : nullptr;
  };
  s.caseFiles = []() -> std::shared_ptr<CaseFiles> {
    AppController* app = App();
    return app ? app->m_CaseFiles : nullptr;
  };
  s.vanity = []() -> std::shared_ptr<VanityController> {
    AppController* app = App();
    return app ? app->m_VanityController : nullptr;
  };
  s.setBackgroundMode = [](FrontendController::EBackground mode) {
    if (AppController* app = App(); app && app->FrontendController()) app->FrontendController()->SetBackgroundMode(mode);
  };
  s.showThemeBackground = [](const std::string& themeId) {
    if (AppController* app = App(); app && app->FrontendController())
      app->FrontendController()->ShowThemeBackground(themeId);
  };
  // The handler is tested first, so without one the answer is false and SaveExists is not reached.
  // loadSave has no such test, so ask this first, as the play menu does.
  s.saveExists = [](const std::string& name) { return Saves::Handler() && Saves::SaveExists(name); };
  s.loadSave = [](const std::string& name) { return Saves::LoadGame(name); };
  s.playSound = [](const std::string& audioName) {
    if (AppController* app = App(); app && app->AudioSystem()) app->AudioSystem()->PlaySoundEffect(audioName, false);
  };
  s.companionApp = [] {
    AppController* app = App();
    return app && app->AppType() == AppController::EAppType::CompanionApp;
  };
  return s;
}

// The application's table is built once, on the first call, even if another is installed. Do not
// keep the returned reference across an Install, which destroys the table installed before.
PlayServices& PlayServices::Current() {
  static PlayServices application = Application();
  return Installed() ? *Installed() : application;
}

// Passing null empties the slot and brings the application's table back.
void PlayServices::Install(std::unique_ptr<PlayServices> services) { Installed() = std::move(services); }

}  // namespace Vesko::Play
