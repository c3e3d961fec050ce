// The canvas drawer's view of a component's class: each interface kind
// found once per class, and the component handed back as the same object a
// dynamic_cast gives, through classes with several bases.

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/Mask.h"
#include "engine/ui/core/MaskableGraphic.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/core/UIComponentKinds.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

// Checks the cached kind flags and the casts built on them against dynamic_cast for a range of
// components, with null and a behaviour that has no kind among the cases. A further test covers
// the lookup from a transform to a rect transform, and the parent lookup that measures against
// one.
class NotDrawn : public Cloneable<NotDrawn, UIBehaviour> {};

// Compares addresses and not just success: in a class with several bases a base may sit at an
// offset within the object, so a cast that skipped the adjustment would give a different pointer.
// A component that is not a T has to give null from both.
template <class T>
void ExpectSameAsDynamicCast(Component* c) {
  EXPECT_EQ(UIComponentAs<T>(c), dynamic_cast<T*>(c));
}

class UIComponentKindsTest : public UITest {};

TEST_F(UIComponentKindsTest, EachClassHasItsKindsAndCastsAsDynamicCastDoes) {
  RectTransform* rt = MakeRect("Panel");
  SceneObject* o = rt->sceneObject();
  struct Case {
    const char* name;
    Component* component;
    std::uint8_t kinds;
  };
  // The flags add up along the inheritance: an image is a graphic, a maskable graphic and a
  // raycast filter, while a raw image has no filter flag.
  const Case cases[] = {
      {"canvas", MakeCanvas(), kUICanvas},
      {"canvas group", o->AddComponent<CanvasGroup>(), kUICanvasGroup | kUIRaycastFilter},
      {"rect mask", MakeRect("Clip")->sceneObject()->AddComponent<RectMask2D>(), kUIRectMask2D | kUIRaycastFilter},
      {"image", o->AddComponent<Image>(), kUIGraphic | kUIMaskableGraphic | kUIRaycastFilter},
      {"mask", o->AddComponent<Mask>(), kUIMask | kUIRaycastFilter},
      {"raw image", MakeRect("Raw")->sceneObject()->AddComponent<RawImage>(), kUIGraphic | kUIMaskableGraphic},
      {"behaviour that draws nothing", o->AddComponent<NotDrawn>(), 0},
      {"rect transform", rt, 0},
      {"nothing", nullptr, 0},
  };
  // Twice: the second answer comes from what the first one learnt.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (pass == 0 ? ", first" : ", again"));
      // Stops the test if a component that should have kinds could not be created; only the
      // deliberate null row, which expects 0, may pass.
      ASSERT_TRUE(c.component != nullptr || c.kinds == 0);
      EXPECT_EQ(UIComponentKindsOf(c.component), c.kinds);
      if (c.component == nullptr) continue;
      ExpectSameAsDynamicCast<Canvas>(c.component);
      ExpectSameAsDynamicCast<CanvasGroup>(c.component);
      ExpectSameAsDynamicCast<RectMask2D>(c.component);
      ExpectSameAsDynamicCast<Mask>(c.component);
      ExpectSameAsDynamicCast<Graphic>(c.component);
      ExpectSameAsDynamicCast<MaskableGraphic>(c.component);
      // The filter is an interface beside the component base, so this cast is the one most likely
      // to need a pointer adjustment.
      EXPECT_EQ(UIRaycastFilterOf(c.component), dynamic_cast<ICanvasRaycastFilter*>(c.component));
    }
  }
}

TEST_F(UIComponentKindsTest, ATransformIsARectTransformOnlyWhenItIsOne) {
  RectTransform* rt = MakeRect("Panel");
  EXPECT_EQ(UIRectTransformOf(rt), rt);
  SceneObject* plain = SceneObject::Create("Plain");
  EXPECT_EQ(UIRectTransformOf(plain->transform()), nullptr);
  EXPECT_EQ(UIRectTransformOf(nullptr), nullptr);
  // A rect transform under a plain transform measures against nothing.
  RectTransform* child = MakeRect("Child", plain);
  // The parent is there but has only a plain transform, so the lookup gives null rather than a
  // wrongly typed pointer.
  EXPECT_EQ(child->parentRectTransform(), nullptr);
  EXPECT_EQ(MakeRect("Inner", rt)->parentRectTransform(), rt);
}

}  // namespace
