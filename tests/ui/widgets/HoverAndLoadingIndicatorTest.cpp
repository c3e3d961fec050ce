// Hover feedback on elements that are not buttons, and the loading mark:
// the glass circling at its angular speed inside the indicator (a table of
// times and speeds), the mask travelling with it, the fingerprint held
// still.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/VeskoHover.h"
#include "ui/widgets/VeskoLoadingIndicator.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;
using Engine::UI::RectTransform;

// Gives each test a fresh canvas on top of the simulated input, settings and sound log of the
// widget fixture.
class HoverAndLoadingIndicatorTest : public WidgetTesting::WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    canvas = MakeCanvas();
  }
  Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(HoverAndLoadingIndicatorTest, HoverFeedbackShowsOnEnterOnlyOnThePointerVariant) {
  Image* card = MakeImage("Card", canvas->sceneObject(), Rect(100, 100, 60, 90));
  Image* cursor = MakeImage("Cursor", card->sceneObject(), Rect(0, 0, 60, 90));
  cursor->sceneObject()->SetActive(false);
  settings->HoverSfx = Vesko::EButtonSound::Tick;
  auto* hover = card->sceneObject()->AddComponent<Vesko::UI::VeskoHover>();
  hover->SetHoverCursor(cursor->sceneObject());
  Frame();
  EXPECT_EQ(hover->HoverAudioName(), "SFX_Tick") << "the settings' hover sound";

  // Inside the card, which covers x 100 to 160 and y 100 to 190. The later (10, 10) is well
  // outside.
  input->mouse = Vector2(130, 140);
  Frame();
  EXPECT_TRUE(hover->IsHovering());
  // The cursor was made 60 x 90 like the card, so this size shows that entering resized it.
  EXPECT_EQ(cursor->rectTransform()->sizeDelta(), Vector2(50, 70));
  input->mouse = Vector2(10, 10);
  Frame();
  EXPECT_FALSE(hover->IsHovering());
  // One entry and one exit leave a single sound, so leaving is silent.
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SFX_Tick"});

  // The same pointer position that worked before must now cause neither hover state nor sound.
  UseVariant(WidgetTesting::kMobileVariant);
  input->mouse = Vector2(130, 140);
  Frame();
  EXPECT_FALSE(hover->IsHovering());
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(HoverAndLoadingIndicatorTest, AnOverriddenHoverKeepsItsOwnSound) {
  Image* card = MakeImage("Card", canvas->sceneObject(), Rect(100, 100, 60, 90));
  SceneObject* holder = SceneObject::Create("Holder", canvas->sceneObject());
  // Kept inactive while the component is set up, so that the override is in place before it starts
  // and the settings' sound is not taken instead.
  holder->SetActive(false);
  Image* cursor = MakeImage("Cursor", card->sceneObject(), Rect(0, 0, 60, 90));
  auto* hover = holder->AddComponent<Vesko::UI::VeskoHover>();
  hover->SetHoverCursor(cursor->sceneObject());
  hover->SetOverrideHoverSfx(true);
  hover->SetHoverSfx(Vesko::EButtonSound::None);
  holder->SetActive(true);
  Frame();
  EXPECT_EQ(hover->HoverAudioName(), "");
  Engine::UI::PointerEventData data(eventSystem);
  hover->OnPointerEnter(data);  // as other views call it
  // The sound None silences the hover but does not disable it: the state still changes.
  EXPECT_TRUE(hover->IsHovering());
  EXPECT_TRUE(TakeSounds().empty());
}

// A 200 x 100 indicator at the screen's centre; the glass, and under the
// mask (a child of the glass's parent) the fingerprint.
struct Indicator {
  RectTransform* root;
  RectTransform* glass;
  RectTransform* mask;
  RectTransform* fingerprint;
  Vesko::UI::VeskoLoadingIndicator* component;
};

// Builds the parts before the component, since their sizes give the radius and their placing gives
// the mask's offset from the glass. The glass stays at the centre, so that offset is simply the
// mask's own position.
Indicator MakeIndicator(SceneObject* parent, Vector2 glassSize) {
  Indicator i{};
  i.root = SceneObject::Create("Loading", parent)->AddComponent<RectTransform>();
  i.root->SetSizeDelta(Vector2(200, 100));
  i.glass = SceneObject::Create("Glass", i.root->sceneObject())->AddComponent<RectTransform>();
  i.glass->SetSizeDelta(glassSize);
  i.mask = SceneObject::Create("Mask", i.root->sceneObject())->AddComponent<RectTransform>();
  i.mask->SetSizeDelta(Vector2(30, 30));
  i.mask->SetAnchoredPosition(Vector2(-5, 6));  // the lens's place on the glass
  // As a child of the mask it would be carried along on the circle unless the component moves it
  // back.
  i.fingerprint = SceneObject::Create("Fingerprint", i.mask->sceneObject())->AddComponent<RectTransform>();
  i.fingerprint->SetSizeDelta(Vector2(80, 80));
  i.component = i.root->sceneObject()->AddComponent<Vesko::UI::VeskoLoadingIndicator>();
  i.component->SetParts(i.root, i.glass, i.fingerprint, i.mask);
  return i;
}

TEST_F(HoverAndLoadingIndicatorTest, TheGlassCirclesAtItsSpeedAndTheFingerprintStaysStill) {
  constexpr float kPi = std::numbers::pi_v<float>;
  struct Case {
    float speed;
    float seconds;
    float angle;
  };
  // The angle is speed * seconds * 2 pi: 2 turns/s for 0.25 s is half a turn, or pi. A full turn
  // is expected as 2 pi, not wrapped to 0.
  const std::vector<Case> cases = {
      {1.0f, 0.25f, 0.5f * kPi}, {1.0f, 0.5f, kPi}, {1.0f, 1.0f, 2.0f * kPi}, {2.0f, 0.25f, kPi}, {0.5f, 1.0f, kPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " turns/s for " << c.seconds << " s");
    Indicator ind = MakeIndicator(canvas->sceneObject(), Vector2(40, 40));
    ind.component->SetAngularSpeed(c.speed);
    EXPECT_EQ(ind.component->MaskOffset(), Vector2(-5, 6));
    // Half the indicator less half the glass on each axis; the smaller value keeps the glass
    // inside.
    EXPECT_FLOAT_EQ(ind.component->Radius(), 30.0f) << "min(100 - 20, 50 - 20)";
    // A frame of zero length runs the start-up without turning the glass, so the ten frames below
    // add up to exactly the case's time.
    Frame(0.0f);  // started
    const Vector3 centre = ind.root->TransformPoint(Vector3(0.0f));
    for (int i = 0; i < 10; ++i) Frame(c.seconds / 10.0f);
    EXPECT_NEAR(ind.component->CurrentAngle(), c.angle, 1e-4f);
    const Vector2 p = ind.glass->anchoredPosition();
    EXPECT_NEAR(p.x, 30.0f * std::cos(c.angle), 1e-3f);
    EXPECT_NEAR(p.y, 30.0f * std::sin(c.angle), 1e-3f);
    // The mask is not a child of the glass, so the two are compared in world space: the mask must
    // sit on the point (-5, 6) of the glass wherever that has moved.
    const Vector3 lens = ind.glass->TransformPoint(Vector3(-5, 6, 0));
    EXPECT_NEAR(ind.mask->position().x, lens.x, 1e-3f);
    EXPECT_NEAR(ind.mask->position().y, lens.y, 1e-3f);
    // The parent mask has moved by now, so being at the centre means that its movement was
    // cancelled out.
    EXPECT_NEAR(ind.fingerprint->position().x, centre.x, 1e-3f);
    EXPECT_NEAR(ind.fingerprint->position().y, centre.y, 1e-3f);
    // Stops this indicator from running on during the frames of the next case.
    ind.root->sceneObject()->SetActive(false);
  }
}

TEST_F(HoverAndLoadingIndicatorTest, AGlassLargerThanTheIndicatorSitsInTheCentre) {
  Indicator ind = MakeIndicator(canvas->sceneObject(), Vector2(300, 300));
  // Half sizes give min(100 - 150, 50 - 150) = -100, which is held at 0 so that the glass does not
  // circle on a negative radius.
  EXPECT_FLOAT_EQ(ind.component->Radius(), 0.0f);
  for (int i = 0; i < 3; ++i) Frame(0.1f);
  EXPECT_NEAR(ind.glass->anchoredPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(ind.glass->anchoredPosition().y, 0.0f, 1e-5f);
  // Without all four parts it does nothing.
  ind.component->SetParts(ind.root, ind.glass, nullptr, ind.mask);
  // Read after a part was taken away, so any further turning in the next frame would show as a
  // difference.
  const float angle = ind.component->CurrentAngle();
  Frame(0.1f);
  EXPECT_FLOAT_EQ(ind.component->CurrentAngle(), angle);
}

}  // namespace
