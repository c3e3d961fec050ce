// The single-player lobby drawn offscreen as the lobby menu builds it, over
// a seeded four-seat lobby of the built content: the seats, the header and
// the start button, and the same lobby with two seats of one colour (the
// warnings, the locked start). The suspects' portraits stand as their plain
// frames here (the test serves no pictures).
//
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/lobby/VeskoLobbyMenu.h"
#include "game/feedback/FeedbackController.h"
#include "game/state/PlayerData.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/game/logic/master/LobbyMatchSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "tests/views/support/ShippedTexts.h"
#include "ui/menus/MenuFactory.h"

namespace {

using Vesko::Lobby::VeskoLobbyMenu;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;

constexpr int kWidth = 960, kHeight = 540;

class LobbyGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    // First: the menu system resets the frame loop.
    menus.emplace();
    menus->Register<VeskoLobbyMenu>();
    match.emplace();
    match->context.SetFeedbackController(&feedback);
    BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
    ASSERT_TRUE(Testing::UseShippedEnglish({"Buttons", "GeneralFrontend", "Lobby", "Harrowmere", "Saltmarsh"}));
  }
  void TearDown() override {
    if (menu) menu->View().Cleanup();
    menu.reset();
    menus.reset();
    match.reset();
    Engine::Localization::Localizer::Reset();
    UIGoldenTest::TearDown();
  }
  void Open() {
    match->Create(Vesko::Data::EGameType::SinglePlayer, 4);
    menu = MenuFactory::CreateInstance<VeskoLobbyMenu>("frontend");
    menu->SetStandaloneOverlay(Menu::LAYER_PRIO_1);
    menus->manager.Show(menu);
    menus->Settle();
    menu->View().Init(nullptr);
    menu->View().FEEDBACK_Reload(match->context);
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      match->Frame();
      feedback.OnUpdate();
      Engine::FrameLoop::Step(0.05f);
    }
  }
  void Expect(const char* name) {
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    ExpectGolden(*shot, __FILE__, name);
  }

  std::optional<MenuTesting::MenuTestSystem> menus;
  std::optional<LobbyTesting::LobbyMatch> match;
  Vesko::Feedback::FeedbackController feedback;
  std::shared_ptr<VeskoLobbyMenu> menu;
};

TEST_F(LobbyGoldenTest, AFourSeatSinglePlayerLobby) {
  Open();
  ASSERT_EQ(match->Data().GetNumPlayers(false), 4);
  Expect("lobby_four_seats.png");
}

TEST_F(LobbyGoldenTest, TwoSeatsOfOneColourWarnAndLockTheStart) {
  Open();
  const auto mine = match->Data().GetPlayerById("me");
  const auto other = match->Data().GetPlayerByIndex(2);
  ASSERT_TRUE(mine && other);
  other->ACTION_SetSuspectId(mine->SuspectId(), mine->TokenId());
  menu->View().FEEDBACK_RefreshLobby();
  Settle();
  ASSERT_TRUE(menu->View().GetLobbySlotViewForPlayerId("me")->ShowsConflict());
  Expect("lobby_colour_conflict.png");
}

}  // namespace
