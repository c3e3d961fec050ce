// The viri sheet of its registered template drawn offscreen in its
// edit-mode column (the right 40% of the screen) with the built symbols and
// its sidebar, at four screen sizes with three and six players, with a few
// notes of each kind and the shipped English names, compared with its stored
// pictures; and at 1920 x 1080 in each cosmetic's style, loaded from the
// built bundles as a match loads it. Rebuild them after a deliberate change
// with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/localization/Localizer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/core/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/GameCardDeck.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "tests/views/board/scene/BoardSceneTestSupport.h"
#include "tests/views/virisheet/ViriSheetGoldenSupport.h"
#include "views/support/ShippedTexts.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/support/TextOverPicture.h"
#include "views/support/UIRenderTest.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::Data::EViriSheetNote;

// The sheet drawn at a screen size for a number of players, in a style when
// one is named (from the built content's bundles, as a match loads it), and
// compared with its stored picture.
class ViriSheetPictureTest : public Testing::UIRenderTest {
protected:
  void TearDown() override {
    Engine::Localization::Localizer::Reset();
    if (m_BuiltContent) BoardSceneTesting::ForgetBuiltContent();
    UIRenderTest::TearDown();
  }

  void DrawAndCompare(int width, int height, int players, const std::string& style, const std::string& name);

  bool m_BuiltContent = false;
};

void ViriSheetPictureTest::DrawAndCompare(int width, int height, int players, const std::string& style,
                                          const std::string& name) {
  if (!style.empty()) {
    // The owner's equipped style is found in its bundle, as in a match.
    BoardSceneTesting::UseBuiltContent();
    m_BuiltContent = true;
    Vesko::View::ViriSheetStyle::RegisterTemplateComponent();
  }
  StartGraphics(RendererBackend::Auto, width, height);
  const ViriSheetTesting::GoldenCanvas screen = ViriSheetTesting::MakeGoldenCanvas({3840.0f, 2160.0f}, {0.18f, 0.22f, 0.2f, 1.0f});
  Canvas* canvas = screen.canvas;
  SceneObject* column = SceneObject::Create("Column", screen.object);
  auto* columnRect = column->AddComponent<RectTransform>();
  columnRect->SetAnchors({0.6f, 0.0f}, {1.0f, 1.0f});
  columnRect->SetSizeDelta({0.0f, 0.0f});
  Frame();

  Vesko::Events::EventDispatcherRegistry registry;
  ViriSheetTesting::SheetMatch sheet(players);
  if (!style.empty())
    sheet.match.Player("s0").ACTION_SetCustomisationData(
        std::make_shared<Vesko::Data::PlayerCustomisationData>(style, "BaseCardBack", "BaseDice", nullptr));
  // The shipped English texts: the cards' names and the category labels.
  ASSERT_TRUE(Testing::UseShippedEnglish({"GeneralInGame", "Harrowmere"}));
  sheet.match.context.SetEventDispatcher(&registry);
  // The sheet as the in-game scene makes it, with the built symbols.
  auto* view = ViriSheetTesting::MakeTemplateSheet(column, canvas);
  ASSERT_NE(view, nullptr);
  auto bundle = AssetBundle::LoadFromFile(Application::StreamingAssetsPath() + "/pc/ui_spritesheets");
  ASSERT_NE(bundle, nullptr);
  Frame();
  view->SetSymbolAtlas(bundle->LoadAsset<SpriteSheet>("Spritesheets/ViriSheetTextIcons"));
  view->Init(sheet.match.context);
  Testing::LogCapture log;
  view->Setup("s0", false, true);
  if (!style.empty()) {
    EXPECT_FALSE(log.Contains("No viri-sheet style")) << style;
    EXPECT_FALSE(log.Contains("unable to load ViriSheetStyle")) << style;
    ASSERT_NE(view->GetViriSheetStyle(), nullptr) << style;
    EXPECT_EQ(view->GetViriSheetStyle()->sceneObject()->name(), style);
  }
  view->SetVisible(true);
  // Measured as the in-game layout's caching does: the overview first.
  view->Layout(Vesko::View::EViriSheetMode::Overview);
  view->Layout(Vesko::View::EViriSheetMode::None);
  // Notes of each kind in the first column, an envelope tick and cross.
  const auto& cells = view->Cells();
  cells[0]->ChangePlayerNotes(EViriSheetNote::Tick, true, false);
  cells[5]->ChangePlayerNotes(EViriSheetNote::Cross, true, true);
  cells[10]->ChangePlayerNotes(EViriSheetNote::HesitantTick, true, false);
  cells[15]->ChangePlayerNotes(EViriSheetNote::Eye, true, false);
  cells[20]->ChangePlayerNotes(static_cast<EViriSheetNote>(128u << 2), true, false);
  view->RowHeaders()[7]->ChangeDisplayedNotes(EViriSheetNote::Tick, false);
  view->RowHeaders()[13]->ChangeDisplayedNotes(EViriSheetNote::Cross, false);
  // In its edit mode with the sidebar open; near-4:3 screens have only the
  // overview, without tools.
  view->ChangeViriSheetMode(Vesko::U::IsViriSheetOnlyHasOverviewMode() ? Vesko::View::EViriSheetMode::Overview
                                                                      : Vesko::View::EViriSheetMode::Edit);
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_FLOAT_EQ(view->PixelSize(), 2160.0f / static_cast<float>(height));
  // Every name on one line inside its label (long names show their short
  // form), every category heading whole and inside the sheet's width.
  for (const auto& ref : view->RowHeaders()) {
    TextLabel* label = ref.get() ? ref->m_HeaderLabel.get() : nullptr;
    ASSERT_NE(label, nullptr);
    label->ForceMeshUpdate(true);
    const std::string text = label->text();
    EXPECT_FALSE(text.empty()) << "row " << ref->CardIndex();
    EXPECT_EQ(text.find('/'), std::string::npos) << text << " is a text key, not a name";
    EXPECT_EQ(label->textInfo().lineCount(), 1) << text;
    EXPECT_LE(label->GetRenderedValues(false).x, label->rectTransform()->rect().width + 0.5f) << text;
  }
  EXPECT_EQ(view->RowHeaders()[0]->m_HeaderLabel->text(), "Vantreece");
  EXPECT_EQ(view->RowHeaders()[15]->m_HeaderLabel->text(), "Cellar");
  const float sheetLeft = view->m_ScrollView->GetWorldCorners()[0].x;
  const float sheetRight = view->m_ScrollView->GetWorldCorners()[2].x;
  for (const auto& ref : view->CategoryHeaders()) {
    RectTransform* header = ref.get();
    ASSERT_NE(header, nullptr);
    auto* label = header->GetComponentInChildren<TextLabel>(true);
    ASSERT_NE(label, nullptr);
    label->ForceMeshUpdate(true);
    EXPECT_EQ(label->textInfo().lineCount(), 1) << label->text();
    EXPECT_LE(label->GetRenderedValues(false).x, label->rectTransform()->rect().width + 0.5f) << label->text();
    const auto corners = header->GetWorldCorners();
    EXPECT_GE(corners[0].x, sheetLeft - 0.5f) << label->text();
    EXPECT_LE(corners[2].x, sheetRight + 0.5f) << label->text();
  }

  if (!HasPixels()) {
    view->Cleanup();
    TemplateRegistry::ResetForTests();
    VESKO_GOLDEN_SKIP(noPixelsReason());
  }
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
  EXPECT_TRUE(result.ok) << result.message;
  // Every name and heading reads against the paper, the cells and the
  // highlights under it.
  Testing::ExpectTextsReadable(*shot, view->sceneObject());
  view->Cleanup();
  TemplateRegistry::ResetForTests();
  bundle->Unload(true);
}

class ViriSheetGoldenTest : public ViriSheetPictureTest,
                            public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(ViriSheetGoldenTest, TheSheetInItsColumn) {
  const auto [width, height, players] = GetParam();
  DrawAndCompare(width, height, players, "",
                 "virisheet_" + std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(players) +
                     "p.png");
}

INSTANTIATE_TEST_SUITE_P(ScreensAndPlayers, ViriSheetGoldenTest,
                         ::testing::Values(std::make_tuple(1024, 768, 3), std::make_tuple(1024, 768, 6),
                                           std::make_tuple(1920, 1080, 3), std::make_tuple(1920, 1080, 6),
                                           std::make_tuple(2340, 1080, 3), std::make_tuple(2340, 1080, 6),
                                           std::make_tuple(3840, 2160, 3), std::make_tuple(3840, 2160, 6)),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param)) + "x" + std::to_string(std::get<1>(info.param)) +
                                  "_" + std::to_string(std::get<2>(info.param)) + "p";
                         });

// Each cosmetic's style on the sheet in a match, at 1920 x 1080: its paper,
// its category plates and its colours.
class ViriSheetStyleGoldenTest : public ViriSheetPictureTest,
                                 public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(ViriSheetStyleGoldenTest, TheEquippedStyle) {
  const auto [style, players] = GetParam();
  DrawAndCompare(1920, 1080, players, style, "virisheet_style_" + style + "_" + std::to_string(players) + "p.png");
}

INSTANTIATE_TEST_SUITE_P(Styles, ViriSheetStyleGoldenTest,
                         ::testing::Values(std::make_tuple(std::string("BaseViriSheet"), 6),
                                           std::make_tuple(std::string("Harrowmere_ViriSheet"), 4),
                                           std::make_tuple(std::string("Saltmarsh_ViriSheet"), 3)),
                         [](const auto& info) { return std::get<0>(info.param); });

}  // namespace
