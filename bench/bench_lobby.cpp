// What the pre-game lobby costs: a full refresh of a six-seat single-player
// lobby (every slot occupied, each with its suspect's portrait), and the
// loading screen's show sequence (the overlay, the theme's artwork and
// description loaded from the built content, the fade) played frame by
// frame, on the null renderer under the application root as the program
// boots without a window (with the interface components of templates
// registered, as the program registers them).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "BenchRoot.h"
#include "app/AppController.h"
#include "app/AppRoot.h"
#include "app/FrontendController.h"
#include "app/tasks/BoardSceneLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/FontRegistry.h"
#include "ui/controls/VeskoButton.h"
#include "frontend/lobby/LoadingScreenView.h"
#include "frontend/lobby/VeskoLobbyMenu.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionTypes.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/LocalTimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/StateTypes.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "views/base/UITemplateComponents.h"

namespace {

// A six-seat single-player lobby on the application's content, with its
// lobby menu shown and bound.
struct Lobby {
  Lobby() {
    Engine::Log::SetConsoleOutput(getenv("BENCH_LOG") != nullptr);
    Bench::OpenTemporaryStore("vesko-bench-lobby");
    Engine::UI::FontRegistry::LoadContentFonts();
    Bench::CreateNullRendererRoot();
    // The interface components the loading artwork's template is made of, as the program registers them.
    Vesko::View::UITemplateComponents::Register();
    Vesko::BoardSceneLoader::InstallModelResolver();
    Vesko::Data::RegisterStateTypes();
    Vesko::Action::RegisterActionTypes();
    app = Vesko::AppController::Instance();
    for (int i = 0; i < 30; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
    if (!app || !app->m_DataStore) return;
    auto* factory = Vesko::UI::MenuSystem::MenuFactory::Instance();
    if (!factory) return;
    Vesko::Lobby::VeskoLobbyMenu::Register(*factory);
    gameData = std::make_shared<Vesko::Data::GameData>();
    local = std::make_shared<Vesko::LocalGameData>();
    local->SetLocalPlayerId(std::string("me"));
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, local, &logic, &feedback, nullptr, &clock, &network,
                                                          app->m_DataStore, &registry, nullptr, nullptr);
    Vesko::Action::CreateLobbyPreferences prefs;
    prefs.FillPlayerSlots = 6;
    logic.StartGame(*context, std::make_shared<Vesko::Action::ActionCreateLobby>(
                                  "me", Vesko::Data::EGameType::SinglePlayer, Vesko::Data::EGameMode::Classic,
                                  app->m_DataStore->DefaultThemeId(), 6, "Normal", "Assisted", prefs));
    menu = Vesko::UI::MenuSystem::MenuFactory::CreateInstance<Vesko::Lobby::VeskoLobbyMenu>("frontend");
    Vesko::UI::MenuSystem::MenuManager::Instance()->Show(menu);
    Frames(30);
    menu->View().Init(nullptr);
    menu->View().FEEDBACK_Reload(*context);
    Frames(10);
  }
  ~Lobby() {
    if (menu) menu->View().Cleanup();
    menu.reset();
    Engine::FrameLoop::ResetForTests();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      logic.Update(*context);
      feedback.OnUpdate();
      Engine::FrameLoop::Step(1.0f / 60.0f);
    }
  }
  bool Ready() const { return menu && gameData && gameData->GetNumPlayers(false) == 6; }

  Vesko::AppController* app = nullptr;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::LocalGameData> local;
  Vesko::Logic::GameLogic logic;
  Vesko::Feedback::FeedbackController feedback;
  Vesko::Logic::LocalTimeProvider clock;
  Vesko::Host::OfflineMatchNetwork network;
  Vesko::Events::EventDispatcherRegistry registry;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  std::shared_ptr<Vesko::Lobby::VeskoLobbyMenu> menu;
};

void BM_LobbyFullRefreshSixSeats(benchmark::State& state) {
  Lobby lobby;
  if (!lobby.Ready()) {
    state.SkipWithError("no six-seat lobby (is the content built?)");
    return;
  }
  for (auto _ : state) lobby.menu->View().FEEDBACK_RefreshLobby();
}
BENCHMARK(BM_LobbyFullRefreshSixSeats)->Unit(benchmark::kMicrosecond);

void BM_LoadingScreenShowSequence(benchmark::State& state) {
  Lobby lobby;
  Vesko::FrontendController* frontend = lobby.app ? lobby.app->FrontendController() : nullptr;
  if (!lobby.Ready() || !frontend) {
    state.SkipWithError("no lobby or front end (is the content built?)");
    return;
  }
  Vesko::LoadingScreenView* view = Vesko::LoadingScreenView::Install(frontend->sceneObject(), *frontend);
  int frames = 0;
  for (auto _ : state) {
    auto show = view->CreateToggleLoadingScreenFeedback(*lobby.context, true);
    lobby.feedback.Add(show);
    // Played until the queue is idle again (the fade's last frame).
    int played = 0;
    do {
      lobby.feedback.OnUpdate();
      Engine::FrameLoop::Step(1.0f / 60.0f);
    } while (lobby.feedback.CurrentEntry() && ++played < 600);
    frames = played;
    state.PauseTiming();
    view->FEEDBACK_SetLoadingScreen(false);
    view->sceneObject()->SetActive(false);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LoadingScreenShowSequence)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
