// The built board scenes load as a match loads them: the board-load step's
// loader registers the theme's scene, the scene manager builds it from the
// theme's bundle (meshes from its glTF model), and the board data's squares
// stand where the board navigation and the path search put them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "app/tasks/BoardSceneLoader.h"
#include "app/tasks/BoardSceneSource.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Vesko::BoardSceneLoader;
using Vesko::GameBoard;
using Vesko::Utils::Coord;

// These tests hold the built content against the code that uses it. Scenes, board data and tokens
// are loaded by the same calls a match uses, then compared with what GameBoard and BoardNavigation
// say about the same rooms and squares; names join the two sides, a room's name for scene objects
// and a Coord's text for squares. The camera rig is checked before Init, after it and after
// Cleanup, since which camera is live changes with each step. Two tests cover refusals, where bad
// fields, references or bundles must fail with a given error text.
class BoardSceneLoadTest : public BoardSceneTesting::LoadedSceneTest {};

// Compares axis by axis within 0.001, as positions computed along two routes need not match to the
// last bit. EXPECT_ lets one call report all the axes that are off.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(BoardSceneLoadTest, EveryThemeSceneLoadsWithItsObjectsAndMeshesAndLogsNothing) {
  // Goes over the themes in the content store, so a theme added there is covered without a change
  // here.
  for (const auto& theme : BoardTesting::BuiltContent().GetAllThemes()) {
    SCOPED_TRACE(theme->UniqueId);
    // Made before the load and anew for each theme, so that it catches the load's lines and a
    // warning is reported under the theme that caused it.
    Testing::LogCapture log;
    const Engine::Scene scene = Load(theme->UniqueId);
    ASSERT_TRUE(scene.IsValid());
    // Levels are compared by order: lines below Warning pass, anything from Warning up fails and
    // shows its text. The loop stands right after the load, so lines logged by the lookups further
    // down are not judged.
    for (const auto& line : log.Lines())
      EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;

    for (const char* name : {"ROOT_board", "TokenLocators", "LabelLocators", "SecretPassageLocators",
                             "RoomsHighlights", "GridOverlay", "ReenactmentLocators", "CameraParent"})
      EXPECT_NE(Root(scene, name), nullptr) << name;
    SceneObject* board = Root(scene, "ROOT_board");
    ASSERT_NE(board, nullptr);
    const auto gameBoard = BoardTesting::BuiltContent().GetGameBoardById(theme->BoardId);
    ASSERT_NE(gameBoard, nullptr);
    for (const GameBoard::Location* room : gameBoard->Locations()) {
      std::string lower = room->Name;
      // The scene names its room objects in lower case, so "Foyer" is looked up as "room_foyer".
      // Only the case changes; a space in a name stays. The cast to unsigned char is needed
      // because std::tolower is undefined for negative char values.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      Engine::Transform* ref = board->transform()->Find("room_" + lower);
      ASSERT_NE(ref, nullptr) << room->Name;
      EXPECT_NE(ref->Find("Victim"), nullptr) << room->Name;
      EXPECT_NE(ref->Find("Murderer"), nullptr) << room->Name;
      // Find takes a path here: the child "Roof", then "removable" below it. The overview pictures
      // switch this same object off to show the rooms, so renaming it affects both tests.
      EXPECT_NE(ref->Find("Roof/removable"), nullptr) << room->Name;
      Engine::Transform* floor = ref->Find("Floor");
      ASSERT_NE(floor, nullptr);
      auto* filter = floor->sceneObject()->GetComponent<Engine::MeshFilter>();
      ASSERT_NE(filter, nullptr);
      ASSERT_NE(filter->sharedMesh(), nullptr);
      // A mesh object may exist and still be empty, hence the vertex count on top of the null
      // check.
      EXPECT_GT(filter->sharedMesh()->vertexCount(), 0) << room->Name;
      auto* renderer = floor->sceneObject()->GetComponent<Engine::MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      // Exactly one material, and an ASSERT_, because element 0 is read next.
      ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
      // The floor's texture comes from the theme's bundle.
      EXPECT_NE(renderer->sharedMaterials()[0]->GetTexture("_MainTex").texture2D(), nullptr) << room->Name;
      // Each door's detectors and finders are triggers.
      Engine::Transform* doors = ref->Find("Doors");
      ASSERT_NE(doors, nullptr);
      // The count ties the scene to the board: a door too many or too few fails here, and the loop
      // then checks the parts of those doors that are there.
      EXPECT_EQ(doors->childCount(), static_cast<int>(room->GetDoors().size())) << room->Name;
      for (int d = 0; d < doors->childCount(); ++d)
        for (const char* part : {"InnerDetector", "OuterDetector", "FinderA", "FinderB"}) {
          Engine::Transform* t = doors->GetChild(d)->Find(std::string("Detectors/") + part);
          ASSERT_NE(t, nullptr) << part;
          auto* box = t->sceneObject()->GetComponent<Engine::BoxCollider>();
          ASSERT_NE(box, nullptr) << part;
          EXPECT_TRUE(box->isTrigger()) << part;
        }
    }
    // The real camera first under the camera parent, then the named cameras.
    SceneObject* cameras = Root(scene, "CameraParent");
    ASSERT_NE(cameras, nullptr);
    // Checked first because GetChild(0) below needs at least one child.
    ASSERT_GT(cameras->transform()->childCount(), 0);
    SceneObject* real = cameras->transform()->GetChild(0)->sceneObject();
    EXPECT_NE(real->GetComponent<Engine::Camera>(), nullptr);
    ASSERT_NE(real->GetComponent<Vesko::View::CameraFrustumShifter>(), nullptr);
    // The shifter has to hold the camera on its own object; having the component there is not
    // enough if it refers to some other camera or to none.
    EXPECT_EQ(real->GetComponent<Vesko::View::CameraFrustumShifter>()->GetCamera(), real->GetComponent<Engine::Camera>());
    for (const char* name : {"Overview", "RollDice", "Foyer", "Overview 4:3", "SnapshotCamera"})
      EXPECT_NE(cameras->transform()->Find(name), nullptr) << name;
    // Unloaded inside the loop, so that a finished theme's scene is gone before the next one
    // loads.
    Engine::SceneManager::UnloadScene(scene);
  }
}

// The scene's camera rig as the presenter finds it on "CameraParent": the
// real camera (found before the rig starts, for the dice camera), its brain,
// and after Init every named camera registered and switched off, the token
// cameras tracking the rig's follow point.
TEST_F(BoardSceneLoadTest, TheCameraParentCarriesTheRigWithEveryNamedCamera) {
  const auto gameBoard = BoardTesting::BuiltContent().GetGameBoardById("Harrowmere");
  ASSERT_NE(gameBoard, nullptr);
  const Engine::Scene scene = Load("Harrowmere");
  SceneObject* cameras = Root(scene, "CameraParent");
  ASSERT_NE(cameras, nullptr);
  auto* rig = cameras->GetComponent<Vesko::View::BoardCameraOverMind>();
  ASSERT_NE(rig, nullptr);
  Engine::Camera* real = cameras->transform()->GetChild(0)->sceneObject()->GetComponent<Engine::Camera>();
  EXPECT_EQ(rig->MainCamera(), real);
  EXPECT_NE(real->sceneObject()->GetComponent<Engine::CameraBrain>(), nullptr);
  // Until the rig starts, the overview is the live camera.
  ASSERT_NE(Engine::VirtualCamera::Live(), nullptr);
  // rfind with position 0 matches only at the start, so this is a "begins with" test: "Overview"
  // and "Overview 4:3" both pass, and the test does not fix which of the two is live.
  EXPECT_EQ(Engine::VirtualCamera::Live()->sceneObject()->name().rfind("Overview", 0), 0u);

  rig->Init(Vesko::Data::EGameType::SinglePlayer, nullptr, nullptr);
  EXPECT_EQ(rig->MainCamera(), real);
  // Five fixed names plus two per room, such as "Foyer" and "FoyerTopView". Each is also looked
  // for with " 4:3" added, so a board of nine rooms would give 5 + 18 = 23 names and 46 searches.
  std::vector<std::string> wanted = {"Overview", "RollDice", "Foyer", "FollowToken", "FollowTokenTopView"};
  for (const GameBoard::Location* room : gameBoard->Locations()) {
    wanted.push_back(room->Name);
    wanted.push_back(room->Name + "TopView");
  }
  const std::vector<std::string> names = rig->CameraNames();
  for (const std::string& name : wanted) {
    SCOPED_TRACE(name);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), name + " 4:3"), names.end());
    SceneObject* camera = rig->GetCameraByName(name);
    // Stops the test on a missing camera; the later use of "FollowToken" without a null check
    // relies on this, as that name is in the list.
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->activeSelf());
  }
  // The overview was live before Init; with the named cameras switched off, no camera may be left
  // live until one is chosen.
  EXPECT_EQ(Engine::VirtualCamera::Live(), nullptr);
  Engine::Transform* follow = cameras->transform()->Find("CameraFollow");
  ASSERT_NE(follow, nullptr);
  auto* token = rig->GetCameraByName("FollowToken")->GetComponent<Engine::VirtualCamera>();
  // Compares the pointers themselves: the camera must follow this very object, so that moving it
  // under a token moves what the camera tracks.
  EXPECT_EQ(token->followTarget.get(), follow);
  EXPECT_EQ(token->lookAtTarget.get(), follow);
  // The follow point goes under the acting token and back under the rig.
  SceneObject* tokenObject = SceneObject::Create("Token");
  rig->FEEDBACK_ChangeFollowTargetParent(tokenObject->transform());
  EXPECT_EQ(follow->parent(), tokenObject->transform());
  // Cleanup comes before the token is destroyed, so the follow point is back under the rig and no
  // longer a child of the object that goes away.
  rig->Cleanup(nullptr, nullptr);
  EXPECT_EQ(follow->parent(), cameras->transform());
  Engine::Object::DestroyImmediate(tokenObject);
  Engine::SceneManager::UnloadScene(scene);
}

// The rig's fields in a template: a field or reference a class does not
// take fails the object with the reason.
TEST_F(BoardSceneLoadTest, RigAndDoorFieldsThatDoNotFitAreRefusedWithTheReason) {
  // One refusal: the registered type name, the fields as JSON text, and a piece of the expected
  // message. Only that piece has to occur, so a message may say more around it.
  struct Case {
    const char* type;
    const char* fields;
    const char* reason;
  };
  // The cases mix four faults: a value of the wrong kind, a list of the wrong length, a number out
  // of range and a field name the class does not know. A new field's check belongs here with its
  // message.
  const Case cases[] = {
      {"VirtualCamera", R"({"fieldOfView": "wide"})", "fieldOfView is a number"},
      {"VirtualCamera", R"({"followOffset": [1, 2]})", "followOffset must be three numbers"},
      {"VirtualCamera", R"({"zoom": 2})", "VirtualCamera has no field zoom"},
      {"CameraBrain", R"({"m_DefaultBlendSeconds": -1})", "0 or more"},
      {"CameraBrain", R"({"m_Blend": 1})", "CameraBrain has no field m_Blend"},
      {"ClipPlayer", R"({"m_Clip": 3})", "ClipPlayer.m_Clip is a clip"},
      {"ClipPlayer", R"({"m_Clip": {"name": "open", "wrap": "Sometimes"}})", "not a well-formed clip"},
      {"ClipPlayer", R"({"m_Loop": true})", "ClipPlayer has no field m_Loop"},
      {"DoorAnimationTrigger", R"({"m_OpenAudio": 5})", "DoorAnimationTrigger.m_OpenAudio is an audio record name"},
      {"DoorAnimationTrigger", R"({"m_Volume": 1})", "DoorAnimationTrigger has no field m_Volume"},
      {"DoorPlayerDetector", R"({"m_InteriorDoor": "yes"})", "m_InteriorDoor is true or false"},
      {"SecretPassageAudioPlayer", R"({"m_RoomName": 2})", "SecretPassageAudioPlayer.m_RoomName is a room name"},
      {"SecretPassageAudioPlayer", R"({"m_Room": "Cellar"})", "SecretPassageAudioPlayer has no field m_Room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.fields);
    auto component = Engine::ComponentRegistry::Create(c.type);
    ASSERT_NE(component, nullptr);
    // A new string and a new component for each case, so text left by an earlier refusal cannot
    // satisfy a later search.
    std::string error;
    EXPECT_FALSE(Engine::ComponentRegistry::ReadFields(c.type, *component, Engine::Json::Value::parse(c.fields), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  auto rig = Engine::ComponentRegistry::Create("CameraOverMind");
  ASSERT_NE(rig, nullptr);
  std::string error;
  SceneObject* plain = SceneObject::Create("Plain");
  // Two different refusals on the same plain object: here the reference name is known but the
  // object lacks the component wanted, while "m_Lens" below is a name the rig does not take at
  // all.
  EXPECT_FALSE(Engine::ComponentRegistry::BindReference("CameraOverMind", *rig, "m_CameraFrustumShifter", plain,
                                                        nullptr, error));
  EXPECT_NE(error.find("without the component it needs"), std::string::npos) << error;
  EXPECT_FALSE(Engine::ComponentRegistry::BindReference("CameraOverMind", *rig, "m_Lens", plain, nullptr, error));
  EXPECT_NE(error.find("CameraOverMind takes no reference m_Lens"), std::string::npos) << error;
  // A renderer's picture is a texture, and only m_MainTex.
  auto renderer = Engine::ComponentRegistry::Create("MeshRenderer");
  ASSERT_NE(renderer, nullptr);
  // The rule is broken from both sides: first the right name with a mesh in place of a texture,
  // then a real texture under a wrong name. Both have to give the same message.
  EXPECT_FALSE(Engine::ComponentRegistry::BindReference("MeshRenderer", *renderer, "m_MainTex", nullptr,
                                                        std::make_shared<Engine::Mesh>(), error));
  EXPECT_NE(error.find("takes a picture as m_MainTex only"), std::string::npos) << error;
  EXPECT_FALSE(Engine::ComponentRegistry::BindReference("MeshRenderer", *renderer, "m_Bump", nullptr,
                                                        std::make_shared<Engine::Texture2D>(2, 2), error));
  EXPECT_NE(error.find("takes a picture as m_MainTex only"), std::string::npos) << error;
  Engine::Object::DestroyImmediate(plain);
}

TEST_F(BoardSceneLoadTest, TokenLocatorsAreSixPerRoomOnTheRoomsTokenSquaresInOrder) {
  const auto gameBoard = BoardTesting::BuiltContent().GetGameBoardById("Harrowmere");
  ASSERT_NE(gameBoard, nullptr);
  const auto navigation = Vesko::BoardNavigation::Build(*gameBoard);
  ASSERT_NE(navigation, nullptr);
  const Engine::Scene scene = Load("Harrowmere");
  SceneObject* tokens = Root(scene, "TokenLocators");
  ASSERT_NE(tokens, nullptr);
  // The count rules out extra entries and the lookup by name below rules out missing ones;
  // together they give one set of locators per room.
  EXPECT_EQ(tokens->transform()->childCount(), static_cast<int>(gameBoard->Locations().size()));
  for (const GameBoard::Location* room : gameBoard->Locations()) {
    Engine::Transform* locators = tokens->transform()->Find(room->Name);
    ASSERT_NE(locators, nullptr) << room->Name;
    const std::vector<Coord>& spots = gameBoard->GetTokenRoomLocators(*room);
    // Both sizes are asserted before the loop, since it reads elements 0 to 5 from each side.
    ASSERT_EQ(spots.size(), 6u) << room->Name;
    ASSERT_EQ(locators->childCount(), 6) << room->Name;
    // Child k must stand on spot k. Swapping two locators fails even though the same six positions
    // are still taken, so the order in the scene has to follow GetTokenRoomLocators.
    for (int k = 0; k < 6; ++k)
      ExpectNear(locators->GetChild(k)->position(), navigation->SquarePosition(spots[static_cast<std::size_t>(k)]),
                 room->Name + " locator " + std::to_string(k));
  }
}

// The board data holds a square per Coord on the walk-path layer, where the
// board view (and through it the path search) places that square.
TEST_F(BoardSceneLoadTest, BoardDataHasASquarePerCoordWhereTheBoardViewPutsIt) {
  for (const std::string boardId : BoardTesting::BuiltContent().GetBoardIds()) {
    SCOPED_TRACE(boardId);
    const auto gameBoard = BoardTesting::BuiltContent().GetGameBoardById(boardId);
    ASSERT_NE(gameBoard, nullptr);
    std::shared_ptr<const Vesko::BoardNavigation> navigation = Vesko::BoardNavigation::Build(*gameBoard);
    ASSERT_NE(navigation, nullptr);
    // This view gets the board and the navigation but no squares through BindBoardData, so its
    // positions come from those two alone and can serve as the measure for the template's squares.
    Vesko::View::BoardView view;
    view.LoadBoard(*gameBoard, navigation);

    auto data = Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>("GameAssets/3D/BoardData/" + boardId,
                                                                                  "ingame", "ingame");
    ASSERT_TRUE(data);
    SceneObject* copy = data->Instantiate();
    ASSERT_NE(copy, nullptr);
    const auto& spaces = gameBoard->GetBoard()->Spaces;
    EXPECT_EQ(copy->transform()->childCount(), static_cast<int>(spaces.size()));
    const int walkPath = Engine::LayerMask::NameToLayer("WalkPath");
    // A negative number would mean that no layer has this name; stopping here saves a failure for
    // each square.
    ASSERT_GE(walkPath, 0);
    for (const auto& space : spaces) {
      // The squares are found by the text of their Coord, so the names in the template must match
      // what Coord::ToString gives. With the equal count above, each space has its own square and
      // nothing else hangs there.
      Engine::Transform* square = copy->transform()->Find(space.Id.ToString());
      ASSERT_NE(square, nullptr) << space.Id.ToString();
      EXPECT_EQ(square->sceneObject()->layer(), walkPath);
      EXPECT_NE(square->sceneObject()->GetComponent<Engine::BoxCollider>(), nullptr);
      EXPECT_NE(square->sceneObject()->GetComponent<Engine::MeshRenderer>(), nullptr);
      const Vesko::View::BoardSpaceView* spaceView = view.FindBoardSpaceView(space.Id);
      ASSERT_NE(spaceView, nullptr) << space.Id.ToString();
      ExpectNear(square->position(), spaceView->GetPosition(), space.Id.ToString());
      // On the walkable mesh: the path search's snap keeps the token on its square.
      const auto snapped = view.SnapToWalkable(square->position());
      // Asserted before the value is read: an empty result means no walkable point was found for
      // the square.
      ASSERT_TRUE(snapped.has_value()) << space.Id.ToString();
      // Measured on the ground plane only, leaving height out. A snap of 0.3 in x and 0.3 in z is
      // about 0.42 away and passes; 0.4 and 0.4 is about 0.57 and fails.
      EXPECT_LT(std::hypot(snapped->x - square->position().x, snapped->z - square->position().z), 0.5f)
          << space.Id.ToString();
    }
    Engine::Object::DestroyImmediate(copy);
  }
}

// The token view loads each suspect's token by its variation: a lathed
// model with its highlight ring as first child, both drawn, the model
// standing on its square with its foot inside the ring.
TEST_F(BoardSceneLoadTest, EverySuspectHasItsTokenVariationsWithTheirRings) {
  // One capture spans all the tokens and is read after the loops, so a warning from any of these
  // loads fails the test.
  Testing::LogCapture log;
  const auto suspects = BoardTesting::BuiltContent().GetAllSuspects();
  // With no suspects the loops would check nothing and the test would pass, so an empty list fails
  // at once.
  ASSERT_FALSE(suspects.empty());
  for (const auto& suspect : suspects) {
    for (const char* variation : {"Token", "TokenAlt", "TokenElite"}) {
      SCOPED_TRACE(suspect->UniqueId + " " + variation);
      const auto model =
          Vesko::ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*suspect, "", "ingame", {variation});
      ASSERT_TRUE(model);
      SceneObject* token = model->Instantiate();
      ASSERT_NE(token, nullptr);
      auto* filter = token->GetComponent<Engine::MeshFilter>();
      ASSERT_TRUE(filter && filter->sharedMesh());
      EXPECT_GT(filter->sharedMesh()->vertexCount(), 0);
      EXPECT_NE(token->GetComponent<Engine::MeshRenderer>(), nullptr);
      ASSERT_GT(token->transform()->childCount(), 0);
      // The ring is taken by its place as first child, not by name, so another child put before it
      // would be measured instead.
      SceneObject* ring = token->transform()->GetChild(0)->sceneObject();
      EXPECT_NE(ring->GetComponent<Engine::MeshRenderer>(), nullptr);
      auto* ringFilter = ring->GetComponent<Engine::MeshFilter>();
      ASSERT_TRUE(ringFilter && ringFilter->sharedMesh());
      // These are the bounds of the meshes themselves, so the position or scale of the two objects
      // does not enter into the comparison.
      const Engine::Bounds body = filter->sharedMesh()->bounds(), halo = ringFilter->sharedMesh()->bounds();
      // The lowest point of the body lies at height 0, so a token placed at a square's position
      // neither floats nor sinks.
      EXPECT_NEAR(body.min().y, 0.0f, 1e-4f) << "stands on its square";
      // A flat ring: its tube is as thick as it is tall.
      const float ringInside = halo.extents.x - 2.0f * halo.extents.y;
      // The body's bounds cover the whole model, so its widest part at whatever height has to fit
      // inside the ring, along x as well as z.
      EXPECT_LT(std::max(body.extents.x, body.extents.z), ringInside) << "the foot hides the ring";
      Engine::Object::DestroyImmediate(token);
    }
  }
  for (const auto& line : log.Lines()) EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;
}

TEST_F(BoardSceneLoadTest, AThemeWhoseBundleLacksTheSceneLogsAndBuildsNothing) {
  Testing::LogCapture log;
  // An empty bundle name is refused at registration, before a scene is asked for; this gives the
  // "names no bundle" error.
  EXPECT_FALSE(BoardSceneLoader::Register({"Harrowmere", ""}));
  // Here a bundle is named but the scene asked for is not in it, which gives the "holds no board
  // scene" error. The one capture holds both errors, so the order of the two checks below does not
  // matter.
  EXPECT_FALSE(BoardSceneLoader::BuildInto("NoSuchTheme", "harrowmere_3d"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "holds no board scene Scenes/NoSuchTheme"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "names no bundle"));
}

}  // namespace
