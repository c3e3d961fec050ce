// Moves played frame by frame against a scripted mover: the token's
// animations at their events, other tokens faded while passed, the
// movement sound's shaping and stop sounds, and the steps that wait for
// mover events that a walk the mover declines never raises.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TokenTestSupport.h"
#include "engine/scene/RecordingAnimator.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "views/steps/board/FeedbackDelayedByTokenEvent.h"
#include "views/steps/board/FeedbackMovePlayer.h"
#include "views/steps/board/FeedbackQuickLoadMovePlayer.h"
#include "views/steps/board/FeedbackTokenMove.h"
#include "views/steps/board/FeedbackTokenMovementAudio.h"

namespace {

using namespace TokenTesting;
using namespace Vesko::Feedback;
using Strings = std::vector<std::string>;

class TokenWalk : public TokenTest {
protected:
  // Frames of 0.1 s until the controller drains; the stop sound reports
  // its end one frame after it started. Each frame's fade of p2 is kept.
  int Play(FeedbackController& controller, int maxFrames = 100) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Frame();
      if (audio->finishers.count("SFX_TokenStop")) stopSoundPending = true;
      controller.OnUpdate();
      otherFades.push_back(FadeOf("p2"));
      if (controller.IsFinished()) return frame;
      if (stopSoundPending && finishStopSound) {
        audio->Finish("SFX_TokenStop");
        stopSoundPending = false;
      }
    }
    return -1;
  }

  std::vector<float> otherFades;
  bool stopSoundPending = false;
  bool finishStopSound = true;
};

TEST_F(TokenWalk, ARoomToRoomWalkAnimatesFadesThePassedTokenAndEndsWithTheStopSound) {
  Place("p1", kBoathouse, kWineCellar);
  walker.mover->doors = {Coord(5, 3), Coord(6, 3)};
  walker.mover->distance = 6;
  walker.mover->walk = {{"door Harrowmere_Boathouse", "origin"}, {"origin", "enter p2"}, {"stretch 0.5"},
                        {"node"},
                        {"origin"},
                        {"stretch 1", "near"},
                        {}};
  walker.mover->endPlayers = {"p1", "p2"};
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackMovePlayer>(*context, "p1", std::vector<Coord>{kBoathouse, kWineCellar},
                                                      false, true));
  ASSERT_GT(Play(controller), 0);

  EXPECT_EQ(walker.animator->Describe(),
            (Strings{"CrossFade Token_Door 0.2", "CrossFade Token_Travel 0.2", "CrossFade Token_Stop 0.2"}));
  // The passed token went out (0.3 s to 0) and came back in full.
  EXPECT_LT(*std::min_element(otherFades.begin(), otherFades.end()), 0.01f);
  EXPECT_FLOAT_EQ(FadeOf("p2"), 1.0f);
  EXPECT_FLOAT_EQ(FadeOf("p1"), 1.0f);
  // The sounds in order, the stop sound last.
  EXPECT_EQ(audio->Lines("play"),
            (Strings{"play SFX_TokenMovement loop", "play SFX_TokenStart", "play SFX_TokenMovementStart",
                     "play SFX_TokenMovementStop", "play SFX_TokenStop"}));
  EXPECT_EQ(audio->trace->back(), "play SFX_TokenStop");
  EXPECT_EQ(walker.mover->log->back(), "walk " + kWineCellar.ToString());
  EXPECT_FALSE(walker.view->ColliderEnabled());  // on while walking, off once in the room
}

TEST_F(TokenWalk, TheMovementsStopSoundNeedsAWalkLongerThanFiveSquares) {
  struct Case {
    int distance;
    bool alreadyPlaying;
    bool played;
  };
  for (const Case& c : {Case{5, false, false}, Case{6, false, true}, Case{6, true, false}}) {
    audio->trace->clear();
    audio->playing.clear();
    if (c.alreadyPlaying) audio->playing.push_back("SFX_TokenMovementStop");
    walker.mover->distance = c.distance;
    walker.mover->walk = {{"near"}};
    auto sound = std::make_shared<FeedbackTokenMovementAudio>(walker.view);
    walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
    sound->OnStart();
    Frame();  // "near"
    EXPECT_EQ(audio->Lines("play").size(), c.played ? 1u : 0u) << c.distance << " " << c.alreadyPlaying;
    sound->OnEnd();
  }
}

TEST_F(TokenWalk, TheMovementSoundSwellsDiesAwayAndStartsEachLegFromSilence) {
  walker.mover->walk = {{"origin"}, {"stretch 0.5"}, {"stretch 1"}, {"node"}};
  auto sound = std::make_shared<FeedbackTokenMovementAudio>(walker.view);
  walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
  sound->OnStart();
  for (int i = 0; i < 4; ++i) Frame();
  // Another token's events are not this step's.
  other.mover->OnNearOriginPoint.Invoke("p2");
  walker.mover->OnNearOriginPoint.Invoke("p2");
  const float eased = std::sin(0.5f * 1.57079632679f);
  EXPECT_EQ(*audio->trace,
            (Strings{"step volume SFX_TokenMovement 0.05 0..0.8", "step pitch SFX_TokenMovement 0.01 0.1..1",
                     "volume SFX_TokenMovement " + BoardSceneFakes::Num(0.5f - 0.5f * eased),
                     "pitch SFX_TokenMovement " + BoardSceneFakes::Num(1.0f + (0.1f - 1.0f) * eased),
                     "volume SFX_TokenMovement 0", "pitch SFX_TokenMovement 0.1", "volume SFX_TokenMovement 0",
                     "pitch SFX_TokenMovement 0.1"}));
  sound->OnEnd();
}

TEST_F(TokenWalk, TheMovementSoundLastsHalfASecondAndTheStopSoundAfterNearingTheDestination) {
  struct Case {
    const char* name;
    bool missing;
    bool callback;
    int frames;  // after the "near" frame
  };
  // Frames of 0.125 s: 0.5 s to the stop sound; then its callback, its
  // length (0.375 s) without a callback, or nothing when it cannot play.
  for (const Case& c : {Case{"callback", false, true, 4}, Case{"length", false, false, 7},
                        Case{"missing", true, false, 4}}) {
    audio->trace->clear();
    audio->finishers.clear();
    audio->missing = c.missing ? Strings{"SFX_TokenStop"} : Strings{};
    audio->clipLengths["SFX_TokenStop"] = 0.375f;
    walker.mover->walk = {{"near"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    auto sound = std::make_shared<FeedbackTokenMovementAudio>(walker.view);
    walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
    sound->OnStart();
    Frame();  // "near"
    int frames = 0;
    while (!sound->IsFinished() && frames < 30) {
      Frame(0.125f);
      sound->OnUpdate();
      ++frames;
      if (c.callback) audio->Finish("SFX_TokenStop");
    }
    EXPECT_EQ(frames, c.frames) << c.name;
    sound->OnEnd();
  }
}

TEST_F(TokenWalk, WaitingStepsFinishWhenTheMoverDeclinesToWalk) {
  // The same room chosen again without the fade: the mover does not walk
  // and raises nothing, yet the move ends.
  Place("p1", kBoathouse, kBoathouseCorner);
  walker.mover->walks = false;
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackMovePlayer>(*context, "p1",
                                                      std::vector<Coord>{kBoathouse, kBoathouseCorner}, false, false));
  const int frames = Play(controller);
  ASSERT_GT(frames, 0);
  EXPECT_LE(frames, 10);  // the door animation (0.5 s) and a frame or two
  EXPECT_EQ(walker.animator->Describe(), Strings{"CrossFade Token_Door 0.2"});

  // A gate beside a walk that stops before reaching the door opens too.
  walker.mover->walks = true;
  walker.mover->walk = {{}};
  auto gate = std::make_shared<FeedbackDelayedByTokenEvent>(walker.view,
                                                            FeedbackDelayedByTokenEvent::EAgentMoverEvent::NEAR_INSIDE_DOOR);
  walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
  gate->OnStart();
  Frame();
  gate->OnUpdate();
  EXPECT_FALSE(gate->IsFinished());
  Frame();  // the walk is over
  gate->OnUpdate();
  EXPECT_TRUE(gate->IsFinished());
  gate->OnEnd();
  EXPECT_TRUE(gate->IsFinished());
}

TEST_F(TokenWalk, TheDoorGateWaitsForTheWalkThatStartsAfterIt) {
  // Beside a move the walk starts after the door animation and the fade: a
  // mover still at rest when the gate starts keeps it shut until it has
  // walked; one that never walks opens it after the grace time.
  auto gate = std::make_shared<FeedbackDelayedByTokenEvent>(walker.view,
                                                            FeedbackDelayedByTokenEvent::EAgentMoverEvent::NEAR_INSIDE_DOOR);
  gate->OnStart();
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
    gate->OnUpdate();
  }
  EXPECT_FALSE(gate->IsFinished()) << "opened before the walk began";
  walker.mover->walk = {{}, {}};
  walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
  Frame();
  gate->OnUpdate();
  EXPECT_FALSE(gate->IsFinished());
  for (int frame = 0; frame < 3 && !gate->IsFinished(); ++frame) {
    Frame();
    gate->OnUpdate();
  }
  EXPECT_TRUE(gate->IsFinished()) << "a walk that ended without the door event keeps the gate shut";
  gate->OnEnd();

  auto idle = std::make_shared<FeedbackDelayedByTokenEvent>(walker.view,
                                                            FeedbackDelayedByTokenEvent::EAgentMoverEvent::NEAR_INSIDE_DOOR);
  idle->OnStart();
  int frames = 0;
  while (!idle->IsFinished() && frames < 100) {
    Frame();
    idle->OnUpdate();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1) << "3 s of 0.1 s frames without a walk";
  idle->OnEnd();
}

TEST_F(TokenWalk, TheDoorGateOpensAtItsOwnTokensDoor) {
  walker.mover->walk = {{}, {"door Harrowmere_Boathouse"}, {}};
  auto gate = std::make_shared<FeedbackDelayedByTokenEvent>(walker.view,
                                                            FeedbackDelayedByTokenEvent::EAgentMoverEvent::NEAR_INSIDE_DOOR);
  walker.mover->MoveTo(*Player("p1"), *context, std::vector<Engine::Vector3>{{1, 0, 1}}, false);
  gate->OnStart();
  walker.mover->OnNearDoorFromInside.Invoke("p2", "Harrowmere_Boathouse");  // not its token
  Frame();
  gate->OnUpdate();
  EXPECT_FALSE(gate->IsFinished());
  Frame();
  EXPECT_TRUE(gate->IsFinished());
  gate->OnEnd();
}

TEST_F(TokenWalk, ATeleportEndsWhenTheMoverHasPlacedTheToken) {
  Place("p1", kCorridorA, kCorridorB);
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackMovePlayer>(*context, "p1", std::vector<Coord>{kCorridorA, kCorridorB},
                                                      true, true));
  // Placed in the second frame; the walk, its container, the move and the
  // queue each end one frame after the one inside them.
  EXPECT_EQ(Play(controller), 4);
  EXPECT_TRUE(audio->trace->empty());
  EXPECT_TRUE(walker.animator->Calls().empty());
  EXPECT_EQ(*walker.mover->log, Strings{"teleport " + kCorridorB.ToString()});
}

TEST_F(TokenWalk, QuickLoadPlacementTeleportsToTheSquaresPoint) {
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackQuickLoadMovePlayer>(*context, "p1", kWineCellar, true));
  ASSERT_GT(Play(controller), 0);
  EXPECT_EQ(*walker.mover->log, Strings{"teleport to points 1"});
  EXPECT_TRUE(audio->trace->empty());
}

TEST_F(TokenWalk, TokenFadesRunFromTheFarEndAndOnlyForcedOnesLandAtTheirEnd) {
  auto material = other.view->m_TokenMaterial;
  const int fade = FeedbackTokenMove::FeedbackTokenFade::FadeVertical();
  FeedbackTokenMove::FeedbackTokenFade out(material, 0.0f, 0.3f, false);
  out.OnStart();
  Frame();
  out.OnUpdate();
  EXPECT_NEAR(material->GetFloat(fade), 2.0f / 3.0f, 1e-4f);
  out.OnEnd();  // ended early: stays where it is
  EXPECT_NEAR(material->GetFloat(fade), 2.0f / 3.0f, 1e-4f);

  FeedbackTokenMove::FeedbackTokenFade back(material, 1.0f, 0.3f, true);
  back.OnStart();
  Frame();
  back.OnUpdate();
  EXPECT_NEAR(material->GetFloat(fade), 1.0f / 3.0f, 1e-4f);  // from 0 upwards
  back.OnEnd();
  EXPECT_FLOAT_EQ(material->GetFloat(fade), 1.0f);

  FeedbackTokenMove::FeedbackTokenFade already(material, 1.0f, 0.3f, true);
  EXPECT_TRUE(already.IsFinished());
  FeedbackTokenMove::FeedbackTokenFade none(nullptr, 0.0f, 0.3f, false);
  for (int i = 0; i < 3; ++i) {
    Frame();
    none.OnUpdate();
  }
  EXPECT_TRUE(none.IsFinished());
}

TEST_F(TokenWalk, AWalkCutShortLeavesNoTokenFaded) {
  walker.mover->walk = {{"enter p2"}, {}, {}, {}, {}};
  auto move = std::make_shared<FeedbackTokenMove>(*context, &board, "p1", std::vector<Engine::Vector3>{{1, 0, 1}},
                                                  false, false);
  move->OnStart();
  for (int i = 0; i < 3; ++i) {
    Frame();
    move->OnUpdate();
  }
  EXPECT_LT(FadeOf("p2"), 0.5f);
  move->OnEnd();  // skipped, say
  EXPECT_FLOAT_EQ(FadeOf("p2"), 1.0f);
  // Its listeners are gone with its end.
  const int children = move->Count();
  walker.mover->OnBeforeTokenCollision.Invoke("p1", "p2");
  EXPECT_EQ(move->Count(), children);
}

}  // namespace
