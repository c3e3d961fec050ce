// A move out of a room presented by the move step over the real mover and
// a door trigger: the open request opens the door at once (the step names
// the room by its record's unique id, as the trigger does), the token
// walks out, its arrival closes the door, and the trigger ends switched off
// with its flags cleared.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/board/FeedbackMovePlayer.h"
#include "views/steps/board/ITokenAudio.h"
#include "views/board/doors/DoorAnimationDoorFinder.h"
#include "views/board/doors/DoorAnimationTrigger.h"
#include "views/board/doors/DoorPlayerDetector.h"
#include "views/board/movement/MoverTestSupport.h"

namespace {

using MoverTesting::Coord;
using Strings = std::vector<std::string>;

// The player's state is already at the destination when the step starts, and the step only
// presents the move. It asks the trigger to switch on and open, the mover walks the token, and the
// mover's arrival event closes the door.
TEST(DoorWalk, AWalkOutOfARoomOpensItsDoorOnRequestAndItsArrivalClosesIt) {
  Engine::FrameLoop::ResetForTests();
  auto audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  Vesko::Feedback::IPresentationServices::Install(audio);
  // One recorder takes both services, so door sounds and token sounds end up in a single trace in
  // the order they were played.
  Vesko::Feedback::ITokenAudio::Install(audio);
  {
    // The match lives in an inner block so that its tokens are destroyed before the services are
    // taken away and the frame loop is reset.
    MoverTesting::MoverBoard match("Harrowmere");
    ASSERT_TRUE(match.Valid());
    MoverTesting::MoverToken& token = match.Token(0);
    const auto* boathouse = match.board->GetBoardLocationByName("Boathouse");
    ASSERT_NE(boathouse, nullptr);
    // The Boathouse's door, both its doorways' corridor squares.
    Engine::SceneObject* door = Engine::SceneObject::Create("door");
    // No clip player is attached. The state and the sounds are checked here without an animation.
    auto* trigger = door->AddComponent<Vesko::View::DoorAnimationTrigger>();
    trigger->m_OpenAudio = "SFX_DoorOpen";
    trigger->m_CloseAudio = "SFX_DoorClose";
    trigger->m_TriggerObject = Engine::SceneObject::Create("volume", door);
    std::vector<const Vesko::View::BoardSpaceView*> corridor;
    for (const auto& space : match.board->GetBoard()->Spaces)
      if (!match.board->GetBoardLocation(space.Id)) corridor.push_back(match.view.FindBoardSpaceView(space.Id));
    for (int i = 0; i < 2; ++i) {
      Engine::SceneObject* end = Engine::SceneObject::Create("finder", door);
      end->transform()->SetPosition(match.view.GetBoardSpaceView(boathouse->GetDoors()[i].PointB).GetPosition());
      trigger->m_DoorFinderColliders.emplace_back(end->AddComponent<Vesko::View::DoorAnimationDoorFinder>());
    }
    auto* outer = Engine::SceneObject::Create("outer", trigger->m_TriggerObject.get())
                      ->AddComponent<Vesko::View::DoorPlayerDetector>();
    // There is no inner detector, so the opening seen below comes from the step's request and not
    // from a token entering the room's side.
    trigger->m_PlayerDetectors = {outer};
    trigger->Init(*match.context, corridor);
    // Four frames complete the discovery. It must be over before the move, as requests are matched
    // by the squares and the room found here.
    for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.1f);
    ASSERT_TRUE(trigger->DoorFound());

    // From the Boathouse out to the corridor beyond its east door.
    const Coord from = boathouse->Area->Spaces.front();
    const Coord to(8, 3);
    // Sets the player's state to the corridor square while the token still stands in the room,
    // which is the situation the move step expects.
    match.Place(token, from, to);
    token.player->SetReachableSpaces(
        match.board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, from, 6, {}, false));
    // Twice the speed the support code gives a token. The loop below allows 300 frames of 0.1 s,
    // so 30 seconds of walking at most.
    token.agent->SetSpeed(8.0f);
    Vesko::Feedback::FeedbackController controller;
    controller.Add(std::make_shared<Vesko::Feedback::FeedbackMovePlayer>(*match.context, "p1",
                                                                         std::vector<Coord>{from, to}, false, false));
    // Sampled during the walk, because by the end the door is closed and the trigger off, and the
    // final state cannot show that either was ever different.
    bool openedWhileWalking = false, triggerOnWhileWalking = false;
    for (int frame = 0; frame < 300; ++frame) {
      Engine::FrameLoop::Step(0.1f);
      // The frame moves the token first and the controller then looks at the result, so a step can
      // finish in the frame in which the token arrives.
      controller.OnUpdate();
      if (controller.IsFinished()) break;
      if (token.mover->Moving()) {
        openedWhileWalking = openedWhileWalking || trigger->State() == Vesko::View::DoorAnimationTrigger::EState::Open;
        triggerOnWhileWalking = triggerOnWhileWalking || trigger->TriggerObject()->activeSelf();
      }
    }
    ASSERT_TRUE(controller.IsFinished());
    EXPECT_TRUE(openedWhileWalking);
    EXPECT_TRUE(triggerOnWhileWalking);
    EXPECT_EQ(trigger->State(), Vesko::View::DoorAnimationTrigger::EState::Closed);
    EXPECT_FALSE(trigger->TriggerObject()->activeSelf());
    // The narrower filter leaves out other sounds that share the recorder. Exactly one opening and
    // one closing may remain.
    EXPECT_EQ(audio->Lines("play SFX_Door"), (Strings{"play SFX_DoorOpen", "play SFX_DoorClose"}));
    EXPECT_LT(Engine::Vectors::Distance(token.Position(), match.view.GetNavMeshWorldPos(to)), 1e-3f);
    EXPECT_EQ(token.Count("near"), 1);
    EXPECT_EQ(token.Count("inside " + boathouse->CardId), 1);
    // Destroyed inside the block, while the context the trigger was initialised with still exists.
    Engine::DestroyImmediate(door);
  }
  Vesko::Feedback::ITokenAudio::Install(nullptr);
  Vesko::Feedback::IPresentationServices::Install(nullptr);
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
