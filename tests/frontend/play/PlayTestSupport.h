/*
 * Gives tests of the set-up screens a running menu system whose calls to the application end in
 * vectors and counters. SetUp clears the process-wide state, builds the menus and loads the
 * content, then installs a PlayServices whose lambdas capture the fixture. A screen opened through
 * Open calls those lambdas, and the test then reads what they recorded. The fields
 * connectionAnswer and rooms.connected work the other way: a test sets them to steer what a screen
 * is told. TearDown removes the services before it destroys the menus, so the captured fixture is
 * not reached after it has gone.
 */
#pragma once
// The set-up screens over the real menu manager and factory, with the
// application's reach replaced by a recording stand-in: the connection
// answers as the test says, the match entry points and analytics are
// written down, the content is the build's.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrontendController.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Prefs.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "frontend/play/PlayMenus.h"
#include "frontend/play/PlayServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/utils/UPlayersTestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/MenuManager.h"

namespace PlayTesting {

using Vesko::Play::PlayServices;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;

// A room service that writes down the room-list requests.
class RoomService : public Qzt::Network::MockMultiplayerController {
public:
  bool IsConnectedAndReady() const override { return connected; }
  void GetRoomList(const Qzt::Network::NetworkLobby&, const std::string& filter) override { roomListFilters.push_back(filter); }
  bool connected = true;
  std::vector<std::string> roomListFilters;
};

// The arguments of one startGame call. The fixture fills it by brace initialisation, so the
// members must stay in the order used there.
struct Started {
  Vesko::Data::EGameType type;
  Vesko::Data::EGameMode mode;
  std::string theme;
  int seats;
  std::string difficulty;
};

class PlayFixture : public ::testing::Test {
protected:
  // The resets come before the menu system is built, so state left by an earlier test does not
  // leak in. The menus can only be registered once there is a factory to hold them, and the
  // services are installed last, when every member they read is ready.
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    Vesko::FrontendController::ResetForTests();
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    for (const char* name : {"PlayMenu", "ThemeSelectionView", "GameModesMenu", "OnlineMultiplayerMenu",
                             "CreateOrJoinGameMenu", "NumberOfPlayersSelectionMenu", "RoomFilterMenu",
                             "SuspectSelectionMenu", "ResumeGamePopup", "ConnectionErrorPopup",
                             "PromptJoinExistingGamePopup", "CrossplayPopup", "MainMenu"})
      menus->AddContent(name);
    Vesko::RegisterPlayMenus(menus->factory);
    store = UPlayersTesting::BuiltContent();
    auto services = std::make_unique<PlayServices>();
    // Records the request first, then answers before returning, so a screen's follow-up has
    // already run when connect returns. A simple request with the suffix "x" is recorded as
    // "simple x", any other as "full x".
    services->connect = [this](PlayServices::Source, PlayServices::ResultCallback onResult, bool simple,
                               const std::string& suffix) {
      connections.push_back((simple ? "simple " : "full ") + suffix);
      onResult(connectionAnswer);
    };
    // Reads the same flag as the room service's own IsConnectedAndReady, at the time of the call,
    // so a test can drop the connection midway and both answers agree.
    services->isConnectedAndReady = [this] { return rooms.connected; };
    services->controller = [this]() -> Qzt::Network::IMultiplayerController* { return &rooms; };
    services->startGame = [this](Vesko::Data::EGameType type, Vesko::Data::EGameMode mode, const std::string& theme,
                                 int seats, const std::string& difficulty) {
      started.push_back({type, mode, theme, seats, difficulty});
    };
    services->joinGame = [this](const std::string& code) { joined.push_back(code); };
    services->joinRandomGame = [this] { ++randomJoins; };
    services->logEvent = [this](const Vesko::Analytics::AnalyticsEvent& event) { events.push_back(event); };
    services->dataStore = [this] { return store; };
    services->caseFiles = [] { return nullptr; };
    services->vanity = [] { return nullptr; };
    services->setBackgroundMode = [](Vesko::FrontendController::EBackground) {};
    services->showThemeBackground = [this](const std::string& theme) { backgrounds.push_back(theme); };
    services->saveExists = [](const std::string&) { return false; };
    services->loadSave = [](const std::string&) { return nullptr; };
    services->playSound = [this](const std::string& name) { sounds.push_back(name); };
    services->companionApp = [] { return false; };
    // Ownership moves to Install on the next line. This raw pointer lets a test replace single
    // callbacks later, and it must not be used once other services are installed.
    this->services = services.get();
    PlayServices::Install(std::move(services));
  }
  void TearDown() override {
    PlayServices::Install(nullptr);
    menus.reset();
    Engine::RoutineScheduler::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Engine::Localization::Localizer::Reset();
    Vesko::FrontendController::ResetForTests();
    Qzt::Storage::PersistentStorage::Init(nullptr);
  }

  // Creates the menu through the factory, so the name must have been registered in SetUp. A wrong
  // name or type records a failure and returns null; callers must check, because a function with a
  // return value cannot use the fatal ASSERT macros.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto menu = std::dynamic_pointer_cast<T>(MenuFactory::CreateInstanceByName(name, "frontend"));
    EXPECT_NE(menu, nullptr) << name;
    if (!menu) return nullptr;
    menus->manager.Show(menu);
    menus->Settle();
    return menu;
  }
  std::shared_ptr<Menu> Active() const { return menus->manager.GetActiveMenu(); }
  std::string ActiveName() const { return Vesko::UI::MenuSystem::MenuTypeName(Active().get()); }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store;
  PlayServices* services = nullptr;
  RoomService rooms;
  // Read when connect is called, so set it before the press that connects.
  bool connectionAnswer = true;
  std::vector<std::string> connections;
  std::vector<Started> started;
  std::vector<std::string> joined;
  int randomJoins = 0;
  std::vector<Vesko::Analytics::AnalyticsEvent> events;
  std::vector<std::string> backgrounds;
  std::vector<std::string> sounds;
};

}  // namespace PlayTesting
