// The built board scenes of every theme, loaded as a match loads them, hold
// everything the reenactment stages, the cutscenes, the foyer and the
// arrest photographer look up: a stage per room with its six containers,
// the shared stage cameras and a foyer camera per intro slot on the rig,
// both timelines with their slots, the seats of the foyer in seat order
// standing where the intro slots stand, and a photographer that finds its
// snapshot camera and the arrest's own camera; the arrest's slots hold
// every seat of a six-seat match once, whatever the outcome; and no
// furniture stands in a stage's shots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/steps/BoardSceneFakes.h"
#include "support/TestSupport.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/cutscene/AccusationView.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/reenactment/ArrestPhotographer.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Vesko::GameBoard;
using Vesko::View::ECutscene;

class StageSceneLoadTest : public BoardSceneTesting::LoadedSceneTest {};

class RigGameView : public BoardSceneFakes::FakeGameView {
public:
  Vesko::View::CameraOverMind* rig = nullptr;
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return rig; }
};

void ExpectSamePlace(const Transform* a, const Transform* b, const std::string& what) {
  ASSERT_NE(a, nullptr) << what;
  ASSERT_NE(b, nullptr) << what;
  EXPECT_NEAR(a->position().x, b->position().x, 1e-4f) << what;
  EXPECT_NEAR(a->position().y, b->position().y, 1e-4f) << what;
  EXPECT_NEAR(a->position().z, b->position().z, 1e-4f) << what;
}

TEST_F(StageSceneLoadTest, EveryThemeHoldsTheStagesCamerasSlotsAndTimelinesItsViewsLookUp) {
  for (const auto& theme : BoardTesting::BuiltContent().GetAllThemes()) {
    SCOPED_TRACE(theme->UniqueId);
    Testing::LogCapture log;
    const Engine::Scene scene = Load(theme->UniqueId);
    ASSERT_TRUE(scene.IsValid());
    const auto board = BoardTesting::BuiltContent().GetGameBoardById(theme->BoardId);
    ASSERT_NE(board, nullptr);

    // One stage per room, keyed (as the presenter keys them) by its object's
    // name, which is the room's; six distinct containers on the stage.
    SceneObject* stages = Root(scene, "ReenactmentLocators");
    ASSERT_NE(stages, nullptr);
    std::set<std::string> staged;
    for (auto* stage : stages->GetComponentsInChildren<Vesko::View::BoardReenactmentView>(true)) {
      staged.insert(stage->sceneObject()->name());
      EXPECT_EQ(stage->RoomName(), stage->sceneObject()->name());
      const std::set<Transform*> containers = {stage->SuspectContainer(),         stage->VictimContainer(),
                                               stage->OverviewContainer(),        stage->SuspectCloseUpContainer(),
                                               stage->WeaponCloseUpContainer(),   stage->ReenactmentContainer()};
      EXPECT_EQ(containers.size(), 6u) << stage->RoomName();
      EXPECT_EQ(containers.count(nullptr), 0u) << stage->RoomName();
      for (Transform* container : containers)
        if (container) {
          EXPECT_EQ(container->parent(), stage->transform()) << stage->RoomName();
        }
    }
    std::set<std::string> rooms;
    for (const GameBoard::Location* room : board->Locations()) rooms.insert(room->Name);
    EXPECT_EQ(staged, rooms);

    // The rig registers the four stage cameras and a foyer camera per slot.
    SceneObject* cameras = Root(scene, "CameraParent");
    ASSERT_NE(cameras, nullptr);
    auto* rig = cameras->GetComponent<Vesko::View::BoardCameraOverMind>();
    ASSERT_NE(rig, nullptr);
    rig->Init(Vesko::Data::EGameType::SinglePlayer, nullptr, nullptr);
    for (int mode = 1; mode <= 4; ++mode) {
      const char* name =
          Vesko::View::BoardReenactmentView::CameraNameForMode(static_cast<Vesko::View::ReenactmentView::EReenactmentCameraMode>(mode));
      SceneObject* camera = rig->GetCameraByName(name);
      ASSERT_NE(camera, nullptr) << name;
      EXPECT_NE(camera->GetComponent<Engine::VirtualCamera>(), nullptr) << name;
    }

    // The cutscenes: the intro's slots as direct children, the arrest's
    // anywhere beneath it, both timelines asleep until played.
    std::vector<Vesko::View::BoardCutsceneView*> cutscenes =
        Engine::FindObjectsOfType<Vesko::View::BoardCutsceneView>(true);
    ASSERT_EQ(cutscenes.size(), 1u);
    Vesko::View::BoardCutsceneView& view = *cutscenes.front();
    EXPECT_NE(view.GetComponent<Vesko::View::CutsceneViewLink>(), nullptr);
    SceneObject* intro = view.CutsceneObject(ECutscene::Intro);
    SceneObject* arrest = view.CutsceneObject(ECutscene::Arrest);
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(arrest, nullptr);
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_FALSE(arrest->activeSelf());
    for (ECutscene cutscene : {ECutscene::Intro, ECutscene::Arrest}) {
      auto* director = dynamic_cast<Engine::TimelineDirector*>(view.GetTimeline(cutscene));
      ASSERT_NE(director, nullptr);
      EXPECT_GT(director->Duration(), 1.0);
    }
    for (int seat = 1; seat <= 6; ++seat) {
      const std::string slot = "p" + std::to_string(seat);
      EXPECT_NE(intro->transform()->Find(slot), nullptr) << slot;
      EXPECT_NE(rig->GetCameraByName("Foyer_" + slot), nullptr) << slot;
    }
    for (const char* slot : {"Winner", "Arrested", "p1", "p2", "p3", "p4", "ExtraWin", "ExtraLoss"})
      EXPECT_NE(Vesko::View::BoardCutsceneView::FindSlot(arrest, slot), nullptr) << slot;

    // The foyer's seats, in seat order, stand where the intro's slots stand:
    // the foyer camera aims at the slot while the seat's figure is shown.
    std::vector<Vesko::View::AccusationView*> foyers = Engine::FindObjectsOfType<Vesko::View::AccusationView>(true);
    ASSERT_EQ(foyers.size(), 1u);
    ASSERT_EQ(foyers.front()->LocatorCount(), 6u);
    for (std::size_t seat = 0; seat < 6; ++seat)
      ExpectSamePlace(foyers.front()->Locator(seat), intro->transform()->Find("p" + std::to_string(seat + 1)),
                      "seat " + std::to_string(seat + 1));

    // The arrest's camera is live while its timeline plays, and only then.
    auto* arrestCamera = arrest->transform()->Find("ArrestCamera")->sceneObject()->GetComponent<Engine::VirtualCamera>();
    ASSERT_NE(arrestCamera, nullptr);
    view.StartCutscene(ECutscene::Arrest);
    EXPECT_TRUE(arrest->activeSelf());
    EXPECT_TRUE(arrestCamera->isActiveAndEnabled());
    view.CleanupCutscene(ECutscene::Arrest);
    EXPECT_FALSE(arrest->activeSelf());

    // The photographer finds the rig's snapshot camera and takes the arrest
    // camera's lens.
    std::vector<Vesko::View::ArrestPhotographer*> photographers =
        Engine::FindObjectsOfType<Vesko::View::ArrestPhotographer>(true);
    ASSERT_EQ(photographers.size(), 1u);
    Vesko::Events::EventDispatcherRegistry registry;
    Vesko::Logic::GameContext context;
    RigGameView gameView;
    gameView.rig = rig;
    context.SetEventDispatcher(&registry);
    context.SetGameView(&gameView);
    photographers.front()->Init(context);
    ASSERT_NE(photographers.front()->SnapshotCamera(), nullptr);
    EXPECT_EQ(photographers.front()->SnapshotCamera()->sceneObject()->parent(), cameras);
    EXPECT_FALSE(photographers.front()->SnapshotCamera()->sceneObject()->activeSelf());
    ASSERT_NE(photographers.front()->RenderTarget(), nullptr);
    photographers.front()->TakeTheShot();
    EXPECT_FLOAT_EQ(photographers.front()->SnapshotCamera()->fieldOfView(), arrestCamera->fieldOfView);
    // It stands where the arrest's camera does and looks the same way, so
    // the photograph is the arrest's shot.
    const Transform* snapshot = photographers.front()->SnapshotCamera()->transform();
    ExpectSamePlace(snapshot, arrestCamera->transform(), "the snapshot camera");
    const Engine::Vector3 ahead = snapshot->rotation() * Engine::Vector3(0.0f, 0.0f, 1.0f);
    const Engine::Vector3 arrestAhead = arrestCamera->transform()->rotation() * Engine::Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_GT(glm::dot(ahead, arrestAhead), 0.9999f);
    photographers.front()->Cleanup();

    rig->Cleanup(nullptr, nullptr);
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;
    Engine::SceneManager::UnloadScene(scene);
  }
}

}  // namespace

namespace {

// Who stands in each slot of the arrest: "Winner:Marchbank p1:Vantreece ...",
// the slots in the given order, an empty slot left out.
std::string Staging(SceneObject* arrest, const std::vector<const char*>& slots) {
  std::string text;
  for (const char* name : slots) {
    SceneObject* slot = Vesko::View::BoardCutsceneView::FindSlot(arrest, name);
    if (!slot) return std::string("no slot ") + name;
    for (auto* model : slot->GetComponentsInChildren<Vesko::View::SuspectView>(true)) {
      const std::string object = model->GetSceneObject()->name();  // "Harrowmere_Suspect_<name>(Clone)"
      const std::size_t from = object.rfind('_') + 1;
      text += (text.empty() ? "" : " ") + std::string(name) + ":" + object.substr(from, object.find('(') - from);
    }
  }
  return text;
}

}  // namespace

// Six seats, whatever the outcome: every seat's suspect stands in the
// arrest exactly once, one to a slot, the others numbered without gaps and
// then in the outcome's overflow slot.
TEST_F(StageSceneLoadTest, TheArrestOfSixSeatsStandsEverySeatOnceOneToASlot) {
  const Engine::Scene scene = Load("Harrowmere");
  ASSERT_TRUE(scene.IsValid());
  auto* view = Engine::FindObjectsOfType<Vesko::View::BoardCutsceneView>(true).front();
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  std::vector<std::string> suspects;
  for (const char* name : {"Vantreece", "Quell", "Sallow", "Fenwright", "Crane", "Marchbank"}) {
    const std::string id = std::string("seat_") + name;
    players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::AI, id, id, std::nullopt,
                                                                std::nullopt));
    suspects.push_back(std::string("Harrowmere_") + name);
    players.back()->ACTION_SetSuspectId(suspects.back(), std::nullopt);
  }
  gameData->ACTION_SetPlayers(players);
  const auto& store = BoardTesting::BuiltContent();
  gameData->ACTION_SetCardDeck(Vesko::Data::GameCardDeck::Create(store, "Harrowmere", suspects));
  Vesko::Logic::GameContext context(gameData, std::shared_ptr<const Vesko::DataStore::VeskoDataStore>(
                                                  &store, [](const Vesko::DataStore::VeskoDataStore*) {}));
  view->Init(context);
  SceneObject* arrest = view->CutsceneObject(ECutscene::Arrest);
  const std::vector<const char*> slots = {"Winner", "Arrested", "p1", "p2", "p3", "p4", "ExtraWin", "ExtraLoss"};
  struct Case {
    const char* name;
    std::string winner, culprit;
    bool won;
    std::string staged;
  };
  const Case cases[] = {
      {"Marchbank caught Crane", "seat_Marchbank", "Harrowmere_Crane", true,
       "Winner:Marchbank Arrested:Crane p1:Vantreece p2:Quell p3:Sallow p4:Fenwright"},
      {"Crane accused Crane", "seat_Crane", "Harrowmere_Crane", true,
       "Winner:Crane p1:Vantreece p2:Quell p3:Sallow p4:Fenwright ExtraWin:Marchbank"},
      {"nobody caught Quell", "", "Harrowmere_Quell", false,
       "Arrested:Quell p1:Vantreece p2:Sallow p3:Fenwright p4:Crane ExtraLoss:Marchbank"},
  };
  for (const Case& c : cases) {
    view->SetupArrestCutscene(c.winner, c.culprit, c.won);
    view->SetupArrestCutsceneAnimations(c.winner, c.culprit, c.won);
    EXPECT_EQ(Staging(arrest, slots), c.staged) << c.name;
    for (const std::string& suspect : suspects)
      EXPECT_NE(view->GetSuspectParentObjectInCutscene(suspect, ECutscene::Arrest), nullptr) << c.name << " " << suspect;
  }
  view->Cleanup();
  Engine::SceneManager::UnloadScene(scene);
}

// No piece of a room's furniture stands between a stage's shots and its
// figures: every prop is clear of the ground line from each shot to the
// figures' containers.
TEST_F(StageSceneLoadTest, NoFurnitureStandsBetweenAStagesShotsAndItsFigures) {
  for (const auto& theme : BoardTesting::BuiltContent().GetAllThemes()) {
    SCOPED_TRACE(theme->UniqueId);
    const Engine::Scene scene = Load(theme->UniqueId);
    ASSERT_TRUE(scene.IsValid());
    SceneObject* board = Root(scene, "ROOT_board");
    ASSERT_NE(board, nullptr);
    int stages = 0;
    for (auto* stage : Root(scene, "ReenactmentLocators")->GetComponentsInChildren<Vesko::View::BoardReenactmentView>(true)) {
      std::string room = "room_" + stage->RoomName();
      for (char& c : room) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      Transform* props = board->transform()->Find(room + "/Props");
      ASSERT_NE(props, nullptr) << room;
      const Transform* shots[] = {stage->OverviewContainer(), stage->ReenactmentContainer(),
                                  stage->SuspectCloseUpContainer(), stage->WeaponCloseUpContainer()};
      const Transform* figures[] = {stage->SuspectContainer(), stage->VictimContainer()};
      for (int i = 0; i < props->childCount(); ++i) {
        const Engine::Vector3 prop = props->GetChild(i)->position();
        for (const Transform* shot : shots)
          for (const Transform* figure : figures) {
            // The prop's distance from the ground line between the two.
            const Engine::Vector2 a(shot->position().x, shot->position().z), b(figure->position().x, figure->position().z);
            const Engine::Vector2 p(prop.x, prop.z), ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            EXPECT_GT(glm::length(p - (a + ab * t)), 0.5f)
                << stage->RoomName() << ": " << props->GetChild(i)->sceneObject()->name() << " stands in a shot";
          }
      }
      ++stages;
    }
    EXPECT_GT(stages, 0);
    Engine::SceneManager::UnloadScene(scene);
  }
}
