// The main screen's presenter building the game start's step tree (the
// deal, the intro and the first player's reveal, 26 steps) for a six-seat
// match of the built content, as the start action's presentation does when
// it begins: CPU time, and heap allocations per build ("allocs", counted by
// a global operator new). Per mode on a single-player device, and in local
// play (where the layout's mode replaces the sheet's set-up).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchContent.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/actions/ActionStartGame.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "views/match/presenter/GameView.h"

namespace {

using namespace Vesko;

void BuildGameStart(benchmark::State& state, Data::EGameMode mode, Data::EGameType type) {
  const DataStore::VeskoDataStore* content = BenchContent::Content();
  if (content == nullptr) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  QztLogger::M::SetLogsEnabled(false);
  auto gameData = std::make_shared<Data::GameData>();
  std::vector<Data::GameData::PlayerPtr> players;
  for (int i = 0; i < 6; ++i) {
    const std::string id = "p" + std::to_string(i);
    players.push_back(std::make_shared<Data::PlayerData>(id, i == 0 ? Data::EPlayerType::Human : Data::EPlayerType::AI,
                                                         id, id, std::string("LinuxPlayer"), std::string()));
  }
  gameData->ACTION_SetPlayers(players);
  gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  gameData->ACTION_SetBoardId(std::string("Harrowmere"));
  gameData->ACTION_SetGameMode(mode);
  gameData->ACTION_SetGameType(type);
  gameData->ACTION_SetPlayOrder({0, 1, 2, 3, 4, 5});
  gameData->ACTION_SetCurrentPlayOrderIndex(0);
  auto localGameData = std::make_shared<LocalGameData>();
  localGameData->SetLocalPlayerId(std::string("p0"));
  // The content lives for the process; the context only borrows it.
  std::shared_ptr<const DataStore::VeskoDataStore> store(content, [](const DataStore::VeskoDataStore*) {});
  Logic::GameContext context(gameData, store, localGameData);
  Logic::GameLogic logic;
  for (int i = 0; i < 6; ++i) {
    logic.SetPlayerLogicType("p" + std::to_string(i),
                             i == 0 ? Logic::EPlayerLogicType::Human : Logic::EPlayerLogicType::AI);
  }
  context.SetGameLogic(&logic);
  Events::EventDispatcherRegistry registry;
  LocalDataSystemLogic notes{nullptr, &registry};
  Feedback::FeedbackController queue;
  context.SetEventDispatcher(&registry);
  context.SetLocalDataSystemLogic(&notes);
  context.SetFeedbackController(&queue);
  auto* gameView = Engine::SceneObject::Create("GameView")->AddComponent<View::GameView>();
  context.SetGameView(gameView);
  gameView->SetContext(context);
  gameView->Init();

  Action::ActionStartGame start;
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartGameDispatcher;
  const long before = Bench::Allocations();
  for (auto _ : state) {
    Feedback::FeedbackPtr tree = dispatcher.Dispatch(&start);
    benchmark::DoNotOptimize(tree);
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::Allocations() - before),
                                                benchmark::Counter::kAvgIterations);
  gameView->Cleanup();
  Engine::Object::DestroyImmediate(gameView->sceneObject());
  QztLogger::M::SetLogsEnabled(true);
}

void BM_GameStartTreeClassic(benchmark::State& state) {
  BuildGameStart(state, Data::EGameMode::Classic, Data::EGameType::SinglePlayer);
}
void BM_GameStartTreeViriCards(benchmark::State& state) {
  BuildGameStart(state, Data::EGameMode::ViriCards, Data::EGameType::SinglePlayer);
}
void BM_GameStartTreeVariant(benchmark::State& state) {
  BuildGameStart(state, Data::EGameMode::Variant, Data::EGameType::SinglePlayer);
}
void BM_GameStartTreeLocalPlay(benchmark::State& state) {
  BuildGameStart(state, Data::EGameMode::Classic, Data::EGameType::LocalPlay);
}

}  // namespace

BENCHMARK(BM_GameStartTreeClassic);
BENCHMARK(BM_GameStartTreeViriCards);
BENCHMARK(BM_GameStartTreeVariant);
BENCHMARK(BM_GameStartTreeLocalPlay);
BENCHMARK_MAIN();
