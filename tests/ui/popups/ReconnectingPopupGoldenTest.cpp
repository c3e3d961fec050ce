// A reconnecting popup over a running match, drawn offscreen and compared
// with its stored picture: the match's in-game canvas (a board and a HUD bar
// at sort order 10) stays below, and the popup, made a standalone overlay at
// sort order 4000, draws its shade, panel, text and main-menu button above
// it. Without pixels the canvas order is still checked.
//
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <optional>

#include "../menus/MenuTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/FontRegistry.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/ReconnectingPopup.h"

namespace {

using namespace Vesko::UI::MenuSystem;
using Engine::Vector2;

const Engine::Color32 kBoard(46, 110, 70, 255);
const Engine::Color32 kHud(180, 150, 60, 255);

class ReconnectingPopupGoldenTest : public Testing::UIGoldenTest {
protected:
  void TearDown() override {
    menus.reset();
    UIGoldenTest::TearDown();
  }
  std::optional<MenuTesting::MenuTestSystem> menus;
};

TEST_F(ReconnectingPopupGoldenTest, ItDrawsAboveTheInGameCanvasAtSortOrder4000) {
  constexpr int kWidth = 480, kHeight = 270;
  // First: the menu system resets the frame loop.
  menus.emplace();
  menus->AddContent(ReconnectingPopup::kMenuName);
  Engine::UI::Canvas* inGame = BuildStage(kWidth, kHeight);
  auto sans = Testing::DejaVu("DejaVuSans");
  ASSERT_TRUE(sans);
  Engine::UI::FontRegistry::Register("DejaVuSans", sans);
  inGame->SetSortingOrder(10);
  auto* board = Element("Board", inGame->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
  board->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  board->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(kBoard.ToColor());
  auto* hud = Element("Hud", inGame->sceneObject(), {0.0f, 0.0f}, {0.0f, 40.0f});
  hud->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  hud->SetPivot(Vector2(0.5f, 1.0f));
  hud->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(kHud.ToColor());

  auto popup = MenuFactory::CreateInstance<ReconnectingPopup>("ingame");
  ASSERT_NE(popup, nullptr);
  popup->SetStandaloneOverlay(Menu::LAYER_PRIO_2);
  menus->manager.Show(popup, MenuOptions::Overlay());
  ASSERT_TRUE(menus->Settle());
  ASSERT_TRUE(popup->IsFocused());
  for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.05f);  // the button's fade to its normal state done
  Frame();

  ASSERT_NE(popup->canvas(), nullptr);
  EXPECT_EQ(popup->canvas()->sortingOrder(), 4000);
  EXPECT_EQ(popup->canvas()->renderMode(), Engine::UI::RenderMode::ScreenSpaceOverlay);
  EXPECT_GT(popup->canvas()->sortingOrder(), inGame->sortingOrder());
  EXPECT_TRUE(popup->MainMenuButton()->IsInteractable());

  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  // The panel covers the centre; the shade darkens the board around it.
  EXPECT_FALSE(Testing::Near(Testing::PixelAt(*shot, kWidth / 2, kHeight / 2), kBoard, 12));
  EXPECT_EQ(Testing::PixelAt(*shot, kWidth / 2, kHeight / 2).a, 255);
  const Engine::Color32 corner = Testing::PixelAt(*shot, 4, 4);
  EXPECT_FALSE(Testing::Near(corner, kBoard, 12)) << "shaded";
  EXPECT_LT(corner.g, kBoard.g);
  ExpectGolden(*shot, __FILE__, "reconnecting_popup.png");
}

}  // namespace
