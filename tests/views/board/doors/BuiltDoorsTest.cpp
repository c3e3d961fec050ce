// The doors of the built board scenes as a match loads them: after the
// board's doors are set up every door's trigger has found, through its two
// finders, the corridor square its door opens onto and the room record it
// belongs to, and switched its volumes off; switched on for a move, a token
// entering its inner side swings the leaf open with its sound and leaving
// its outer side swings it shut with the other; the move step walking a
// token out of a room opens and shuts the door it leaves by.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/Audio.h"
#include "game/content/Room.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/board/FeedbackMovePlayer.h"
#include "views/steps/board/ITokenAudio.h"
#include "views/board/doors/BoardDoors.h"
#include "views/board/doors/DoorAnimationTrigger.h"
#include "views/board/doors/DoorPlayerDetector.h"
#include "views/board/movement/MoverTestSupport.h"
#include "views/board/doors/BuiltBoardTest.h"

namespace {

using Engine::SceneObject;
using Vesko::View::DoorAnimationTrigger;
using Vesko::View::DoorPlayerDetector;
using Strings = std::vector<std::string>;

class BuiltDoorsTest : public BoardSceneTesting::BuiltBoardTest {};

// Where the leaf reaches from its hinge, in its door frame's space: across
// the opening (-x) when shut, into the room (+z) when open.
Engine::Vector3 LeafReach(const DoorAnimationTrigger& trigger) {
  Engine::Transform* leaf = trigger.transform()->Find("Model/Leaf");
  return leaf ? leaf->localRotation() * Engine::Vector3(0, 0, 1) : Engine::Vector3(0.0f);
}

DoorPlayerDetector* Detector(const DoorAnimationTrigger& trigger, const char* name) {
  Engine::Transform* t = trigger.transform()->Find(std::string("Detectors/") + name);
  return t ? t->sceneObject()->GetComponent<DoorPlayerDetector>() : nullptr;
}

TEST_F(BuiltDoorsTest, EveryDoorFindsItsSquareAndRoomAndATokenPassingSwingsItOpenAndShut) {
  auto audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  Vesko::Feedback::IPresentationServices::Install(audio);
  const auto& store = BoardTesting::BuiltContent();
  for (const char* sound : {"SFX_DoorOpen", "SFX_DoorClose"}) EXPECT_NE(store.GetAudio(sound), nullptr) << sound;
  for (const auto& theme : store.GetAllThemes()) {
    SCOPED_TRACE(theme->UniqueId);
    ASSERT_TRUE(Open(*theme));

    DoorAnimationTrigger* first = nullptr;
    for (const Vesko::GameBoard::Location* room : match->board->Locations()) {
      SCOPED_TRACE(room->Name);
      Engine::Transform* roomObject = RoomObject(room->Name);
      Engine::Transform* doors = roomObject ? roomObject->Find("Doors") : nullptr;
      ASSERT_NE(doors, nullptr);
      const auto record = store.GetRoom(theme->UniqueId, room->Area->AreaName);
      ASSERT_NE(record, nullptr);
      ASSERT_EQ(doors->childCount(), static_cast<int>(room->GetDoors().size()));
      for (int d = 0; d < doors->childCount(); ++d) {
        auto* trigger = doors->GetChild(d)->sceneObject()->GetComponent<DoorAnimationTrigger>();
        ASSERT_NE(trigger, nullptr) << d;
        EXPECT_TRUE(trigger->DoorFound()) << d;
        // Both ends report the corridor square in front of the door.
        const auto& door = room->GetDoors()[static_cast<std::size_t>(d)];
        const Vesko::Utils::Coord corridor = match->board->GetBoardLocation(door.PointA) ? door.PointB : door.PointA;
        EXPECT_EQ(trigger->DoorCoords(), (std::vector<Vesko::Utils::Coord>{corridor, corridor})) << d;
        EXPECT_EQ(trigger->RoomId(), std::optional<std::string>(record->UniqueId)) << d;
        EXPECT_FALSE(trigger->TriggerObject()->activeSelf()) << d;
        EXPECT_EQ(trigger->State(), DoorAnimationTrigger::EState::Closed);
        EXPECT_NEAR(LeafReach(*trigger).x, -1.0f, 1e-3f) << d;
        EXPECT_EQ(trigger->m_OpenAudio, "SFX_DoorOpen");
        EXPECT_EQ(trigger->m_CloseAudio, "SFX_DoorClose");
        if (!first) first = trigger;
      }
    }
    ASSERT_NE(first, nullptr);

    // A token walking out through the first door: in at the inner side, out
    // past the outer one (the token's own component stands for its collider).
    audio->trace->clear();
    first->FEEDBACK_ChangeActivationState(true);
    ASSERT_TRUE(first->TriggerObject()->activeInHierarchy());
    DoorPlayerDetector* inner = Detector(*first, "InnerDetector");
    DoorPlayerDetector* outer = Detector(*first, "OuterDetector");
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    EXPECT_TRUE(inner->m_InteriorDoor);
    EXPECT_FALSE(outer->m_InteriorDoor);
    Vesko::View::PlayerView& token = *match->Token(0).view;
    inner->ColliderEntered(token);
    EXPECT_EQ(first->State(), DoorAnimationTrigger::EState::Open);
    for (int frame = 0; frame < 40; ++frame) Engine::FrameLoop::Step(0.02f);
    EXPECT_NEAR(LeafReach(*first).z, 1.0f, 1e-3f);
    outer->ColliderEntered(token);  // the other side of the same passage: no second opening
    inner->ColliderLeft(token);
    EXPECT_EQ(first->State(), DoorAnimationTrigger::EState::Open);
    outer->ColliderLeft(token);
    EXPECT_EQ(first->State(), DoorAnimationTrigger::EState::Closed);
    for (int frame = 0; frame < 40; ++frame) Engine::FrameLoop::Step(0.02f);
    EXPECT_NEAR(LeafReach(*first).x, -1.0f, 1e-3f);
    EXPECT_EQ(audio->Lines("play SFX_Door"), (Strings{"play SFX_DoorOpen", "play SFX_DoorClose"}));
  }
  Close();
  Vesko::Feedback::IPresentationServices::Install(nullptr);
}

}  // namespace

namespace {

// The move step walking a token out of the Boathouse over the loaded
// scene's doors: the door it leaves by opens on request, swings its leaf,
// and shuts when the token arrives; every door ends switched off and shut.
TEST_F(BuiltDoorsTest, AWalkOutOfARoomOpensAndShutsTheSceneDoorItLeavesBy) {
  auto audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  Vesko::Feedback::IPresentationServices::Install(audio);
  Vesko::Feedback::ITokenAudio::Install(audio);
  {
    ASSERT_TRUE(Open("Harrowmere", "Harrowmere"));
    MoverTesting::MoverBoard& game = *match;
    Engine::Transform* doors = board->transform()->Find("room_boathouse/Doors");
    ASSERT_NE(doors, nullptr);
    std::vector<DoorAnimationTrigger*> triggers;
    for (int d = 0; d < doors->childCount(); ++d)
      triggers.push_back(doors->GetChild(d)->sceneObject()->GetComponent<DoorAnimationTrigger>());

    MoverTesting::MoverToken& token = game.Token(0);
    const auto* boathouse = game.board->GetBoardLocationByName("Boathouse");
    ASSERT_NE(boathouse, nullptr);
    const Vesko::Utils::Coord from = boathouse->Area->Spaces.front(), to(8, 3);
    game.Place(token, from, to);
    token.player->SetReachableSpaces(
        game.board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, from, 6, {}, false));
    token.agent->SetSpeed(8.0f);
    Vesko::Feedback::FeedbackController controller;
    controller.Add(std::make_shared<Vesko::Feedback::FeedbackMovePlayer>(
        *game.context, "p1", std::vector<Vesko::Utils::Coord>{from, to}, false, false));
    int openedWhileWalking = 0;
    float widestSwing = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
      Engine::FrameLoop::Step(0.05f);
      controller.OnUpdate();
      if (controller.IsFinished()) break;
      for (DoorAnimationTrigger* trigger : triggers)
        if (token.mover->Moving() && trigger->State() == DoorAnimationTrigger::EState::Open) {
          ++openedWhileWalking;
          widestSwing = std::max(widestSwing, LeafReach(*trigger).z);
        }
    }
    ASSERT_TRUE(controller.IsFinished());
    EXPECT_GT(openedWhileWalking, 0);
    EXPECT_GT(widestSwing, 0.9f);  // the leaf stood open into the room
    for (int frame = 0; frame < 20; ++frame) Engine::FrameLoop::Step(0.05f);
    for (DoorAnimationTrigger* trigger : triggers) {
      EXPECT_EQ(trigger->State(), DoorAnimationTrigger::EState::Closed);
      EXPECT_FALSE(trigger->TriggerObject()->activeSelf());
      EXPECT_NEAR(LeafReach(*trigger).x, -1.0f, 1e-3f);
    }
    EXPECT_EQ(audio->Lines("play SFX_Door"), (Strings{"play SFX_DoorOpen", "play SFX_DoorClose"}));
  }
  Close();
  Vesko::Feedback::ITokenAudio::Install(nullptr);
  Vesko::Feedback::IPresentationServices::Install(nullptr);
}

// A door trigger's references that do not fit fail the scene's load naming
// the field (its fields are tried with the rig's, in BoardSceneLoadTest).
TEST_F(BuiltDoorsTest, DoorReferencesThatDoNotFitAreRefusedWithTheReason) {
  struct ReferenceCase {
    const char* field;
    bool object;
    const char* reason;
  };
  const ReferenceCase references[] = {
      {"m_Animation", true, "m_Animation names an object without a ClipPlayer"},
      {"m_DoorFinderColliders.0", true, "without a DoorAnimationDoorFinder"},
      {"m_PlayerDetectors.1", true, "without a DoorPlayerDetector"},
      {"m_PlayerDetectors.8", true, "m_PlayerDetectors.8 names no entry"},
      {"m_PlayerDetectors.x", true, "names no entry"},
      {"m_TriggerObject", false, "m_TriggerObject names an object"},
      {"m_Lens", true, "DoorAnimationTrigger takes no reference m_Lens"},
  };
  auto trigger = Engine::ComponentRegistry::Create("DoorAnimationTrigger");
  ASSERT_NE(trigger, nullptr);
  SceneObject* plain = SceneObject::Create("Plain");
  for (const ReferenceCase& c : references) {
    SCOPED_TRACE(c.field);
    std::string error;
    EXPECT_FALSE(Engine::ComponentRegistry::BindReference("DoorAnimationTrigger", *trigger, c.field,
                                                          c.object ? plain : nullptr, nullptr, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  Engine::Object::DestroyImmediate(plain);
}

}  // namespace
