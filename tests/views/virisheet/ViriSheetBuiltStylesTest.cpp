// The viri-sheet styles of the built content as a match loads them: each
// cosmetic's template from its own bundle, its pictures, settings and
// colours reaching the sheet, and the standard style for a remote owner
// with a blank customisation. And the style template's own fields: a bad
// one fails the load, naming the field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"
#include "tests/views/board/scene/BoardSceneTestSupport.h"
#include "tests/views/support/TemplateFieldsTest.h"
#include "tests/views/virisheet/ViriSheetGoldenSupport.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "ui/widgets/NonDeformingSliceableImage.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using namespace Engine;
using Vesko::View::ViriSheetStyle;
using Vesko::View::ViriSheetView;

// Compares red, green and blue and leaves alpha out, so two colours that differ in opacity alone
// pass as the same.
void ExpectSameColour(const Color& shown, const Color& wanted, const std::string& what) {
  EXPECT_FLOAT_EQ(shown.r, wanted.r) << what;
  EXPECT_FLOAT_EQ(shown.g, wanted.g) << what;
  EXPECT_FLOAT_EQ(shown.b, wanted.b) << what;
}

// Runs against the built content rather than code-built templates, so a failure here can come from
// the content as well as from the sheet's code.
class ViriSheetBuiltStylesTest : public ::testing::Test {
protected:
  void SetUp() override {
    FrameLoop::ResetForTests();
    BoardSceneTesting::UseBuiltContent();
    // The style templates name their component by type, so the type has to be registered before a
    // sheet loads one.
    ViriSheetStyle::RegisterTemplateComponent();
  }
  void TearDown() override {
    // Registrations and built content are process-wide, so both are dropped here and the next test
    // starts from nothing.
    TemplateRegistry::ResetForTests();
    BoardSceneTesting::ForgetBuiltContent();
    FrameLoop::ResetForTests();
  }
};

TEST_F(ViriSheetBuiltStylesTest, EachCosmeticsStyleReachesTheSheet) {
  std::vector<Color> highlights;
  // A blank customisation first: the standard style.
  for (const std::string id : {"  ", "Harrowmere_ViriSheet", "Saltmarsh_ViriSheet"}) {
    SCOPED_TRACE(id);
    // The blank id is two spaces, not an empty string, and has to end at the style object named
    // "BaseViriSheet". The other ids are themselves the names of their style objects.
    const std::string expected = id == "  " ? "BaseViriSheet" : id;
    ViriSheetTesting::SheetMatch sheet(4, "s0");
    // The customisation goes to s2, the player whose sheet Setup opens below, and has to be in
    // place before then because the style is chosen from it.
    sheet.match.Player("s2").ACTION_SetCustomisationData(
        std::make_shared<Vesko::Data::PlayerCustomisationData>(id, "", "", nullptr));
    Vesko::Events::EventDispatcherRegistry registry;
    sheet.match.context.SetEventDispatcher(&registry);
    ViriSheetView* view = ViriSheetTesting::MakeTemplateSheet(nullptr, nullptr);
    ASSERT_NE(view, nullptr);
    view->Init(sheet.match.context);
    // Capturing starts before Setup, so messages logged while the style loads are caught. A style
    // that loaded with a complaint would fail here even if a sheet appeared.
    Testing::LogCapture log;
    view->Setup("s2", false, false);
    EXPECT_FALSE(log.Contains("No viri-sheet style"));
    EXPECT_FALSE(log.Contains("unable to load ViriSheetStyle"));
    const ViriSheetStyle* style = view->GetViriSheetStyle();
    ASSERT_NE(style, nullptr);
    // The name of the style's object tells which template was really used; a non-null style alone
    // could be the wrong one.
    EXPECT_EQ(style->sceneObject()->name(), expected);
    const Vesko::View::ViriSheetStyleSettings& settings = style->StyleSettings();

    // The drawn paper, stretched by its border, in place of the sheet's plain one.
    ASSERT_NE(style->BackgroundLayer(), nullptr);
    // The search passes true to take in inactive objects too, so the paper is found whether or not
    // its layer is switched on.
    auto* paper = style->BackgroundLayer()->GetComponentInChildren<UI::Image>(true);
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(paper->sprite(), nullptr);
    EXPECT_EQ(paper->type(), UI::Image::Type::Sliced);
    EXPECT_EQ(paper->sprite()->border(), Vector4(160.0f));
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(view->m_PlainPaper.empty());
    for (const auto& plain : view->m_PlainPaper) EXPECT_FALSE(plain->enabled());
    // A paper that leaves room for its frame: the grid starts further in.
    EXPECT_GT(settings.BackgroundParams().ContentPadding.left(), 100.0f);

    // Each heading on the style's plate in the style's ink, the floating
    // bar on the style's card, the highlights in the style's colours.
    ASSERT_NE(settings.CategoryHeaderSuspects(), nullptr);
    // The headings are checked one by one, because a style that reached the first and missed
    // another would still look right from the first alone.
    for (const auto& header : view->CategoryHeaders()) {
      ASSERT_NE(header.get(), nullptr);
      auto* plate = header->GetComponentInChildren<Vesko::UI::NonDeformingSliceableImage>(true);
      ASSERT_NE(plate, nullptr);
      EXPECT_TRUE(plate->enabled());
      EXPECT_NE(plate->sprite(), nullptr);
      EXPECT_EQ(plate->type(), UI::Image::Type::Sliced);
      ExpectSameColour(header->GetComponentInChildren<UI::TextLabel>(true)->color(),
                       settings.CategoryHeaderLabelColour(), "heading");
    }
    ASSERT_NE(settings.FloatingToolBarBackgroundImage(), nullptr);
    EXPECT_EQ(view->m_FloatingToolbar->m_BackgroundImage->sprite(), settings.FloatingToolBarBackgroundImage());
    ExpectSameColour(view->Cells()[0]->m_Highlight->color(), settings.HighlightCellColour(), "highlight");
    // Kept across the three passes, so the styles can be compared with one another after the loop.
    highlights.push_back(settings.HighlightCellColour());

    // Taking the style away brings the sheet's own paper and headings back.
    view->ClearStyle();
    // The reverse of the checks above: plain papers on again, heading plates off, and the floating
    // bar without a picture, which is how this sheet stands when it has no style.
    for (const auto& plain : view->m_PlainPaper) EXPECT_TRUE(plain->enabled());
    for (const auto& header : view->CategoryHeaders())
      EXPECT_FALSE(header->GetComponentInChildren<Vesko::UI::NonDeformingSliceableImage>(true)->enabled());
    EXPECT_EQ(view->m_FloatingToolbar->m_BackgroundImage->sprite(), nullptr);
    // The view was initialised with the match context and the registry, both locals of this pass,
    // so it is cleaned up and destroyed while they still exist.
    view->Cleanup();
    Object::DestroyImmediate(view->sceneObject());
  }
  // Each cosmetic looks its own.
  ASSERT_EQ(highlights.size(), 3u);
  EXPECT_NE(highlights[0], highlights[1]);
  EXPECT_NE(highlights[1], highlights[2]);
}

// A style template's fields, read by the template loader.
class ViriSheetStyleTemplateTest : public Testing::TemplateFieldsTest {
protected:
  // The base fixture is set up first; the component type and the served file are added on top of
  // it.
  void SetUp() override {
    TemplateFieldsTest::SetUp();
    ViriSheetStyle::RegisterTemplateComponent();
    // An empty text asset served under a real path. The cases that put it in a picture or layer
    // field then fail for its type and not because the file is missing.
    served = {{"virisheet_test/Words.txt", std::make_shared<TextAsset>("Words", Bytes{})}};
  }

  // A style whose component has these fields, its layers Background (a
  // rectangle) and Plain (an object without one).
  static std::shared_ptr<TemplateAsset> Make(const std::string& fields, std::string& error) {
    // The fields argument is a whole JSON object spliced in as the component's "fields". The two
    // children are what the bad cases lean on: Plain has no RectTransform, and Background has one
    // but no Image.
    return MakeTemplate(R"({"name": "StyleUnderTest", "root": {"components": [{"type": "RectTransform"},
        {"type": "ViriSheetStyle", "fields": )" + fields + R"(}],
        "children": [{"name": "Background", "components": [{"type": "RectTransform"}]}, {"name": "Plain"}]}})",
                        "StyleUnderTest", error);
  }
};

TEST_F(ViriSheetStyleTemplateTest, ReadsEverySettingAndItsLayers) {
  std::string error;
  // The four numbers of each margin differ, so a side read from the wrong place shows up as a
  // wrong value.
  auto asset = Make(R"({"m_ViriSheetStyleSettings": {
      "m_StyleLayoutParams": {"SidebarWidth": 210, "FloatingButtonSize": 140, "ContentMargin": [1, 2, 3, 4]},
      "m_BackgroundParams": {"BackgroundSize": [1600, 4000], "BackgroundMargin": [10, 20, 30, 40],
                             "StrokePadding": [5, 6, 7, 8], "ContentPadding": [150, 110, 100, 90]},
      "m_CategroyHeaderAnchorX": 0.5, "m_CategoryHeaderLabelColour": "#102030",
      "m_HighlightCellColour": "#ff000080", "m_IndicatedCellColour": "#00ff00", "m_ActiveCellOutlineColour": "#0000ff"},
      "m_BackgroundLayer": {"$object": "Background"}})",
                    error);
  ASSERT_TRUE(asset) << error;
  const ViriSheetStyle* style = asset->GetComponent<ViriSheetStyle>();
  ASSERT_NE(style, nullptr);
  const auto& s = style->StyleSettings();
  EXPECT_EQ(s.StyleLayoutParams().SidebarWidth, 210.0f);
  EXPECT_EQ(s.StyleLayoutParams().FloatingButtonSize, 140.0f);
  // Four numbers read as left, top, right, bottom: [1, 2, 3, 4] has bottom 4, [10, 20, 30, 40] has
  // top 20, and [5, 6, 7, 8] has right 7. Each margin checks another side, so together they pin
  // the whole order.
  EXPECT_EQ(s.StyleLayoutParams().ContentMargin.bottom(), 4.0f);
  EXPECT_EQ(s.BackgroundParams().BackgroundSize, Vector2(1600.0f, 4000.0f));
  EXPECT_EQ(s.BackgroundParams().BackgroundMargin.top(), 20.0f);
  EXPECT_EQ(s.BackgroundParams().StrokePadding.right(), 7.0f);
  EXPECT_EQ(s.BackgroundParams().ContentPadding.left(), 150.0f);
  EXPECT_FLOAT_EQ(s.CategoryHeaderAnchorX(), 0.5f);
  // The last pair of #102030 is hexadecimal 30, which is 48 of 255.
  EXPECT_NEAR(s.CategoryHeaderLabelColour().b, 48.0f / 255.0f, 1e-6f);
  // An eight-digit colour carries its alpha in the last pair: hexadecimal 80 is 128, about 0.502.
  EXPECT_NEAR(s.HighlightCellColour().a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(s.IndicatedCellColour().g, 1.0f);
  EXPECT_EQ(s.ActiveCellOutlineColour().b, 1.0f);
  ASSERT_NE(style->BackgroundLayer(), nullptr);
  EXPECT_EQ(style->BackgroundLayer()->sceneObject()->name(), "Background");
  // The root not given: the style's own rectangle.
  EXPECT_EQ(style->Rect(), style->sceneObject()->GetComponent<UI::RectTransform>());
  // Settings left out keep their defaults.
  EXPECT_EQ(s.CategoryHeaderSuspects(), nullptr);
  asset->Destroy();
}

// Each case breaks a single thing, so the message can be tied to it. Nested fields must be named
// by their full dotted path, which lets a template's author find the bad value among several
// blocks.
TEST_F(ViriSheetStyleTemplateTest, ABadFieldFailsTheLoadNamingTheField) {
  // Pairs the fields given with a part of the message expected. The key m_CategroyHeaderAnchorX is
  // spelt as the loader reads it and fails for its value, 1.5, while SidebarWidht is an unknown
  // key: a mistyped field is an error and is not skipped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"m_ViriSheetStyleSettings": 5})", "m_ViriSheetStyleSettings must be an object"},
      {R"({"m_ViriSheetStyleSettings": {"m_BackgroundParams": {"BackgroundSize": [0, 4468]}}})",
       "m_ViriSheetStyleSettings.m_BackgroundParams.BackgroundSize must be above 0"},
      {R"({"m_ViriSheetStyleSettings": {"m_BackgroundParams": {"ContentPadding": [100, -1, 100, 100]}}})",
       "m_ViriSheetStyleSettings.m_BackgroundParams.ContentPadding must not be negative"},
      {R"({"m_ViriSheetStyleSettings": {"m_BackgroundParams": {"StrokePadding": [90, 90]}}})",
       "m_ViriSheetStyleSettings.m_BackgroundParams.StrokePadding must be four numbers"},
      {R"({"m_ViriSheetStyleSettings": {"m_StyleLayoutParams": {"SidebarWidht": 160}}})",
       "there is no field m_ViriSheetStyleSettings.m_StyleLayoutParams.SidebarWidht"},
      {R"({"m_ViriSheetStyleSettings": {"m_StyleLayoutParams": {"SidebarWidth": "wide"}}})",
       "m_ViriSheetStyleSettings.m_StyleLayoutParams.SidebarWidth must be a number"},
      {R"({"m_ViriSheetStyleSettings": {"m_CategroyHeaderAnchorX": 1.5}})",
       "m_ViriSheetStyleSettings.m_CategroyHeaderAnchorX must be within 0 and 1"},
      {R"({"m_ViriSheetStyleSettings": {"m_HighlightCellColour": "#ffe5z0"}})",
       "m_ViriSheetStyleSettings.m_HighlightCellColour reads #rrggbb"},
      {R"({"m_ViriSheetStyleSettings": {"m_CategoryHeaderRooms": "Rooms.png"}})",
       "m_ViriSheetStyleSettings.m_CategoryHeaderRooms is a picture"},
      {R"({"m_Shadow": 3})", "there is no field m_Shadow"},
      {R"({"m_BackgroundLayer": {"$object": "Nowhere"}})", "'ViriSheetStyle.m_BackgroundLayer' names no object"},
      {R"({"m_ViriSheetLayer": {"$object": "Plain"}})", "m_ViriSheetLayer must name an object with a RectTransform"},
      {R"({"m_ViriSheetOutline": {"$object": "Background"}})", "m_ViriSheetOutline must name an object with an Image"},
      {R"({"m_CategoryHeaderRooms": {"$asset": "virisheet_test/Words.txt"}})", "m_CategoryHeaderRooms must be a picture"},
      {R"({"m_CategoryHeaderRooms": {"$object": "Background"}})", "m_CategoryHeaderRooms must be a picture"},
      {R"({"m_BackgroundLayer": {"$asset": "virisheet_test/Words.txt"}})", "m_BackgroundLayer must name an object"},
      {R"({"m_Outline": {"$object": "Background"}})", "there is no field m_Outline"},
  };
  for (const auto& [fields, reason] : cases) {
    std::string error;
    // A failed load gives a null asset, with the reason left in error.
    EXPECT_FALSE(Make(fields, error)) << fields;
    // Looks for the reason anywhere in the message, so text around it may change freely but the
    // quoted part may not.
    EXPECT_NE(error.find(reason), std::string::npos) << fields << " gave: " << error;
    // All the cases share one template name, so a registration left by a failed load could reach
    // into the next case. A failure has to leave nothing behind.
    EXPECT_FALSE(TemplateRegistry::Contains("StyleUnderTest")) << fields;
  }
}

}  // namespace
