// The reenactment steps: motion drives on an animator's parameters, the
// weapon's alpha fade, the previews and picks of suspect and weapon (with
// the old models kept until the end), the acted-out and the full
// reenactment, the view's set-up, reset and camera modes, and the matcap,
// photograph and board-position steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ReenactmentFakes.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/AnimationHash.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/EventHandler.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/utils/AnimationHashes.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/reenactment/FeedbackAnimatorPlayMotionTime.h"
#include "views/steps/reenactment/FeedbackModelSteps.h"
#include "views/steps/reenactment/FeedbackPlayState.h"
#include "views/steps/reenactment/FeedbackReenactmentFadeWeapon.h"
#include "views/steps/reenactment/FeedbackReenactmentPreviews.h"
#include "views/steps/reenactment/FeedbackReenactmentShowSuspect.h"
#include "views/steps/reenactment/FeedbackReenactmentShowWeapon.h"
#include "views/steps/reenactment/FeedbackReenactmentViewPlayFullReenactment.h"
#include "views/steps/reenactment/FeedbackReenactmentViewPlayReenactment.h"
#include "views/steps/reenactment/FeedbackReenactmentViewSteps.h"

namespace {

using namespace Vesko::Feedback;
using namespace ReenactmentFakes;
using BoardSceneFakes::FakeCameraOverMind;
using Engine::AnimationHash;
using Engine::RecordingAnimator;
using Engine::SceneObject;
using EMode = Vesko::View::ReenactmentView::EReenactmentCameraMode;
using State = Vesko::AnimationHashes::State;
using Parameter = Vesko::AnimationHashes::Parameter;
using Strings = std::vector<std::string>;
using Vesko::EFTUEStep;
using HideDispatcher = Vesko::Events::Feedback::FeedbackEventDispatcher<EFTUEStep>;

// Gives each test a rig with the named reenactment cameras, a fake view that draws on that rig,
// and a context wired to an event registry. Steps are driven by hand through OnStart, OnUpdate and
// OnEnd, or through a FeedbackController in the set-up and camera mode test.
class Reenactment : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    rig = SceneObject::Create("Rig")->AddComponent<FakeCameraOverMind>();
    // The steps and the tests find cameras by these names, so they have to be on the rig before a
    // step runs.
    for (const char* name : kReenactmentCameraNames) rig->AddCamera(name);
    view = SceneObject::Create("Room")->AddComponent<FakeReenactmentView>();
    view->rig = rig;
    view->MakeContainers();
    context.SetEventDispatcher(&registry);
  }

  // Frames of 0.125 s with one update each until the step is finished.
  static int Updates(IFeedback& step, int maxFrames = 60) {
    // Gives the number of the update, counted from 1, at which the step reported its end, or -1
    // when it never did. The first update still sees the start value, so a step of d seconds takes
    // d / 0.125 + 1 updates, rounded up: 0.5 s gives 5, 1 s gives 9 and 2 s gives 17.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Frame(0.125f);
      step.OnUpdate();
      if (step.IsFinished()) return frame;
    }
    return -1;
  }
  // Null for a missing suspect and also for an animator of another type, so a test asserts the
  // result before using it when that is in doubt.
  static RecordingAnimator* AnimatorOf(Vesko::View::SuspectView* suspect) {
    return suspect ? dynamic_cast<RecordingAnimator*>(suspect->GetAnimator()) : nullptr;
  }
  // The animator's calls, with the reenactment's names readable.
  static Strings Calls(RecordingAnimator* animator) {
    // Steps play states and set parameters by hash. Telling the animator these names lets
    // Describe() print them as text that an expected list can hold.
    for (const char* name : {"suspect_fadein", "victim_sitting", "suspect_weapon_stab", "MotionTime",
                             "MotionTimeEffects", "motion_Knife", "motion_Rope", "motion_"})
      animator->KnowName(name);
    return animator->Describe();
  }
  // Shows suspect and weapon through a pick played to its end.
  void Pick(const std::string& suspectId, const std::string& weaponId) {
    // No update runs between start and end, so OnEnd alone has to bring the models and parameters
    // to their final state. Tests that use this begin with a finished pick.
    FeedbackReenactmentShowSuspect show(view, suspectId, weaponId);
    show.OnStart();
    show.OnEnd();
    // The fake view can't work out the weapon's id from the model, so it is told here. Later steps
    // that ask for the current weapon's motion get "motion_Knife" after a pick of "Knife".
    view->weaponIdOfCurrent = weaponId;
    Frame();  // replaced models go at the end of the frame
    // Later expectations compare the whole log, so the lines of this pick must not be in it.
    view->log->clear();
  }

  // Declared before the context, which holds its address, so that it is destroyed after the
  // context.
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  FakeCameraOverMind* rig = nullptr;
  FakeReenactmentView* view = nullptr;
};

// Runs the drive with two easings, then with a state it must leave alone, and last without an
// animator. The end is decided by the eased value and not by the time alone, which is why the two
// cases need such different numbers of updates.
TEST_F(Reenactment, AMotionDriveEasesItsParameterAndEndsWhenTheEasedValueReachesOne) {
  struct Case {
    EEasing easing;
    float duration;
    int updates;
    std::vector<float> values;
  };
  // Linear over 0.5 s: a quarter per frame. Ease-out-back over 1 s passes 1
  // at 0.375 s (its value clamped), long before its duration.
  const Case cases[] = {{EEasing::None, 0.5f, 5, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
                        {EEasing::EaseOutBack, 1.0f, 4, {}}};
  // A new animator for each case keeps the recorded calls of one drive apart from those of the
  // other.
  for (const Case& c : cases) {
    auto* animator = SceneObject::Create("Figure")->AddComponent<RecordingAnimator>();
    FeedbackAnimatorPlayMotionTime drive(animator, State::VictimSitting, Parameter::MotionTime, 0.0f, 1.0f,
                                         c.duration, c.easing);
    drive.OnStart();
    EXPECT_EQ(animator->CurrentStateHash(), State::VictimSitting);
    // For the second case the updates fall at 0, 0.125, 0.25 and 0.375 s, so a drive that waited
    // for its full second would need 9 updates instead of 4.
    EXPECT_EQ(Updates(drive), c.updates) << static_cast<int>(c.easing);
    std::vector<float> values;
    for (const auto& call : animator->Calls())
      if (call.kind == RecordingAnimator::ECall::SetFloat) values.push_back(call.value);
    EXPECT_FLOAT_EQ(values.front(), 0.0f);  // the start value
    EXPECT_FLOAT_EQ(values.back(), 1.0f);   // never beyond the end value
    if (!c.values.empty()) {
      // The first recorded value was written by OnStart and is skipped. The five that remain come
      // from the five updates, the first of which writes 0 once more.
      EXPECT_EQ(std::vector<float>(values.begin() + 1, values.end()), c.values);
    }
    // OnEnd must leave the parameter at the end value, also after an easing that overshot it.
    drive.OnEnd();
    EXPECT_FLOAT_EQ(animator->GetFloat(Parameter::MotionTime), 1.0f);
  }

  // A hash of -1 leaves the state alone; without an animator the drive
  // ends at its first update.
  auto* animator = SceneObject::Create("Figure")->AddComponent<RecordingAnimator>();
  // Puts the animator into a state the drive doesn't know of, so that a state change by the drive
  // would show.
  animator->Play(State::SuspectWeaponGun);
  // The range runs downwards here, from 1 to 0, so the start value that OnStart writes is 1.
  FeedbackAnimatorPlayMotionTime effects(animator, FeedbackAnimatorPlayMotionTime::kNoState,
                                         Parameter::MotionTimeEffects, 1.0f, 0.0f, 0.25f, EEasing::None);
  effects.OnStart();
  EXPECT_EQ(animator->CurrentStateHash(), State::SuspectWeaponGun);
  EXPECT_FLOAT_EQ(animator->GetFloat(Parameter::MotionTimeEffects), 1.0f);
  // The duration of 1 s has no effect without an animator. All three calls, OnStart, OnUpdate and
  // OnEnd, have to cope with the null pointer.
  FeedbackAnimatorPlayMotionTime none(nullptr, State::VictimSitting, Parameter::MotionTime, 0, 1, 1, EEasing::None);
  none.OnStart();
  EXPECT_EQ(Updates(none), 1);
  none.OnEnd();
}

// With a name and a layer the state is played as "layer.state", here "Base.suspect_won"; with a
// hash the number is passed on as it is.
TEST_F(Reenactment, AStateIsPlayedByItsFullNameOrByHash) {
  auto* animator = SceneObject::Create("Figure")->AddComponent<RecordingAnimator>();
  FeedbackPlayState byName(animator, "suspect_won", "Base");
  FeedbackPlayState byHash(animator, State::SuspectLoss);
  byName.OnStart();
  byHash.OnStart();
  // The name is told after the state was played: names are looked up when the calls are described,
  // not when they are recorded.
  animator->KnowName("suspect_lost");
  EXPECT_EQ(animator->Describe(), (Strings{"Play Base.suspect_won", "Play suspect_lost"}));
  // Playing a state is done in OnStart, so the step has ended before any update.
  EXPECT_TRUE(byName.IsFinished());
}

// The direction of the fade picks the settings: from 0 to 1 it takes 0.05 s, from 1 to 0 it takes
// 0.25 s.
TEST_F(Reenactment, AWeaponFadesWithItsFadeInOrFadeOutSettings) {
  Pick("Mira", "Knife");
  auto* weapon = dynamic_cast<FakeWeaponView*>(view->GetCurrentWeapon());
  ASSERT_NE(weapon, nullptr);
  FeedbackReenactmentFadeWeapon in(weapon, 0.0f, 1.0f);  // 0.05 s
  in.OnStart();
  // The pick left a weapon that was already shown, so the start alpha has to be written in
  // OnStart, before the first update.
  EXPECT_FLOAT_EQ(weapon->alpha, 0.0f);
  // The first update is at 0 s and the second at 0.125 s, which is already past 0.05 s.
  EXPECT_EQ(Updates(in), 2);
  in.OnEnd();
  EXPECT_FLOAT_EQ(weapon->alpha, 1.0f);
  // The fake starts out with Vertical, so this mode can't be a leftover of its default value.
  EXPECT_EQ(weapon->mode, Vesko::View::WeaponView::EFade::BackToFront);
  FeedbackReenactmentFadeWeapon out(weapon, 1.0f, 0.0f);  // 0.25 s
  out.OnStart();
  // Updates at 0, 0.125 and 0.25 s make three.
  EXPECT_EQ(Updates(out), 3);
  out.OnEnd();
  EXPECT_FLOAT_EQ(weapon->alpha, 0.0f);
}

// Empty ids stand for "nothing picked". The step then makes both silhouettes, and the suspect's
// plays the stab state, since there is no weapon id to take a motion from.
TEST_F(Reenactment, NoPickShowsTheSilhouetteStabbingWithTheWeaponSilhouette) {
  Pick("Mira", "Knife");
  FeedbackReenactmentShowSuspect show(view, "", "");
  show.OnStart();
  // The order matters: the new models are made before the old ones are hidden, and the weapon's
  // parent is the hand of the new suspect, not that of Mira. Each close-up camera is pointed at
  // the new figure before that figure is shown.
  EXPECT_EQ(*view->log, (Strings{"new SuspectSilhouette", "new WeaponSilhouette in SuspectSilhouetteHand",
                                 "hide Suspect_Mira", "hide Weapon_Knife",
                                 "look at ReenactmentSuspect SuspectSilhouetteTarget", "show WeaponSilhouette",
                                 "look at ReenactmentWeapon SuspectSilhouetteWeaponCamera", "show SuspectSilhouette"}));
  auto* silhouette = AnimatorOf(view->GetCurrentSuspect());
  ASSERT_NE(silhouette, nullptr);
  // The start calls of fade-in and motion are expected twice, with the same start values both
  // times. The list is exact, so a change in how often the parts of the step are started shows up
  // here.
  EXPECT_EQ(Calls(silhouette), (Strings{"Play suspect_fadein", "SetFloat MotionTimeEffects 0", "Play suspect_weapon_stab",
                                        "SetFloat MotionTime 0", "Play suspect_fadein", "SetFloat MotionTimeEffects 0",
                                        "Play suspect_weapon_stab", "SetFloat MotionTime 0"}));
  // Old and new models live together until the step's end.
  for (int i = 0; i < 3; ++i) {
    // Destroyed objects go at the end of a frame. Three frames give a model that was destroyed too
    // early the time to disappear before the checks below.
    Frame();
    show.OnUpdate();
  }
  EXPECT_TRUE(view->Alive("Suspect_Mira"));
  EXPECT_TRUE(view->Alive("Weapon_Knife"));
  show.OnEnd();
  // OnEnd only marks the old models for removal; this frame carries it out.
  Frame();
  EXPECT_FALSE(view->Alive("Suspect_Mira"));
  EXPECT_FALSE(view->Alive("Weapon_Knife"));
  EXPECT_TRUE(view->Alive("SuspectSilhouette"));
  // The preview stopped at the threshold: the full motion is still to come.
  EXPECT_FLOAT_EQ(silhouette->GetFloat(Parameter::MotionTime), 0.5f);
}

// Covers the four combinations of the two settings and looks just at what the weapon camera is
// told.
TEST_F(Reenactment, TheWeaponCloseUpFollowsTheOrbitAndDollySettings) {
  struct Case {
    bool orbital, dolly;
    Strings camera;
  };
  // The orbit setting decides the look-at target: the weapon's own target when on, the suspect's
  // weapon camera locator when off. The dolly setting makes the camera follow the weapon's target.
  // Without dolly it follows the locator if orbit is on, and gets no follow call at all if both
  // are off.
  const Case cases[] = {
      {true, true, {"look at ReenactmentWeapon Weapon_RopeTarget", "follow ReenactmentWeapon Weapon_RopeTarget"}},
      {true, false, {"look at ReenactmentWeapon Weapon_RopeTarget", "follow ReenactmentWeapon Suspect_OttoWeaponCamera"}},
      {false, true, {"look at ReenactmentWeapon Suspect_OttoWeaponCamera", "follow ReenactmentWeapon Weapon_RopeTarget"}},
      {false, false, {"look at ReenactmentWeapon Suspect_OttoWeaponCamera"}},
  };
  for (const Case& c : cases) {
    view->orbitalFollow = c.orbital;
    view->dolly = c.dolly;
    // The view is shared by the four cases, so the lines of the case before have to go first.
    view->log->clear();
    FeedbackReenactmentShowSuspect show(view, "Otto", "Rope");
    show.OnStart();
    Strings camera;
    // Keeps the lines about the weapon camera and drops those about models and the suspect camera.
    for (const std::string& line : *view->log)
      if (line.find("ReenactmentWeapon") != std::string::npos) camera.push_back(line);
    // The two flags are printed on failure, so "10" means orbit on and dolly off.
    EXPECT_EQ(camera, c.camera) << c.orbital << c.dolly;
    show.OnEnd();
  }
}

// Plays three picks on one view, one after the other, each starting from what the last one left:
// an empty pick, a pick of the rope, and an empty pick with the weapon marked as changed.
TEST_F(Reenactment, PickingAWeaponReplacesTheOldOneAtTheEndAndAnEmptyPickKeepsIt) {
  Pick("Mira", "Knife");
  auto* suspect = AnimatorOf(view->GetCurrentSuspect());
  // No weapon picked and none changed: the same weapon, the preview again.
  suspect->ClearCalls();
  // An empty id with the last argument false means that nothing changed. The same empty id with
  // true, further down, asks for the silhouette.
  FeedbackReenactmentShowWeapon keep(view, "", false);
  keep.OnStart();
  keep.OnEnd();
  // No model is made or hidden, which shows that the knife stays the current weapon.
  EXPECT_EQ(*view->log, Strings{"show Suspect_Mira"});
  // OnStart sets the motion back to 0. With no update played, OnEnd jumps straight to 0.5, where
  // the preview stops.
  EXPECT_EQ(Calls(suspect), (Strings{"Play motion_Knife", "SetFloat MotionTime 0", "Play motion_Knife",
                                     "SetFloat MotionTime 0", "SetFloat MotionTime 0.5"}));
  view->log->clear();

  FeedbackReenactmentShowWeapon rope(view, "Rope", false);
  rope.OnStart();
  // The suspect stays, so the new weapon is put into Mira's hand. Orbit and dolly are both off in
  // this view, hence one look-at line and no follow line.
  EXPECT_EQ(*view->log, (Strings{"new Weapon_Rope in Suspect_MiraHand", "hide Weapon_Knife", "show Weapon_Rope",
                                 "look at ReenactmentWeapon Suspect_MiraWeaponCamera", "show Suspect_Mira"}));
  EXPECT_EQ(rope.Count(), 1);  // no fade in without changedWeapon
  Frame();
  // The old weapon is hidden but still exists while the step runs.
  EXPECT_TRUE(view->Alive("Weapon_Knife"));
  rope.OnEnd();
  Frame();
  EXPECT_FALSE(view->Alive("Weapon_Knife"));

  // A pick taken back: the silhouette fades in and the weapon it replaces goes.
  view->log->clear();
  FeedbackReenactmentShowWeapon back(view, "", true);
  back.OnStart();
  // The fade-in and the preview make two; the pick before had the preview alone.
  EXPECT_EQ(back.Count(), 2);
  back.OnEnd();
  Frame();
  EXPECT_FALSE(view->Alive("Weapon_Rope"));
  EXPECT_TRUE(view->Alive("WeaponSilhouette"));
}

// A weapon may be picked first. There is no hand to hold it and no locator for the camera, so both
// are passed on as null, and the weapon is shown all the same.
TEST_F(Reenactment, AWeaponBeforeAnySuspectIsShownWithoutAPreview) {
  FeedbackReenactmentShowWeapon show(view, "Knife", false);
  show.OnStart();
  EXPECT_EQ(*view->log, (Strings{"new Weapon_Knife in null", "show Weapon_Knife", "look at ReenactmentWeapon null"}));
  EXPECT_EQ(Updates(show), 1);  // the skipped preview has nothing to play
  show.OnEnd();
}

// Plays the victim's preview, the suspect's fade-out and a preview without a suspect.
TEST_F(Reenactment, ThePreviewsFadeTheFiguresInUpToTheThreshold) {
  FeedbackReenactmentPlayVictimPreview victim(view, State::VictimSitting);
  EXPECT_EQ(*view->log, Strings{"new Victim"});  // made when the step is built
  victim.OnStart();
  // Eight frames of 0.125 s make up the second, and the update at 0 s is the ninth.
  EXPECT_EQ(Updates(victim), 9);  // 1 s of preview
  victim.OnEnd();
  // The motion stops halfway while the effects run to 1, so the figure is fully faded in but has
  // not finished acting.
  EXPECT_FLOAT_EQ(view->victimAnimator->GetFloat(Parameter::MotionTime), 0.5f);
  EXPECT_FLOAT_EQ(view->victimAnimator->GetFloat(Parameter::MotionTimeEffects), 1.0f);

  Pick("Mira", "Knife");
  auto* suspect = view->GetCurrentSuspect();
  FeedbackReenactmentFadeOutSuspect fade(suspect);
  fade.OnStart();
  EXPECT_EQ(Updates(fade), 3);  // 0.25 s
  // The suspect has to stay active until OnEnd, or the fade would not be seen.
  EXPECT_TRUE(suspect->GetSceneObject()->activeSelf());
  fade.OnEnd();
  EXPECT_FALSE(suspect->GetSceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(AnimatorOf(suspect)->GetFloat(Parameter::MotionTimeEffects), 0.0f);

  // Without a suspect the preview is finished straight after OnStart, with no update needed.
  FeedbackReenactmentPlaySuspectPreview nobody(nullptr, State::SuspectWeaponStab, true);
  nobody.OnStart();
  EXPECT_TRUE(nobody.IsFinished());
  nobody.OnEnd();
}

// The acted-out reenactment goes on where the previews stopped, from 0.5 to 1, for suspect and
// victim alike.
TEST_F(Reenactment, ActingOutPlaysBothFiguresOnFromTheThreshold) {
  // This preview is never started. Building it is what makes the victim and its animator.
  FeedbackReenactmentPlayVictimPreview victimPreview(view, State::VictimSitting);
  Pick("Mira", "Knife");
  auto* suspect = AnimatorOf(view->GetCurrentSuspect());
  // The pick recorded its own calls on this animator; the list below must hold those of the
  // reenactment only.
  suspect->ClearCalls();
  FeedbackReenactmentViewPlayReenactment act(view);
  act.OnStart();
  EXPECT_EQ(Calls(suspect), (Strings{"Play motion_Knife", "SetFloat MotionTime 0.5", "Play motion_Knife",
                                     "SetFloat MotionTime 0.5"}));
  // More than five updates means that it plays for longer than half a second. A step that never
  // ended would give -1 and fail here as well.
  EXPECT_GT(Updates(act), 5);
  act.OnEnd();
  EXPECT_FLOAT_EQ(suspect->GetFloat(Parameter::MotionTime), 1.0f);
  EXPECT_FLOAT_EQ(view->victimAnimator->GetFloat(Parameter::MotionTime), 1.0f);
}

// Models and matcap are dealt with when the step is built, the new models become the current ones
// in OnStart, and the old ones are removed in OnEnd.
TEST_F(Reenactment, AFullReenactmentMakesItsModelsWithTheMatcapAndDropsTheOldOnesAtTheEnd) {
  Pick("Mira", "Knife");
  auto matcap = std::make_shared<Engine::Texture2D>(1, 1);
  matcap->SetName("Matcap_Harrowmere");
  FeedbackReenactmentViewPlayFullReenactment full(view, "Otto", "Rope", matcap);
  // Nothing has been started yet: these lines come from the constructor. The matcap is set after
  // both models exist.
  EXPECT_EQ(*view->log, (Strings{"new Victim", "new Suspect_Otto", "new Weapon_Rope in Suspect_OttoHand",
                                 "matcap Suspect_Otto Matcap_Harrowmere", "matcap Weapon_Rope Matcap_Harrowmere"}));
  EXPECT_EQ(full.Count(), 5);
  full.OnStart();
  EXPECT_EQ(view->GetCurrentWeapon()->GetSceneObject()->name(), "Weapon_Rope");
  // Sixteen frames of 0.125 s and the update at 0 s.
  EXPECT_EQ(Updates(full), 17);  // 2 s of motion
  // Although the motion is over, the old suspect remains until OnEnd and the frame after it.
  EXPECT_TRUE(view->Alive("Suspect_Mira"));
  full.OnEnd();
  Frame();
  EXPECT_FALSE(view->Alive("Suspect_Mira"));
  EXPECT_FALSE(view->Alive("Weapon_Knife"));
  EXPECT_TRUE(view->Alive("Suspect_Otto"));
}

// Takes one view through its life: set-up puts the cameras into the room, modes switch them on and
// off, and reset gives them back to the rig. One controller plays the steps, and each has to
// finish in a single update.
TEST_F(Reenactment, SetUpResetAndCameraModesMoveTheFourCameras) {
  FeedbackController controller;
  controller.Add(std::make_shared<FeedbackReenactmentViewSetup>(context, rig, view));
  Frame();
  controller.OnUpdate();
  ASSERT_TRUE(controller.IsFinished());
  EXPECT_TRUE(view->active);
  // Names and containers pair up by index: overview, suspect close-up, weapon close-up and
  // reenactment.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(rig->GetCameraByName(kReenactmentCameraNames[i])->transform()->parent(), view->containers[i]);

  std::vector<EFTUEStep> hidden;
  auto& hide = registry.ViewFeedbackDispatchers.FTUEHideDispatcher;
  int key = 0;
  // Records which tutorial steps are asked to hide. Returning null adds no feedback of its own to
  // the step that asked.
  hide.Subscribe(HideDispatcher::Handler::FromCallable(this, &key, [&](const EFTUEStep& step) -> FeedbackPtr {
    hidden.push_back(step);
    return nullptr;
  }));
  // Plays the step for one camera mode; later calls rely on the mode that the call before has set.
  auto mode = [&](EMode m) {
    controller.Add(std::make_shared<FeedbackReenactmentViewSetCameraMode>(context, rig, view, m));
    Frame();
    controller.OnUpdate();
    EXPECT_TRUE(controller.IsFinished());
  };
  mode(EMode::Suspect);
  EXPECT_TRUE(rig->IsActive("ReenactmentSuspect"));
  // The camera of the previous mode must go off when the new one comes on.
  mode(EMode::Weapon);
  EXPECT_FALSE(rig->IsActive("ReenactmentSuspect"));
  EXPECT_TRUE(rig->IsActive("ReenactmentWeapon"));
  rig->log->clear();
  mode(EMode::Weapon);  // again: off and on in the one update
  EXPECT_TRUE(rig->IsActive("ReenactmentWeapon"));
  EXPECT_EQ(*rig->log, Strings{"active ReenactmentWeapon"});
  // Suspect and weapon modes leave the tutorial alone; hiding is tied to the end mode below.
  EXPECT_TRUE(hidden.empty());
  mode(EMode::ReenactmentEnd);
  EXPECT_EQ(hidden, (std::vector<EFTUEStep>{EFTUEStep::SUGGESTION_SUGGEST, EFTUEStep::VARNELL_KEY_SUGGESTION}));
  // With a companion app as the game view, the same mode has to hide the companion app's versions
  // of the two steps.
  BoardSceneFakes::FakeGameView phone;
  phone.appType = Vesko::Host::EAppType::CompanionApp;
  context.SetGameView(&phone);
  hidden.clear();
  mode(EMode::ReenactmentEnd);
  EXPECT_EQ(hidden, (std::vector<EFTUEStep>{EFTUEStep::SUGGESTION_SUGGEST_COMPANION_APP,
                                            EFTUEStep::VARNELL_KEY_SUGGESTION_COMPANION_APP}));
  // The context outlives this test's local game view, so its pointer is taken back before the
  // reset is played.
  context.SetGameView(nullptr);

  // Follows directly on the end mode, so a camera may still be on when the reset starts.
  controller.Add(std::make_shared<FeedbackReenactmentViewReset>(context, rig, view));
  Frame();
  controller.OnUpdate();
  EXPECT_FALSE(view->active);
  EXPECT_EQ(view->GetCurrentCameraMode(), EMode::None);
  for (const char* name : kReenactmentCameraNames) {
    EXPECT_EQ(rig->GetCameraByName(name)->transform()->parent(), rig->transform()) << name;
    EXPECT_FALSE(rig->IsActive(name)) << name;
  }
}

// Both steps do nothing in OnStart, so the matcap and the photograph come only when the step is
// ended.
TEST_F(Reenactment, MatcapAndPhotographStepsActInTheirEnd) {
  Pick("Mira", "Knife");
  auto* suspect = dynamic_cast<FakeSuspectView*>(view->GetCurrentSuspect());
  auto matcap = std::make_shared<Engine::Texture2D>(1, 1);
  FeedbackChangeMatcap change(suspect, matcap);
  change.OnStart();
  EXPECT_EQ(suspect->matcap, nullptr);
  change.OnEnd();
  EXPECT_EQ(suspect->matcap, matcap);
  auto* photographer = SceneObject::Create("Photographer")->AddComponent<FakePhotographer>();
  FeedbackTakePhoto photo(photographer);
  photo.OnStart();
  EXPECT_EQ(photographer->shots, 0);
  photo.OnEnd();
  EXPECT_EQ(photographer->shots, 1);
}

}  // namespace
