// One frame of token walks on the authored Harrowmere board, on the null
// renderer: six tokens (navigation agent, mover and token view each) on the
// board's navigation mesh, of which one or all six walk the wide corridor
// from end to end and back (a new walk, its path searched, whenever one
// ends). A frame is the whole engine frame at 60 frames a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchContent.h"
#include "BenchGraphics.h"
#include "core/logging/M.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GameBoard.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"
#include "views/board/PlayerView.h"
#include "views/board/movement/NavMeshAgentMover.h"

namespace {

using Vesko::Utils::Coord;

// The smallest game view that gives a GameContext a board view; closing the lobby yields no
// feedback. It does not own the board view, which must outlive it: RunWalks declares the view
// first, so it is destroyed last.
class BoardGameView : public Vesko::View::IGameView {
public:
  explicit BoardGameView(Vesko::View::IBoardView* board) : m_Board(board) {}
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::IBoardView* GetBoardView() override { return m_Board; }

private:
  Vesko::View::IBoardView* m_Board;
};

// One token's state between walks. The raw pointers belong to the scene object, which RunWalks
// destroys at its end; leg counts the walks started, and its parity tells which end the next one
// leaves from.
struct Walker {
  std::shared_ptr<Vesko::Data::PlayerData> player;
  Engine::SceneObject* object = nullptr;
  Vesko::NavMesh::NavMeshAgentMover* mover = nullptr;
  Coord ends[2];
  int leg = 0;
};

// All six tokens are built whatever the value of walking, which only sets how many get walks. The
// two benchmarks therefore differ in the walking, not in the size of the scene.
void RunWalks(benchmark::State& state, int walking) {
  const auto board = BenchContent::Harrowmere(state);
  if (!board) return;
  if (!Bench::StartBenchGraphics(state, Engine::RendererBackend::Null)) return;
  QztLogger::M::SetLogsEnabled(false);
  std::shared_ptr<const Vesko::BoardNavigation> navigation = Vesko::BoardNavigation::Build(*board);
  Vesko::View::BoardView view;
  view.LoadBoard(*board, navigation);
  BoardGameView gameView(&view);
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  gameData->ACTION_SetBoardId(std::string("Harrowmere"));
  // The deleter does nothing because the content is only borrowed from BenchContent; an ordinary
  // shared_ptr would delete it when this run ends.
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(BenchContent::Content(),
                                                                [](const Vesko::DataStore::VeskoDataStore*) {});
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  for (int i = 0; i < 6; ++i) {
    const std::string id = "p" + std::to_string(i + 1);
    players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                std::nullopt, std::nullopt));
  }
  gameData->ACTION_SetPlayers(players);
  Vesko::Logic::GameContext context(gameData, store);
  context.SetGameView(&gameView);
  // The wide corridor's three full rows, walked either way.
  Vesko::GameBoard::ReachableSpaces corridor;
  // 3 rows of 23 columns make 69 spaces. Both the path search and the move get this same set.
  for (int row = 16; row <= 18; ++row)
    for (int column = 0; column <= 22; ++column) corridor[Coord(column, row)] = 0;
  std::vector<Walker> walkers(6);
  for (int i = 0; i < 6; ++i) {
    Walker& w = walkers[i];
    w.player = players[i];
    // Even tokens start at column 0 and odd ones at column 22, on row 16 + i % 3. Tokens 0 and 3
    // thus share row 16 from opposite ends, as do 1 and 4 on row 17 and 2 and 5 on row 18, so no
    // two start on one space.
    w.ends[0] = Coord(i % 2 ? 22 : 0, 16 + i % 3);
    w.ends[1] = Coord(i % 2 ? 0 : 22, 16 + i % 3);
    w.object = Engine::SceneObject::Create("token_" + w.player->PlayerId());
    w.object->AddComponent<Engine::NavMeshAgent>()->SetSpeed(4.0f);
    auto* token = w.object->AddComponent<Vesko::View::PlayerView>();
    token->m_PlayerData = w.player;
    w.mover = w.object->AddComponent<Vesko::NavMesh::NavMeshAgentMover>();
    w.mover->Init(navigation->Mesh(), w.player);
    view.SetPlayerView(w.player->PlayerId(), token);
    // The player data and the scene object are both put at ends[0], the end that leg 0 leaves
    // from.
    w.player->ACTION_SetBoardPosition(w.ends[0]);
    w.object->transform()->SetPosition(view.GetNavMeshWorldPos(w.ends[0]));
  }
  auto startWalk = [&](Walker& w) {
    // Leg 0 goes from ends[0] to ends[1], leg 1 back again, and so on, so each walk begins where
    // the last one ended.
    const Coord from = w.ends[w.leg % 2], to = w.ends[(w.leg + 1) % 2];
    ++w.leg;
    w.player->ACTION_SetBoardPosition(from);
    // The player's position is already the goal when the mover is called; the token itself catches
    // up over the following frames.
    w.player->ACTION_SetBoardPosition(to);
    // The path is prepared before MoveTo, with the same goal, corridor and view.
    w.mover->PreCalculateAStarPath(context, *w.player, view.GetNavMeshWorldPos(to), to, view, corridor);
    w.mover->MoveTo(*w.player, context, std::vector<Coord>{to}, corridor, view,
                    Vesko::View::OffMeshLinkMoveMethod::Grid);
  };
  long walks = 0;
  for (auto _ : state) {
    for (int i = 0; i < walking; ++i) {
      // Walks start before the clock does, so these calls are left out of the reported time; only
      // the work done within the engine step counts. The first pass starts a walk for each walking
      // token.
      if (!walkers[i].mover->Moving()) {
        startWalk(walkers[i]);
        ++walks;
      }
    }
    const auto start = std::chrono::steady_clock::now();
    Engine::FrameLoop::Step(1.0f / 60.0f);
    // UseManualTime makes the library report this value, in seconds, instead of its own measure of
    // the loop.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // Counts walks started, so the last ones may still be under way when the run ends.
  state.counters["walks"] = static_cast<double>(walks);
  // The tokens go while the navigation, view and context their movers were given still exist, and
  // before the graphics stop.
  for (Walker& w : walkers) Engine::DestroyImmediate(w.object);
  Bench::StopBenchGraphics();
}

void BM_TokenWalkFrame_OneOfSix(benchmark::State& state) { RunWalks(state, 1); }
void BM_TokenWalkFrame_SixOfSix(benchmark::State& state) { RunWalks(state, 6); }

// The fixed 3000 frames are 50 seconds of play at 60 a second, so both benchmarks cover the same
// stretch however fast the machine is.
BENCHMARK(BM_TokenWalkFrame_OneOfSix)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TokenWalkFrame_SixOfSix)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
