// The scene loading steps on test scenes: a board scene named by the theme
// (or the extra case file's custom scene) with its locator roots and camera
// rig, and the dice scene with its controller and dice camera. A match is
// entered, left and entered again; the second match starts as clean as the
// first.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrontendController.h"
#include "app/tasks/BoardSceneSource.h"
#include "app/tasks/InGameUnloadSteps.h"
#include "core/resources/CollectionMockResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "game/content/ExtraCaseFile.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/host/IDiceController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/scene/FeedbackBoardSceneSteps.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"
#include "progression/CaseFiles.h"
#include "support/TestSupport.h"
#include "views/board/IBoardScenePresenter.h"

namespace {

using namespace Vesko::Feedback;
using BoardSceneFakes::FakeCameraOverMind;
using Engine::Camera;
using Engine::SceneManager;
using Engine::SceneObject;
using Vesko::Data::EGameMode;
using Vesko::DataStore::EDiceConfig;
using Strings = std::vector<std::string>;

// Given the name "Dice" in SetUp. The camera tests look for this layer in the culling masks.
constexpr int kDiceLayer = 9;
// Serves as the theme's id and as the name of the board scene, because without a custom scene the
// theme id names the scene to load.
constexpr const char* kTheme = "Harrowmere";

// Stands in for the dice scene's controller and records what the set-up and clean-up steps hand to
// it. Each load of the dice scene makes a new one, so its counts start at 0 for each match.
class FakeDiceController : public Engine::Cloneable<FakeDiceController>, public Vesko::View::IDiceController {
public:
  int inits = 0;
  int cleanups = 0;
  std::optional<EDiceConfig> config;
  Engine::PhysicsScene physics;
  Engine::Ref<Camera> camera;

  int DieCount() const override { return 2; }
  int GetValueForFaceIndex(int, int) const override { return 1; }
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override { return nullptr; }
  // Configuration and physics scene are kept so that a test can compare them with the game mode
  // and with the loaded dice scene.
  void Init(Vesko::Logic::GameContext&, std::optional<EDiceConfig> c, const Engine::PhysicsScene& p) override {
    ++inits;
    config = c;
    physics = p;
  }
  void Cleanup(Vesko::Logic::GameContext&) override { ++cleanups; }
  Camera* DiceCamera() const override { return camera.get(); }
};

// Acts as the context's game view and as the presenter the steps report to. It belongs to the
// fixture and not to a scene, so it lives through several matches and its counts add up over them.
class Presenter : public BoardSceneFakes::FakeGameView, public Vesko::View::IBoardScenePresenter {
public:
  int inits = 0;
  Vesko::View::IDiceController* dice = nullptr;
  Strings boardObjects;

  void Init() override { ++inits; }
  Vesko::View::IDiceController* GetDiceController() override { return dice; }
  void SetDiceController(Vesko::View::IDiceController* controller) override { dice = controller; }
  // Looks the rig up at each call and keeps no pointer, since the rig goes with the board scene
  // and the next match brings another.
  Vesko::View::CameraOverMind* GetCameraOverMind() override {
    return Engine::FindObjectOfType<FakeCameraOverMind>(true);
  }
  void SetBoardObjects(std::shared_ptr<Vesko::DataStore::Board>, SceneObject* a, SceneObject* b, SceneObject* c,
                       SceneObject* d, SceneObject* e, SceneObject* f, SceneObject* g) override {
    // Keeps names instead of pointers, in the order of the arguments. A missing object becomes
    // "null", so its place in the list still counts.
    boardObjects.clear();
    for (SceneObject* o : {a, b, c, d, e, f, g}) boardObjects.push_back(o ? o->name() : "null");
  }
};

// Hands out the same extra case file for whatever theme is asked for. While it is null the theme's
// own scene is used.
class TestCaseFiles : public Vesko::CaseFiles {
public:
  std::shared_ptr<Vesko::DataStore::ExtraCaseFile> extra;
  std::shared_ptr<Vesko::DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string&) const override {
    return extra;
  }
};

// Collection bookkeeping only; the scenes bring no assets.
class Collections final : public Qzt::ResourceSystem::CollectionMockResourceLoadHandler {
public:
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string&, const std::string&, const std::string&,
                                           const Engine::AssetType&) override {
    return nullptr;
  }
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string, std::string, std::string,
                                                              Engine::AssetType) override {
    co_return nullptr;
  }
  std::optional<AssetList> LoadAllAssetsAtPath(const std::string&, const std::string&, const std::string&,
                                               const Engine::AssetType&) override {
    return std::nullopt;
  }
  // Every collection can be loaded, so the tests depend on which ones are loaded and under which
  // tag, not on assets.
  bool CollectionIsAvailable(const std::string&) override { return true; }
};

// Fills a board scene with the given root objects and a camera rig. The rig is made even for a
// board that lacks other roots, so a test of missing objects still has a main camera.
void BuildBoard(const Strings& roots) {
  for (const std::string& name : roots) SceneObject::Create(name);
  SceneObject* rig = SceneObject::Create("CameraRig");
  auto* overMind = rig->AddComponent<FakeCameraOverMind>();
  SceneObject* cameraObject = SceneObject::Create("BoardCamera");
  cameraObject->transform()->SetParent(rig->transform(), false);
  overMind->SetMainCamera(cameraObject->AddComponent<Camera>());
}

// "RoomsHighlights" is left out on purpose: a board without it counts as complete.
const Strings kFullBoard = {"ReenactmentLocators", "TokenLocators", "LabelLocators", "SecretPassageLocators",
                            "CameraParent", "GridOverlay"};

// Registers the two scenes, sets up game data, context and resource system, and offers Enter() and
// Leave() to play a whole match entry and exit through queues.
class SceneLoadingSteps : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    Engine::LayerMask::SetLayerName(kDiceLayer, "Dice");
    // Registering stores a builder that runs at load time, so each load gets new objects.
    SceneManager::RegisterScene(kTheme, [](Engine::Scene) { BuildBoard(kFullBoard); });
    SceneManager::RegisterScene("DiceScene", [](Engine::Scene) {
      auto* dice = SceneObject::Create("Dice")->AddComponent<FakeDiceController>();
      SceneObject* cameraObject = SceneObject::Create("DiceCamera");
      cameraObject->transform()->SetParent(dice->transform(), false);
      // The controller's DiceCamera() returns this one, and the tests compare it with the entry in
      // the camera stack.
      dice->camera = cameraObject->AddComponent<Camera>();
    });
    gameData = std::make_shared<Vesko::Data::GameData>();
    // The theme id has to be there before a board step is built, since it tells which scene to
    // load.
    gameData->ACTION_SetThemeId(std::string(kTheme));
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, nullptr);
    context->SetGameView(&presenter);
    collections = std::make_shared<Collections>();
    Qzt::ResourceSystem::ResourceSystem::Init(collections);
  }
  void TearDown() override {
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    // The case files are a global pointer, and one test points it at an object of its own, so it
    // is reset here for the tests that follow.
    Vesko::SetCaseFilesForTests(nullptr);
    FrameTest::TearDown();
  }

  // The two scenes load side by side, and the rest runs in order: the board's objects go to the
  // presenter, the controller is set up, and its camera joins that of the board. That last step
  // needs both scenes and the controller. A failed assert here returns from this helper only, not
  // from the calling test.
  void Enter() {
    FeedbackController queue;
    queue.Add(std::make_shared<ParallelFeedback>(std::initializer_list<FeedbackPtr>{
        std::make_shared<FeedbackLoadBoard>(*context), std::make_shared<FeedbackLoadDice>("DiceScene")}));
    queue.Add(std::make_shared<FeedbackAfterBoardLoad>(*context, &presenter));
    queue.Add(std::make_shared<FeedbackSetupDiceController>(*context));
    queue.Add(std::make_shared<FeedbackReparentDiceCameraToThemeSceneCamera>(*context, &presenter));
    queue.Add(std::make_shared<FeedbackGameViewInit>(&presenter));
    ASSERT_TRUE(PlayToEnd(queue));
  }

  void Leave() {
    FeedbackController queue;
    // Clean-up comes first because it needs the controller and the board's rig, which go with the
    // scenes unloaded after it.
    queue.Add(std::make_shared<FeedbackCleanupDiceController>(*context, presenter.GetCameraOverMind()));
    queue.Add(std::make_shared<Vesko::FeedbackUnloadDice>("DiceScene"));
    queue.Add(std::make_shared<Vesko::FeedbackUnloadBoard>(*context));
    // Comes last, so that collections loaded for the match stay until its scenes are gone.
    queue.Add(std::make_shared<Vesko::FeedbackUnloadAllWithContextTag>("ingame"));
    ASSERT_TRUE(PlayToEnd(queue));
    // The controller went with its scene, so the presenter must not keep pointing at it.
    presenter.dice = nullptr;
  }

  // What a freshly entered match must look like.
  void ExpectEntered() {
    EXPECT_EQ(SceneManager::GetActiveScene().name(), kTheme);
    // The dice have a physics world of their own and the board uses the default one, so one local
    // scene is expected.
    EXPECT_EQ(Engine::PhysicsScene::LocalSceneCount(), 1);
    auto* dice = Engine::FindObjectOfType<FakeDiceController>(true);
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(presenter.dice, dice);
    // Stays 1 in a second match too, since that match has a new controller.
    EXPECT_EQ(dice->inits, 1);
    // No game mode is set in the fixture, and the game data's initial mode leads to the classic
    // dice.
    EXPECT_EQ(dice->config, std::optional<EDiceConfig>(EDiceConfig::Classic));
    EXPECT_EQ(dice->physics, SceneManager::GetSceneByName("DiceScene").GetPhysicsScene());
    EXPECT_FALSE(dice->physics.IsDefault());
    EXPECT_EQ(SceneManager::GetSceneByName(kTheme).GetPhysicsScene(), Engine::PhysicsScene(Engine::PhysicsScene::kDefaultHandle));
    Camera* board = presenter.GetCameraOverMind()->MainCamera();
    ASSERT_NE(board, nullptr);
    // The dice layer is taken out of the board camera and left to the dice camera stacked on it.
    // Layer 0 shows that the rest of the mask was kept.
    EXPECT_FALSE(board->cullingMask().Contains(kDiceLayer));
    EXPECT_TRUE(board->cullingMask().Contains(0));
    ASSERT_EQ(board->cameraStack().Count(), 1);
    EXPECT_EQ(board->cameraStack().At(0), dice->DiceCamera());
    // The sixth place is the optional "RoomsHighlights", which the full board doesn't have.
    EXPECT_EQ(presenter.boardObjects, (Strings{"ReenactmentLocators", "TokenLocators", "LabelLocators",
                                               "SecretPassageLocators", "CameraParent", "null", "GridOverlay"}));
  }

  std::shared_ptr<Collections> collections;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  Presenter presenter;
};

// Plays two matches in a row and holds the second to the same checks as the first, so anything the
// exit leaves behind shows up as a wrong count or an extra camera.
TEST_F(SceneLoadingSteps, EnterLeaveAndEnterAgain) {
  Testing::LogCapture log;
  // A collection from the menus is loaded beforehand to show that entering a match drops it.
  collections->LoadCollection("menus_frontend", "frontend");
  Enter();
  ExpectEntered();
  EXPECT_FALSE(collections->IsCollectionLoaded("menus_frontend"));
  EXPECT_EQ(presenter.inits, 1);
  EXPECT_TRUE(log.Contains("FeedbackGameViewInit OnStart()"));
  EXPECT_FALSE(log.Contains("does not exist!"));  // "RoomsHighlights" is optional

  Leave();
  EXPECT_FALSE(SceneManager::GetSceneByName("DiceScene").IsValid());
  EXPECT_FALSE(SceneManager::GetSceneByName(kTheme).IsValid());
  // The local physics world has to go with the dice scene, or the count in the second match would
  // be 2.
  EXPECT_EQ(Engine::PhysicsScene::LocalSceneCount(), 0);
  EXPECT_EQ(Engine::FindObjectOfType<FakeDiceController>(true), nullptr);

  Enter();
  ExpectEntered();
  // The presenter is the same object in both matches, so its count reaches 2 while each dice
  // controller stays at 1.
  EXPECT_EQ(presenter.inits, 2);
  // The log has been capturing since the start, so this covers both entries and the exit between
  // them.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// Leaving a match to the menus makes its unload steps while the match lives
// and plays them after it has ended: the board's step reads which scene to
// unload when it is made (reading it at its start found the match's data
// gone and crashed the program on the way back to the main menu).
TEST_F(SceneLoadingSteps, TheBoardsUnloadStillKnowsItsSceneOnceTheMatchHasEnded) {
  Enter();
  ASSERT_TRUE(SceneManager::GetSceneByName(kTheme).isLoaded());
  // Built while the game data still exists; from here on the step has to manage without it.
  auto unload = std::make_shared<Vesko::FeedbackUnloadBoard>(*context);
  // Both the context's and the fixture's hold on the data are dropped, so the step can't find the
  // theme id there when it is played.
  context->SetGameData(nullptr);
  gameData.reset();
  FeedbackController queue;
  queue.Add(unload);
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_FALSE(SceneManager::GetSceneByName(kTheme).IsValid());
}

// Checks the mapping by itself first and then through a whole match entry with the mode that has
// no dice configuration.
TEST_F(SceneLoadingSteps, DiceConfigurationFollowsTheGameMode) {
  const std::vector<std::pair<EGameMode, std::optional<EDiceConfig>>> cases = {
      {EGameMode::Classic, EDiceConfig::Classic},
      {EGameMode::Variant, EDiceConfig::Variant},
      {EGameMode::ViriCards, EDiceConfig::ClassicViri},
      {EGameMode::None, std::nullopt}};
  for (const auto& [mode, expected] : cases) EXPECT_EQ(GetDiceConfigTypeForGameMode(mode), expected);
  // The numbers are pinned as well as the names: Variant is 2 and ClassicViri is 1, so reordering
  // the enum would fail here.
  EXPECT_EQ(static_cast<int>(*GetDiceConfigTypeForGameMode(EGameMode::Variant)), 2);
  EXPECT_EQ(static_cast<int>(*GetDiceConfigTypeForGameMode(EGameMode::ViriCards)), 1);

  // Mode None still sets the dice up, without a configuration.
  gameData->ACTION_SetGameMode(EGameMode::None);
  Enter();
  auto* dice = Engine::FindObjectOfType<FakeDiceController>(true);
  ASSERT_NE(dice, nullptr);
  EXPECT_EQ(dice->inits, 1);
  // The missing configuration reaches Init as an empty optional and is not replaced by a default.
  EXPECT_FALSE(dice->config.has_value());
}

// A board that lacks most of its roots must still be entered. Each required object that is missing
// gives one error, in the order in which the objects are passed on.
TEST_F(SceneLoadingSteps, MissingBoardObjectsAreLoggedInOrderAndPassedAsNull) {
  // Takes the place of the full board registered in SetUp. The name that occurs twice must not
  // count as missing.
  SceneManager::RegisterScene(kTheme, [](Engine::Scene) { BuildBoard({"TokenLocators", "TokenLocators"}); });
  Testing::LogCapture log;
  Enter();
  Strings missing;
  for (const auto& line : log.Lines()) {
    if (line.level == Engine::LogLevel::Error && line.text.find("does not exist!") != std::string::npos) {
      // Cuts off whatever the message has before "object ", so the comparison holds only the name
      // and the complaint.
      missing.push_back(line.text.substr(line.text.find("object ")));
    }
  }
  // Five of the seven are listed: "TokenLocators" exists, and "RoomsHighlights" is absent but
  // optional.
  EXPECT_EQ(missing, (Strings{"object ReenactmentLocators does not exist!", "object LabelLocators does not exist!",
                              "object SecretPassageLocators does not exist!", "object CameraParent does not exist!",
                              "object GridOverlay does not exist!"}));
  EXPECT_TRUE(log.Contains("FeedbackLoadBoard"));
  EXPECT_EQ(presenter.boardObjects, (Strings{"null", "TokenLocators", "null", "null", "null", "null", "null"}));
  EXPECT_EQ(presenter.inits, 1);  // carries on regardless
}

// Goes through three situations: no scene can be loaded, the dice scene has no controller, and
// scenes are unloaded that were never loaded. In each the queue has to reach its end.
TEST_F(SceneLoadingSteps, MissingScenesAndControllersAreLoggedAndFinish) {
  Testing::LogCapture log;
  {
    // Neither scene can start loading: both steps finish, the set-up reports.
    FeedbackController queue;
    queue.Add(std::make_shared<FeedbackLoadDice>("NoSuchDice"));
    // Changed before the board step is built, so that step looks for a scene nobody registered.
    gameData->ACTION_SetThemeId(std::string("NoSuchTheme"));
    queue.Add(std::make_shared<FeedbackLoadBoard>(*context));
    queue.Add(std::make_shared<FeedbackSetupDiceController>(*context));
    queue.Add(std::make_shared<FeedbackReparentDiceCameraToThemeSceneCamera>(*context, &presenter));
    ASSERT_TRUE(PlayToEnd(queue, 5));
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Got invalid dice Scene."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find board scene camera for initial setup"));
  // A set-up that found no dice scene must not hand a controller to the presenter.
  EXPECT_EQ(presenter.dice, nullptr);

  // The errors of the first part would otherwise count for the checks below.
  log.Clear();
  SceneManager::RegisterScene("DiceScene", [](Engine::Scene) { SceneObject::Create("Empty"); });
  // Loaded directly and not through the dice loading step, so the scene gets no physics world of
  // its own. The set-up must then complain about the missing controller and not about the scene.
  SceneManager::LoadScene("DiceScene", Engine::LoadSceneMode::Additive);
  FeedbackController queue;
  queue.Add(std::make_shared<FeedbackSetupDiceController>(*context));
  // Gets no rig and finds no controller, so it reports the null reference and ends.
  queue.Add(std::make_shared<FeedbackCleanupDiceController>(*context, nullptr));
  ASSERT_TRUE(PlayToEnd(queue, 5));
  // Loaded without local physics it still has a world (the default one).
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No DiceController instance found."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Null DiceController reference."));

  // Unloading what was never loaded finishes at once.
  gameData->ACTION_SetThemeId(std::string(kTheme));
  // The theme is valid again, but its scene isn't loaded in this test. Both unload steps have to
  // finish in the single update below.
  FeedbackController leave;
  leave.Add(std::make_shared<Vesko::FeedbackUnloadBoard>(*context));
  leave.Add(std::make_shared<Vesko::FeedbackUnloadDice>("NoSuchDice"));
  Frame();
  leave.OnUpdate();
  EXPECT_TRUE(leave.IsFinished());
}

// A custom scene changes the scene to load and also the collection it comes from. The exit has to
// unload those and not the theme's.
TEST_F(SceneLoadingSteps, AnExtraCaseFilesCustomSceneReplacesTheThemesScene) {
  TestCaseFiles caseFiles;
  caseFiles.extra = std::make_shared<Vesko::DataStore::ExtraCaseFile>();
  caseFiles.extra->Scene = "WinterManor";
  caseFiles.extra->SceneAssetBundle = "wintermanor_bundle";
  // The steps read the case files through this global, so it must be set before Enter().
  Vesko::SetCaseFilesForTests(&caseFiles);
  SceneManager::RegisterScene("WinterManor", [](Engine::Scene) { BuildBoard(kFullBoard); });

  EXPECT_EQ(Vesko::GetBoardSceneSource(*context, &caseFiles, "test").bundle, "wintermanor_bundle");
  Enter();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "WinterManor");
  EXPECT_FALSE(SceneManager::GetSceneByName(kTheme).IsValid());
  // The tag is what ties the collection to the match: Leave() unloads everything tagged "ingame",
  // and the check after it finds the bundle gone.
  EXPECT_EQ(collections->GetLoadedCollectionContextTag("wintermanor_bundle"), std::optional<std::string>("ingame"));
  Leave();
  EXPECT_FALSE(SceneManager::GetSceneByName("WinterManor").IsValid());
  EXPECT_FALSE(collections->IsCollectionLoaded("wintermanor_bundle"));

  // The bundle name is still set here, so an empty scene name is enough to fall back to the theme.
  caseFiles.extra->Scene.clear();  // no custom scene: the theme id names it
  EXPECT_EQ(Vesko::GetBoardSceneSource(*context, &caseFiles, "test").scene, kTheme);
}

// On a phone there is no board scene; the dice camera goes into the stack of the front end's
// camera. The stack draws in order, so the dice must come after the background and before the UI.
TEST_F(SceneLoadingSteps, OnAPhoneTheDiceCameraDrawsJustBeforeTheUICameraOfTheFrontEnd) {
  auto* frontend = SceneObject::Create("Frontend")->AddComponent<Vesko::FrontendController>();
  auto* frontCamera = SceneObject::Create("FrontendCamera")->AddComponent<Camera>();
  auto* background = SceneObject::Create("BackgroundCamera")->AddComponent<Camera>();
  auto* ui = SceneObject::Create("UICamera")->AddComponent<Camera>();
  frontCamera->cameraStack().Add(background);
  frontCamera->cameraStack().Add(ui);
  frontend->SetFrontendCamera(frontCamera);
  auto* boardCanvas = SceneObject::Create("CompanionBoard")->AddComponent<Engine::UI::Canvas>();

  // The second round shows that leaving puts the stack back. A dice camera left behind would make
  // the list one longer.
  for (int match = 0; match < 2; ++match) {
    FeedbackController enter;
    enter.Add(std::make_shared<FeedbackLoadDice>("DiceScene"));
    enter.Add(std::make_shared<FeedbackSetupDiceController>(*context));
    // Comes after the controller's set-up, because it needs the controller's dice camera.
    enter.Add(std::make_shared<FeedbackSetupCompanionAppCameras>(frontend, boardCanvas));
    ASSERT_TRUE(PlayToEnd(enter));
    auto* dice = Engine::FindObjectOfType<FakeDiceController>(true);
    ASSERT_NE(dice, nullptr);
    // From background and UI the stack becomes background, dice, UI: the new camera goes in before
    // the UI camera and not at the end.
    EXPECT_EQ(frontCamera->cameraStack().cameras(), (std::vector<Camera*>{background, dice->DiceCamera(), ui}));
    EXPECT_FALSE(frontCamera->cullingMask().Contains(kDiceLayer));
    EXPECT_EQ(boardCanvas->worldCamera(), frontCamera);
    EXPECT_EQ(Engine::PhysicsScene::LocalSceneCount(), 1);

    FeedbackController leave;
    // The camera is taken out of the stack before its scene is unloaded, so the stack doesn't hold
    // a camera that is gone.
    leave.Add(std::make_shared<FeedbackCleanupDiceCameraToFrontEndCamera>(frontend));
    leave.Add(std::make_shared<Vesko::FeedbackUnloadDice>("DiceScene"));
    ASSERT_TRUE(PlayToEnd(leave));
    EXPECT_EQ(frontCamera->cameraStack().cameras(), (std::vector<Camera*>{background, ui}));
    EXPECT_EQ(Engine::PhysicsScene::LocalSceneCount(), 0);
  }

  Testing::LogCapture log;
  // Without a front-end camera the step has nothing to stack onto: it logs an error and still
  // finishes, so the queue isn't held up.
  frontend->SetFrontendCamera(nullptr);
  FeedbackController again;
  again.Add(std::make_shared<FeedbackSetupCompanionAppCameras>(frontend, boardCanvas));
  ASSERT_TRUE(PlayToEnd(again, 3));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to find frontend camera for initial setup"));
}

// Queues two steps and gives the controller a single update. Had the first one needed a frame of
// its own, the second would still be waiting and the queue would not be finished.
TEST_F(SceneLoadingSteps, RoofsStepCompletesInTheFrameItStarts) {
  struct Roofs : BoardSceneFakes::FakeBoardSceneView {
    Strings states;
    void SetRoofState(bool state) override { states.push_back(state ? "on" : "off"); }
  } board;
  FeedbackController queue;
  queue.Add(std::make_shared<FeedbackSetBoardRoofsState>(&board, false));
  queue.Add(std::make_shared<FeedbackSetBoardRoofsState>(&board, true));
  Frame();
  queue.OnUpdate();
  EXPECT_TRUE(queue.IsFinished());
  // Both calls arrived, in the order of the queue: false gives "off" and true gives "on".
  EXPECT_EQ(board.states, (Strings{"off", "on"}));
}

}  // namespace
