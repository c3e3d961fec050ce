// The sheet's two tool bars drawn offscreen at 1920 x 1080 with the built
// symbols, for the mouse and the gamepad: the sidebar at the top left of
// the sheet's column with a tool picked and its Numbers submenu open, and
// the floating bar's two columns (with the gamepad's selection and the
// close glyph's room). Compared with their stored pictures; rebuild them
// after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/core/RectTransform.h"
#include "game/state/PlayerData.h"
#include "support/GoldenImage.h"
#include "tests/views/virisheet/ViriSheetTestSupport.h"
#include "ui/input/InputEnums.h"
#include "views/support/UIRenderTest.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Vesko::UI::Input::EControlScheme;
using Vesko::View::EToolbarStatus;
using Vesko::View::EToolbarType;
using Vesko::View::ViriSheetViewTemplate;

class ViriSheetToolbarGoldenTest : public Testing::UIRenderTest,
                                   public ::testing::WithParamInterface<EControlScheme> {};

TEST_P(ViriSheetToolbarGoldenTest, BothBarsForTheControlScheme) {
  const EControlScheme scheme = GetParam();
  StartGraphics(RendererBackend::Auto, 1920, 1080);
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->AddComponent<Camera>()->SetBackgroundColor({0.18f, 0.22f, 0.2f, 1.0f});
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>();
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({3840.0f, 2160.0f});
  scaler->SetMatchWidthOrHeight(1.0f);
  Frame();

  auto bundle = AssetBundle::LoadFromFile(Application::StreamingAssetsPath() + "/pc/ui_spritesheets");
  ASSERT_NE(bundle, nullptr);
  auto atlas = bundle->LoadAsset<SpriteSheet>("Spritesheets/ViriSheetTextIcons");
  ASSERT_NE(atlas, nullptr);

  // The sheet's column (the right 40% of the screen) on its paper: the
  // sidebar at its top left, the floating bar over its middle.
  SceneObject* column = SceneObject::Create("Column", canvasObject);
  auto* columnRect = column->AddComponent<RectTransform>();
  columnRect->SetAnchors({0.6f, 0.0f}, {1.0f, 1.0f});
  columnRect->SetSizeDelta({0.0f, 0.0f});
  column->AddComponent<Image>()->SetColor({0.9f, 0.87f, 0.8f, 1.0f});
  ViriSheetTesting::SheetMatch sheet(3);
  sheet.match.Player("s0").ACTION_SetViriSheetAssistantMode("Manual");
  const ViriSheetViewTemplate::ToolbarParts sidebar = ViriSheetViewTemplate::BuildSidebar(column);
  const ViriSheetViewTemplate::ToolbarParts floating = ViriSheetViewTemplate::BuildFloatingBar(column);
  floating.toolbar->GetComponent<RectTransform>()->SetAnchoredPosition({120.0f, 850.0f});
  for (Vesko::View::ViriSheetToolbar* bar : {sidebar.toolbar, floating.toolbar}) {
    bar->SetSymbolAtlas(atlas);
    bar->FillToolbarButtons(sheet.match.context, "s0");
    bar->InputManagerOnControlSchemeChanged(scheme);
  }
  // The cross picked, then the numbers opened.
  sidebar.toolbar->ToolButtons()[1]->Press();
  sidebar.toolbar->ChangeSubmenuStatus(EToolbarStatus::Open, 0.0f);
  if (scheme == EControlScheme::Gamepad) {
    // The gamepad's selection on the floating bar's third number.
    Engine::UI::BaseEventData event(nullptr);
    floating.toolbar->SubmenuToolButtons()[2]->OnSelect(event);
  }
  for (int i = 0; i < 40; ++i) Frame();

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const std::string name =
      std::string("virisheet_toolbars_") + (scheme == EControlScheme::Gamepad ? "gamepad" : "mouse") + ".png";
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
  EXPECT_TRUE(result.ok) << result.message;
  bundle->Unload(true);
}

INSTANTIATE_TEST_SUITE_P(ControlSchemes, ViriSheetToolbarGoldenTest,
                         ::testing::Values(EControlScheme::KeyboardMouse, EControlScheme::Gamepad),
                         [](const auto& info) {
                           return std::string(info.param == EControlScheme::Gamepad ? "Gamepad" : "Mouse");
                         });

}  // namespace
