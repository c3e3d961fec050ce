// The profile drawn offscreen as the front end builds it, over authored
// packs: the Harrowmere pack with its locked rewards (a page's card back at
// half alpha with the weapons page's icon and progress, the whole case
// file's avatar with its icon and progress, one of neither kind) above the
// standard pack with the indigo card back equipped and two new items.
//
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include "ProfileTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/profile/ProfileEquippableItem.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"

namespace {

using namespace ProfileTesting;

constexpr int kWidth = 960, kHeight = 540;

class ProfileGoldenTest : public ProfileFixtureOf<Testing::UIGoldenTest> {
protected:
  void SetUp() override {
    ProfileFixtureOf::SetUp();
    // First: the menu system resets the frame loop.
    menus.emplace();
    BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
  }
  // Two rows: the theme's rewards and the standard set.
  void EditContent(std::map<std::string, std::string>& files) override {
    files["DataStore/VanityPacks.json"] =
        Collection("VanityPack", Pack("BasePack", "") + "," + Pack("HarrowPack", R"(,"ThemeId":"Harrowmere")"));
  }
  static void Settle() {
    for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.05f);
  }
};

TEST_F(ProfileGoldenTest, AProfileWithALockedPageReward) {
  Vesko::VanityController::AddNotificationsForVanityItems({"FoxAvatar", "OxbloodDice"});
  Vesko::Profile::ProfileScreen* profile = Open(/*standalone=*/true);
  ASSERT_NE(profile, nullptr);
  profile->FindItemButton("IndigoBack")->HandleClick();
  Settle();
  const Vesko::Profile::ProfileEquippableItem* locked = profile->FindItemButton("HarrowBack");
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->IsLocked());
  ASSERT_TRUE(locked->IsPageIconShown(Vesko::Profile::ProfileEquippableItem::EPageIcon::Weapons));

  Frame();
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  ExpectGolden(*shot, __FILE__, "profile_locked_page_reward.png");
}

}  // namespace
