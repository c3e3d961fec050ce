// The viri sheet of its registered template drawn offscreen in its
// edit-mode column (the right 40% of the screen) with the built symbols and
// its sidebar, at four screen sizes with three and six players, with a few
// notes of each kind and the shipped English names, compared with its stored
// pictures. Rebuild them after
// a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "../../engine/localization/LocalizationTestSupport.h"
#include "engine/localization/Localizer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "support/GoldenImage.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "views/support/ShippedTexts.h"
#include "views/support/UIRenderTest.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetRowHeader.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::Data::EViriSheetNote;

class ViriSheetGoldenTest : public Testing::UIRenderTest,
                            public ::testing::WithParamInterface<std::tuple<int, int, int>> {
protected:
  void TearDown() override {
    Engine::Localization::Localizer::Reset();
    UIRenderTest::TearDown();
  }
};

TEST_P(ViriSheetGoldenTest, TheSheetInItsColumn) {
  const auto [width, height, players] = GetParam();
  StartGraphics(RendererBackend::Auto, width, height);
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->AddComponent<Camera>()->SetBackgroundColor({0.18f, 0.22f, 0.2f, 1.0f});
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  auto* canvas = canvasObject->AddComponent<Canvas>();
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({3840.0f, 2160.0f});
  scaler->SetMatchWidthOrHeight(1.0f);
  SceneObject* column = SceneObject::Create("Column", canvasObject);
  auto* columnRect = column->AddComponent<RectTransform>();
  columnRect->SetAnchors({0.6f, 0.0f}, {1.0f, 1.0f});
  columnRect->SetSizeDelta({0.0f, 0.0f});
  Frame();

  Vesko::Events::EventDispatcherRegistry registry;
  ViriSheetTesting::SheetMatch sheet(players);
  // The shipped English texts: the cards' names and the category labels.
  using Engine::Localization::Localizer;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  for (const char* table : {"GeneralInGame", "Harrowmere"}) {
    const nlohmann::json terms = Testing::ShippedTerms(table);
    ASSERT_FALSE(terms.empty()) << "no text table " << table;
    Localizer::AddTermsText("en-GB", terms.dump());
  }
  Localizer::Initialize();
  sheet.match.context.SetEventDispatcher(&registry);
  // The sheet as the in-game scene makes it, with the built symbols.
  TemplateRegistry::ResetForTests();
  Vesko::View::ViriSheetViewTemplate::Register();
  SceneObject* root = TemplateRegistry::Instantiate(Vesko::View::ViriSheetViewTemplate::kTemplateName, column);
  ASSERT_NE(root, nullptr);
  auto* view = root->GetComponent<Vesko::View::ViriSheetView>();
  view->m_Canvas = canvas;
  auto bundle = AssetBundle::LoadFromFile(Application::StreamingAssetsPath() + "/pc/ui_spritesheets");
  ASSERT_NE(bundle, nullptr);
  Frame();
  view->SetSymbolAtlas(bundle->LoadAsset<SpriteSheet>("Spritesheets/ViriSheetTextIcons"));
  view->Init(sheet.match.context);
  view->Setup("s0", false, true);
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
  const std::string name =
      "virisheet_" + std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(players) + "p.png";
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
  EXPECT_TRUE(result.ok) << result.message;
  view->Cleanup();
  TemplateRegistry::ResetForTests();
  bundle->Unload(true);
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

}  // namespace
