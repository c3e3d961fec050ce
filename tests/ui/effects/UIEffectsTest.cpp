// The UI effects: the aspect fitter's fit and cover factors, the content
// disabler hiding a turned element, the floating drift and its steady
// lean, and the parallax facing value, depths and scales.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "tests/engine/ui/core/UITestSupport.h"
#include "ui/effects/UIAspectFitter.h"
#include "ui/effects/UIContentDisabler.h"
#include "ui/effects/UIFloating.h"
#include "ui/effects/UIParallaxEffect.h"

using namespace Engine;
using namespace Engine::UI;
using namespace Vesko::UI::Effects;

namespace {

// Gives each test a canvas on a headless screen of fixed size, so that no result depends on a real
// window.
class UIEffectsTest : public UITesting::UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(800, 600);
    canvas = UITesting::MakeCanvas();
  }
  // Makes a direct child of the canvas with the given size; nested parts are made with
  // UITesting::MakeRect instead.
  RectTransform* Element(const char* name, Vector2 size) {
    RectTransform* rt = UITesting::MakeRect(name, canvas->rectTransform());
    rt->SetSizeDelta(size);
    return rt;
  }

  Canvas* canvas = nullptr;
};

// Needs no canvas or scene, as the factor is worked out from the two sizes alone.
TEST(UIAspectFitterTest, FitsTheSmallerRatioAndCoversWithTheLarger) {
  using Mode = UIAspectFitter::Mode;
  struct Case {
    const char* name;
    Vector2 placeholder, fitted;
    float fit, cover;
  };
  // The ratios are placeholder over fitted, side by side. 200 x 200 over 100 x 400 gives 2 and
  // 0.5: fitting takes the smaller, 0.5, and covering the larger, 2. With no side to go by the
  // factor is 1, which leaves the picture as it is.
  const Case cases[] = {
      {"wide picture in a square", {100, 100}, {200, 100}, 0.5f, 1.0f},
      {"tall picture in a square", {200, 200}, {100, 400}, 0.5f, 2.0f},
      {"same shape", {300, 150}, {200, 100}, 1.5f, 1.5f},
      {"no size", {100, 100}, {0, 0}, 1.0f, 1.0f},
      // A side of no size never decides: the other side's ratio in both modes.
      {"no width", {100, 100}, {0, 50}, 2.0f, 2.0f},
      {"no height", {100, 100}, {40, 0}, 2.5f, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(UIAspectFitter::ScaleFactor(Mode::FitInParent, c.placeholder, c.fitted), c.fit);
    EXPECT_FLOAT_EQ(UIAspectFitter::ScaleFactor(Mode::EnvelopeParent, c.placeholder, c.fitted), c.cover);
  }
}

TEST_F(UIEffectsTest, AspectFitterScalesThePictureEveryFrame) {
  RectTransform* placeholder = Element("Placeholder", {100, 100});
  RectTransform* picture = UITesting::MakeRect("Picture", placeholder);
  picture->SetSizeDelta({200, 100});
  auto* fitter = placeholder->sceneObject()->AddComponent<UIAspectFitter>();
  Step();
  EXPECT_EQ(picture->localScale(), Vector3(1.0f)) << "nothing to fit before both rectangles are set";
  fitter->SetPlaceholderTransform(placeholder);
  fitter->SetFittedTransform(picture);
  Step();
  // The width decides: 100 / 200 = 0.5 against 100 / 100 = 1.
  EXPECT_EQ(picture->localScale(), Vector3(0.5f));
  fitter->SetMode(UIAspectFitter::Mode::EnvelopeParent);
  Step();
  EXPECT_EQ(picture->localScale(), Vector3(1.0f));
  // The fitter is not told of the new size, so it has to measure again in the next step. 400 / 200
  // = 2 and 300 / 100 = 3, and covering takes the 3. The scale set before does not enter: the
  // result is 3 and not a multiple of the last one.
  placeholder->SetSizeDelta({400, 300});
  Step();
  EXPECT_EQ(picture->localScale(), Vector3(3.0f));
}

TEST_F(UIEffectsTest, ContentDisablerHidesContentTurnedAwayAndShowsItAgain) {
  RectTransform* card = Element("Card", {100, 140});
  RectTransform* front = UITesting::MakeStretched("Front", card->sceneObject());
  // Sits on the card and switches only the child. The card stays active, so the disabler goes on
  // running and can show the child again.
  auto* disabler = card->sceneObject()->AddComponent<UIContentDisabler>();
  disabler->SetAffectedTransform(front);
  struct Turn {
    float degrees;
    bool shown;
  };
  // The change lies between 80 and 100 degrees, around the edge-on 90. The last turn comes after
  // two hidden ones and checks the way back; its negative angle checks the other direction.
  for (const Turn t : {Turn{0.0f, true}, Turn{80.0f, true}, Turn{100.0f, false}, Turn{180.0f, false},
                       Turn{-60.0f, true}}) {
    SCOPED_TRACE(t.degrees);
    card->SetLocalRotation(Quat::Euler(0.0f, t.degrees, 0.0f));
    Step();
    EXPECT_EQ(front->sceneObject()->activeSelf(), t.shown);
  }
}

TEST_F(UIEffectsTest, FloatingDriftsByNoiseAndLeansSteadilyTowardsIt) {
  RectTransform* target = Element("Badge", {80, 80});
  auto* floating = target->sceneObject()->AddComponent<UIFloating>();
  floating->SetTargetPosition(target);
  floating->SetStrength({10.0f, 20.0f});
  floating->SetSpeed(3.0f);
  floating->SetLookAtDistance(2.0f);
  for (int frame = 1; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    Step(0.1f);
    // The position advances by speed times frame time: 3 * 0.1 = 0.3 a frame, so 1.2 after the
    // fourth.
    EXPECT_NEAR(floating->position(), 0.3f * static_cast<float>(frame), 1e-5f);
    const Vector2 drift = UIFloating::Drift(floating->position());
    EXPECT_LE(std::fabs(drift.x), 1.0f);
    EXPECT_LE(std::fabs(drift.y), 1.0f);
    // The drift stays within -1 to 1 on both axes, so the strength is the farthest the badge can
    // go: 10 across and 20 up or down.
    EXPECT_NEAR(target->anchoredPosition().x, drift.x * 10.0f, 1e-4f);
    EXPECT_NEAR(target->anchoredPosition().y, drift.y * 20.0f, 1e-4f);
    // Facing the lean's direction every frame, not only every other one.
    const Vector3 expected = glm::normalize(Vector3(-drift.x, -drift.y, 2.0f));
    // The dot product of two unit vectors is 1 when they agree; this bound allows about a quarter
    // of a degree.
    EXPECT_GT(glm::dot(target->forward(), expected), 0.99999f);
  }
  EXPECT_NE(UIFloating::Drift(0.3f), UIFloating::Drift(0.6f)) << "the noise moves";
  // No drift and no distance give a vector of length 0, which has no direction and cannot be
  // normalised, so the lean is none at all.
  EXPECT_EQ(UIFloating::Lean({0.0f, 0.0f}, 0.0f), Quat::Identity());
}

TEST_F(UIEffectsTest, ParallaxFacingValueIsClampedRemappedAndSmoothed) {
  auto* effect = Element("Card", {10, 10})->sceneObject()->AddComponent<UIParallaxEffect>();
  // The defaults remap 0..1 onto itself and ease in and out, so a short row tests the easing
  // alone.
  struct Case {
    const char* name;
    float dot, expected;
    bool remap = true;
    float remapMin = 0.0f, remapMax = 1.0f;
    bool smooth = true, smoothInOnly = false;
  };
  // The value is clamped and remapped before it is eased. 0.75 in the range 0.5..1 becomes 0.5,
  // and ease in and out keeps 0.5. A quarter eases to (1 - cos 45°) / 2 = 0.146, and a half with
  // ease in only to 1 - cos 45° = 0.293. The empty range 0.3..0.3 has no width to divide by and
  // gives 0.
  const Case cases[] = {
      {"square on", 1.0f, 1.0f},
      {"half, ease in and out", 0.5f, 0.5f},
      {"a quarter, ease in and out", 0.25f, (1.0f - std::cos(0.25f * Mathf::PI)) / 2.0f},
      {"turned away", -0.3f, 0.0f},
      {"remapped from a half", 0.75f, 0.5f, true, 0.5f, 1.0f},
      {"below the remapped range", 0.4f, 0.0f, true, 0.5f, 1.0f},
      {"empty remap range", 1.0f, 0.0f, true, 0.3f, 0.3f},
      {"ease in only", 0.5f, 1.0f - std::cos(Mathf::PI / 4.0f), true, 0.0f, 1.0f, true, true},
      {"raw", 0.3f, 0.3f, false, 0.0f, 1.0f, false},
      {"raw, clamped", 1.7f, 1.0f, false, 0.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All settings are given anew for each row, since the rows share one effect.
    effect->SetRemap(c.remap, c.remapMin, c.remapMax);
    effect->SetSmooth(c.smooth, c.smoothInOnly);
    EXPECT_NEAR(effect->FacingValue(c.dot), c.expected, 1e-6f);
  }
  EXPECT_NEAR(UIParallaxEffect::EaseOutSine(0.5f), std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(UIParallaxEffect::EaseInSine(1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(UIParallaxEffect::EaseInOutSine(0.0f), 0.0f, 1e-6f);
}

TEST_F(UIEffectsTest, ParallaxLayerDepthAndScaleFollowTheFacingValue) {
  auto* effect = Element("Card", {10, 10})->sceneObject()->AddComponent<UIParallaxEffect>();
  struct Case {
    const char* name;
    float a, depthFactor, depth, scale;
    bool compensation = true, dynamic = true;
  };
  // Depth 10..50, scale 1.2 towards 1.6.
  const Case cases[] = {
      {"halfway", 0.5f, 1.0f, 30.0f, 1.4f},
      {"a deep layer is clamped", 0.5f, 3.0f, 50.0f, 1.6f},
      {"facing away", 0.0f, 2.0f, 10.0f, 1.2f},
      {"fixed compensation", 0.5f, 1.0f, 30.0f, 1.2f, true, false},
      {"no compensation", 0.5f, 1.0f, 30.0f, 1.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effect->SetDepthOffsets(10.0f, 50.0f);
    effect->SetScaleCompensation(c.compensation, 1.2f);
    effect->SetDynamicScaleCompensation(c.dynamic, 1.6f);
    // The facing value times the layer's factor, held to at most 1, goes along the range: 10 + 0.5
    // * 40 = 30. With factor 3 it is 1.5, held to 1, which gives 50.
    EXPECT_NEAR(effect->LayerDepth(c.a, c.depthFactor), c.depth, 1e-4f);
    // The scale follows the same clamped share: 1.2 + 0.5 * 0.4 = 1.4. Without the dynamic part it
    // stays at 1.2, and without compensation at 1.
    EXPECT_NEAR(effect->LayerScale(c.a, c.depthFactor), c.scale, 1e-5f);
  }
}

TEST_F(UIEffectsTest, ParallaxLayersTakeTheirDepthAndScaleFromTheElementsTilt) {
  RectTransform* card = Element("Card", {200, 300});
  RectTransform* back = UITesting::MakeRect("Back", card);
  RectTransform* front = UITesting::MakeRect("Front", card);
  // An offset of the layer's own, to see that only z is written.
  back->SetAnchoredPosition({5.0f, 6.0f});
  auto* effect = card->sceneObject()->AddComponent<UIParallaxEffect>();
  effect->SetTransform(card);
  // The layer without a transform must be passed over and not stop the others.
  effect->SetLayers({{back, 1.0f}, {front, 2.0f}, {nullptr, 1.0f}});
  effect->SetFakeDepth(false);
  effect->SetDynamicScaleCompensation(true, 1.25f);
  // Turned 60 degrees: facing 0.5, smoothed 0.5.
  card->SetLocalRotation(Quat::Euler(0.0f, 60.0f, 0.0f));
  Step();
  // The share is 0.5 * 1 for the back layer, half of the full 50, and its scale is 1 + 0.5 * 0.25
  // = 1.125. The front layer's factor 2 brings the share to 1, so it gets the full 50 and 1.25.
  EXPECT_NEAR(back->anchoredPosition3D().z, 25.0f, 1e-3f);
  EXPECT_EQ(Vector2(back->anchoredPosition3D()), Vector2(5.0f, 6.0f)) << "x and y kept";
  EXPECT_NEAR(back->localScale().x, 1.125f, 1e-5f);
  EXPECT_NEAR(front->anchoredPosition3D().z, 50.0f, 1e-3f);
  EXPECT_NEAR(front->localScale().y, 1.25f, 1e-5f);
  EXPECT_NEAR(effect->currentDepth(), 50.0f, 1e-3f);

  // Fake depth keeps the layers flat.
  effect->SetFakeDepth(true);
  Step();
  EXPECT_EQ(front->anchoredPosition3D().z, 0.0f);

  // Switched off, or on a world canvas (no view direction): the least
  // depth and the base scale.
  effect->SetFakeDepth(false);
  effect->SetEffectEnabled(false);
  Step();
  EXPECT_EQ(front->anchoredPosition3D().z, 0.0f);
  EXPECT_FLOAT_EQ(front->localScale().x, 1.0f);
  // Switched on again first, so that the 0 below comes from the canvas's mode and not from the
  // switch.
  effect->SetEffectEnabled(true);
  canvas->SetRenderMode(RenderMode::WorldSpace);
  Step();
  EXPECT_EQ(front->anchoredPosition3D().z, 0.0f);
}

}  // namespace
