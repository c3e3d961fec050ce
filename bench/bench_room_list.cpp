// What one room-list answer costs the room list: 200 listed rooms (mixed
// themes, modes, seat counts and fullness, a tenth of another version)
// merged by id into pooled rows, filtered and sorted, in the steady state
// where each answer has a few rooms gone, a few new ones and changed
// player counts. Reports the allocations per answer beside the time.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchContent.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/play/PlayServices.h"
#include "frontend/rooms/RoomListView.h"
#include "game/content/Theme.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/host/room/RoomParameters.h"

namespace {

using Qzt::Network::NetworkRoom;
using Vesko::RoomParameters;
using EParameter = RoomParameters::EParameter;

constexpr int kRooms = 200;
constexpr int kAnswers = 16;

// kAnswers answers of kRooms rooms each; answer k lists rooms k*5 ...
// k*5+kRooms-1, so five go and five come each time, and the player counts move.
std::vector<std::vector<NetworkRoom>> Answers(const Vesko::DataStore::VeskoDataStore& content) {
  std::vector<std::string> themes;
  for (const auto& theme : content.GetAllThemes()) themes.push_back(theme->UniqueId);
  const char* modes[] = {"Classic", "Variant", "ViriCards"};
  std::vector<std::vector<NetworkRoom>> answers;
  for (int k = 0; k < kAnswers; ++k) {
    std::vector<NetworkRoom> rooms;
    for (int i = k * 5; i < k * 5 + kRooms; ++i) {
      RoomParameters parameters = RoomParameters::CreateDefault(&content);
      const int seats = 3 + i % 4;
      parameters.SetParameterValues(EParameter::Board, {themes[static_cast<std::size_t>(i) % themes.size()]});
      parameters.SetParameterValues(EParameter::GameMode, {modes[i % 3]});
      parameters.SetParameterValues(EParameter::NumPlayers, {std::to_string(seats)});
      parameters.SetParameterValues(EParameter::VeskoMultiplayerVersion, {i % 10 == 0 ? "5" : "6"});
      const auto options = parameters.ToRoomOptions(static_cast<std::uint8_t>(seats), 0, 0);
      rooms.emplace_back("ROOM" + std::to_string(i), true, true, static_cast<std::uint8_t>(seats), 1,
                         options.CustomProperties, 1 + (i + k) % seats);
    }
    answers.push_back(std::move(rooms));
  }
  return answers;
}

void BM_RoomListAnswer(benchmark::State& state) {
  Engine::Log::SetConsoleOutput(getenv("BENCH_LOG") != nullptr);
  const Vesko::DataStore::VeskoDataStore* content = BenchContent::Content();
  if (!content) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  Qzt::Network::MockMultiplayerController rooms;
  auto services = std::make_unique<Vesko::Play::PlayServices>();
  const std::shared_ptr<const Vesko::DataStore::VeskoDataStore> shared(content, [](const auto*) {});
  services->dataStore = [shared] { return shared; };
  services->controller = [&rooms]() -> Qzt::Network::IMultiplayerController* { return &rooms; };
  Vesko::Play::PlayServices::Install(std::move(services));
  Engine::SceneObject* root = Engine::SceneObject::Create("RoomList");
  root->AddComponent<Engine::UI::RectTransform>();
  auto* view = root->AddComponent<Vesko::Rooms::RoomListView>();
  view->Init();
  view->UpdateFilters({}, {Vesko::Data::EGameMode::Classic, Vesko::Data::EGameMode::ViriCards}, {4, 5, 6});
  const auto answers = Answers(*content);
  // Every row the steady state needs is made before the measuring starts.
  for (const auto& answer : answers) view->_OnRoomListUpdated(answer);
  std::size_t next = 0;
  long allocations = 0;
  std::int64_t answered = 0;
  for (auto _ : state) {
    const long before = Bench::Allocations();
    view->_OnRoomListUpdated(answers[next]);
    allocations += Bench::Allocations() - before;
    ++answered;
    next = (next + 1) % answers.size();
    benchmark::DoNotOptimize(view->NumVisibleRooms());
  }
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(answered));
  state.counters["rows"] = view->RowsMade();
  state.counters["shown"] = view->NumVisibleRooms();
  view->Cleanup();
  Engine::SceneObject::DestroyImmediate(root);
  Vesko::Play::PlayServices::Install(nullptr);
}
BENCHMARK(BM_RoomListAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
