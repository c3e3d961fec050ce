// The HUD's banners: the information strip's opening and closing frame by
// frame, the accusation outcome banner's setters with and without their
// elements, and the revolver drum's turns.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/FeedbackController.h"
#include "presentation/StepsTestSupport.h"
#include "ui/widgets/PlayerAvatar.h"
#include "views/match/infobanner/AccusationOutcomeBanner.h"
#include "views/match/infobanner/InformationBannerView.h"
#include "views/match/playerorder/LoadingRevolverIndicator.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Vesko::Feedback::EEasing;
using Vesko::Feedback::FeedbackController;
using Vesko::View::AccusationOutcomeBanner;
using Vesko::View::InformationBannerView;
using Vesko::View::LoadingRevolverIndicator;

// Builds an information strip by hand under a large canvas, so each test starts from known parts
// with no layout asset involved. Tests move time through the base fixture's Frame and tick their
// own controller with OnUpdate; the revolver test uses only the canvas, as the parent of its drum.
class BannerViewsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({3840.0f, 2160.0f});
    SceneObject* bannerObject = SceneObject::Create("Banner", canvas);
    strip = bannerObject->AddComponent<RectTransform>();
    group = bannerObject->AddComponent<CanvasGroup>();
    SceneObject* glowObject = SceneObject::Create("Glow", bannerObject);
    glowObject->AddComponent<RectTransform>();
    glow = glowObject->AddComponent<Image>();
    SceneObject* backgroundObject = SceneObject::Create("Background", bannerObject);
    background = backgroundObject->AddComponent<RectTransform>();
    // Stretched across the strip but pinned to its middle line: the width follows the parent while
    // the height is free to be set. BackgroundHeightKeepsItsAnchors relies on that difference.
    background->SetAnchorMin({0.0f, 0.5f});
    background->SetAnchorMax({1.0f, 0.5f});
    view = bannerObject->AddComponent<InformationBannerView>();
    // The view gets its parts here, so they must all exist before this call, and the call must
    // come before a test asks the view for a show or hide step.
    view->SetParts(strip, group, glow, background);
  }

  float Width() const { return strip->rect().width; }

  // Plain pointers into the scene objects made in SetUp; the fixture holds them for access and
  // does not delete them itself.
  SceneObject* canvas = nullptr;
  RectTransform* strip = nullptr;
  CanvasGroup* group = nullptr;
  Image* glow = nullptr;
  RectTransform* background = nullptr;
  InformationBannerView* view = nullptr;
};

// Frames of 0.04 s, frame 0 being the update that starts the step: the
// strip widens linearly over ten frames, the canvas turns opaque over four
// (0.16 s) and the glow stays clear to 0.12 s, then fades in to 0.4 s.
TEST_F(BannerViewsTest, ShowOpensFromClosedWithCanvasThenGlowFrameByFrame) {
  // Left open by an earlier show: building the next one closes it first.
  strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 2794.0f);
  // Open values on purpose: a strip that was already clear would let the zero checks below pass
  // even if building the step reset nothing.
  group->SetAlpha(1.0f);
  glow->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
  FeedbackController controller;
  controller.Add(view->CreateShowFeedback(0.4f, EEasing::None));
  // No frame has run and the controller has not been updated, so these values come from building
  // and adding the step alone. A caller that builds a show step early therefore closes a visible
  // strip at that moment.
  EXPECT_FLOAT_EQ(Width(), 1200.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(glow->color().a, 0.0f);
  // Only the alpha is reset; the blue channel shows that the glow's tint survives.
  EXPECT_FLOAT_EQ(glow->color().b, 0.6f);

  struct Expected {
    float width, canvas, glow;
  };
  // Row k stands for k x 0.04 s. Width is 1200 + 159.4k, as (2794 - 1200) / 10 = 159.4; canvas is
  // k / 4 up to 1; glow is (k - 3) / 7 from row 3 on. Row 5 gives 1997, 1 and 2/7. The last row
  // repeats the end values to show that nothing overshoots.
  const std::vector<Expected> trace = {
      {1200.0f, 0.0f, 0.0f},         {1359.4f, 0.25f, 0.0f},        {1518.8f, 0.5f, 0.0f},
      {1678.2f, 0.75f, 0.0f},        {1837.6f, 1.0f, 1.0f / 7.0f},  {1997.0f, 1.0f, 2.0f / 7.0f},
      {2156.4f, 1.0f, 3.0f / 7.0f},  {2315.8f, 1.0f, 4.0f / 7.0f},  {2475.2f, 1.0f, 5.0f / 7.0f},
      {2634.6f, 1.0f, 6.0f / 7.0f},  {2794.0f, 1.0f, 1.0f},         {2794.0f, 1.0f, 1.0f}};
  for (std::size_t frame = 0; frame < trace.size(); ++frame) {
    SCOPED_TRACE(frame);
    // Time moves before the controller is updated. The first pass therefore only starts the step
    // and still reads the closed values, which is why row 0 equals the state at build.
    Frame(0.04f);
    controller.OnUpdate();
    EXPECT_NEAR(Width(), trace[frame].width, 0.05f);
    EXPECT_NEAR(group->alpha(), trace[frame].canvas, 1e-4f);
    EXPECT_NEAR(glow->color().a, trace[frame].glow, 1e-4f);
  }
  Frame(0.04f);
  controller.OnUpdate();
  EXPECT_TRUE(controller.IsFinished());
}

// The two halves share one strip: the skipped show leaves it fully open, and the hide then starts
// from that state. Reordering them would change the widths expected below.
TEST_F(BannerViewsTest, HideOnlyNarrowsTheStripAndSkippedStepsLandOnTheirEnds) {
  FeedbackController skipping;
  skipping.SetSkipMode(true);
  skipping.Add(view->CreateShowFeedback(0.4f, EEasing::EaseOut));
  // One update with no frame before it: in skip mode the step ends without any time passing, so
  // the easing chosen has no influence on where it lands.
  skipping.OnUpdate();
  ASSERT_TRUE(skipping.IsFinished());
  EXPECT_FLOAT_EQ(Width(), 2794.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(glow->color().a, 1.0f);

  FeedbackController controller;
  controller.Add(view->CreateHideFeedback(0.4f, EEasing::None));
  std::vector<float> widths;
  for (int frame = 0; frame < 12; ++frame) {
    Frame(0.04f);
    controller.OnUpdate();
    widths.push_back(Width());
    // Checked on each frame, not just at the end, so a fade that dipped and came back would be
    // caught too.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(glow->color().a, 1.0f);
  }
  ASSERT_GE(widths.size(), 11u);
  // Five frames into the hide: 2794 - 5 x 159.4 = 1997, the same halfway width as in the opening.
  EXPECT_NEAR(widths[5], 1997.0f, 0.05f);
  EXPECT_FLOAT_EQ(widths[10], 1200.0f);
}

TEST_F(BannerViewsTest, BackgroundHeightKeepsItsAnchors) {
  // Taken before the change, since the width comes from the stretched anchors and the parent and
  // is not a constant of this test.
  const float width = background->rect().width;
  view->SetBackgroundHeight(240.0f);
  EXPECT_FLOAT_EQ(background->rect().height, 240.0f);
  EXPECT_FLOAT_EQ(background->rect().width, width);
  EXPECT_FLOAT_EQ(background->anchorMin().y, 0.5f);
  EXPECT_FLOAT_EQ(background->anchorMax().x, 1.0f);
}

// [SECTION] Accusation outcome banner

struct OutcomeTree {
  SceneObject* root = nullptr;
  AccusationOutcomeBanner* banner = nullptr;
  Engine::UI::TextLabel* label = nullptr;
  Image* fingerprint = nullptr;
  Image* indicator = nullptr;
  SceneObject* avatarObject = nullptr;
  std::shared_ptr<Engine::Sprite> correct = std::make_shared<Engine::Sprite>();
  std::shared_ptr<Engine::Sprite> incorrect = std::make_shared<Engine::Sprite>();
};

// Without a label, both the banner's part and the tree's pointer stay unset, so the same checks
// can run on either form. The root has no parent, and each caller destroys it when done.
OutcomeTree BuildOutcome(bool withLabel) {
  OutcomeTree tree;
  tree.root = SceneObject::Create("Outcome");
  tree.root->AddComponent<RectTransform>();
  AccusationOutcomeBanner::Parts parts;
  parts.CanvasGroup = tree.root->AddComponent<CanvasGroup>();
  parts.BannerRect = tree.root->GetComponent<RectTransform>();
  if (withLabel) {
    SceneObject* labelObject = SceneObject::Create("Label", tree.root);
    labelObject->AddComponent<RectTransform>();
    tree.label = parts.BannerLabel = labelObject->AddComponent<Engine::UI::TextLabel>();
  }
  SceneObject* fingerprintObject = SceneObject::Create("Fingerprint", tree.root);
  fingerprintObject->AddComponent<RectTransform>();
  tree.fingerprint = parts.FingerprintImage = fingerprintObject->AddComponent<Image>();
  // An alpha of 0.5 differs from the opaque colour passed later, so a setter that overwrote the
  // alpha would show.
  tree.fingerprint->SetColor(Color(0.3f, 0.3f, 0.3f, 0.5f));
  SceneObject* indicatorObject = SceneObject::Create("Indicator", tree.root);
  indicatorObject->AddComponent<RectTransform>();
  tree.indicator = parts.AccusationOutcomeIndicator = indicatorObject->AddComponent<Image>();
  tree.avatarObject = SceneObject::Create("Avatar", tree.root);
  tree.avatarObject->AddComponent<RectTransform>();
  parts.PlayerAvatar = tree.avatarObject->AddComponent<Vesko::UI::PlayerAvatar>();
  parts.CorrectAccusationSprite = tree.correct;
  parts.IncorrectAccusationSprite = tree.incorrect;
  tree.banner = tree.root->AddComponent<AccusationOutcomeBanner>();
  tree.banner->SetParts(parts);
  return tree;
}

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// The words take the colour lightened towards white (readable on the red
// ribbon), the fingerprint the colour itself with its own alpha.
TEST(AccusationOutcomeBannerTest, ColourTintsLabelAndFingerprintKeepingTheFingerprintsAlpha) {
  for (bool withLabel : {true, false}) {
    SCOPED_TRACE(withLabel);
    OutcomeTree tree = BuildOutcome(withLabel);
    tree.banner->SetText("GeneralInGame/Text/CorrectAccusation1");
    tree.banner->SetColor(Color(1, 0, 0, 1));
    ExpectColor(tree.fingerprint->color(), Color(1, 0, 0, 0.5f));
    if (withLabel) {
      constexpr float kLight = AccusationOutcomeBanner::kLabelLightening;
      // For pure red the red channel is already full, and green and blue rise from 0 towards 1 by
      // the lightening share, which makes both equal to kLight.
      ExpectColor(tree.label->color(), Color(1, kLight, kLight, 1));
      EXPECT_EQ(tree.label->text(), "GeneralInGame/Text/CorrectAccusation1");
    }
    // Also covers the bare form, where both sides are null.
    EXPECT_EQ(tree.banner->BannerLabel(), tree.label);
    SceneObject::Destroy(tree.root);
  }
}

TEST(AccusationOutcomeBannerTest, OutcomeSpriteAndAvatarVisibility) {
  OutcomeTree tree = BuildOutcome(true);
  tree.banner->SetAccusationOutcome(true);
  EXPECT_EQ(tree.indicator->sprite(), tree.correct);
  tree.banner->SetAccusationOutcome(false);
  EXPECT_EQ(tree.indicator->sprite(), tree.incorrect);

  tree.banner->SetPlayerIconVisibility(false);
  EXPECT_FALSE(tree.avatarObject->activeSelf());
  tree.banner->SetPlayerIcon(tree.correct);
  // Setting an icon switches the avatar back on after it was hidden, so a caller that wants it
  // hidden must hide it after setting the icon.
  EXPECT_TRUE(tree.avatarObject->activeSelf());
  EXPECT_EQ(tree.banner->GetCanvasGroup(), tree.root->GetComponent<CanvasGroup>());
  SceneObject::Destroy(tree.root);
}

// SetParts and SetCanvasGroup are never called here, so the components hold no elements. The
// setters have no visible result to compare; the test passes by getting through them and finding
// the getters still null.
TEST(AccusationOutcomeBannerTest, SettersWithoutTheirElementsDoNothing) {
  SceneObject* root = SceneObject::Create("Bare");
  auto* banner = root->AddComponent<AccusationOutcomeBanner>();
  banner->SetText("x");
  banner->SetAccusationOutcome(true);
  banner->SetColor(Color(0, 1, 0, 1));
  banner->SetPlayerIcon(nullptr);
  banner->SetPlayerIconVisibility(false);
  EXPECT_EQ(banner->GetCanvasGroup(), nullptr);
  EXPECT_EQ(banner->AccusationOutcomeIndicator(), nullptr);
  auto* revolver = root->AddComponent<LoadingRevolverIndicator>();
  revolver->SetAlpha(0.5f);
  EXPECT_EQ(revolver->CanvasGroup(), nullptr);
  SceneObject::Destroy(root);
}

// [SECTION] Revolver

TEST_F(BannerViewsTest, RevolverTurnsBackAndSettlesAfterItsStepStarts) {
  SceneObject* drum = SceneObject::Create("Drum", canvas);
  drum->AddComponent<RectTransform>();
  auto* revolver = drum->AddComponent<LoadingRevolverIndicator>();
  auto* drumGroup = drum->AddComponent<CanvasGroup>();
  revolver->SetCanvasGroup(drumGroup);
  revolver->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(drumGroup->alpha(), 0.25f);

  // The drum's own x axis turned into world space: (1, 0) at rest, (0, -1) after a quarter turn
  // clockwise. Comparing directions avoids the ambiguity of angles that differ by whole turns.
  auto pointer = [drum] { return drum->transform()->rotation() * Engine::Vector3(1, 0, 0); };
  Vesko::Feedback::FeedbackPtr step = revolver->CreateFeedback();
  // A quarter of a second passes with the step built but not yet given to a controller; tweens
  // that started on creation would have moved the pointer by now.
  for (int i = 0; i < 5; ++i) Frame(0.05f);
  EXPECT_NEAR(pointer().x, 1.0f, 1e-4f) << "the tweens wait for their step";

  FeedbackController controller;
  controller.Add(step);
  std::vector<Engine::Vector3> samples;
  // At most 3 s of frames; the loop leaves as soon as the step is done, and the check after it
  // fails if the limit was reached first.
  for (int frame = 0; frame < 60; ++frame) {
    Frame(0.05f);
    controller.OnUpdate();
    samples.push_back(pointer());
    if (controller.IsFinished()) break;
  }
  EXPECT_TRUE(controller.IsFinished());
  // The first turn counts from the frame after its start: 0.25 s into it
  // (sample 6) it points down, turning clockwise.
  ASSERT_GT(samples.size(), 6u);
  EXPECT_NEAR(samples[6].x, 0.0f, 1e-3f);
  // The sign tells the direction: a counterclockwise quarter turn would give +1 here while x would
  // still be 0.
  EXPECT_NEAR(samples[6].y, -1.0f, 1e-3f);
  // -360 + 720 - 60: it rests a sixth of a turn clockwise.
  EXPECT_NEAR(pointer().x, 0.5f, 1e-3f);
  // The sum is 300 degrees, the same direction as -60: cosine 0.5 and sine -0.866.
  EXPECT_NEAR(pointer().y, -0.8660254f, 1e-3f);
}

}  // namespace
