/*
 * Runs an Animator on a small figure, frame by frame, and reads the result from the local
 * positions of its objects. The controller comes from JSON, while its clips are built in code and
 * matched to the states by name. Play and CrossFade choose a state, and Step then advances the
 * clock, fires events and writes the pose that is checked. The last test needs no figure: it gives
 * broken controller texts to the parser.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/core/AnimationHash.h"
#include "engine/scene/Instantiate.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;
using namespace AnimationTesting;
using SceneTesting::Joined;
using SceneTesting::Trace;

// A figure: Hips with an Arm below. The base layer moves the hips (and the
// arm in "reach"); the "Arms" layer overrides the arm alone.
constexpr const char* kController = R"({
  "name": "Figure",
  "parameters": [{"name": "MotionTime", "default": 0}],
  "clips": [{"name": "walk", "wrap": "Loop", "events": [{"time": 0.5, "function": "Ping", "float": 7}]}],
  "layers": [
    {"name": "Base Layer", "defaultState": "idle",
     "states": [{"name": "idle", "clip": "idle", "loop": true},
                {"name": "stab", "clip": "stab", "motionTime": "MotionTime"},
                {"name": "walk", "clip": "walk", "loop": true},
                {"name": "reach", "clip": "reach"}]},
    {"name": "Arms", "weight": 1, "blending": "override",
     "states": [{"name": "rest", "clip": ""}, {"name": "wave", "clip": "wave", "loop": true}]}
  ]})";

// The clips are chosen so that the hips' x tells which state is playing and how far it is: idle
// stays at 5, walk and reach run from 0 to 4 in 1 s, and stab runs from 0 to 2 in 2 s.
class AnimatorTest : public AnimationTest {
protected:
  void SetUp() override {
    AnimationTest::SetUp();
    root = SceneObject::Create("Figure");
    hips = SceneObject::Create("Hips", root);
    arm = SceneObject::Create("Arm", hips);
    // The probe sits on the same object as the Animator, where the Ping event of walk finds its
    // method.
    root->AddComponent<EventProbe>();
    const Vector4 x(1, 0, 0, 0);
    // The order matters: the clip listing test expects it, and the event test takes walk as
    // clips[2].
    clips = {Clip("idle", 1.0f, {Line("Hips", CurveTarget::Position, 5.0f * x, 5.0f * x)}),
             Clip("stab", 2.0f, {Line("Hips", CurveTarget::Position, Vector4(0.0f), 2.0f * x, 2.0f)}),
             Clip("walk", 1.0f, {Line("Hips", CurveTarget::Position, Vector4(0.0f), 4.0f * x)}),
             Clip("reach", 1.0f, {Line("Hips", CurveTarget::Position, Vector4(0.0f), 4.0f * x),
                                  Line("Hips/Arm", CurveTarget::Position, Vector4(0.0f), 8.0f * x)}),
             Clip("wave", 1.0f, {Line("Hips/Arm", CurveTarget::Position, Vector4(0, 2, 0, 0), Vector4(0, 2, 0, 0))})};
    auto controller = AnimatorController::FromJson(kController, clips, "figure.json");
    ASSERT_TRUE(controller);
    animator = root->AddComponent<Animator>();
    animator->SetController(controller);
  }
  float HipsX() const { return hips->transform()->localPosition().x; }
  Vector3 ArmPos() const { return arm->transform()->localPosition(); }

  SceneObject* root = nullptr;
  SceneObject* hips = nullptr;
  SceneObject* arm = nullptr;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndAMotionTimeParameterPosesItsState) {
  Step(0.1f);
  EXPECT_FLOAT_EQ(HipsX(), 5.0f);
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "idle");
  EXPECT_EQ(animator->CurrentStateHash(), 0);  // nothing entered by a call yet

  animator->Play(AnimationHash("stab"), 0, 0.0f);
  animator->SetFloat(AnimationHash("MotionTime"), 0.5f);
  // The clock does not move a motion-time state: any frame length gives mid-clip.
  for (float dt : {0.02f, 1.0f, 0.0f}) {
    // The parameter is a fraction of the clip: 0.5 of the 2 s stab is 1 s in, where x is 1. The
    // frame of 0 s must write that pose too.
    Step(dt);
    EXPECT_NEAR(HipsX(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  }
  EXPECT_EQ(animator->CurrentStateHash(), AnimationHash("stab"));
  EXPECT_FLOAT_EQ(animator->GetFloat(AnimationHash("MotionTime")), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat(AnimationHash("NeverSet")), 0.0f);
}

// Both states keep running during a fade, and the pose is their weighted mix. The states last 1 s,
// so a fade of 0.2 takes 0.2 s.
TEST_F(AnimatorTest, CrossFadeOfAFifthOfAOneSecondState) {
  animator->Play(AnimationHash("walk"), 0, 0.0f);
  Step(0.5f);  // walk at 0.5 s: x = 2
  animator->CrossFade("idle", 0.2f);
  // The transition counts from the call itself, before any frame has run.
  EXPECT_TRUE(animator->IsInTransition(0));
  Step(0.1f);
  EXPECT_NEAR(animator->GetTransitionWeight(0), 0.5f, 1e-5f);
  // Half walk (at 0.6 s: x = 2.4), half idle (x = 5).
  EXPECT_NEAR(HipsX(), 0.5f * 2.4f + 0.5f * 5.0f, 1e-4f);
  Step(0.1f);
  EXPECT_FALSE(animator->IsInTransition(0));
  // With no transition running the weight reads 1, not 0.
  EXPECT_FLOAT_EQ(animator->GetTransitionWeight(0), 1.0f);
  EXPECT_NEAR(HipsX(), 5.0f, 1e-5f);
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "idle");
  // Idle started with the fade rather than at its end, so it has already run 0.2 s.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-5f);
}

// An override layer mixes from the base pose to its own by weight, and only for what its clip
// animates. At weight 0.5 the arm lies between (4, 0, 0) and (0, 2, 0), at (2, 1, 0).
TEST_F(AnimatorTest, AnOverrideLayerReplacesItsBonesByItsWeight) {
  animator->Play(AnimationHash("reach"), 0, 0.5f);  // hips x 2, arm x 4
  struct Case {
    float weight;
    Vector3 arm;
  };
  const Case cases[] = {{0.0f, {4, 0, 0}}, {1.0f, {0, 2, 0}}, {0.5f, {2, 1, 0}}};
  // The name before the dot picks the layer, so no layer index is needed; the check after the loop
  // finds wave on layer 1.
  animator->Play("Arms.wave");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    animator->SetLayerWeight(1, c.weight);
    animator->Play(AnimationHash("reach"), 0, 0.5f);
    // A step of 0 s writes the pose without moving the clock, so reach stays at its middle in each
    // case.
    Step(0.0f);
    EXPECT_NEAR(HipsX(), 2.0f, 1e-5f);  // the layer has no hips curve
    EXPECT_NEAR(ArmPos().x, c.arm.x, 1e-5f);
    EXPECT_NEAR(ArmPos().y, c.arm.y, 1e-5f);
  }
  EXPECT_EQ(animator->GetCurrentStateInfo(1).name, "wave");
  EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
  // The controller text gives the base layer no weight; it reads as 1.
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
}

// The list follows the clips handed to FromJson. The controller's own walk entry takes the place
// of the given walk instead of adding a sixth.
TEST_F(AnimatorTest, ClipNamesAndLengthsInTheControllersOrder) {
  std::vector<std::string> described;
  for (const AnimationClipInfo& c : animator->GetClips()) described.push_back(c.name + " " + std::to_string(c.length));
  EXPECT_EQ(described, (std::vector<std::string>{"idle 1.000000", "stab 2.000000", "walk 1.000000", "reach 1.000000",
                                                 "wave 1.000000"}));
  EXPECT_FLOAT_EQ(animator->GetClipLength("stab"), 2.0f);
}

// A failed call must change nothing: no state, no transition, no clock. Each of the three logs one
// warning.
TEST_F(AnimatorTest, AnUnknownStateLogsAndLeavesTheState) {
  animator->Play("walk");
  Step(0.25f);
  Testing::LogCapture log;
  animator->Play(AnimationHash("nope"));
  animator->CrossFade("nowhere", 0.2f);
  animator->Play(AnimationHash("walk"), 1, 0.0f);  // walk is not in that layer
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains("no state #" + std::to_string(AnimationHash("nope"))));
  EXPECT_TRUE(log.Contains("no state 'nowhere'"));
  EXPECT_EQ(animator->CurrentStateHash(), AnimationHash("walk"));
  EXPECT_FALSE(animator->IsInTransition(0));
  Step(0.25f);
  // Walk went on from 0.25 to 0.5, so the refused Play on its own layer did not restart it.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, EventsOfALoopingStateFireOncePerLoop) {
  // The inline "walk" entry adds an event to the given clip (a copy).
  EXPECT_TRUE(clips[2]->events.empty());
  animator->Play("walk");
  // The frames end at 0.3, 0.6, 0.9 and so on, never relying on a hit at exactly 0.5: the event
  // counts as met when a frame passes over it, here at 0.5, 1.5 and 2.5 s.
  for (int i = 0; i < 10; ++i) Step(0.3f);  // 3 s: three passes over 0.5
  EXPECT_EQ(Joined(), "ping@7 ping@7 ping@7");
  // The normalised time of a looping state keeps counting passes, so three loops read 3, not 0.
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 3.0f, 1e-4f);
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnTreeFromTheStateItWasIn) {
  animator->Play("walk");
  Step(0.25f);
  SceneObject* copy = Instantiate(root);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  // Read before any step: the clone has its state as soon as it exists.
  EXPECT_EQ(static_cast<IAnimator*>(copied)->CurrentStateHash(), AnimationHash("walk"));
  copied->Play(AnimationHash("stab"), 0, 0.0f);
  copied->SetFloat("MotionTime", 1.0f);
  Step(0.25f);
  // The copy is at the end of stab, x = 2, because its MotionTime is 1. The original happens to be
  // at 2 as well, so the next step is what tells the two clocks apart.
  EXPECT_NEAR(copy->FindChild("Hips")->transform()->localPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(HipsX(), 2.0f, 1e-5f);  // the original walks on: 0.5 s of 1 s over 4
  copied->Play("walk");
  Step(0.25f);
  // The copy restarted walk and is 0.25 s in, at x = 1, while the original has reached 0.75 s, at
  // x = 3.
  EXPECT_NEAR(copy->FindChild("Hips")->transform()->localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(HipsX(), 3.0f, 1e-5f);
}

// A refused controller gives null and an error naming the source. A fault in an inline clip
// refuses the whole controller: a position key needs a time and three numbers, and [0, 1] has only
// one.
TEST(AnimatorControllerTest, MalformedControllersAreRefusedWithTheirReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"layers": []})", "it has no layers"},
      {R"({"layers": [{"name": "B", "defaultState": "x", "states": []}]})", "starts in 'x'"},
      {R"({"parameters": [{"name": "Go", "type": "bool"}], "layers": [{"name": "B", "states": []}]})",
       "only float parameters"},
      {R"({"layers": [{"name": "B", "states": [{"name": 3}]}]})", "wrong type"},
      {R"({"clips": [{"name": "c", "curves": [{"path": "A", "target": "position", "keys": [[0, 1]]}]}],
           "layers": [{"name": "B", "states": []}]})",
       "is not [time, 3 numbers]"},
      {R"({"clips": [{"name": "c", "curves": [{"path": "A", "target": "colour", "keys": [[0, 1]]}]}],
           "layers": [{"name": "B", "states": []}]})",
       "unknown target 'colour'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Testing::LogCapture log;
    EXPECT_EQ(AnimatorController::FromJson(c.text, {}, "bad.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Animator controller bad.json: ")));
    EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Lines().back().text);
  }
  // A state whose clip cannot be found is not a reason to refuse: the controller loads, the gap is
  // logged, and the state keeps a null clip.
  Testing::LogCapture log;
  auto missing = AnimatorController::FromJson(R"({"layers": [{"name": "B", "states": [{"name": "s", "clip": "gone"}]}]})");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(log.Contains("plays clip 'gone', which is not there"));
  EXPECT_EQ(missing->layers[0].states[0].clip, nullptr);
}

}  // namespace
