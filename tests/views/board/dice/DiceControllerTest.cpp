// The board scene's dice controller over a small match and a code-built dice
// scene: where the dice stand, a scripted pick-up, drag, spin and throw and
// the mirror events it sends, what is ignored while a throw runs, the mirror
// applied on a second device, the shuffle sound by mode, local play's
// mirror for the main screen only, and a throw too long to send.

#include "views/board/dice/DiceController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/codec/Bytes.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/EMatchMessage.h"
#include "game/state/GameData.h"
#include "game/state/StateJson.h"
#include "game/utils/UPlayersTestSupport.h"
#include "DiceTestScene.h"
#include "support/StubResourceLoadHandler.h"
#include "support/TestSupport.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/dice/DiceControllerInputHandler.h"
#include "views/support/RecordingSounds.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using View::DiceController;
using Json = nlohmann::json;
using EType = View::DiceRemoteEvent::EType;
using View::EViriSheetMode;

// One name ties three places together: the builder is registered under it, the asset's JSON refers
// to it, and the destructor of DieTemplates unregisters it.
constexpr const char* kDieTemplate = "DiceControllerTestDie";

// A room that keeps what is sent: the code, the text and the receivers
// (empty: everyone).
class RecordingRoom : public UPlayersTesting::FakeMultiplayerController {
public:
  // An empty receiver list stands for the broadcast overload, so a test can tell a message to
  // everyone from an addressed one by this field alone.
  struct Sent {
    int code = 0;
    std::string text;
    std::vector<int> receivers;
  };
  // Both overloads record the message and report success, so the controller under test never sees
  // a failed send.
  bool SendMessage(const Qzt::Network::NetworkMessage& message) override {
    sent.push_back({message.Code, Engine::ToString(message.Message), {}});
    return true;
  }
  bool SendMessage(const Qzt::Network::NetworkMessage& message, const std::vector<int>& receivers) override {
    sent.push_back({message.Code, Engine::ToString(message.Message), receivers});
    return true;
  }
  std::vector<Sent> sent;
};

// Serves the test die for every die of the "dice" bundle.
class DieTemplates final : public Testing::StubResourceLoadHandler {
public:
  // The builder is registered first and the asset that names it is made afterwards. If parsing or
  // creating the asset fails, the expectation at the end prints the reason, and the dice of the
  // running test then have no template to come from.
  DieTemplates() {
    Engine::TemplateRegistry::Register(kDieTemplate, [] {
      SceneObject* object = SceneObject::Create("Die");
      auto* box = object->AddComponent<Engine::BoxCollider>();
      box->SetSize(Vector3(0.01f));
      object->AddComponent<Engine::Rigidbody>();
      object->AddComponent<DiceTesting::ScriptedDie>();
      return object;
    });
    std::string error;
    // The pieces join to {"builder": "DiceControllerTestDie"}, a description that holds nothing
    // but the builder's name.
    auto description = Engine::TemplateAsset::Parse(std::string(R"({"builder": ")") + kDieTemplate + R"("})",
                                                    kDieTemplate, error);
    asset = description ? Engine::TemplateAsset::Create(description, error) : nullptr;
    EXPECT_NE(asset, nullptr) << error;
  }
  ~DieTemplates() override { Engine::TemplateRegistry::Unregister(kDieTemplate); }

  // The path is recorded but plays no part in the choice: whatever die is asked for in the dice
  // bundle, the same asset comes back, as long as the requested type matches it. Another
  // collection gets null.
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string& collection, const std::string&,
                                           const Engine::AssetType& type) override {
    paths.push_back(path);
    // The refusal is counted before the collection is looked at, so a load from any bundle uses
    // one up. With refuse at 1 the next load returns null and the one after it is served normally.
    if (refuse > 0) {
      --refuse;
      return nullptr;
    }
    return collection == DiceController::kDiceBundle && type.Matches(*asset) ? asset : nullptr;
  }

  std::shared_ptr<Engine::TemplateAsset> asset;
  std::vector<std::string> paths;
  // How many of the next loads find nothing.
  int refuse = 0;
};

// One device's dice scene over its own match: a camera looking down at a
// height of 12 (placed sideways by cameraX so two devices' dice never
// meet), the input surface, the simulator and the controller.
class DiceDevice {
public:
  // Builds the match state first, then the scene, then wires the controller and calls Init last,
  // because Init is handed the match context and works on the parts set before it. The room can be
  // used in this body although it is declared after the match, since member initializers have all
  // run by then.
  DiceDevice(Data::EGameType type, Data::EGameMode mode, float cameraX = 0.0f)
      : match({{"ada"}, {"bo"}, {"cpu", Data::EPlayerType::AI}}, "ada") {
    match.gameData->ACTION_SetGameType(type);
    match.gameData->ACTION_SetGameMode(mode);
    match.multiplayer.SetController(room);
    root = SceneObject::Create("DiceScene");
    SceneObject* cameraObject = SceneObject::Create("DiceCamera", root);
    cameraObject->transform()->SetPosition({cameraX, 12.0f, 0.0f});
    cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera = cameraObject->AddComponent<Engine::Camera>();
    SceneObject* surface = SceneObject::Create("DiceInput", root);
    surface->AddComponent<Engine::UI::RectTransform>();
    surface->AddComponent<Engine::UI::Image>();
    input = surface->AddComponent<View::DiceControllerInputHandler>();
    input->SetRaycastableGraphic(surface->GetComponent<Engine::UI::Image>());
    SceneObject* parent = SceneObject::Create("Dice", root);
    simulator = root->AddComponent<View::DicePhysicsSimulator>();
    dice = root->AddComponent<DiceController>();
    dice->SetDiceCamera(camera);
    dice->SetInputHandler(input);
    dice->SetSimulator(simulator);
    dice->SetDiceParent(parent->transform());
    // The scripted dice halt in the air, where no resting test would pass.
    dice->SetInvalidRollCheck(false);
    dice->Settings().RandomizeDefaultRotation = false;
    // Variant mode gets the Variant configuration, which the placement test finds to be one die.
    // Every other mode, ViriCards included, gets Classic with two dice.
    const auto config = mode == Data::EGameMode::Variant ? DataStore::EDiceConfig::Variant : DataStore::EDiceConfig::Classic;
    dice->Init(match.context, config, Engine::PhysicsWorld::Default().scene(),
               match.context.GetDataStore()->GetVanityItem("BaseDice"));
    // The three counters separate the outcomes of a throw. A valid one raises the start event
    // while it is being thrown and the end event once its replay has run out; an invalid one
    // raises neither, only the invalid event after its replay.
    dice->DiceRollStartEvent.Subscribe(View::IDiceController::DiceEvent::Handler::FromCallable(
        this, &starts, [this] { ++starts; }));
    dice->DiceRollEndEvent.Subscribe(
        View::IDiceController::DiceEvent::Handler::FromCallable(this, &ends, [this] { ++ends; }));
    dice->InvalidRollEvent.Subscribe(
        View::IDiceController::DiceEvent::Handler::FromCallable(this, &invalids, [this] { ++invalids; }));
  }

  ~DiceDevice() {
    // Cleanup has to come before the root is destroyed, because the controller is a component on
    // that root and the pointer would dangle afterwards. Some tests call Cleanup themselves, so
    // this is then a second call, which must be harmless.
    dice->Cleanup(match.context);
    Engine::Object::DestroyImmediate(root);
  }
  // The event handlers capture this, so a copied device would leave them counting on the original.
  DiceDevice(const DiceDevice&) = delete;
  DiceDevice& operator=(const DiceDevice&) = delete;

  // Every die halts after that many steps of the physics world from now.
  void HaltAfter(int steps) {
    for (int i = 0; i < dice->NumDice(); ++i) {
      auto* die = dynamic_cast<DiceTesting::ScriptedDie*>(dice->DieAt(i));
      ASSERT_NE(die, nullptr);
      // The count starts at this call and not at the throw, so call it shortly before the release
      // or Roll that is to be measured. It must also come before that call, because the whole
      // throw is simulated inside it.
      die->startStep = Engine::PhysicsWorld::Default().stepCount();
      die->haltAfter = steps;
    }
  }
  void ReplayToEnd() {
    // The tick limit keeps a replay that never finishes from hanging the run; the test then fails
    // on its end or invalid counter instead. The longest throw here is 300 steps, well below 2000.
    for (int i = 0; i < 2000 && simulator->IsBusy(); ++i) simulator->ReplayTick();
  }
  // The sent mirror events as JSON.
  Json Sent(std::size_t index) const { return Json::parse(room->sent.at(index).text); }
  // Reads the text back through the game's own state reader, where Sent gives the bare JSON. Tests
  // use Sent to pin the wire form and SentEvent to feed a second device or compare typed values.
  // An index past the end throws from at() in both.
  View::DiceRemoteEvent SentEvent(std::size_t index) const {
    View::DiceRemoteEvent event;
    EXPECT_TRUE(Data::TryReadState(room->sent.at(index).text, event));
    return event;
  }
  // Asks the controller itself for the placement, so comparisons with HeldAt show that dice or
  // targets went to that place, not that the place is right. The placement test checks the formula
  // on its own against the camera ray.
  Vector3 HeldAt(int die, const Vector2& pointer) const { return dice->_GetDiePositionForMousePointer(die, pointer); }
  Engine::Rigidbody* Body(int die) const { return dice->DieAt(die)->RigidBody(); }

  UPlayersTesting::Match match;
  SceneObject* root = nullptr;
  std::shared_ptr<RecordingRoom> room = std::make_shared<RecordingRoom>();
  Engine::Camera* camera = nullptr;
  View::DiceControllerInputHandler* input = nullptr;
  View::DicePhysicsSimulator* simulator = nullptr;
  DiceController* dice = nullptr;
  int starts = 0;
  int ends = 0;
  int invalids = 0;
};

// The fixture resets the process-wide state that the dice touch: frame loop, physics world, screen
// size, resource system and presentation services. Devices are created inside the tests and are
// gone before TearDown runs.
class DiceControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
    // The pixel values expected in the tests rest on this size: its centre is (960, 540).
    Engine::Screen::SetHeadlessSize(1920, 1080);
    // After the resets: the registry keeps the template's live tree.
    templates = std::make_shared<DieTemplates>();
    Qzt::ResourceSystem::ResourceSystem::Init(templates);
    Feedback::IPresentationServices::Install(sounds);
  }
  // Undoes SetUp from the last step to the first. The resource system lets go of the handler
  // before the fixture drops its own reference, and the template is unregistered while the physics
  // world and frame loop are still as the test left them. The screen size is set again because the
  // mirroring test shrinks it.
  void TearDown() override {
    Feedback::IPresentationServices::Install(nullptr);
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    templates.reset();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    Engine::PhysicsWorld::ResetForTests();
    Engine::FrameLoop::ResetForTests();
  }

  std::shared_ptr<DieTemplates> templates;
  // One recorder serves every device of a test, so tests with a sender and a receiver clear it in
  // between to tell whose sound was played.
  std::shared_ptr<Testing::RecordingSounds> sounds = std::make_shared<Testing::RecordingSounds>();
};

// The tolerance is for positions that reach the same point by different arithmetic. Where both
// sides come from the same call with the same input, the tests compare with EXPECT_EQ instead.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// [SECTION] Placement

TEST_F(DiceControllerTest, DiceStandOnTheRayHeldDiceAFixedSpreadApartTheOthersTheSettingsSpread) {
  struct Case {
    const char* name;
    Data::EGameMode mode;
    int dice;
  };
  for (const Case& c : {Case{"one die", Data::EGameMode::Variant, 1}, Case{"two dice", Data::EGameMode::Classic, 2}}) {
    SCOPED_TRACE(c.name);
    DiceDevice device(Data::EGameType::SinglePlayer, c.mode);
    DiceController& dice = *device.dice;
    ASSERT_EQ(dice.NumDice(), c.dice);
    // The four offsets all differ, so using one in place of another moves a die visibly: 0.3 is
    // the sideways spread, and 0.5, 0.7 and 0.9 are the distances along the ray for held, waiting
    // and result dice.
    dice.Settings().DiceHorizontalOffset = 0.3f;
    dice.Settings().DiceHoldCameraOffset = 0.5f;
    dice.Settings().DiceRollReadyCameraOffset = 0.7f;
    dice.Settings().DiceResultCameraOffset = 0.9f;

    // The local player's dice wait 0.2 of the screen height below the
    // centre, another player's 0.4; a result is shown at the centre.
    const Vector2 local = dice.GetReferencePointerPos(true, true);
    const Vector2 passive = dice.GetReferencePointerPos(true, false);
    const Vector2 result = dice.GetReferencePointerPos(false, true);
    // On a screen 1080 high, 0.2 is 216 pixels and 0.4 is 432. With y growing upwards the local
    // dice wait at y 324 and another player's at y 108, both at x 960.
    EXPECT_EQ(local, Vector2(960.0f, 540.0f - 216.0f));
    EXPECT_EQ(passive, Vector2(960.0f, 540.0f - 432.0f));
    EXPECT_EQ(result, Vector2(960.0f, 540.0f));

    const Vector3 camera = device.camera->transform()->position();
    // Rebuilds the expected point without the controller: start at the camera and go the given
    // distance along the ray through the pointer.
    auto onRay = [&](const Vector2& pointer, float distance) {
      return camera + device.camera->ScreenPointToRay(Vector3(pointer, 0.0f)).direction * distance;
    };
    // A single die stays on the ray itself. Of two dice, the first goes to the negative x side and
    // the second to the positive side by the same offset, so they end up twice the offset apart.
    auto spread = [&](int die, float offset) {
      return c.dice == 1 ? Vector3(0.0f) : Vector3(die == 0 ? -offset : offset, 0.0f, 0.0f);
    };
    const Vector2 pointer(700.0f, 300.0f);
    for (int die = 0; die < c.dice; ++die) {
      SCOPED_TRACE(die);
      // Held dice use the controller's fixed constant, so the 0.3 set above must not show here,
      // while the next two expectations depend on it.
      ExpectNear(device.HeldAt(die, pointer), onRay(pointer, 0.5f) + spread(die, DiceController::kHeldDiceSpread));
      ExpectNear(dice.GetDiePositionForPointerPosition(die, local, false), onRay(local, 0.7f) + spread(die, 0.3f));
      ExpectNear(dice.GetDiePositionForPointerPosition(die, result, true), onRay(result, 0.9f) + spread(die, 0.3f));
    }
    // False asks for the placement of another player's dice, so they must stand at the lower
    // passive point and not at the local one.
    dice.FEEDBACK_ResetDice(false);
    for (int die = 0; die < c.dice; ++die)
      ExpectNear(dice.GetDiePosition(die), dice.GetDiePositionForPointerPosition(die, passive, false));
  }
}

// [SECTION] The gesture

TEST_F(DiceControllerTest, PointerDownDragAndReleaseHoldSpinAndThrowTheDiceAndMirrorEachStep) {
  // A release with a movement throws along it; one without any still throws.
  for (const Vector2 releaseDelta : {Vector2(30.0f, 40.0f), Vector2(0.0f)}) {
    SCOPED_TRACE(releaseDelta.x);
    DiceDevice device(Data::EGameType::Online, Data::EGameMode::Classic);
    DiceController& dice = *device.dice;
    dice.FEEDBACK_ResetDice(true);
    dice.SetInputEnabled(true);
    // Clears whatever the set-up may have played, so that the later comparison sees the pick-up's
    // sound alone.
    sounds->sounds.clear();

    // Pick-up: held, physics off, pulled to the pointer, spinning.
    const Vector2 down(900.0f, 400.0f);
    dice.OnMousePointerDown(Vector3(down, 0.0f));
    EXPECT_TRUE(dice.Holding());
    for (int die = 0; die < 2; ++die) {
      EXPECT_EQ(device.Body(die)->bodyType(), Engine::RigidbodyType::Kinematic);
      EXPECT_FALSE(device.Body(die)->useGravity());
      EXPECT_EQ(dice.DiceTargetPositions()[die], device.HeldAt(die, down));
      for (int axis = 0; axis < 3; ++axis) {
        // The spin about each axis lies between half of 45 and 45, that is 22.5 to 45. The lower
        // bound matters because a spin near zero would leave a held die looking still.
        EXPECT_GE(dice.RotationAngles()[die][axis], 0.5f * 45.0f);
        EXPECT_LE(dice.RotationAngles()[die][axis], 45.0f);
      }
    }
    EXPECT_EQ(sounds->sounds, std::vector<std::string>{DiceController::kShuffleSound});
    ASSERT_EQ(device.room->sent.size(), 1u);
    EXPECT_EQ(device.room->sent[0].code, static_cast<int>(Host::EMatchMessage::DiceRemoteEvent));
    EXPECT_TRUE(device.room->sent[0].receivers.empty()) << "online: to every other device";
    const Json hold = device.Sent(0);
    EXPECT_EQ(hold["Type"], 1);
    // Positions travel as fractions of the sender's screen, here 900/1920 = 0.46875 and 400/1080,
    // about 0.37, so a device with another screen size can scale them to its own.
    EXPECT_FLOAT_EQ(hold["NormalizedPointerPosition"]["x"].get<float>(), 900.0f / 1920.0f);
    EXPECT_FLOAT_EQ(hold["NormalizedPointerPosition"]["y"].get<float>(), 400.0f / 1080.0f);
    EXPECT_EQ(hold["PointerDelta"]["x"], 0.0);
    // The exact comparison also shows that the spins survive the trip through JSON without
    // rounding.
    EXPECT_EQ(device.SentEvent(0).DiceRotationAngles, dice.RotationAngles());

    // Drag: the targets follow; the dice are pulled, not moved at once.
    const Vector3 before = dice.GetDiePosition(0);
    const Engine::Quaternion turnedFrom = dice.GetDieRotation(0);
    const Vector2 drag(1000.0f, 450.0f);
    dice.OnMousePointerDrag(Vector3(drag, 0.0f), {100.0f, 50.0f});
    EXPECT_EQ(dice.DiceTargetPositions()[1], device.HeldAt(1, drag));
    // A drag sets new targets and nothing more; the dice keep their position until the next Tick
    // moves them part of the way.
    EXPECT_EQ(dice.GetDiePosition(0), before);
    const Json dragged = device.Sent(1);
    EXPECT_EQ(dragged["Type"], 2);
    EXPECT_EQ(dragged["PointerDelta"]["x"], 100.0);
    // Spins are sent with the hold alone. Drag and release carry null, so a receiver has to keep
    // the ones it got at the pick-up.
    EXPECT_TRUE(dragged["DiceRotationAngles"].is_null());
    dice.Tick(0.1f);
    EXPECT_LT(glm::distance(dice.GetDiePosition(0), device.HeldAt(0, drag)), glm::distance(before, device.HeldAt(0, drag)));
    EXPECT_NE(dice.GetDieRotation(0), turnedFrom);

    // Release: physics on, the throw simulated and reported before the
    // call returns, its replay running; the release mirrored.
    device.HaltAfter(40);
    // The simulation runs to its end inside this call, which is why the halt is scripted just
    // before it and why the start event and the face indices can be checked straight after.
    dice.OnMousePointerUp(Vector3(drag, 0.0f), releaseDelta);
    EXPECT_FALSE(dice.Holding());
    EXPECT_EQ(device.Body(0)->bodyType(), Engine::RigidbodyType::Dynamic);
    EXPECT_TRUE(device.Body(0)->useGravity());
    EXPECT_EQ(device.starts, 1);
    EXPECT_TRUE(dice.IsRolling());
    EXPECT_EQ(dice.GetFaceIndices().size(), 2u);
    const auto replay = dice.FetchSimulationRollReplayData();
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->RollValid());
    // One record is kept per simulated step, so a die that halts after 40 steps leaves 40 records.
    EXPECT_EQ(replay->RollRecords().at(0).size(), 40u);
    const Json released = device.Sent(2);
    EXPECT_EQ(released["Type"], 3);
    EXPECT_EQ(released["PointerDelta"]["y"], static_cast<double>(releaseDelta.y));
    EXPECT_TRUE(released["DiceRotationAngles"].is_null());

    // While the throw replays, gestures, Roll and a second Replay change nothing.
    dice.OnMousePointerDown(Vector3(down, 0.0f));
    dice.OnMousePointerUp(Vector3(down, 0.0f), {10.0f, 10.0f});
    dice.Roll();
    // The data handed back is the throw that is already running; a replay that restarted or queued
    // would raise a second start or end event.
    dice.Replay(*replay);
    EXPECT_FALSE(dice.Holding());
    EXPECT_EQ(device.room->sent.size(), 3u);
    EXPECT_EQ(device.starts, 1);
    device.ReplayToEnd();
    EXPECT_EQ(device.ends, 1);
    EXPECT_EQ(device.invalids, 0);
  }
}

// Roll on held dice goes through a release first, so the room receives the hold and then a release
// before the throw. The dice must be dynamic again by then, since kinematic bodies would not react
// to the throw.
TEST_F(DiceControllerTest, RollWhileHeldLetsTheDiceGoThenThrowsOnce) {
  DiceDevice device(Data::EGameType::PlayWithFriends, Data::EGameMode::Classic);
  DiceController& dice = *device.dice;
  dice.SetInputEnabled(true);
  dice.OnMousePointerDown(Vector3(800.0f, 500.0f, 0.0f));
  device.HaltAfter(20);
  dice.Roll();
  EXPECT_FALSE(dice.Holding());
  EXPECT_EQ(device.Body(1)->bodyType(), Engine::RigidbodyType::Dynamic);
  ASSERT_EQ(device.room->sent.size(), 2u);
  EXPECT_EQ(device.SentEvent(1).Type, EType::Release);
  EXPECT_EQ(device.starts, 1);
  dice.Roll();
  EXPECT_EQ(device.starts, 1) << "a second Roll during the replay is ignored";
  device.ReplayToEnd();
  EXPECT_EQ(device.ends, 1);
}

// Covers the state straight after Init: a press and release leave no hold, no throw and no
// message. Switching input on must also reach the surface, because its graphic takes no pointer
// events while its raycast target is off.
TEST_F(DiceControllerTest, InputOffIgnoresTheGesture) {
  DiceDevice device(Data::EGameType::Online, Data::EGameMode::Classic);
  DiceController& dice = *device.dice;
  EXPECT_FALSE(dice.IsInputEnabled()) << "input is off after set-up";
  dice.OnMousePointerDown(Vector3(800.0f, 500.0f, 0.0f));
  dice.OnMousePointerUp(Vector3(800.0f, 500.0f, 0.0f), {5.0f, 5.0f});
  EXPECT_FALSE(dice.Holding());
  EXPECT_FALSE(dice.IsRolling());
  EXPECT_TRUE(device.room->sent.empty());
  dice.SetInputEnabled(true);
  EXPECT_TRUE(device.input->InputEnabled());
  EXPECT_TRUE(device.input->RaycastableGraphic()->raycastTarget());
}

TEST_F(DiceControllerTest, TheSurfacesPointerEventsDriveTheGestureAndItsMovementFeedsTheThrowStatistics) {
  DiceDevice device(Data::EGameType::SinglePlayer, Data::EGameMode::Classic);
  DiceController& dice = *device.dice;
  // The mean is taken over two movements, which gives the short sums in the table below.
  dice.Settings().DeltasQueueSize = 2;

  // The roll input throws only while the dice take input.
  device.HaltAfter(10);
  // Ignored because input is still off. No throw is simulated, so the halt set just before still
  // applies to the later roll.
  device.input->OnRollInput();
  EXPECT_EQ(device.starts, 0);
  dice.SetInputEnabled(true);
  Engine::UI::PointerEventData event(nullptr);
  event.position = {800.0f, 450.0f};
  device.input->OnPointerDown(event);
  EXPECT_TRUE(dice.Holding());
  event.position = {850.0f, 470.0f};
  event.delta = {50.0f, 20.0f};
  device.input->OnDrag(event);
  EXPECT_EQ(dice.DiceTargetPositions()[0], device.HeldAt(0, event.position));
  device.input->OnRollInput();
  EXPECT_EQ(device.starts, 1);
  EXPECT_FALSE(dice.Holding());
  EXPECT_TRUE(device.room->sent.empty()) << "a single-player match mirrors nothing";
  device.ReplayToEnd();

  // Per frame: the pointer's movement, its change per second, and the mean
  // of the last DeltasQueueSize movements (the first frame has none).
  struct Frame {
    float x;
    Vector2 speed;
    Vector2 acceleration;
    Vector2 average;
  };
  // With 0.1 seconds per frame, the step from 100 to 110 is a movement of 10, a change of (10 - 0)
  // / 0.1 = 100 and a mean of (0 + 10) / 2 = 5. The last frame moves by -10, so the change is (-10
  // - 20) / 0.1 = -300 and the mean (20 - 10) / 2 = 5. The zero of the first frame does enter the
  // mean.
  const Frame frames[] = {{100.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                          {110.0f, {10.0f, 0.0f}, {100.0f, 0.0f}, {5.0f, 0.0f}},
                          {130.0f, {20.0f, 0.0f}, {100.0f, 0.0f}, {15.0f, 0.0f}},
                          {120.0f, {-10.0f, 0.0f}, {-300.0f, 0.0f}, {5.0f, 0.0f}}};
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.x);
    Engine::Input::InjectMousePosition({f.x, 300.0f});
    Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(device.input->MousePointerPosition(), Vector2(f.x, 300.0f));
    EXPECT_EQ(dice.PointerSpeed(), f.speed);
    EXPECT_NEAR(dice.PointerAcceleration().x, f.acceleration.x, 1e-3f);
    EXPECT_EQ(dice.AveragePointerDelta(), f.average);
  }
}

TEST_F(DiceControllerTest, SetUpHidesTheDiceAndHandsTheRestingTestOnCleanUpForgetsTheDice) {
  for (const bool check : {true, false}) {
    SCOPED_TRACE(check);
    DiceDevice device(Data::EGameType::Online, Data::EGameMode::Classic);
    DiceController& dice = *device.dice;
    dice.SetInvalidRollCheck(check);
    // Dice shown and input on are the opposite of what Init must leave behind, so the checks after
    // it cannot pass by the starting state.
    dice.FEEDBACK_ShowDice(true);
    dice.SetInputEnabled(true);
    // A second Init on a controller in use, this time without a skin. The number of dice is known
    // from the configuration at once, but the die objects stay null until a skin is loaded, so
    // DieAt may return null while NumDice is 2.
    dice.Init(device.match.context, DataStore::EDiceConfig::ClassicViri, Engine::PhysicsWorld::Default().scene());
    EXPECT_EQ(device.simulator->InvalidRollCheck(), check);
    EXPECT_FALSE(device.camera->sceneObject()->activeSelf()) << "the dice are hidden";
    EXPECT_FALSE(dice.IsInputEnabled());
    EXPECT_EQ(dice.NumDice(), 2);
    EXPECT_EQ(dice.DieAt(0), nullptr) << "without a skin the dice come with the first skin load";
    dice.FEEDBACK_LoadDiceSkin(device.match.context.GetDataStore()->GetVanityItem("BaseDice"));
    ASSERT_NE(dice.DieAt(1), nullptr);
    EXPECT_EQ(dice.DieAt(1)->sceneObject()->name(), "ViriCards");

    dice.Cleanup(device.match.context);
    EXPECT_EQ(dice.NumDice(), 0);
    EXPECT_TRUE(dice.Dice()->empty());
    // Input is switched on again on purpose, so that the press below is ignored because the
    // controller has let go of the surface and not because input is off.
    dice.SetInputEnabled(true);
    Engine::UI::PointerEventData event(nullptr);
    device.input->OnPointerDown(event);
    EXPECT_FALSE(dice.Holding()) << "the surface is no longer followed";
  }
}

TEST_F(DiceControllerTest, AViriSheetModeShiftsTheDiceViewToItsPresetAndThePlacementFollows) {
  DiceDevice device(Data::EGameType::Online, Data::EGameMode::Classic);
  DiceController& dice = *device.dice;
  Events::EventDispatcherRegistry registry;
  device.match.context.SetEventDispatcher(&registry);
  auto* shifter = device.root->AddComponent<View::CameraFrustumShifter>();
  shifter->SetCamera(device.camera);
  dice.SetCameraFrustumShifter(shifter);
  dice.m_Presets = {{EViriSheetMode::Edit, -0.3f, 0.0f}, {EViriSheetMode::Overview, 0.0f, 0.2f}};
  // The device's constructor ran Init before this registry existed. Init has to run again, after
  // the dispatcher, the shifter and the presets are set, for the controller to follow the mode
  // changes.
  dice.Init(device.match.context, DataStore::EDiceConfig::Classic, Engine::PhysicsWorld::Default().scene());
  // The shift is reached over several frames; 40 frames of 0.1 seconds give it four seconds to
  // arrive.
  auto settle = [] {
    for (int i = 0; i < 40; ++i) Engine::FrameLoop::Step(0.1f);
  };
  auto& modes = registry.InputDispachers.ViriSheetModeChangeDispatcher;

  // The preset's shift is scaled to the screen's exact shape.
  modes.Dispatch(EViriSheetMode::Edit);
  settle();
  const float shift = shifter->HorizontalShift();
  EXPECT_NEAR(shift, -0.3f, 0.01f);
  // The reference point moves against the shift: at -0.3 the centre goes from 960 to about 960 +
  // 288 = 1248, and the height stays the same.
  EXPECT_EQ(dice.GetReferencePointerPos(false, true), Vector2(960.0f - 960.0f * shift, 540.0f));
  // A mode without a preset keeps the shift.
  modes.Dispatch(EViriSheetMode::Compare);
  settle();
  EXPECT_EQ(shifter->HorizontalShift(), shift);

  dice.Cleanup(device.match.context);
  // Overview's preset has a vertical shift of 0.2, so a controller that still listened would move
  // the view away from zero.
  modes.Dispatch(EViriSheetMode::Overview);
  settle();
  EXPECT_FLOAT_EQ(shifter->VerticalShift(), 0.0f) << "no longer followed after clean-up";
  // The registry is declared after the device and is destroyed before it, while the device's
  // destructor still calls Cleanup with this context. Clearing the pointer keeps that call from
  // reaching a dead registry.
  device.match.context.SetEventDispatcher(nullptr);
}

// [SECTION] Mirroring

TEST_F(DiceControllerTest, TheMirrorMovesASecondDevicesDiceScaledToItsScreen) {
  DiceDevice sender(Data::EGameType::Online, Data::EGameMode::Classic);
  DiceDevice receiver(Data::EGameType::Online, Data::EGameMode::Classic, 50.0f);
  sender.dice->SetInputEnabled(true);
  const Vector2 down(960.0f, 540.0f);
  const Vector2 drag(1440.0f, 270.0f);
  // Sends four events in order: hold at the centre, drag away, drag back to the centre, release.
  // The tests below pick them by index and play them to the receiver out of order.
  sender.dice->OnMousePointerDown(Vector3(down, 0.0f));
  sender.dice->OnMousePointerDrag(Vector3(drag, 0.0f), {480.0f, -270.0f});
  sender.dice->OnMousePointerDrag(Vector3(down, 0.0f), {-480.0f, 270.0f});
  sender.dice->OnMousePointerUp(Vector3(down, 0.0f), {0.0f, 0.0f});
  ASSERT_EQ(sender.room->sent.size(), 4u);
  sounds->sounds.clear();

  // The receiving screen is smaller: positions come back scaled to it.
  Engine::Screen::SetHeadlessSize(1280, 720);
  // The drag point is 0.75 of the width and 0.25 of the height, so on a screen of 1280 by 720 it
  // comes back as (960, 180). The centre becomes (640, 360).
  const Vector2 dragThere(960.0f, 180.0f);
  const Vector2 downThere(640.0f, 360.0f);
  DiceController& dice = *receiver.dice;

  // A drag while not holding moves the dice there at once.
  dice.HandleRemoteEvent(sender.SentEvent(1));
  EXPECT_FALSE(dice.Holding());
  ExpectNear(dice.GetDiePosition(0), receiver.HeldAt(0, dragThere));
  ExpectNear(dice.GetDiePosition(1), receiver.HeldAt(1, dragThere));

  // Hold: held, the sender's spins, the shuffle sound; a drag then pulls
  // the held dice instead of moving them.
  dice.HandleRemoteEvent(sender.SentEvent(0));
  EXPECT_TRUE(dice.Holding());
  EXPECT_EQ(dice.RotationAngles(), sender.dice->RotationAngles());
  EXPECT_EQ(sounds->sounds, std::vector<std::string>{DiceController::kShuffleSound});
  ExpectNear(dice.DiceTargetPositions()[0], receiver.HeldAt(0, downThere));
  dice.HandleRemoteEvent(sender.SentEvent(2));
  ExpectNear(dice.DiceTargetPositions()[1], receiver.HeldAt(1, downThere));
  // The target is already back at the centre while the die still stands where the first drag put
  // it; the Tick below brings it closer.
  ExpectNear(dice.GetDiePosition(0), receiver.HeldAt(0, dragThere));
  const float away = glm::distance(dice.GetDiePosition(0), receiver.HeldAt(0, downThere));
  dice.Tick(0.1f);
  EXPECT_LT(glm::distance(dice.GetDiePosition(0), receiver.HeldAt(0, downThere)), away);
  dice.HandleRemoteEvent(sender.SentEvent(3));
  EXPECT_FALSE(dice.Holding());
  EXPECT_FALSE(dice.IsRolling()) << "the throw itself comes with the roll action";

  // Events of no known type, or a hold without a spin per die, are logged
  // and change nothing.
  Testing::LogCapture log;
  View::DiceRemoteEvent unknown = sender.SentEvent(0);
  unknown.Type = static_cast<EType>(7);
  dice.HandleRemoteEvent(unknown);
  View::DiceRemoteEvent shortHold = sender.SentEvent(0);
  // Leaves one spin for two dice, the mismatch named in the log message below. Both bad events are
  // copies of a valid hold, so the check that nothing is held shows that they were refused.
  shortHold.DiceRotationAngles->pop_back();
  dice.HandleRemoteEvent(shortHold);
  EXPECT_FALSE(dice.Holding());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Received unspecified remote event type"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a hold names 1 spins for 2 dice"));
}

TEST_F(DiceControllerTest, TheVariantModePlaysNoShuffleSoundLocallyOrMirrored) {
  struct Case {
    Data::EGameMode mode;
    std::vector<std::string> sounds;
  };
  const std::vector<std::string> shuffle = {DiceController::kShuffleSound};
  for (const Case& c : {Case{Data::EGameMode::Classic, shuffle}, Case{Data::EGameMode::ViriCards, shuffle},
                        Case{Data::EGameMode::Variant, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    DiceDevice sender(Data::EGameType::Online, c.mode);
    DiceDevice receiver(Data::EGameType::Online, c.mode, 50.0f);
    sender.dice->SetInputEnabled(true);
    // The sender and the receiver are checked one after the other, each from an empty list, so a
    // sound played by one cannot stand in for the other.
    sounds->sounds.clear();
    sender.dice->OnMousePointerDown(Vector3(900.0f, 500.0f, 0.0f));
    EXPECT_EQ(sounds->sounds, c.sounds);
    sounds->sounds.clear();
    receiver.dice->HandleRemoteEvent(sender.SentEvent(0));
    EXPECT_TRUE(receiver.dice->Holding());
    EXPECT_EQ(sounds->sounds, c.sounds);
  }
}

TEST_F(DiceControllerTest, InLocalPlayTheMirrorGoesToTheMainScreenOnly) {
  DiceDevice phone(Data::EGameType::LocalPlay, Data::EGameMode::Classic);
  phone.room->Add("ada", 2, "Player");
  phone.room->Add("bo", 3, "Player");
  phone.dice->SetInputEnabled(true);
  Testing::LogCapture log;
  phone.dice->OnMousePointerDown(Vector3(900.0f, 500.0f, 0.0f));
  // The press itself still takes effect on the phone. Its hold is not kept for later, which is why
  // the drag after the screen has joined is the first message in the room.
  EXPECT_TRUE(phone.room->sent.empty()) << "without a main screen nothing is sent";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No main screen"));

  phone.room->Add("screen", 7, "Spectator");
  phone.dice->OnMousePointerDrag(Vector3(950.0f, 520.0f, 0.0f), {50.0f, 20.0f});
  ASSERT_EQ(phone.room->sent.size(), 1u);
  // The receiver is the number the spectator joined with; the other player's 3 must not appear.
  EXPECT_EQ(phone.room->sent[0].receivers, std::vector<int>{7});
  EXPECT_EQ(phone.SentEvent(0).Type, EType::Drag);
}

// [SECTION] Throws the record layout cannot carry

TEST_F(DiceControllerTest, AThrowOver255StepsIsInvalidWhereOtherDevicesReplayIt) {
  struct Case {
    Data::EGameType type;
    int steps;
    bool valid;
  };
  // The first two rows sit on either side of the limit: 255 steps still pass and 256 do not.
  // Single player and simulation have no such limit, so 300 steps stay valid there.
  const Case cases[] = {{Data::EGameType::Online, 255, true},          {Data::EGameType::Online, 256, false},
                        {Data::EGameType::PlayWithFriends, 300, false}, {Data::EGameType::LocalPlay, 300, false},
                        {Data::EGameType::SinglePlayer, 300, true},     {Data::EGameType::Simulation, 300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.steps));
    DiceDevice device(c.type, Data::EGameMode::Classic);
    device.HaltAfter(c.steps);
    // Roll throws although input is off after Init; only the gesture and the roll input depend on
    // that switch.
    device.dice->Roll();
    EXPECT_EQ(device.starts, c.valid ? 1 : 0);
    // An invalid throw leaves no face indices, so code that reads them has to be ready for an
    // empty list even while the dice are rolling.
    EXPECT_EQ(device.dice->GetFaceIndices().size(), c.valid ? 2u : 0u);
    EXPECT_TRUE(device.dice->IsRolling()) << "the throw is replayed either way";
    device.ReplayToEnd();
    EXPECT_EQ(device.ends, c.valid ? 1 : 0);
    EXPECT_EQ(device.invalids, c.valid ? 0 : 1);
  }
}

// [SECTION] Skins

TEST_F(DiceControllerTest, TheLoadedSkinIsKeptAndAnotherOneMakesNewDice) {
  DiceDevice device(Data::EGameType::SinglePlayer, Data::EGameMode::Classic);
  DiceController& dice = *device.dice;
  View::Die* first = dice.DieAt(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dice.GetValueForFaceIndex(0, 1), first->GetValueForFaceIndex(1));
  // Asking for the loaded skin again must return early: other code may hold pointers to the dice,
  // and making new ones would replace those objects.
  dice.FEEDBACK_LoadDiceSkin(dice.LoadedSkin());
  EXPECT_EQ(dice.DieAt(0), first) << "the same skin leaves the dice untouched";
  Testing::LogCapture log;
  // Null is accepted and means the default skin. It is logged, and a full set of two dice is there
  // afterwards.
  dice.FEEDBACK_LoadDiceSkin(nullptr);
  EXPECT_TRUE(log.Contains("falling back to the default dice skin"));
  EXPECT_NE(dice.DieAt(0), nullptr);
  EXPECT_EQ(dice.Dice()->size(), 2u);

  // A skin without a die's template takes that die from the default skin.
  auto gilded = std::make_shared<Data::VanityItem>(*dice.LoadedSkin());
  // Only the id differs from the loaded skin, and that is enough for it to count as another one.
  gilded->UniqueId = "GildedDice";
  // Refuses just the first load, the first die's own template. The retry from the default skin and
  // the second die's load are then served, so both dice exist, and the loaded skin is still
  // reported as the gilded one.
  templates->refuse = 1;
  dice.FEEDBACK_LoadDiceSkin(gilded);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The dice skin GildedDice has no die Regular"));
  EXPECT_NE(dice.DieAt(0), nullptr);
  EXPECT_NE(dice.DieAt(1), nullptr);
  EXPECT_EQ(dice.LoadedSkin(), gilded);
}

}  // namespace
