// The cutscenes' slots: the intro's seats, the arrest's winner, culprit and
// the other players numbered without gaps then sent to the overflow slot,
// with their animations per outcome; the foyer camera after a load; and a
// cutscene played to its timeline's stop.

#include "views/board/cutscene/BoardCutsceneView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/RecordingTimeline.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/AnimationHashes.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/reenactment/ReenactmentFakes.h"

namespace {

using Vesko::View::BoardCutsceneView;
using Vesko::View::ECutscene;
using State = Vesko::AnimationHashes::State;
using Strings = std::vector<std::string>;

// Models are objects named "Model_<suspect id>" with a recording animator.
class TestCutscenes : public Engine::Cloneable<TestCutscenes, BoardCutsceneView> {
public:
  // Builds a model the tests can inspect: the animator records the states it is told to play, and
  // the target is a child named after the suspect, so a camera aimed at it can be recognised by
  // name in the rig's log.
  Vesko::View::SuspectView* InstantiateSuspect(const std::string& suspectId, Engine::Transform* container) override {
    Engine::SceneObject* object = Engine::SceneObject::Create("Model_" + suspectId, container->sceneObject());
    auto* view = object->AddComponent<ReenactmentFakes::FakeSuspectView>();
    view->animator = object->AddComponent<Engine::RecordingAnimator>();
    view->target = Engine::SceneObject::Create("Target_" + suspectId, object)->transform();
    return view;
  }
};

// Hands the fixture's camera rig to code that asks the game view for it; the rig is null until
// SetUp assigns it.
class RigGameView : public BoardSceneFakes::FakeGameView {
public:
  Vesko::View::CameraOverMind* rig = nullptr;
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return rig; }
};

// A board with four seated players, an intro with one slot per seat and an arrest with fewer slots
// than players, so the overflow is reached. Tests send requests through the registry's dispatchers
// and play the resulting feedback in the queue.
class Cutscenes : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    gameData = std::make_shared<Vesko::Data::GameData>();
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
    // Player id and suspect id differ on purpose: the arrest requests name the winner by player id
    // ("cy") and the culprit by suspect id ("Tilde"), so mixing them up would show. The order of
    // the rows is the seat order that the slot numbering follows.
    const char* seats[][2] = {{"ada", "Mora"}, {"bo", "Tilde"}, {"cy", "Vera"}, {"dee", "Pike"}};
    for (const auto& seat : seats) {
      auto player = std::make_shared<Vesko::Data::PlayerData>(seat[0], Vesko::Data::EPlayerType::Human, seat[0],
                                                              seat[0], std::nullopt, std::nullopt);
      player->ACTION_SetSuspectId(std::string(seat[1]), std::nullopt);
      players.push_back(player);
    }
    gameData->ACTION_SetPlayers(players);
    context.SetGameData(gameData);
    context.SetEventDispatcher(&registry);
    rig = Engine::SceneObject::Create("Rig")->AddComponent<BoardSceneFakes::FakeCameraOverMind>();
    // One camera per seat, with the same p1 to p4 suffixes as the intro's slots.
    for (const char* camera : {"Foyer_p1", "Foyer_p2", "Foyer_p3", "Foyer_p4"}) rig->AddCamera(camera);
    gameView.rig = rig;
    context.SetGameView(&gameView);

    Engine::SceneObject* root = Engine::SceneObject::Create("Cutscenes");
    view = root->AddComponent<TestCutscenes>();
    intro = MakeTimeline("Intro", root);
    for (const char* slot : {"p1", "p2", "p3", "p4"}) Engine::SceneObject::Create(slot, intro->sceneObject());
    arrest = MakeTimeline("Arrest", root);
    // Winner and Arrested sit one level deeper than p1 and p2, as do the overflow slots under
    // Extras, so a slot has to be found below the timeline's direct children too.
    Engine::SceneObject* stage = Engine::SceneObject::Create("Stage", arrest->sceneObject());
    for (const char* slot : {"Winner", "Arrested"}) Engine::SceneObject::Create(slot, stage);
    // These start inactive so that a test can see the arrest's set-up switch p1 on.
    for (const char* slot : {"p1", "p2"}) Engine::SceneObject::Create(slot, arrest->sceneObject())->SetActive(false);
    Engine::SceneObject* extras = Engine::SceneObject::Create("Extras", arrest->sceneObject());
    for (const char* slot : {"ExtraWin", "ExtraLoss"}) Engine::SceneObject::Create(slot, extras);
    view->SetTimeline(ECutscene::Intro, intro);
    view->SetTimeline(ECutscene::Arrest, arrest);
    // Init comes last, when the players, dispatchers, game view and timelines are already in
    // place.
    view->Init(context);
  }
  void TearDown() override {
    // The view is cleaned up while the registry and context, members of the fixture, are still
    // alive.
    view->Cleanup();
    FrameTest::TearDown();
  }
  static Engine::RecordingTimeline* MakeTimeline(const char* name, Engine::SceneObject* parent) {
    auto* timeline = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::RecordingTimeline>();
    timeline->duration = 0.35;
    return timeline;
  }
  // Each slot's models, and the state each model was last told to play.
  std::string Slot(const char* name) const {
    // The result is used without a null check, so the name must be that of a slot still present
    // under the arrest.
    Engine::SceneObject* slot = BoardCutsceneView::FindSlot(arrest->sceneObject(), name);
    std::string text;
    for (auto* model : slot->GetComponentsInChildren<ReenactmentFakes::FakeSuspectView>(true)) {
      // Models are joined by a blank, each as name:state with the state of its last recorded call,
      // such as "Model_Mora:suspect_lost". A model that was never told to play gives its bare
      // name, and an empty slot gives an empty text.
      text += (text.empty() ? "" : " ") + model->sceneObject()->name();
      const auto& calls = model->animator->Calls();
      if (!calls.empty()) text += ":" + std::string(Vesko::AnimationHashes::NameOf(calls.back().hash));
    }
    return text;
  }
  // Dispatches one request and runs its feedback to the end. A failed assertion here returns from
  // this helper but not from the calling test, which carries on with its next line.
  template <class Dispatcher, class... Args>
  void Play(Dispatcher& dispatcher, Args&&... args) {
    queue.Add(dispatcher.Dispatch(std::forward<Args>(args)...));
    ASSERT_TRUE(PlayToEnd(queue));
  }

  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  RigGameView gameView;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  BoardSceneFakes::FakeCameraOverMind* rig = nullptr;
  TestCutscenes* view = nullptr;
  Engine::RecordingTimeline* intro = nullptr;
  Engine::RecordingTimeline* arrest = nullptr;
  Vesko::Feedback::FeedbackController queue;
};

// The cases run one after another on the same view, so each set-up must also clear the one before:
// the first case puts Pike in ExtraWin, and the second expects that slot to be empty.
TEST_F(Cutscenes, TheArrestStagesEachOutcomeWithTheOthersNumberedWithoutGapsThenInTheOverflow) {
  // An empty winner means nobody won. The slots map each slot's name to the text that Slot returns
  // for it.
  struct Case {
    const char* name;
    std::string winner;
    std::string culprit;
    bool won;
    std::map<std::string, std::string> slots;
  };
  // Whoever is neither winner nor culprit fills p1, then p2, in seat order, and the rest go to
  // ExtraWin or ExtraLoss depending on the won flag. In the second case seats two and three are
  // taken out, so Mora gets p1 and Pike, from seat four, gets p2. A winner who is also the culprit
  // stands in Winner, handcuffed, and leaves Arrested empty.
  const Case cases[] = {
      {"the winner accused their own suspect",
       "ada",
       "Mora",
       true,
       {{"Winner", "Model_Mora:suspect_handcuffed"},
        {"Arrested", ""},
        {"p1", "Model_Tilde:suspect_lost"},
        {"p2", "Model_Vera:suspect_lost"},
        {"ExtraWin", "Model_Pike:suspect_lost"},
        {"ExtraLoss", ""}}},
      {"the winner caught another suspect",
       "cy",
       "Tilde",
       true,
       {{"Winner", "Model_Vera:suspect_won"},
        {"Arrested", "Model_Tilde:suspect_handcuffed"},
        {"p1", "Model_Mora:suspect_lost"},
        {"p2", "Model_Pike:suspect_lost"},
        {"ExtraWin", ""},
        {"ExtraLoss", ""}}},
      {"nobody won",
       "",
       "Pike",
       false,
       {{"Winner", ""},
        {"Arrested", "Model_Pike:suspect_won"},
        {"p1", "Model_Mora:suspect_lost"},
        {"p2", "Model_Tilde:suspect_lost"},
        {"ExtraWin", ""},
        {"ExtraLoss", "Model_Vera:suspect_lost"}}},
  };
  auto& views = registry.ViewFeedbackDispatchers;
  for (const Case& c : cases) {
    // The first request places the models and the second tells them what to play, so they go in
    // this order and with the same arguments.
    Play(views.SetupArrestCutscene, c.winner, c.culprit, c.won);
    Play(views.SetupArrestCutsceneAnimations, c.winner, c.culprit, c.won);
    for (const auto& [slot, expected] : c.slots) EXPECT_EQ(Slot(slot.c_str()), expected) << c.name << ": " << slot;
    EXPECT_TRUE(BoardCutsceneView::FindSlot(arrest->sceneObject(), "p1")->activeSelf()) << c.name;
  }
  // The slots are found by the suspects' models.
  EXPECT_EQ(view->GetSuspectParentObjectInCutscene("Tilde", ECutscene::Arrest)->name(), "p2");
  // The stage still holds the last case, where nobody won and Pike was the culprit.
  EXPECT_EQ(view->GetSuspectParentObjectInCutscene("Vera", ECutscene::Arrest)->name(), "ExtraLoss");
  EXPECT_EQ(view->GetSuspectParentObjectInCutscene("Pike", ECutscene::Arrest)->name(), "Arrested");
  // Nothing in this test has filled the intro, so the lookup there finds no parent, although Vera
  // does stand in the arrest.
  EXPECT_EQ(view->GetSuspectParentObjectInCutscene("Vera", ECutscene::Intro), nullptr);
}

TEST_F(Cutscenes, SeveralPlayersInTheOverflowSlotAllStandThere) {
  // Without "p" slots the overflow takes every other player.
  for (const char* slot : {"p1", "p2"})
    Engine::Object::DestroyImmediate(BoardCutsceneView::FindSlot(arrest->sceneObject(), slot));
  auto& views = registry.ViewFeedbackDispatchers;
  Play(views.SetupArrestCutscene, std::string(), std::string("Mora"), false);
  Play(views.SetupArrestCutsceneAnimations, std::string(), std::string("Mora"), false);
  // Mora is the culprit and so not among the others; the remaining three share one slot in seat
  // order.
  EXPECT_EQ(Slot("ExtraLoss"), "Model_Tilde:suspect_lost Model_Vera:suspect_lost Model_Pike:suspect_lost");
}

TEST_F(Cutscenes, AFoyerRequestAfterALoadFillsTheIntroFirstAndAimsAtTheSlotsModel) {
  // Confirms the starting point: SetUp leaves the intro unfilled, so the request below has to do
  // it.
  ASSERT_FALSE(view->IntroCutsceneInited());
  auto& foyer = registry.ViewFeedbackDispatchers.SetFoyerCameraLookingAtSuspectState;
  // The intro has been deactivated by the first turn: its models still count.
  intro->sceneObject()->SetActive(false);
  Play(foyer, std::string("Tilde"), true);
  EXPECT_TRUE(view->IntroCutsceneInited());
  // Pike was not asked for, so finding him in p4 shows that the whole intro was filled and not
  // just Tilde's slot.
  EXPECT_EQ(view->GetSuspectParentObjectInCutscene("Pike", ECutscene::Intro)->name(), "p4");
  // Tilde has the second seat, hence slot p2 and camera Foyer_p2.
  EXPECT_TRUE(rig->IsActive("Foyer_p2"));
  EXPECT_NE(std::find(rig->log->begin(), rig->log->end(), "look at Foyer_p2 Target_Tilde"), rig->log->end());
  Play(foyer, std::string("Tilde"), false);
  EXPECT_FALSE(rig->IsActive("Foyer_p2"));
  // A suspect nobody plays yields an empty feedback instead of a failure.
  EXPECT_TRUE(registry.ViewFeedbackDispatchers.SetFoyerCameraLookingAtSuspectState.Dispatch("Nobody", true)->Empty());
}

TEST_F(Cutscenes, PlayingShowsTheViewAndHoldsUntilTheTimelineStopsWithoutAMatcap) {
  auto& views = registry.ViewFeedbackDispatchers;
  Play(views.SetupIntroCutscene);
  // Both objects are hidden first, so that finding them active at the end proves that playing
  // switched them on.
  view->sceneObject()->SetActive(false);
  intro->sceneObject()->SetActive(false);
  queue.Add(views.PlayCutscene.Dispatch(ECutscene::Intro));
  int frames = 0;
  // The queue is stepped by hand to count the frames. The limit of 50 ends the loop if the
  // cutscene never finishes, and the check after it then fails.
  do {
    Frame();
    queue.OnUpdate();
    ++frames;
  } while (!queue.IsFinished() && frames < 50);
  EXPECT_TRUE(queue.IsFinished());
  // A feedback that merely started the timeline and returned would finish in fewer frames.
  EXPECT_GE(frames, 4) << "held for the timeline's 0.35 s";
  EXPECT_TRUE(view->sceneObject()->activeSelf());
  EXPECT_TRUE(intro->sceneObject()->activeSelf()) << "left active until its clean-up";
  EXPECT_EQ(intro->Calls(), (Strings{"Play", "Stopped"}));
  // Playing leaves the timeline's object active; hiding it is the job of this separate request.
  Play(views.CleanupCutscene, ECutscene::Intro);
  EXPECT_FALSE(intro->sceneObject()->activeSelf());
}

}  // namespace
