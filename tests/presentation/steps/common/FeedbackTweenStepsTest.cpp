// The tween and one-change steps: played frame by frame and ended by skip
// mode they land on the same end state; the clock, easing and clamping
// rules; the timed wait.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Quat.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/steps/common/FeedbackAnchorSteps.h"
#include "presentation/steps/common/FeedbackBaseViewTweens.h"
#include "presentation/steps/common/FeedbackChangeFontSize.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackFadeColor.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackScaleAroundPoint.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackTranslateMultiple.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/StepsTestSupport.h"

namespace {

using namespace Vesko::Feedback;
using namespace Vesko::Feedback::Common;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;
using StepsTesting::FakeView;

// Everything a step of this family can act on, built the same way twice.
struct Scene {
  // Each object hangs from Root, directly or through Target, so destroying Root clears the whole
  // scene, even after a case has moved Target under NewParent. The size and font limits set here
  // differ from the end values in the table, so a step that did nothing would fail those checks.
  Scene() {
    root = SceneObject::Create("Root");
    root->AddComponent<RectTransform>();
    newParent = SceneObject::Create("NewParent", root);
    newParent->AddComponent<RectTransform>()->SetLocalPosition({10, 0, 0});
    target = SceneObject::Create("Target", root);
    rect = target->AddComponent<RectTransform>();
    rect->SetSizeDelta({100, 50});
    group = target->AddComponent<Engine::UI::CanvasGroup>();
    SceneObject* panel = SceneObject::Create("Panel", target);
    panel->AddComponent<RectTransform>();
    canvas = panel->AddComponent<Engine::UI::Canvas>();
    second = SceneObject::Create("Second", root)->transform();
    SceneObject* picture = SceneObject::Create("Picture", target);
    picture->AddComponent<RectTransform>();
    image = picture->AddComponent<Engine::UI::Image>();
    SceneObject* text = SceneObject::Create("Label", target);
    text->AddComponent<RectTransform>();
    label = text->AddComponent<Engine::UI::TextLabel>();
    // Both limits get a known start because one font case changes the two together, from 10 and 20
    // to 12 and 30.
    label->SetFontSizeMin(10);
    label->SetFontSizeMax(20);
    view = SceneObject::Create("View", root)->AddComponent<FakeView>();
    sprite = std::make_shared<Engine::Sprite>();
  }

  // The end state as text, rounded so that float noise does not count.
  std::string Snapshot() const {
    // snprintf cuts off what does not fit, and the view's state comes last, so it would be the
    // first part lost if the text outgrew the buffer.
    char text[1024];
    const Vector3 p = rect->localPosition(), s = rect->localScale(), p2 = second->localPosition();
    const Quaternion r = rect->localRotation();
    const Engine::Color c = image->color();
    // Arguments are matched to the format by position alone. A new field needs its specifier and
    // its argument at the same place in both lists, or the fields after it are printed under the
    // wrong label.
    std::snprintf(text, sizeof text,
                  "pos %.3f %.3f %.3f scale %.3f %.3f %.3f rot %.3f %.3f %.3f %.3f size %.3f %.3f "
                  "anchors %.3f %.3f %.3f %.3f offsets %.3f %.3f %.3f %.3f second %.3f %.3f %.3f alpha %.3f "
                  "colour %.3f %.3f %.3f %.3f font %.3f %.3f parent %s sprite %d sorting %d %d picture %d | %s",
                  p.x, p.y, p.z, s.x, s.y, s.z, r.w, r.x, r.y, r.z, rect->sizeDelta().x, rect->sizeDelta().y,
                  rect->anchorMin().x, rect->anchorMin().y, rect->anchorMax().x, rect->anchorMax().y,
                  rect->offsetMin().x, rect->offsetMin().y, rect->offsetMax().x, rect->offsetMax().y, p2.x, p2.y, p2.z,
                  group->alpha(), c.r, c.g, c.b, c.a, label->fontSizeMin(), label->fontSizeMax(),
                  rect->parent() ? rect->parent()->name().c_str() : "-", image->sprite() == sprite,
                  canvas->overrideSorting(), canvas->ownSortingOrder(), image->enabled(), view->State().c_str());
    return text;
  }

  // The raw pointers here and below belong to the scene and dangle once Root is destroyed, so take
  // the snapshot and run the checks before that.
  SceneObject* root;
  SceneObject* newParent;
  SceneObject* target;
  RectTransform* rect;
  Engine::Transform* second;
  Engine::UI::CanvasGroup* group;
  Engine::UI::Canvas* canvas;
  Engine::UI::Image* image;
  Engine::UI::TextLabel* label;
  FakeView* view;
  // Held by shared pointer because it is an asset, not part of the scene tree; destroying Root
  // does not end this reference.
  std::shared_ptr<Engine::Sprite> sprite;
};

// The table test covers where the steps end up; the tests after it fix how they get there: which
// update applies which progress, when a step counts as finished, and whether a curve may leave the
// range 0 to 1. Those tests mostly call OnStart, OnUpdate and OnEnd by hand, because a controller
// would hide the update at which something happens.
class FeedbackTweenStepsTest : public StepsTesting::FrameTest {};

// One row of the table. The step is made by a function because each row runs twice, on two
// separate scenes, and a step keeps progress and target pointers that cannot be shared between the
// runs.
struct Case {
  const char* name;
  // May also prepare the scene before building the step, as the set form of scaling around a point
  // and the tween cancelling do. The preparation then happens in both runs alike.
  std::function<FeedbackPtr(Scene&)> make;
  // The end state both ways must show this.
  std::function<void(const Scene&)> check;
};

// A quarter turn about z, far enough from the unturned start that a rotation left undone cannot
// pass for rounding.
const Quaternion kTurned = Engine::Quat::Euler(0, 0, 90);

// To cover a new step, add a row here; both ways of running it and the snapshot comparison then
// come for free. The checks use exact equality where a step assigns its end value, and a tolerance
// where the result is multiplied out from a factor or compared as an angle.
std::vector<Case> Cases() {
  using E = EEasing;
  return {
      {"translate local, EaseOutBack",
       [](Scene& s) {
         return std::make_shared<FeedbackTranslate>(s.rect, Vector3(0), Vector3(4, 2, 0), 1.0f, ECoordinates::Local,
                                                    E::EaseOutBack);
       },
       [](const Scene& s) { EXPECT_EQ(s.rect->localPosition(), Vector3(4, 2, 0)); }},
      {"translate anchored",
       [](Scene& s) {
         // Checked through anchoredPosition, since the coordinates choose which property the step
         // writes. The end value is three-dimensional, but an anchored position has just x and y.
         return std::make_shared<FeedbackTranslate>(s.rect, Vector3(0), Vector3(30, 40, 0), 0.5f,
                                                    ECoordinates::Anchored, E::EaseIn);
       },
       [](const Scene& s) { EXPECT_EQ(s.rect->anchoredPosition(), Vector2(30, 40)); }},
      {"translate world, set form",
       [](Scene& s) { return std::make_shared<FeedbackTranslate>(s.rect, Vector3(7, 0, 0), ECoordinates::World); },
       [](const Scene& s) { EXPECT_EQ(s.rect->position(), Vector3(7, 0, 0)); }},
      {"quad bezier, EaseInBack",
       [](Scene& s) {
         // The last point bends the path and is not a stop on it: y rises towards 3 on the way and
         // has to be back at 0 at the end.
         return std::make_shared<FeedbackQuadBezier>(s.rect, Vector3(0), Vector3(4, 0, 0), Vector3(2, 3, 0), 1.0f,
                                                     ECoordinates::Local, E::EaseInBack);
       },
       [](const Scene& s) { EXPECT_EQ(s.rect->localPosition(), Vector3(4, 0, 0)); }},
      {"translate multiple",
       [](Scene& s) {
         // The three lists are matched by index: the rect goes from the origin to (5, 0, 0), the
         // second transform from (1, 1, 1) to (0, 6, 0). Different starts and ends reveal a
         // mixed-up index.
         return std::make_shared<FeedbackTranslateMultiple>(
             std::vector<Engine::Transform*>{s.rect, s.second}, std::vector<Vector3>{Vector3(0), Vector3(1, 1, 1)},
             std::vector<Vector3>{Vector3(5, 0, 0), Vector3(0, 6, 0)}, 0.7f, ECoordinates::Local, E::EaseOutQuart);
       },
       [](const Scene& s) {
         EXPECT_EQ(s.rect->localPosition(), Vector3(5, 0, 0));
         EXPECT_EQ(s.second->localPosition(), Vector3(0, 6, 0));
       }},
      {"scale, EaseOutBack",
       [](Scene& s) { return std::make_shared<FeedbackScale>(s.rect, Vector3(1), Vector3(2), 1.0f, E::EaseOutBack); },
       [](const Scene& s) { EXPECT_EQ(s.rect->localScale(), Vector3(2)); }},
      {"scale around a point, tween form",
       [](Scene& s) {
         // The point is at x = 1 and the target at x = 0, an offset of -1. Scaled by 1.3 the
         // offset becomes -1.3, which puts the target at 1 - 1.3 = -0.3.
         return std::make_shared<FeedbackScaleAroundPoint>(s.rect, Vector3(1, 0, 0), Vector3(1), Vector3(1.3f), 0.5f,
                                                           E::EaseOutCubic);
       },
       [](const Scene& s) {
         EXPECT_NEAR(s.rect->localScale().x, 1.3f, 1e-5f);
         EXPECT_NEAR(s.rect->localPosition().x, 1.0f - 1.3f, 1e-5f);  // away from the pivot by the factor
       }},
      {"scale around a point, set form scales once by the factor",
       [](Scene& s) {
         // Starts from 2 so that multiplying by the factor can be told from assigning it: 2 * 1.5
         // = 3, whereas assigning would give 1.5 and applying the factor twice 4.5.
         s.rect->SetLocalScale(Vector3(2));
         return std::make_shared<FeedbackScaleAroundPoint>(s.rect, Vector3(0), Vector3(1.5f));
       },
       [](const Scene& s) { EXPECT_NEAR(s.rect->localScale().x, 3.0f, 1e-5f); }},
      {"rotate local",
       [](Scene& s) {
         // The result is compared by angle, not by component, because a quaternion and its
         // negation describe the same rotation and rounding touches each component.
         return std::make_shared<FeedbackRotate>(s.rect, Quaternion(1, 0, 0, 0), kTurned, 0.4f, true, E::EaseOut);
       },
       [](const Scene& s) { EXPECT_NEAR(Engine::Quat::Angle(s.rect->localRotation(), kTurned), 0.0f, 0.05f); }},
      {"width",
       [](Scene& s) { return std::make_shared<FeedbackSetWidth>(s.rect, 100.0f, 240.0f, 0.3f, E::EaseInCubic); },
       [](const Scene& s) { EXPECT_FLOAT_EQ(s.rect->sizeDelta().x, 240.0f); }},
      {"height, set form",
       [](Scene& s) { return std::make_shared<FeedbackSetHeight>(s.rect, 80.0f); },
       [](const Scene& s) { EXPECT_FLOAT_EQ(s.rect->sizeDelta().y, 80.0f); }},
      {"fade a canvas group",
       [](Scene& s) { return std::make_shared<FeedbackFadeAlpha>(s.group, 1.0f, 0.2f, 0.6f, E::EaseInQuint); },
       [](const Scene& s) { EXPECT_FLOAT_EQ(s.group->alpha(), 0.2f); }},
      {"fade a graphic's alpha",
       [](Scene& s) { return std::make_shared<FeedbackFadeAlpha>(s.image, 1.0f, 0.0f, 0.6f); },
       [](const Scene& s) { EXPECT_FLOAT_EQ(s.image->color().a, 0.0f); }},
      {"fade a colour",
       [](Scene& s) {
         return std::make_shared<FeedbackFadeColor>(s.image, Engine::Color(1, 1, 1, 1), Engine::Color(1, 0, 0, 0.5f),
                                                    0.6f, E::EaseOutQuint);
       },
       [](const Scene& s) { EXPECT_EQ(s.image->color(), Engine::Color(1, 0, 0, 0.5f)); }},
      {"view translate",
       [](Scene& s) { return std::make_shared<FeedbackBaseViewTranslate>(s.view, Vector2(0), Vector2(8, 9), 0.5f); },
       [](const Scene& s) { EXPECT_EQ(s.view->position, Vector2(8, 9)); }},
      {"view scale",
       [](Scene& s) { return std::make_shared<FeedbackBaseViewScale>(s.view, Vector3(1), Vector3(0.5f), 0.5f); },
       [](const Scene& s) { EXPECT_EQ(s.view->scale, Vector3(0.5f)); }},
      {"view rotate, set form",
       [](Scene& s) { return std::make_shared<FeedbackBaseViewRotate>(s.view, kTurned); },
       [](const Scene& s) { EXPECT_EQ(s.view->rotation, kTurned); }},
      {"change anchors",
       [](Scene& s) {
         // Mind the argument order: the start and end of the maximum anchor come before those of
         // the minimum. Here the maximum goes from 0.5 to 1 and the minimum from 0.5 to (0.2,
         // 0.1). Swapping the pairs still compiles.
         return std::make_shared<FeedbackChangeAnchors>(s.rect, Vector2(0.5f), Vector2(1, 1), Vector2(0.5f),
                                                        Vector2(0.2f, 0.1f), 0.45f);
       },
       [](const Scene& s) {
         EXPECT_EQ(s.rect->anchorMin(), Vector2(0.2f, 0.1f));
         EXPECT_EQ(s.rect->anchorMax(), Vector2(1, 1));
       }},
      {"change rect transform anchors",
       [](Scene& s) { return std::make_shared<FeedbackChangeRectTransformAnchors>(s.rect, 0.45f, Vector2(0.1f, 0.2f),
                                                                                  Vector2(0.9f, 0.8f)); },
       [](const Scene& s) {
         // Besides the anchors this step brings both offsets to zero, so the rect ends up filling
         // the area between its anchors and its former 100 by 50 size no longer counts.
         EXPECT_EQ(s.rect->anchorMin(), Vector2(0.1f, 0.2f));
         EXPECT_EQ(s.rect->offsetMin(), Vector2(0, 0));
         EXPECT_EQ(s.rect->offsetMax(), Vector2(0, 0));
       }},
      {"font size",
       [](Scene& s) { return std::make_shared<FeedbackChangeFontSize>(s.label, 12.0f, 30.0f, 0.45f); },
       [](const Scene& s) {
         // This form takes a size for each limit, and both have to arrive; the shorter constructor
         // used further down is given one size, for the maximum.
         EXPECT_FLOAT_EQ(s.label->fontSizeMin(), 12.0f);
         EXPECT_FLOAT_EQ(s.label->fontSizeMax(), 30.0f);
       }},
      {"change parent",
       [](Scene& s) { return std::make_shared<FeedbackChangeParent>(s.rect, s.newParent->transform()); },
       [](const Scene& s) {
         // The new parent sits at x = 10, so keeping the world position at 0 means that the local
         // position has to become -10.
         EXPECT_EQ(s.rect->parent(), s.newParent->transform());
         EXPECT_EQ(s.rect->position(), Vector3(0));  // the world placement is kept
       }},
      {"image sprite",
       [](Scene& s) { return std::make_shared<FeedbackSetImageSprite>(s.image, s.sprite); },
       [](const Scene& s) { EXPECT_EQ(s.image->sprite(), s.sprite); }},
      {"canvas override sorting",
       [](Scene& s) { return std::make_shared<FeedbackSetCanvasOverrideSorting>(s.canvas, true); },
       [](const Scene& s) { EXPECT_TRUE(s.canvas->overrideSorting()); }},
      {"canvas sort order",
       [](Scene& s) { return std::make_shared<FeedbackSetCanvasSortOrder>(s.canvas, 4000); },
       [](const Scene& s) { EXPECT_EQ(s.canvas->ownSortingOrder(), 4000); }},
      {"component status",
       [](Scene& s) { return std::make_shared<FeedbackSetComponentStatus>(s.image, false); },
       [](const Scene& s) { EXPECT_FALSE(s.image->enabled()); }},
      {"view visible",
       [](Scene& s) { return std::make_shared<FeedbackViewSetVisible>(s.view, true); },
       [](const Scene& s) { EXPECT_TRUE(s.view->visible); }},
      {"view interactable",
       [](Scene& s) { return std::make_shared<FeedbackViewSetInteractable>(s.view, true); },
       [](const Scene& s) { EXPECT_TRUE(s.view->interactable); }},
      {"view clean-up",
       [](Scene& s) { return std::make_shared<FeedbackCleanupView>(s.view); },
       [](const Scene& s) { EXPECT_EQ(s.view->cleanups, 1); }},
      {"view disposal",
       [](Scene& s) { return std::make_shared<FeedbackViewDispose>(s.view); },
       [](const Scene& s) { EXPECT_EQ(s.view->disposals, 1); }},
      {"cancel tweens",
       [](Scene& s) {
         // Started before the step exists, so that there is something to cancel. At 10 s it cannot
         // run out by itself during the single frame of the skipped run.
         Engine::Tween::Glidex::Scale(s.target, Vector3(3), 10.0f);
         return std::make_shared<FeedbackCancelGlidexs>(s.target);
       },
       [](const Scene& s) { EXPECT_FALSE(Engine::Tween::Glidex::IsTweening(s.target)); }},
  };
}

TEST_F(FeedbackTweenStepsTest, PlayedAndSkippedStepsLandOnTheSameEndState) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Each run gets a scene of its own, because the first run has already moved its targets to the
    // end state and a second run there would prove nothing.
    Scene played;
    FeedbackController playing;
    playing.Add(c.make(played));
    EXPECT_TRUE(PlayToEnd(playing)) << "never finished";
    c.check(played);

    Scene skipped;
    FeedbackController skipping;
    // Set before the step is added, so that the step is skipped from its very first update.
    skipping.SetSkipMode(true);
    skipping.Add(c.make(skipped));
    // A single 0.1 s frame and one update must do, even for the steps lasting 1 s. Their end state
    // therefore comes from ending the step and not from playing it.
    Frame();
    skipping.OnUpdate();
    EXPECT_TRUE(skipping.IsFinished());
    c.check(skipped);

    // Compares the whole scene, not just the property under test. A step that leaves a side effect
    // in one way of running but not in the other passes its own check and fails here.
    EXPECT_EQ(played.Snapshot(), skipped.Snapshot());
    // Destroyed inside the loop so that objects of one row are not still around when the next row
    // runs.
    Engine::Object::DestroyImmediate(played.root);
    Engine::Object::DestroyImmediate(skipped.root);
  }
}

TEST_F(FeedbackTweenStepsTest, LinearTranslateAppliesEvenStepsAndFinishesAtTheFifthUpdate) {
  SceneObject* token = SceneObject::Create("Token");
  // The progress applied is the time elapsed before the current delta is added. At 0.25 s per
  // frame the updates apply 0, 0.25, 0.5, 0.75 and 1, so a 1 s step takes five updates, not four.
  FeedbackTranslate step(token->transform(), Vector3(0), Vector3(4, 0, 0), 1.0f, ECoordinates::Local);
  step.OnStart();
  EXPECT_EQ(token->transform()->localPosition().x, 0.0f);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(step.IsFinished()) << "update " << i;
    Frame(0.25f);
    step.OnUpdate();
    seen.push_back(token->transform()->localPosition().x / 4.0f);
  }
  // Exact comparison of floats works because quarters have an exact binary form; with frames of
  // 0.1 s it would need a tolerance.
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_TRUE(step.IsFinished());
}

TEST_F(FeedbackTweenStepsTest, ZeroDurationTweensAreFinishedFromConstructionAndSetStartThenEnd) {
  SceneObject* token = SceneObject::Create("Token");
  auto step = std::make_shared<FeedbackScale>(token->transform(), Vector3(3), Vector3(5), 0.0f);
  // True before OnStart, so a zero duration must not be read as a reason to drop the step.
  EXPECT_TRUE(step->IsFinished());
  EXPECT_TRUE(FeedbackFadeAlpha(token->AddComponent<Engine::UI::CanvasGroup>(), 1.0f, 0.0f, 0.0f).IsFinished());
  FeedbackController controller;
  // The controller still has to run the start and the end of a step that already reports finished.
  // If it passed over such steps, the scale would not get to 5.
  controller.Add(step);
  Frame();
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished());
  EXPECT_EQ(token->transform()->localScale(), Vector3(5));
}

TEST_F(FeedbackTweenStepsTest, EaseOutBackFinishesAtAboutThirtySevenPercentOnTheExactEndValue) {
  SceneObject* token = SceneObject::Create("Token");
  // The step finishes once the curve reaches 1, not once the time is up. With the usual back
  // curve, 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2, that happens at t - 1 = -1.70158 / 2.70158 =
  // -0.63, so at t = 0.37.
  FeedbackScale step(token->transform(), Vector3(1), Vector3(2), 1.0f, EEasing::EaseOutBack);
  step.OnStart();
  float overshoot = 0.0f;
  // The bound of twice the duration keeps a step that does not finish from hanging the test.
  while (!step.IsFinished() && step.Elapsed() < 2.0f) {
    // Frames of 0.01 s are fine enough to place the finish within the 0.02 tolerance below.
    Frame(0.01f);
    step.OnUpdate();
    overshoot = std::max(overshoot, token->transform()->localScale().x);
  }
  EXPECT_TRUE(step.IsFinished());
  EXPECT_NEAR(step.Elapsed(), 0.37f, 0.02f);
  EXPECT_GE(overshoot, 2.0f);  // unclamped: the curve's value at or past 1 is applied
  // The last update may have left a scale slightly past 2, so the exact value depends on this
  // call. Without a controller the test has to make it itself.
  step.OnEnd();
  EXPECT_EQ(token->transform()->localScale(), Vector3(2));
}

TEST_F(FeedbackTweenStepsTest, EaseInBackMovesUnclampedStepsBackwardsAndHoldsClampedOnes) {
  SceneObject* scaled = SceneObject::Create("Scaled");
  SceneObject* moved = SceneObject::Create("Moved");
  SceneObject* curved = SceneObject::Create("Curved");
  // The three steps share duration and curve and differ in what they do with progress below 0:
  // scale and bezier apply it, translate holds it at 0.
  FeedbackScale scale(scaled->transform(), Vector3(1), Vector3(2), 1.0f, EEasing::EaseInBack);
  FeedbackTranslate translate(moved->transform(), Vector3(0), Vector3(1, 0, 0), 1.0f, ECoordinates::Local,
                              EEasing::EaseInBack);
  // With the bend point halfway along a straight line, x equals the eased progress: 2 (1 - t) t *
  // 0.5 + t^2 = t. A negative x is therefore negative progress and not an effect of the bend.
  FeedbackQuadBezier bezier(curved->transform(), Vector3(0), Vector3(1, 0, 0), Vector3(0.5f, 0, 0), 1.0f,
                            ECoordinates::Local, EEasing::EaseInBack);
  for (IFeedback* step : std::vector<IFeedback*>{&scale, &translate, &bezier}) step->OnStart();
  // Three frames of 0.1 s stay in the early part of the curve. The usual EaseInBack is below 0
  // until about 0.63 of the duration, so many more frames would make these checks fail.
  for (int i = 0; i < 3; ++i) {
    Frame(0.1f);
    for (IFeedback* step : std::vector<IFeedback*>{&scale, &translate, &bezier}) step->OnUpdate();
  }
  EXPECT_LT(scaled->transform()->localScale().x, 1.0f);
  EXPECT_LT(curved->transform()->localPosition().x, 0.0f);
  EXPECT_EQ(moved->transform()->localPosition().x, 0.0f);
}

TEST_F(FeedbackTweenStepsTest, PlayedScaleAroundAPointEndsAtItsEndScaleNotTheSquare) {
  SceneObject* score = SceneObject::Create("Score");
  score->transform()->SetLocalPosition({2, 0, 0});
  FeedbackController controller;
  // From x = 2 around the origin, a factor of 1.3 gives scale 1.3 and x = 2.6. If the end applied
  // the factor on top of the played result, they would be 1.69 and 3.38.
  controller.Add(std::make_shared<FeedbackScaleAroundPoint>(score->transform(), Vector3(0), Vector3(1),
                                                            Vector3(1.3f), 0.3f, EEasing::None));
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_NEAR(score->transform()->localScale().x, 1.3f, 1e-5f);
  EXPECT_NEAR(score->transform()->localPosition().x, 2.6f, 1e-5f);
}

TEST_F(FeedbackTweenStepsTest, ElapsedTimeStepsCountTheDeltaBeforeUsingIt) {
  SceneObject* panel = SceneObject::Create("Panel");
  panel->AddComponent<RectTransform>();
  SceneObject* text = SceneObject::Create("Text");
  text->AddComponent<RectTransform>();
  auto* label = text->AddComponent<Engine::UI::TextLabel>();
  label->SetFontSizeMax(20);
  // The cast relies on the RectTransform added above having become the object's transform; without
  // that line it would be undefined behaviour.
  auto* rect = static_cast<RectTransform*>(panel->transform());

  FeedbackChangeAnchors anchors(rect, Vector2(0), Vector2(1), Vector2(0), Vector2(1), 0.5f);
  // Starts from the label's current maximum of 20, so half of the 0.5 s gives (20 + 30) / 2 = 25
  // after the first frame.
  FeedbackChangeFontSize font(label, 30.0f, 0.5f);
  anchors.OnStart();
  font.OnStart();
  // Half the duration in one frame. These two steps add the delta first and so show progress 0.5
  // at once, where the translate step above would still apply 0.
  Frame(0.25f);
  anchors.OnUpdate();
  font.OnUpdate();
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.5f);  // one frame of progress at the first update
  EXPECT_FLOAT_EQ(label->fontSizeMax(), 25.0f);
  Frame(0.25f);
  anchors.OnUpdate();
  font.OnUpdate();
  EXPECT_TRUE(anchors.IsFinished());  // elapsed reached the duration
  EXPECT_FALSE(font.IsFinished());    // the font size waits until it is exceeded
  Frame(0.25f);
  font.OnUpdate();
  EXPECT_TRUE(font.IsFinished());
}

TEST_F(FeedbackTweenStepsTest, AZeroNewAnchorLeavesThatCornerAlone) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
  SceneObject* panel = SceneObject::Create("Panel", parent);
  auto* rect = panel->AddComponent<RectTransform>();
  // Anchors and offsets all start away from zero, so a corner left alone can be told from one that
  // was reset.
  rect->SetAnchors({0.2f, 0.2f}, {0.5f, 0.5f});
  rect->SetOffsetMin({5, 6});
  rect->SetOffsetMax({7, 8});
  FeedbackController controller;
  // The new minimum is (0.000001, 0), not exactly zero, and still counts as zero, so the test for
  // it has a tolerance. That corner keeps its anchor and its offset (5, 6), while the maximum
  // corner moves and its offset (7, 8) goes to zero.
  controller.Add(std::make_shared<FeedbackChangeRectTransformAnchors>(rect, 0.2f, Vector2(1e-6f, 0.0f),
                                                                      Vector2(0.8f, 0.9f)));
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_EQ(rect->anchorMin(), Vector2(0.2f, 0.2f));
  EXPECT_EQ(rect->offsetMin(), Vector2(5, 6));
  EXPECT_EQ(rect->anchorMax(), Vector2(0.8f, 0.9f));
  EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
}

TEST_F(FeedbackTweenStepsTest, DestroyedTargetsAreSkippedAndTheStepsStillFinishOnTime) {
  SceneObject* panel = SceneObject::Create("Panel");
  auto* group = panel->AddComponent<Engine::UI::CanvasGroup>();
  FakeView* view = SceneObject::Create("View")->AddComponent<FakeView>();
  auto fade = std::make_shared<FeedbackFadeAlpha>(group, 1.0f, 0.0f, 0.5f);
  auto show = std::make_shared<FeedbackViewSetVisible>(view, true);
  auto interact = std::make_shared<FeedbackViewSetInteractable>(view, true);
  auto clean = std::make_shared<FeedbackCleanupView>(view);
  auto dispose = std::make_shared<FeedbackViewDispose>(view);
  // Destroyed after the steps were built, so each step holds a target that was valid when it was
  // given and has since gone.
  Engine::Object::DestroyImmediate(panel);
  Engine::Object::DestroyImmediate(view->sceneObject());

  fade->OnStart();
  int updates = 0;
  while (!fade->IsFinished() && updates < 100) {
    Frame(0.25f);
    fade->OnUpdate();
    ++updates;
  }
  // The missing target does not change the timing: at 0.25 s per frame a 0.5 s fade goes through
  // progress 0, 0.5 and 1, three updates. Finishing early would bring forward whatever is queued
  // after it.
  EXPECT_EQ(updates, 3);
  fade->OnEnd();
  // Start and end are both called, since some of these steps act in the one and some may act in
  // the other; neither call may touch the destroyed view.
  for (const FeedbackPtr& step : std::vector<FeedbackPtr>{show, interact, clean, dispose}) {
    step->OnStart();
    EXPECT_TRUE(step->IsFinished());
    step->OnEnd();
  }
}

// The moment of the change matters to whatever runs alongside: a step acting in its start is
// visible at once, one acting in its end not until the queue closes it.
TEST_F(FeedbackTweenStepsTest, OneChangeStepsActInTheirEndOrTheirStart) {
  Scene s;
  FeedbackSetCanvasSortOrder sortOrder(s.canvas, 6);
  FeedbackViewSetVisible visible(s.view, true);
  sortOrder.OnStart();
  visible.OnStart();
  EXPECT_EQ(s.canvas->ownSortingOrder(), 0);  // not before its end
  EXPECT_TRUE(s.view->visible);               // at once
  sortOrder.OnEnd();
  EXPECT_EQ(s.canvas->ownSortingOrder(), 6);
}

TEST_F(FeedbackTweenStepsTest, WaitLastsAtLeastOneUpdateAndFinishesWhenItsTimeIsUp) {
  struct WaitCase {
    float seconds, delta;
    int updates;
  };
  // A wait ends at the first update that finds its time already used up, which gives one update
  // for 0 s and 1 / 0.25 + 1 = 5 for 1 s. The middle row has 7 where this rule gives 6, as 0.1 has
  // no exact float value.
  for (const WaitCase& c : {WaitCase{0.0f, 0.1f, 1}, WaitCase{0.5f, 0.1f, 7}, WaitCase{1.0f, 0.25f, 5}}) {
    SCOPED_TRACE(c.seconds);
    FeedbackWait wait(c.seconds);
    wait.OnStart();
    // Holds for the zero wait too: OnStart alone does not finish it, so even that one costs an
    // update.
    EXPECT_FALSE(wait.IsFinished());
    int updates = 0;
    while (!wait.IsFinished() && updates < 100) {
      Frame(c.delta);
      wait.OnUpdate();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates);
  }

  // Skipping must also cut short a step whose sole effect is time: 10 s are over after one frame
  // and one update.
  FeedbackController skipping;
  skipping.SetSkipMode(true);
  skipping.Add(std::make_shared<FeedbackWait>(10.0f));
  Frame();
  skipping.OnUpdate();
  EXPECT_TRUE(skipping.IsFinished());
}

}  // namespace
