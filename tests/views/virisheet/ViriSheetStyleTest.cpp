// A viri-sheet style: the outline hidden from the start and coloured on
// demand (a style without one takes the calls), the layout of its root and
// background, and the settings' defaults and geometry.

#include "views/virisheet/ViriSheetStyle.h"

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"

namespace {

using Vesko::View::ViriSheetBackgroundLayoutParams;
using Vesko::View::ViriSheetStyle;

// Resets the frame loop before and after each test, so that no test steps a loop another one has
// used.
class ViriSheetStyleTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  // A style object whose fields are set before it wakes, as a template's are.
  ViriSheetStyle* MakeStyle(bool withOutline) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Style");
    // Must come before the components are added: an active object would wake the style with its
    // rectangle, background and outline fields still unset.
    root->SetActive(false);
    auto* rect = root->AddComponent<Engine::UI::RectTransform>();
    auto* style = root->AddComponent<ViriSheetStyle>();
    style->m_Rect = rect;
    style->m_BackgroundLayer = Engine::SceneObject::Create("Background", root)->AddComponent<Engine::UI::RectTransform>();
    if (withOutline) {
      Engine::SceneObject* outline = Engine::SceneObject::Create("Outline", root);
      outline->AddComponent<Engine::UI::RectTransform>();
      // The style holds the outline twice: the object is what is shown and hidden, the image on it
      // is what takes the colour.
      style->m_ViriSheetOutlineScenode = outline;
      style->m_ViriSheetOutline = outline->AddComponent<Engine::UI::Image>();
    }
    root->SetActive(true);
    return style;
  }
};

TEST_F(ViriSheetStyleTest, TheOutlineStartsHiddenAndShowsWhenColoured) {
  ViriSheetStyle* style = MakeStyle(true);
  ASSERT_NE(style->ViriSheetOutline(), nullptr);
  EXPECT_FALSE(style->ViriSheetOutline()->activeSelf());
  const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  // No state call comes before this one, so the colour alone has to bring the hidden outline up.
  style->SetOutlineColor(red);
  EXPECT_TRUE(style->ViriSheetOutline()->activeSelf());
  EXPECT_EQ(style->m_ViriSheetOutline->color(), red);
  style->SetOutlineState(false);
  EXPECT_FALSE(style->ViriSheetOutline()->activeSelf());

  ViriSheetStyle* bare = MakeStyle(false);
  // Neither outline field is set here; both calls have to return without touching them.
  bare->SetOutlineState(true);
  bare->SetOutlineColor(red);
  EXPECT_EQ(bare->ViriSheetOutline(), nullptr);
}

TEST_F(ViriSheetStyleTest, LayoutPinsTheBackgroundAndSizesTheRoot) {
  ViriSheetStyle* style = MakeStyle(false);
  // An offset away from zero, so that the pinning by Layout shows as a change.
  style->BackgroundLayer()->SetAnchoredPosition({12.0f, -7.0f});
  style->Layout();
  EXPECT_EQ(style->BackgroundLayer()->pivot(), Engine::Vector2(0.0f, 1.0f));
  EXPECT_EQ(style->BackgroundLayer()->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(style->Rect()->rect().size(), Engine::Vector2(1830.0f, 4618.0f));

  style->m_ViriSheetStyleSettings.m_BackgroundParams.BackgroundMargin = {10.0f, 20.0f, 30.0f, 40.0f};
  style->Assemble();
  // The full size is the background plus its margins, x and z across, y and w down: 1680 + 10 + 30
  // = 1720 and 4468 + 20 + 40 = 4528. The new margin counts only once Assemble has run.
  EXPECT_EQ(style->Rect()->rect().size(), Engine::Vector2(1720.0f, 4528.0f));
}

TEST(ViriSheetBackgroundLayoutParams, ContentAndFullSize) {
  ViriSheetBackgroundLayoutParams params;
  EXPECT_EQ(params.GetContentSize(), Engine::Vector2(1630.0f, 4418.0f));
  EXPECT_EQ(params.GetFullSize(), Engine::Vector2(1830.0f, 4618.0f));
  params.BackgroundSize = {1000.0f, 2000.0f};
  params.BackgroundMargin = {10.0f, 20.0f, 30.0f, 40.0f};
  params.ContentPadding = {50.0f, 60.0f, 70.0f, 80.0f};
  // d = (40, 40, 40, 40)
  EXPECT_EQ(params.GetContentSize(), Engine::Vector2(920.0f, 1920.0f));
  // Here d is the padding less the margin, side by side: 50 - 10 = 40 and so on. The content loses
  // d on both sides, 1000 - 80 = 920, while the full size adds the margins, 1000 + 10 + 30 = 1040.
  EXPECT_EQ(params.GetFullSize(), Engine::Vector2(1040.0f, 2060.0f));
}

TEST(ViriSheetStyleSettings, DefaultsAndHeaderOrder) {
  const Vesko::View::ViriSheetStyleSettings settings;
  EXPECT_FLOAT_EQ(settings.CategoryHeaderAnchorX(), 0.535f);
  EXPECT_EQ(settings.CategoryHeaderLabelColour(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(settings.ActiveCellOutlineColour(), Engine::Color(1.0f, 199.0f / 255.0f, 0.0f, 1.0f));
  Vesko::View::ViriSheetStyleSettings withHeaders;
  withHeaders.m_CategoryHeaderSuspects = std::make_shared<Engine::Sprite>();
  withHeaders.m_CategoryHeaderRooms = std::make_shared<Engine::Sprite>();
  // The header between suspects and rooms is left unset; it must keep its place as a null entry,
  // or the rooms header would move up to the wrong category.
  const auto headers = withHeaders.GetCategoryHeadersInOrder();
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers[0], withHeaders.CategoryHeaderSuspects());
  EXPECT_EQ(headers[1], nullptr);
  EXPECT_EQ(headers[2], withHeaders.CategoryHeaderRooms());
}

}  // namespace
