// What a frame of the 3D board's move choice costs our own code: the
// authored Harrowmere board drawn as the board scene lays it out (a slab
// per square, highlight and darkening per room), six tokens, every room
// lit, and the camera blending between two virtual cameras all the time;
// update and draw on llvmpipe through the offscreen driver (or the null
// renderer). The reported time is the renderer's CPU time of update and
// draw per frame, as in bench_render; also the cost of one highlight of
// every room on its own.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchContent.h"
#include "BenchGraphics.h"
#include "core/logging/M.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/state/PlayerData.h"
#include "views/board/BoardSceneFixture.h"
#include "views/board/BoardView.h"
#include "views/board/PlayerView.h"

namespace {

using namespace Engine;

constexpr int kTokens = 6;

struct Scene {
  BoardSceneTesting::BoardScene board;
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  SceneObject* cameras[2] = {};
};

// The drawn board, six tokens on corridor squares (a body and a ring each)
// and two virtual cameras the main camera blends between.
Scene Build(const Vesko::GameBoard& board) {
  Scene scene;
  BoardSceneTesting::BoardSceneOptions options;
  options.meshes = true;
  options.cameraHeight = 30.0f;
  scene.board = BoardSceneTesting::BuildDrawnBoardScene(board, options);
  BoardSceneTesting::BindBoardView(scene.board);
  auto mesh = Primitives::Cube();
  auto material = Material::Create("Lit/Simple");
  int placed = 0;
  for (const auto& space : board.GetBoard()->Spaces) {
    if (placed == kTokens) break;
    if (board.GetBoardLocation(space.Id)) continue;
    const std::string id = "p" + std::to_string(placed);
    auto player = std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id, std::nullopt,
                                                            std::nullopt);
    scene.players.push_back(player);
    auto* token = SceneObject::Create("Token " + id)->AddComponent<Vesko::View::PlayerView>();
    token->m_PlayerData = player;
    SceneObject* model = SceneObject::Create("Model", token->sceneObject());
    model->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    SceneObject* ring = SceneObject::Create("Ring", model);
    ring->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    ring->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    token->SetUpTokenModel(*model, Color(0.8f, 0.2f, 0.2f, 1.0f), nullptr, "bench", nullptr);
    token->SetVisibility(true);
    token->SetBoardPosition(space.Id, *scene.board.view);
    scene.board.view->SetPlayerView(id, token);
    ++placed;
  }
  Transform* main = scene.board.camera->transform();
  for (int i = 0; i < 2; ++i) {
    scene.cameras[i] = SceneObject::Create(i == 0 ? "Overview" : "Closer");
    scene.cameras[i]->transform()->SetPositionAndRotation(main->position() + Vector3(i * 4.0f, -i * 8.0f, i * 6.0f),
                                                          main->rotation());
    scene.cameras[i]->AddComponent<VirtualCamera>();
  }
  auto* brain = scene.board.camera->sceneObject()->AddComponent<CameraBrain>();
  brain->defaultBlend = CameraBlend{CameraBlendStyle::EaseInOut, 0.5f};
  return scene;
}

void RunFrames(benchmark::State& state, RendererBackend backend) {
  const auto board = BenchContent::Harrowmere(state);
  if (!board) return;
  if (!Bench::StartBenchGraphics(state, backend)) return;
  QztLogger::M::SetLogsEnabled(false);
  PhysicsWorld::ResetForTests();
  Scene scene = Build(*board);
  scene.board.view->HighlightReachablePositions(*scene.players.front(), nullptr);
  FrameLoop::Step(1.0f / 60.0f);  // uploads happen here, not in the measured frames
  int frame = 0;
  for (auto _ : state) {
    // A new live camera every 20 frames: a blend is always under way.
    if (frame++ % 20 == 0) {
      const bool first = (frame / 20) % 2 == 0;
      scene.cameras[0]->SetActive(first);
      scene.cameras[1]->SetActive(!first);
    }
    FrameLoop::Step(1.0f / 60.0f);
    state.SetIterationTime(Graphics::lastFrameStats().cpuFrameMs / 1000.0);
  }
  const FrameStats& s = Graphics::lastFrameStats();
  state.counters["draws"] = s.drawCalls;
  state.counters["render_cpu_ms"] = s.cpuRenderMs;
  state.counters["rooms_lit"] = static_cast<double>(scene.board.view->HighlightedRooms().size());
  Bench::StopBenchGraphics();
  PhysicsWorld::ResetForTests();
}

void BM_BoardViewFrame_OpenGL(benchmark::State& state) { RunFrames(state, RendererBackend::OpenGL); }
void BM_BoardViewFrame_Null(benchmark::State& state) { RunFrames(state, RendererBackend::Null); }

// One highlight of every room and its reset, without drawing.
void BM_HighlightEveryRoom(benchmark::State& state) {
  const auto board = BenchContent::Harrowmere(state);
  if (!board) return;
  QztLogger::M::SetLogsEnabled(false);
  FrameLoop::ResetForTests();
  PhysicsWorld::ResetForTests();
  Scene scene = Build(*board);
  for (auto _ : state) {
    scene.board.view->HighlightReachablePositions(*scene.players.front(), nullptr);
    scene.board.view->Reset();
  }
  state.counters["squares"] = static_cast<double>(scene.board.view->SpaceViewCount());
  FrameLoop::ResetForTests();
  PhysicsWorld::ResetForTests();
}

}  // namespace

BENCHMARK(BM_BoardViewFrame_OpenGL)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardViewFrame_Null)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightEveryRoom)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
