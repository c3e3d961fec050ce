// The console preloader's hand-over to the front end, in both of its modes,
// on the engine's scene loading.

#include "core/unreached/gamecore/GameCorePreloader.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace {

using Engine::SceneManager;
using Qzt::GameCore::GameCorePreloader;

// Runs the preloader on the engine's own scene loading, with Boot loaded first and Frontend
// registered as the scene to arrive. Each test sets the preloader's fields while it sleeps, wakes
// it, steps some frames and then asks which scenes are loaded. In instant mode the preloader
// watches an operation handed to it; in the other mode it starts the load itself. Scene manager
// and frame loop are static state, so both are reset before and after each test.
class GameCorePreloaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    SceneManager::ResetForTests();
    SceneManager::RegisterScene("Boot", [](Engine::Scene) {});
    SceneManager::RegisterScene("Frontend", [](Engine::Scene) { Engine::SceneObject::Create("FrontendRoot"); });
    SceneManager::LoadScene("Boot");
  }
  void TearDown() override {
    SceneManager::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  // Set up on an inactive object, as the scene's values are, then woken.
  GameCorePreloader* MakePreloader(bool instant, const char* sceneToLoad,
                                   std::shared_ptr<Engine::AsyncOperation> operation = nullptr) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Preloader");
    object->SetActive(false);
    auto* preloader = object->AddComponent<GameCorePreloader>();
    preloader->m_AsyncInstantSceneLoad = instant;
    preloader->m_SceneToLoad = sceneToLoad;
    preloader->m_LoadSceneOperation = std::move(operation);
    // Activation has to come last: the preloader acts on its fields as it wakes, and the
    // non-instant tests look at the resulting operation before any frame has been stepped.
    object->SetActive(true);
    return preloader;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::Step(1.0f / 60);
  }
  static bool FrontendLoaded() { return SceneManager::GetSceneByName("Frontend").isLoaded(); }
};

TEST_F(GameCorePreloaderTest, InstantModeWaitsForTheLoadSomeoneElseStartedThenLetsItActivate) {
  EXPECT_TRUE(GameCorePreloader().m_AsyncInstantSceneLoad) << "instant by default";
  auto operation = SceneManager::LoadSceneAsync("Frontend", Engine::LoadSceneMode::Additive);
  // Holds Frontend short of activation. The test never sets the flag back, so finding it true
  // after five frames shows that the preloader did.
  operation->SetAllowSceneActivation(false);
  MakePreloader(true, "", operation);
  Frames(5);
  EXPECT_TRUE(operation->allowSceneActivation()) << "a load held back at activation counts as loaded";
  EXPECT_TRUE(operation->isDone());
  EXPECT_TRUE(FrontendLoaded());
  EXPECT_TRUE(SceneManager::GetSceneByName("Boot").isLoaded());
}

TEST_F(GameCorePreloaderTest, InstantModeWaitsForAnOperationGivenLater) {
  GameCorePreloader* preloader = MakePreloader(true, "");
  // Three frames pass with no operation at all, which the preloader must sit through and keep
  // polling its field.
  Frames(3);
  EXPECT_FALSE(FrontendLoaded());
  auto operation = SceneManager::LoadSceneAsync("Frontend", Engine::LoadSceneMode::Additive);
  operation->SetAllowSceneActivation(false);
  preloader->m_LoadSceneOperation = operation;
  Frames(5);
  EXPECT_TRUE(FrontendLoaded());
}

TEST_F(GameCorePreloaderTest, OtherwiseItLoadsItsSceneAdditivelyItself) {
  GameCorePreloader* preloader = MakePreloader(false, "Frontend");
  ASSERT_NE(preloader->m_LoadSceneOperation, nullptr);
  Frames(5);
  EXPECT_TRUE(preloader->m_LoadSceneOperation->isDone());
  EXPECT_TRUE(FrontendLoaded());
  EXPECT_TRUE(SceneManager::GetSceneByName("Boot").isLoaded()) << "additively";
}

TEST_F(GameCorePreloaderTest, AnUnknownSceneIsLoggedAndNothingWaits) {
  Testing::LogCapture log;
  GameCorePreloader* preloader = MakePreloader(false, "NoSuchScene");
  EXPECT_EQ(preloader->m_LoadSceneOperation, nullptr);
  EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
  Frames(3);
  // The one scene counted is Boot, so the failed load left no half-loaded entry behind.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
