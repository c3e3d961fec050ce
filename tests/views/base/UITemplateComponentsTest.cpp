// The UI components as template files describe them: a rectangle's anchors,
// pivot, position and size; an image's picture by asset reference (a
// sprite with its nine-slice border, or the whole of a texture) with its
// drawing mode; and a field that does not fit failing the load, naming it.

#include "views/base/UITemplateComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/views/support/TemplateFieldsTest.h"

namespace {

using namespace Engine;

// Feeds short template JSON through the registered component readers and checks either the
// components that come out or the error text of a refused value. SetUp registers the readers and
// fills the served map, so an asset reference in the JSON resolves to an object the test itself
// holds. Make joins one rectangle's fields and one image's fields into a template and returns the
// asset, or null with the error set. The first test can therefore compare pictures by identity,
// and the second runs a table of bad fields against the reasons they must give.
class UITemplateComponentsTest : public Testing::TemplateFieldsTest {
protected:
  void SetUp() override {
    TemplateFieldsTest::SetUp();
    Vesko::View::UITemplateComponents::Register();
    texture = std::make_shared<Texture2D>(64, 32);
    // The border of 8 on each side is what tells this sprite from one made of the bare texture,
    // whose border is 0.
    sprite = Sprite::Create(texture, Rect(0.0f, 0.0f, 64.0f, 32.0f), Vector2(0.5f), 100.0f, Vector4(8.0f));
    // The assignment replaces the whole map. The text asset is there as something that loads but
    // is no picture, which a failing case below needs.
    served = {{"ui/Plate.sprite.json", sprite},
              {"ui/Plate.png", texture},
              {"ui/Words.txt", std::make_shared<TextAsset>("Words", Bytes{})}};
  }

  // Both strings are spliced in as raw JSON, so each must be a complete object; "{}" sets no field
  // on that component.
  static std::shared_ptr<TemplateAsset> Make(const std::string& rect, const std::string& image, std::string& error) {
    return MakeTemplate(R"({"name": "UnderTest", "root": {"components": [{"type": "RectTransform", "fields": )" + rect +
                            R"(}, {"type": "Image", "fields": )" + image + "}]}}",
                        "UnderTest", error);
  }

  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Sprite> sprite;
};

TEST_F(UITemplateComponentsTest, ARectangleAndAnImageWithItsPicture) {
  std::string error;
  auto asset = Make(R"({"m_AnchorMin": [0, 1], "m_AnchorMax": [1, 1], "m_Pivot": [0, 1], "m_SizeDelta": [-20, 40],
                        "m_AnchoredPosition": [5, -6]})",
                    R"({"m_Type": "Sliced", "m_FillCenter": false, "m_PixelsPerUnitMultiplier": 2,
                        "m_Color": "#ff000080", "m_RaycastTarget": false, "m_Sprite": {"$asset": "ui/Plate.sprite.json"}})",
                    error);
  ASSERT_TRUE(asset) << error;
  const auto* rect = asset->GetComponent<UI::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMin(), Vector2(0.0f, 1.0f));
  EXPECT_EQ(rect->anchorMax(), Vector2(1.0f, 1.0f));
  EXPECT_EQ(rect->pivot(), Vector2(0.0f, 1.0f));
  EXPECT_EQ(rect->sizeDelta(), Vector2(-20.0f, 40.0f));
  EXPECT_EQ(rect->anchoredPosition(), Vector2(5.0f, -6.0f));
  const auto* image = asset->GetComponent<UI::Image>();
  ASSERT_NE(image, nullptr);
  // Compares pointers: the image must hold the served sprite itself, not an equal one.
  EXPECT_EQ(image->sprite(), sprite);
  EXPECT_EQ(image->type(), UI::Image::Type::Sliced);
  EXPECT_FALSE(image->fillCenter());
  EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 2.0f);
  EXPECT_FALSE(image->raycastTarget());
  asset->Destroy();

  // A picture file is the whole of its texture.
  asset = Make("{}", R"({"m_Sprite": {"$asset": "ui/Plate.png"}})", error);
  ASSERT_TRUE(asset) << error;
  const auto& whole = asset->GetComponent<UI::Image>()->sprite();
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->texture(), texture);
  EXPECT_EQ(whole->rect().width, 64.0f);
  EXPECT_EQ(whole->border(), Vector4(0.0f));
  asset->Destroy();
}

TEST_F(UITemplateComponentsTest, AFieldThatDoesNotFitFailsTheLoadNamingIt) {
  // Each case is the rectangle's fields, the image's fields and the expected reason. One side is
  // "{}" in every case, so the error can only come from the other.
  const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
      {{R"({"m_Pivot": [0.5]})", "{}"}, "m_Pivot must be two numbers"},
      {{R"({"m_Anchors": [0, 1]})", "{}"}, "RectTransform has no field m_Anchors"},
      {{"{}", R"({"m_Type": "Radial"})"}, "m_Type reads Simple, Sliced or Tiled"},
      {{"{}", R"({"m_PixelsPerUnitMultiplier": 0})"}, "m_PixelsPerUnitMultiplier must be above 0"},
      {{"{}", R"({"m_FillCenter": 1})"}, "m_FillCenter must be true or false"},
      {{"{}", R"({"m_Colour": "#ffffff"})"}, "Image has no field m_Colour"},
      {{"{}", R"({"m_Sprite": {"$asset": "ui/Words.txt"}})"}, "Image takes a picture as m_Sprite only"},
      {{"{}", R"({"m_Mask": {"$asset": "ui/Plate.png"}})"}, "Image takes a picture as m_Sprite only"},
  };
  for (const auto& [fields, reason] : cases) {
    // Declared afresh for each case, so a reason left by an earlier one cannot match.
    std::string error;
    EXPECT_FALSE(Make(fields.first, fields.second, error)) << fields.first << fields.second;
    EXPECT_NE(error.find(reason), std::string::npos) << fields.first << fields.second << " gave: " << error;
  }
}

}  // namespace
