// The in-game views' banner: text, colours and transparency, its fade and
// width steps played to their end, and a template without the parts.

#include "presentation/widgets/Banner.h"

#include <gtest/gtest.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace {

using Engine::Color;
using Engine::SceneObject;

// Checks a banner assembled by hand from an image, a label, a canvas group and a rect, and then
// one with none of them. Setters are read back from the parts they write to, and the fade and
// width steps are started and ended directly, without a controller or any frames. The frame loop
// is reset before and after each test so that no state of it carries over.
class BannerTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }
};

TEST_F(BannerTest, ItsPartsAndItsSteps) {
  SceneObject* object = SceneObject::Create("Banner");
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetSizeDelta(Engine::Vector2(100, 30));
  auto* image = object->AddComponent<Engine::UI::Image>();
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  SceneObject* labelObject = SceneObject::Create("Label", object);
  labelObject->AddComponent<Engine::UI::RectTransform>();
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  auto* banner = object->AddComponent<Vesko::UI::Banner>();
  banner->SetParts(image, label, group, rect);

  banner->SetText("Your turn");
  banner->SetTextColor(Color::red());
  banner->SetColor(Color(0.5f, 1.0f, 0.25f, 0.8f));
  // Scales the four channels of the colour set just before: (0.5, 1, 0.25, 0.8) becomes (0.25,
  // 0.5, 0.125, 0.4).
  banner->ApplyMultiplierToColor(0.5f);
  // This goes to the group's alpha as given, separate from the image's own alpha, which stays at
  // 0.4.
  banner->SetTransparency(0.3f);
  EXPECT_EQ(label->text(), "Your turn");
  // A coloured name is ringed by the halo that reads round its colour.
  banner->SetText("<color=#3B3F8F>Dr Fenwright</color> rolls");
  // The outline wraps just the coloured span; the plain text after it stays outside.
  EXPECT_EQ(label->text(), "<outline=#FFFAF0><color=#3B3F8F>Dr Fenwright</color></outline> rolls");
  banner->SetText("Your turn");
  EXPECT_EQ(label->color(), Color::red());
  EXPECT_EQ(image->color(), Color(0.25f, 0.5f, 0.125f, 0.4f)) << "alpha too";
  EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
  EXPECT_EQ(banner->CanvasGroup(), group);
  EXPECT_EQ(banner->BannerRectTransform(), rect);

  auto fade = banner->ConstructFadeBannerFeedback(0.0f, 1.0f, 0.5f, Vesko::Feedback::EEasing::None);
  fade->OnStart();
  // The start writes the step's own first value, replacing the 0.3 set earlier.
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  fade->OnEnd();
  // The end writes the final value even though no update ran.
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  auto widen = banner->ConstructChangeWidthFeedback(100.0f, 240.0f, 0.5f);
  widen->OnStart();
  widen->OnEnd();
  EXPECT_FLOAT_EQ(rect->rect().width, 240.0f);
}

TEST_F(BannerTest, ATemplateWithoutItsPartsIgnoresEveryCall) {
  SceneObject* object = SceneObject::Create("Banner");
  auto* banner = object->AddComponent<Vesko::UI::Banner>();
  banner->SetText("x");
  banner->SetTextColor(Color::red());
  banner->SetColor(Color::red());
  banner->ApplyMultiplierToColor(2.0f);
  banner->SetTransparency(0.5f);
  auto fade = banner->ConstructFadeBannerFeedback(0.0f, 1.0f, 0.1f, Vesko::Feedback::EEasing::None);
  // A step comes back even without a canvas group, so a caller can queue it unchecked; its start
  // and end then have nothing to fade.
  ASSERT_NE(fade, nullptr);
  fade->OnStart();
  fade->OnEnd();
  EXPECT_EQ(banner->CanvasGroup(), nullptr);
}

}  // namespace
