// A room's reenactment stage answering the match's events: entering only
// its own room, the live preview's newest-pick-wins queue, the category
// switches, the short and the full reenactment, an accusation elsewhere,
// leaving and the end-of-turn camera switch-off.

#include "views/board/reenactment/BoardReenactmentView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationHash.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/reenactment/FeedbackReenactmentViewSteps.h"
#include "views/steps/reenactment/ReenactmentFakes.h"
#include "support/TestSupport.h"
#include "views/support/DispatchTrace.h"

namespace {

using Vesko::View::BoardReenactmentView;
using EMode = BoardReenactmentView::EReenactmentCameraMode;
using Vesko::DataStore::ECardCategory;
using Strings = std::vector<std::string>;

// A stage whose models are the fakes' scene objects: "Suspect_<id>",
// "SuspectSilhouette", "Weapon_<id>", "WeaponSilhouette" and "Victim".
class TestStage : public Engine::Cloneable<TestStage, BoardReenactmentView> {
public:
  // Names of the models in the order they were made. Tests compare the whole list, so it proves
  // what was not made as well as the order; they clear it to drop what entering the stage added.
  Strings made;

  void FEEDBACK_InstantiateVictim() override {
    // A repeated call replaces the victim, so the stage never tracks more than the newest one.
    if (m_Victim) Engine::Object::Destroy(m_Victim.get());
    m_Victim = Engine::SceneObject::Create("Victim", sceneObject());
    // Models are made switched off; showing them is left to the steps under test.
    m_Victim->SetActive(false);
    m_VictimAnimator = m_Victim->AddComponent<Engine::RecordingAnimator>();
    made.push_back("Victim");
  }
  void SetVictimActive(bool active) override {
    if (m_Victim) m_Victim->SetActive(active);
  }
  Engine::IAnimator* GetVictimAnimator() const override { return m_VictimAnimator.get(); }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspect(const std::string& id) override {
    return _Suspect("Suspect_" + id);
  }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspectSilhouette() override { return _Suspect("SuspectSilhouette"); }
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeapon(const std::string& id, Engine::Transform* parent) override {
    return _Weapon("Weapon_" + id, parent);
  }
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) override {
    return _Weapon("WeaponSilhouette", parent);
  }
  std::int32_t GetAnimationHashForWeaponId(const std::string& id) const override {
    return Engine::AnimationHash("motion_" + id);
  }

private:
  // Makes a new object on each call and keeps no reference to it here, so a suspect asked for
  // twice appears twice in the list. The target, hand and weapon camera are children, and so move
  // and vanish with the suspect.
  Vesko::View::SuspectView* _Suspect(const std::string& name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, sceneObject());
    object->SetActive(false);
    auto* suspect = object->AddComponent<ReenactmentFakes::FakeSuspectView>();
    suspect->animator = object->AddComponent<Engine::RecordingAnimator>();
    suspect->target = Engine::SceneObject::Create(name + "Target", object)->transform();
    suspect->hand = Engine::SceneObject::Create(name + "Hand", object)->transform();
    suspect->weaponCamera = Engine::SceneObject::Create(name + "WeaponCamera", object)->transform();
    made.push_back(name);
    return suspect;
  }
  Vesko::View::WeaponView* _Weapon(const std::string& name, Engine::Transform* parent) {
    // A weapon hangs under the given parent, or under the stage itself when there is none.
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent ? parent->sceneObject() : sceneObject());
    object->SetActive(false);
    auto* weapon = object->AddComponent<ReenactmentFakes::FakeWeaponView>();
    weapon->lookAt = Engine::SceneObject::Create(name + "Target", object)->transform();
    made.push_back(name);
    return weapon;
  }

  Engine::Ref<Engine::SceneObject> m_Victim;
  Engine::Ref<Engine::IAnimator> m_VictimAnimator;
};

class RigGameView : public BoardSceneFakes::FakeGameView {
public:
  Vesko::View::CameraOverMind* rig = nullptr;
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return rig; }
};

// One stage for the room Library, wired to a real event registry, so the tests drive it by
// dispatching events and playing the steps that come back.
class ReenactmentStage : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    rig = Engine::SceneObject::Create("Rig")->AddComponent<BoardSceneFakes::FakeCameraOverMind>();
    for (const char* name : Vesko::Feedback::kReenactmentCameraNames) rig->AddCamera(name);
    // The room's own camera, apart from the reenactment ones; the end-of-turn test switches it on
    // and expects the stage to switch it off.
    rig->AddCamera("Library");
    gameView.rig = rig;

    gameData = std::make_shared<Vesko::Data::GameData>();
    // The order of the ids fixes the card numbers seen in the traces: Mora is 1, Tilde 2, Rope 4,
    // Knife 8 and Library 16. Reordering or adding cards changes the expected texts.
    deck = Vesko::Data::GameCardDeck::CreateFromIds({"Mora", "Tilde"}, {"Rope", "Knife"}, {"Library", "Hall"});
    ASSERT_NE(deck, nullptr);
    gameData->ACTION_SetCardDeck(deck);
    context.SetGameData(gameData);
    context.SetEventDispatcher(&registry);
    context.SetGameView(&gameView);

    // The object's name is what ties the stage to its room in this setup; nothing else tells it
    // that it is the Library.
    Engine::SceneObject* room = Engine::SceneObject::Create("Library");
    stage = room->AddComponent<TestStage>();
    auto container = [room](const char* name) { return Engine::SceneObject::Create(name, room)->transform(); };
    stage->SetContainers(container("Suspect"), container("Victim"), container("Overview"),
                         container("SuspectCloseUp"), container("WeaponCloseUp"), container("End"));
    // Init needs the finished context and the containers, so it comes after all of them.
    stage->Init(context);
  }
  void TearDown() override {
    // Goes first, while the registry the stage listens to and the scene are still there.
    stage->Cleanup();
    FrameTest::TearDown();
  }

  Vesko::Data::GameCardId Card(const std::string& id) const { return deck->GetGameCardIdForCardId(id); }
  Vesko::Data::GameCardSet Cards(std::initializer_list<const char*> ids) const {
    Vesko::Data::GameCardSet set;
    // Add returns the extended set, so the result has to be assigned back.
    for (const char* id : ids) set = set.Add(Card(id));
    return set;
  }
  // Plays the steps the registry's handlers return for one dispatch.
  template <class Dispatcher, class... Args>
  bool Play(Dispatcher& dispatcher, Args&&... args) {
    auto step = dispatcher.Dispatch(std::forward<Args>(args)...);
    // An empty step means the stage did not answer the event. Returning false lets a test tell
    // "ignored" from "played".
    if (step->Empty()) return false;
    queue.Add(step);
    EXPECT_TRUE(PlayToEnd(queue));
    return true;
  }
  // Frames (each ticks the stage's own queue) until its preview drains.
  void TickUntilIdle() {
    // Both conditions are needed: the queue can be finished while a newer pick still waits to be
    // started. The limit of 200 frames keeps a preview that never drains from hanging the test.
    for (int i = 0; i < 200 && !(stage->PreviewController().IsFinished() && !stage->HasPendingPreview()); ++i)
      Frame();
  }
  void Enter() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Play(registry.ViewFeedbackDispatchers.EnterReenactmentDispatcher, std::string("Library")));
    ASSERT_TRUE(stage->IsActive());
  }

  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  RigGameView gameView;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::shared_ptr<Vesko::Data::GameCardDeck> deck;
  BoardSceneFakes::FakeCameraOverMind* rig = nullptr;
  TestStage* stage = nullptr;
  Vesko::Feedback::FeedbackController queue;
};

TEST_F(ReenactmentStage, OnlyItsOwnRoomIsEnteredAndEnteringShowsTheSilhouettesUnderTheDefaultCamera) {
  auto& enter = registry.ViewFeedbackDispatchers.EnterReenactmentDispatcher;
  // Neither an empty room name nor another room's name gets an answer.
  EXPECT_FALSE(Play(enter, std::string()));
  EXPECT_FALSE(Play(enter, std::string("Hall")));
  EXPECT_FALSE(stage->IsActive());

  Enter();
  EXPECT_EQ(stage->CameraToDisable(), "Library");
  EXPECT_EQ(stage->GetCurrentCameraMode(), EMode::Reenactment);
  EXPECT_TRUE(rig->IsActive("Reenactment"));
  // Entering moves the close-up camera under the stage's own container, so the shared rig films
  // this room.
  EXPECT_EQ(rig->GetCameraByName("ReenactmentSuspect")->parent()->name(), "SuspectCloseUp");
  EXPECT_EQ(stage->made, (Strings{"Victim", "SuspectSilhouette", "WeaponSilhouette"}));
  ASSERT_NE(stage->GetCurrentSuspect(), nullptr);
  EXPECT_TRUE(stage->GetCurrentSuspect()->GetSceneObject()->activeSelf());
}

TEST_F(ReenactmentStage, TheLivePreviewKeepsOnlyTheNewestPickAndFastForwardsTheRunningOne) {
  // Before the stage is entered, picks are not previewed.
  stage->_OnSuggestionCardSelected(ECardCategory::Suspect, Card("Mora"));
  EXPECT_FALSE(stage->HasPendingPreview());

  Enter();
  // Drops the victim and silhouettes made on entering, leaving only what the previews make.
  stage->made.clear();
  stage->_OnSuggestionCardSelected(ECardCategory::Suspect, Card("Mora"));
  Frame();  // the stage ticks its queue each frame: Mora's preview starts
  EXPECT_FALSE(stage->PreviewController().IsFinished());
  stage->_OnSuggestionCardSelected(ECardCategory::Weapon, Card("Rope"));
  // Tilde takes the single waiting place from Rope, although the two are of different categories.
  stage->_OnSuggestionCardSelected(ECardCategory::Suspect, Card("Tilde"));

  Frame();  // Mora's preview lands on its end; Tilde waits
  // The waiting pick puts the running preview into skip mode, which finishes it within this one
  // frame.
  EXPECT_TRUE(stage->PreviewController().SkipMode());
  EXPECT_TRUE(stage->PreviewController().IsFinished());
  EXPECT_TRUE(stage->HasPendingPreview());
  TickUntilIdle();
  // Skip mode ends with the preview it was meant for; Tilde's does not inherit it.
  EXPECT_FALSE(stage->PreviewController().SkipMode());
  EXPECT_EQ(stage->CurrentSuspectId(), "Tilde");
  EXPECT_EQ(stage->CurrentWeaponId(), "") << "the rope was replaced before it was previewed";
  // Each suspect's preview is followed by a new weapon silhouette, because no weapon has been
  // previewed. A Weapon_Rope in the list would mean that the replaced pick had still been played.
  EXPECT_EQ(stage->made, (Strings{"Suspect_Mora", "WeaponSilhouette", "Suspect_Tilde", "WeaponSilhouette"}));
}

TEST_F(ReenactmentStage, CategorySwitchesMoveTheCameraOnceAndAResetForgetsTheCategory) {
  PresenterTesting::DispatchTrace trace(registry);
  Enter();
  struct Case {
    ECardCategory category;
    bool pending;
    EMode mode;
  };
  // The rows run in order on one stage, each starting from the category the row before left.
  // Suspect twice queues nothing the second time; Room does queue a preview but leaves the camera
  // on the weapon.
  const Case cases[] = {{ECardCategory::Suspect, true, EMode::Suspect},
                        {ECardCategory::Suspect, false, EMode::Suspect},
                        {ECardCategory::Weapon, true, EMode::Weapon},
                        {ECardCategory::Room, true, EMode::Weapon}};
  for (const Case& c : cases) {
    // Forgets the events of entering and of earlier rows, so the comparison below sees this switch
    // only.
    trace.Clear();
    stage->_OnSuggestionCategorySelected(c.category);
    EXPECT_EQ(stage->HasPendingPreview(), c.pending) << static_cast<int>(c.category);
    TickUntilIdle();
    EXPECT_EQ(stage->GetCurrentCameraMode(), c.mode) << static_cast<int>(c.category);
    EXPECT_EQ(trace.Texts(), c.pending ? Strings{"FTUEHideDispatcher(7)"} : Strings{});
  }
  stage->Reset();
  // Count stands for no category at all.
  EXPECT_EQ(stage->ActiveSuggestionCategory(), ECardCategory::Count);
  EXPECT_EQ(stage->GetCurrentCameraMode(), EMode::None);
  // Room was also the last category before the reset. Had the stage remembered it, this would
  // count as a repeat and queue nothing.
  stage->_OnSuggestionCategorySelected(ECardCategory::Room);
  EXPECT_TRUE(stage->HasPendingPreview());
}

TEST_F(ReenactmentStage, TheSuggestionPlaysShortWhereItWasPickedAndInFullElsewhere) {
  auto& play = registry.ViewFeedbackDispatchers.PlayReenactmentDispatcher;
  EXPECT_FALSE(Play(play, std::string("Hall"), Cards({"Mora", "Rope", "Hall"})));

  struct Case {
    bool picked;
    const char* log;
    Strings made;
  };
  // The uncompleted pick comes first, because the full version depends on the stage not having
  // been entered. The short version makes no victim: entering has already made one, and the list
  // is cleared after that.
  const Case cases[] = {
      {false, "FullReenactment: True", {"Victim", "Suspect_Tilde", "Weapon_Knife"}},
      {true, "FullReenactment: False", {"Suspect_Tilde", "Weapon_Knife"}},
  };
  for (const Case& c : cases) {
    if (c.picked) Enter();
    stage->made.clear();
    PresenterTesting::DispatchTrace trace(registry);
    // Made anew for each case, so the log line found must come from this play and not from the one
    // before.
    Testing::LogCapture logs;
    ASSERT_TRUE(Play(play, std::string("Library"), Cards({"Tilde", "Knife", "Library"})));
    EXPECT_TRUE(logs.Contains(c.log)) << c.log;
    EXPECT_EQ(stage->made, c.made) << c.log;
    // The trace holds the triggering event as well as those the steps send. Both versions send the
    // same ones, so only the log line and the models tell them apart.
    EXPECT_EQ(trace.Texts(),
              (Strings{"PlayReenactmentDispatcher(Library, cards[2, 8, 16])", "EnableFadeScreenDispatcher(rgba(1, 1, 1, 1), 0.15)", "FTUEHideDispatcher(9)",
                       "FTUEHideDispatcher(20)", "DisableFadeScreenDispatcher(0.15)"}))
        << c.log;
    EXPECT_EQ(stage->GetCurrentCameraMode(), EMode::ReenactmentEnd);
    EXPECT_TRUE(rig->IsActive("ReenactmentEnd"));
    EXPECT_EQ(stage->CurrentSuspectId(), "Tilde");
    EXPECT_EQ(stage->CurrentWeaponId(), "Knife");
    ASSERT_NE(stage->GetCurrentSuspect(), nullptr);
    EXPECT_EQ(stage->GetCurrentSuspect()->GetSceneObject()->name(), "Suspect_Tilde");
    // Leaving resets the stage between the cases, so the second one really enters again instead of
    // meeting the first one's suspect.
    ASSERT_TRUE(Play(registry.ViewFeedbackDispatchers.ExitReenactmentDispatcher));
    EXPECT_FALSE(stage->IsActive());
    EXPECT_EQ(stage->GetCurrentSuspect(), nullptr);
  }
}

TEST_F(ReenactmentStage, AnAccusationPlaysOnlyOnItsRoomsStage) {
  // This event carries no room name; the room card among the cards decides which stage answers.
  auto& accuse = registry.ViewFeedbackDispatchers.PlayingAccusationReenactment;
  EXPECT_FALSE(Play(accuse, Cards({"Mora", "Rope", "Hall"})));
  EXPECT_EQ(stage->CurrentSuspectId(), "");
  PresenterTesting::DispatchTrace trace(registry);
  // Plays without the stage having been entered first, and therefore makes its own victim.
  ASSERT_TRUE(Play(accuse, Cards({"Mora", "Rope", "Library"})));
  EXPECT_EQ(stage->CurrentSuspectId(), "Mora");
  EXPECT_EQ(stage->CurrentWeaponId(), "Rope");
  EXPECT_EQ(stage->made, (Strings{"Victim", "Suspect_Mora", "Weapon_Rope"}));
  // No flash, rumble or vignette: only the tutorial hints go.
  EXPECT_EQ(trace.Texts(), (Strings{"PlayingAccusationReenactment(cards[1, 4, 16])", "FTUEHideDispatcher(9)",
                                    "FTUEHideDispatcher(20)"}));
}

TEST_F(ReenactmentStage, TheRoomCameraIsSwitchedOffOnceAtTheEndOfTheTurn) {
  auto& disable = registry.ViewFeedbackDispatchers.ReenactmentCameraDisableDispatcher;
  // Before the stage has been entered there is no camera to switch off, so the event goes
  // unanswered.
  EXPECT_FALSE(Play(disable));
  Enter();
  ASSERT_TRUE(Play(registry.ViewFeedbackDispatchers.ExitReenactmentDispatcher));
  EXPECT_FALSE(Play(registry.ViewFeedbackDispatchers.ExitReenactmentDispatcher)) << "left already";
  EXPECT_EQ(stage->CameraToDisable(), "Library") << "a reset keeps the camera to switch off";
  // Switched on by hand, so that the check below can see the stage turn it off.
  rig->Activate("Library");
  ASSERT_TRUE(Play(disable));
  EXPECT_FALSE(rig->IsActive("Library"));
  // The camera's name is used up by the first answer, and a second end of turn finds nothing to
  // do.
  EXPECT_FALSE(Play(disable));
}

}  // namespace
