// The secret-passage steps (the token's hand-over to a passage, a room's
// passage opened or closed, its sound player armed) and the cutscene steps
// (a timeline played until it stops, deactivated, its figures set up).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TokenTestSupport.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/RecordingTimeline.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/LoadGameLogic.h"
#include "views/steps/board/FeedbackArmSecretPassageAudioPlayer.h"
#include "views/steps/board/FeedbackCutsceneSetupSteps.h"
#include "views/steps/board/FeedbackPlayCutscene.h"
#include "views/steps/board/FeedbackTokenSecretPassageAnim.h"
#include "views/steps/board/FeedbackToggleSecretPassage.h"
#include "support/TestSupport.h"

namespace {

using namespace TokenTesting;
using namespace Vesko::Feedback;
using BoardSceneFakes::FakeCutsceneView;
using Engine::RecordingAnimator;
using Engine::RecordingTimeline;
using Engine::SceneObject;
using Strings = std::vector<std::string>;
using ECutscene = Vesko::View::CutsceneView::ECutscene;

// Scene for the passage steps: a room object under the board root with its own animator, and a
// separate passage object whose animator moves the locator below it. Tests read both animators'
// recorded calls to tell the room's part of a step from the passage's.
class PassageSteps : public TokenTest {
protected:
  void SetUp() override {
    // The base set-up has to come first, because it creates the walker and connects the board that
    // the following lines extend.
    TokenTest::SetUp();
    theBoard = BoardTesting::BuiltContent().GetGameBoardById("Harrowmere");
    boathouse = theBoard->GetBoardLocationByName("Boathouse");
    SceneObject* boardRoot = SceneObject::Create("Board");
    board.root = boardRoot->transform();
    SceneObject* room = SceneObject::Create("room_boathouse", boardRoot);
    roomAnimator = room->AddComponent<RecordingAnimator>();
    // The single clip's 0.7 s is what a toggle on this room reports as its duration.
    roomAnimator->clips = {{"open_secret_passage", 0.7f}};
    SceneObject* passages = SceneObject::Create("Passages");
    passageAnimator = passages->AddComponent<RecordingAnimator>();
    passageAnimator->clips = {{"secret_passage", 1.0f}, {"close_secret_passage", 0.5f}};
    locator = SceneObject::Create("Locator", passages)->transform();
    tokens = SceneObject::Create("Tokens")->transform();
    // The walker gets a known parent, so a test can see that the hand-over returns the token to
    // where it hung before.
    walker.view->transform()->SetParent(tokens, false);
  }

  // Frames of 0.125 s with one update each until the step is finished.
  static int Updates(IFeedback& step, int maxFrames = 50) {
    // The count starts at 1 and includes the finishing frame: a 0.7 s step gives 6, since five
    // frames reach only 0.625 s. The clock advances before the update, so the first update already
    // sees 0.125 s.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Frame(0.125f);
      step.OnUpdate();
      if (step.IsFinished()) return frame;
    }
    // A step that never finishes gives -1, which fails the caller's comparison instead of hanging
    // the test.
    return -1;
  }

  std::shared_ptr<Vesko::GameBoard> theBoard;
  // Raw pointer obtained from theBoard, which the fixture holds for the length of the test.
  const Vesko::GameBoard::Location* boathouse = nullptr;
  RecordingAnimator* roomAnimator = nullptr;
  RecordingAnimator* passageAnimator = nullptr;
  Engine::Transform* locator = nullptr;
  Engine::Transform* tokens = nullptr;
};

TEST_F(PassageSteps, LeavingThroughAPassageFadesAndClosesTheStartRoomsPassage) {
  auto container = std::make_shared<ParallelFeedback>();
  // The step receives its own container as a raw pointer, so it can add further steps while it
  // runs. The container in turn shares ownership of the step once it is added.
  auto handOver = std::make_shared<FeedbackTokenSecretPassageAnim>(true, walker.view, locator, *context,
                                                                   container.get(), boathouse, &board);
  EXPECT_FLOAT_EQ(handOver->Duration(), 1.2f);
  container->Add(handOver);
  container->OnStart();
  // With a zero offset under the locator, the token goes wherever the passage's animation takes
  // the locator.
  EXPECT_EQ(walker.view->transform()->parent(), locator);
  EXPECT_EQ(walker.view->transform()->localPosition(), Engine::Vector3(0.0f));
  EXPECT_FALSE(walker.mover->agentEnabled);
  EXPECT_EQ(passageAnimator->Describe(), Strings{"Play secret_passage"});

  // Frames of 0.125 s: the second passes a fifth of 1.2 s and adds the
  // fade and the closing, which start in the third.
  int frames = 0;
  // After one frame 0.125 s have passed, below the threshold of 0.24 s; after two it is 0.25 s, so
  // the addition happens in the second update.
  for (; frames < 2; ++frames) {
    Frame(0.125f);
    container->OnUpdate();
  }
  // The hand-over itself plus the one sequence it added. An ASSERT, because the checks below make
  // no sense without that sequence.
  ASSERT_EQ(container->Count(), 2);
  EXPECT_TRUE(board.log->empty());
  Frame(0.125f);
  container->OnUpdate();
  ++frames;
  EXPECT_EQ(*board.log, (Strings{"arm Boathouse 4"}));
  // The room's clip list holds only the opening clip, yet the closing is played: the name is not
  // looked up there, and only the time comes from the list.
  EXPECT_EQ(roomAnimator->Describe(), Strings{"Play close_secret_passage"});
  // The limit of 40 frames keeps a container that never finishes from looping for ever.
  while (!container->IsFinished() && frames < 40) {
    Frame(0.125f);
    container->OnUpdate();
    ++frames;
  }
  // This counts the whole container, so the added fade and closing have also ended by then.
  EXPECT_EQ(frames, 10);  // 1.25 s: past the 1.2 s of the hand-over
  // Only the end gives the token back to its former parent and returns the passage to idle.
  container->OnEnd();
  EXPECT_EQ(walker.view->transform()->parent(), tokens);
  EXPECT_EQ(passageAnimator->Describe(), (Strings{"Play secret_passage", "Play idle"}));
}

TEST_F(PassageSteps, ArrivingPlaysTheClosingAndAddsNothing) {
  auto container = std::make_shared<ParallelFeedback>();
  // Room and board are left out here, as an arriving token has no start room to close.
  auto handOver =
      std::make_shared<FeedbackTokenSecretPassageAnim>(false, walker.view, locator, *context, container.get());
  container->Add(handOver);
  container->OnStart();
  EXPECT_EQ(passageAnimator->Describe(), Strings{"Play close_secret_passage"});
  // The same 10 frames as when leaving, although the closing clip lasts just 0.5 s: the
  // hand-over's time does not follow the length of the clip it plays.
  EXPECT_EQ(Updates(*handOver), 10);
  EXPECT_EQ(container->Count(), 1);
}

TEST_F(PassageSteps, DuringAReplayNothingIsAnimatedButTheHandOverStillWaitsAndFades) {
  Vesko::Logic::LoadGameLogic loader;
  // Having a LoadGameLogic as the context's game logic is what makes the steps treat this as a
  // replay.
  context->SetGameLogic(&loader);
  auto container = std::make_shared<ParallelFeedback>();
  auto handOver = std::make_shared<FeedbackTokenSecretPassageAnim>(true, walker.view, locator, *context,
                                                                   container.get(), boathouse, &board);
  container->Add(handOver);
  container->OnStart();
  EXPECT_EQ(Updates(*handOver), 10);
  EXPECT_TRUE(passageAnimator->Calls().empty());
  EXPECT_EQ(container->Count(), 2);  // the fade sequence
  // Its passage toggle took no time and played nothing.
  FeedbackToggleSecretPassage toggle(true, boathouse, *context, &board);
  toggle.OnStart();
  // Finished straight after its start, without a frame or an update.
  EXPECT_TRUE(toggle.IsFinished());
  EXPECT_TRUE(roomAnimator->Calls().empty());
  // The loader is a local object and the context outlives it, so the pointer is cleared before the
  // loader goes away.
  context->SetGameLogic(nullptr);
}

TEST_F(PassageSteps, APassageWithoutClipsTakesOneUpdateAndStillFades) {
  passageAnimator->clips.clear();
  auto container = std::make_shared<ParallelFeedback>();
  auto handOver = std::make_shared<FeedbackTokenSecretPassageAnim>(true, walker.view, locator, *context,
                                                                   container.get(), boathouse, &board);
  container->Add(handOver);
  container->OnStart();
  // Even with no clip to time it, the step does not finish in its start; it needs one update, and
  // that update is also where the fade is added.
  EXPECT_FALSE(handOver->IsFinished());
  EXPECT_EQ(walker.view->transform()->parent(), locator);  // hung under the locator all the same
  EXPECT_EQ(Updates(*handOver), 1);
  EXPECT_EQ(container->Count(), 2);
  EXPECT_TRUE(passageAnimator->Calls().empty());
}

TEST_F(PassageSteps, ATogglePlaysTheRoomsAnimationForItsFirstClip) {
  FeedbackToggleSecretPassage open(true, boathouse, *context, &board);
  open.OnStart();
  EXPECT_EQ(roomAnimator->Describe(), Strings{"Play open_secret_passage"});
  EXPECT_FLOAT_EQ(open.Duration(), 0.7f);
  EXPECT_EQ(Updates(open), 6);  // 0.75 s

  // A room without clips, without an object, or no room at all: at once.
  roomAnimator->clips.clear();
  // SetUp creates no scene object for this room, which makes it the case of a room without an
  // object.
  const auto* chapel = theBoard->GetBoardLocationByName("Chapel");
  // The cast gives all three list entries the same pointer type; a bare nullptr would keep the
  // loop's list from being deduced.
  for (auto* location : {boathouse, chapel, static_cast<const Vesko::GameBoard::Location*>(nullptr)}) {
    FeedbackToggleSecretPassage close(false, location, *context, &board);
    close.OnStart();
    EXPECT_TRUE(close.IsFinished());
  }
  // Still the one call from the opening above, so none of the three closings played anything.
  EXPECT_EQ(roomAnimator->Calls().size(), 1u);
}

TEST_F(PassageSteps, ArmingGoesToTheBoardInTheEnd) {
  FeedbackArmSecretPassageAudioPlayer arm(&board, "Chapel",
                                          FeedbackArmSecretPassageAudioPlayer::EEvent::Open);
  arm.OnStart();
  // Starting the step leaves the board alone; the arming is done by OnEnd.
  EXPECT_TRUE(board.log->empty());
  arm.OnEnd();
  EXPECT_EQ(*board.log, Strings{"arm Chapel 2"});
  FeedbackArmSecretPassageAudioPlayer none(nullptr, "Chapel", FeedbackArmSecretPassageAudioPlayer::EEvent::Close);
  // Without a board the end must simply do nothing; getting through this call is the whole check.
  none.OnEnd();
}

// Scene with a timeline for the intro only. Its object starts inactive, so activation by a step is
// visible, and the arrest cutscene serves as the case without a timeline.
class CutsceneSteps : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    view = SceneObject::Create("Cutscenes")->AddComponent<FakeCutsceneView>();
    SceneObject* intro = SceneObject::Create("Intro");
    intro->SetActive(false);
    introTimeline = intro->AddComponent<RecordingTimeline>();
    introTimeline->duration = 0.3;
    view->SetTimeline(ECutscene::Intro, introTimeline);
  }

  FakeCutsceneView* view = nullptr;
  RecordingTimeline* introTimeline = nullptr;
};

TEST_F(CutsceneSteps, APlayedCutsceneHoldsThePresentationUntilItsTimelineStops) {
  for (bool deactivateOnEnd : {true, false}) {
    FeedbackController controller;
    controller.Add(std::make_shared<FeedbackPlayCutscene>(view, ECutscene::Intro, deactivateOnEnd));
    int frames = 0;
    do {
      // The timeline advances inside Frame, before the queue is updated, so a stop is noticed in
      // the same frame. The start happens in the first OnUpdate, after that frame's time has
      // passed, which leaves three more frames for the 0.3 s: four in all.
      Frame();
      controller.OnUpdate();
      ++frames;
      if (frames == 1) {
        EXPECT_TRUE(introTimeline->sceneObject()->activeSelf());
      }
    } while (!controller.IsFinished() && frames < 20);
    // Started in the first frame, stopped by the timeline's update in the
    // fourth (0.3 s played), which the queue sees in that frame.
    EXPECT_EQ(frames, 4) << deactivateOnEnd;
    EXPECT_EQ(introTimeline->sceneObject()->activeSelf(), !deactivateOnEnd);
    // Restores the inactive state from SetUp, since the pass with deactivateOnEnd false leaves the
    // object active.
    introTimeline->sceneObject()->SetActive(false);
  }
}

TEST_F(CutsceneSteps, ACutsceneThatNeverStopsHoldsUntilItsContainerEndsIt) {
  // Far longer than the ten frames below, so the timeline cannot stop by itself and OnEnd has to
  // do it.
  introTimeline->duration = 1000.0;
  auto play = std::make_shared<FeedbackPlayCutscene>(view, ECutscene::Intro, true);
  play->OnStart();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(play->IsFinished());
  play->OnEnd();
  EXPECT_FALSE(introTimeline->sceneObject()->activeSelf());
  EXPECT_FALSE(introTimeline->IsPlaying());
}

TEST_F(CutsceneSteps, ACutsceneWithoutATimelineIsLoggedAndSkipped) {
  Testing::LogCapture capture;
  FeedbackPlayCutscene play(view, ECutscene::Arrest, true);
  play.OnStart();
  // Finishing at once keeps a missing timeline from blocking a queue; the end must then cope with
  // having nothing to deactivate.
  EXPECT_TRUE(play.IsFinished());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "No timeline to play for the cutscene Arrest"));
  play.OnEnd();
}

TEST_F(CutsceneSteps, SetUpStepsActInTheirEnd) {
  // Made active by hand, as otherwise the deactivating step would have no visible effect.
  introTimeline->sceneObject()->SetActive(true);
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackSetupIntroCutscene>(view));
  controller.Add(std::make_shared<FeedbackSetupArrestCutscene>(view, "p1", "Suspect_Mira", false));
  controller.Add(std::make_shared<FeedbackSetupArrestCutsceneAnimations>(view, "p1", "Suspect_Mira", true));
  controller.Add(std::make_shared<FeedbackDeactivateCutscene>(view, ECutscene::Intro));
  Frame();
  controller.OnUpdate();
  // One update carries all four steps through, because none of them takes time.
  EXPECT_TRUE(controller.IsFinished());
  // The last argument of the arrest steps selects the outcome: false is logged as lose, true as
  // win. The deactivation leaves no log entry and is checked on the object instead.
  EXPECT_EQ(*view->log, (Strings{"intro", "arrest p1 Suspect_Mira lose", "arrest animations p1 Suspect_Mira win"}));
  EXPECT_FALSE(introTimeline->sceneObject()->activeSelf());
}

}  // namespace
