// The front end's own popups shown by the real menu manager: the cloud-save
// popup marked seen on every loss of focus, the cross-play question's
// answers (a platform that refuses counts as No), the assistance popup's
// icon sheet on its labels, and every word of the three from the term
// tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings/SettingsController.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "frontend/popups/CloudSavePopup.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/popups/FrontEndPopups.h"
#include "frontend/popups/ViriSheetAssistantInfoPopup.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "tests/views/support/ShippedTexts.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::CloudSavePopup;
using Vesko::CrossplayPopup;
using Vesko::SettingsController;
using Vesko::ViriSheetAssistantInfoPopup;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuOptions;

// Puts the front end's popups up through the real menu manager and reads back what they leave in
// storage, in the log and on their labels. The fixture clears the stored values, then builds a
// menu system that knows the three popups; Show makes one, lays it over the menus and lets them
// settle, after which a test presses its buttons and settles again before checking. The frame
// loop, the preferences, the storage and the localizer are shared by the whole process, so they
// are reset around each test. The test with built content stands outside the fixture and sets up
// the resource system itself.
class FrontEndPopupsTest : public ::testing::Test {
protected:
  // Clearing the preferences before the storage is built on them keeps a flag stored by an earlier
  // test out of this one: the cloud-save test, for one, starts by expecting its flag to be unset.
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    for (const char* name : {CloudSavePopup::kMenuName, CrossplayPopup::kMenuName, ViriSheetAssistantInfoPopup::kMenuName})
      menus->AddContent(name);
    Vesko::RegisterFrontEndPopups(menus->factory);
  }
  // The menus go first, while the scheduler, the frame loop and the storage they were built on are
  // still there. The storage is detached last.
  void TearDown() override {
    menus.reset();
    Engine::RoutineScheduler::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Engine::Localization::Localizer::Reset();
    PersistentStorage::Init(nullptr);
  }

  // Makes a popup by its type and returns it shown and settled. It uses EXPECT with a null return
  // because gtest's ASSERT macros need a function that returns void, so callers check the pointer
  // themselves.
  template <class T>
  std::shared_ptr<T> Show() {
    auto popup = MenuFactory::CreateInstance<T>("frontend");
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    menus->manager.Show(popup, MenuOptions::Overlay());
    menus->Settle();
    return popup;
  }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
};

// Covered by another popup and uncovered, then closed by its close button:
// seen each time it loses focus, and the close button forgets the opener's
// callback rather than running it.
TEST_F(FrontEndPopupsTest, TheCloudSavePopupIsSeenOnEveryLossOfFocus) {
  auto popup = Show<CloudSavePopup>();
  ASSERT_NE(popup, nullptr);
  // Counts runs of the opener's callback; it must still be 0 after the close button.
  int confirmed = 0;
  popup->Init([&confirmed] { ++confirmed; });
  // Showing the popup and giving it a callback does not mark it seen, so the 1 read below comes
  // from losing the focus.
  EXPECT_EQ(PersistentStorage::GetInt(CloudSavePopup::KEY_CLOUD_SAVE_SHOWN, 0), 0);
  auto cover = Show<CrossplayPopup>();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(PersistentStorage::GetInt(CloudSavePopup::KEY_CLOUD_SAVE_SHOWN, 0), 1);
  EXPECT_FALSE(popup->SaveButton()->IsInteractable());
  // Put back to 0 by hand so that the last check proves a second write. Without this the 1 left by
  // the first loss of focus would satisfy it.
  PersistentStorage::SetInt(CloudSavePopup::KEY_CLOUD_SAVE_SHOWN, 0);
  // Answering the cover closes it and hands the focus back; the close button can be pressed only
  // after that.
  cover->NoPressed();
  menus->Settle();
  ASSERT_TRUE(popup->IsFocused());
  ASSERT_TRUE(popup->CloseButton()->IsInteractable());
  popup->CloseButton()->InvokeClick();
  menus->Settle();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(PersistentStorage::GetInt(CloudSavePopup::KEY_CLOUD_SAVE_SHOWN, 0), 1);
}

// One answer to the question: the button pressed, what the platform would say, then the setting
// and the log text expected afterwards.
struct CrossplayCase {
  const char* name;
  bool yes;
  bool platformEnables;
  int stored;
  const char* logged;
};

class CrossplayAnswers : public FrontEndPopupsTest, public ::testing::WithParamInterface<CrossplayCase> {};

TEST_P(CrossplayAnswers, StoreOneOnlyWhenThePlatformEnablesCrossPlay) {
  const CrossplayCase c = GetParam();
  // Starts from the opposite of the expected value, so that an answer which stores nothing fails:
  // a case expecting 1 starts at 0, one expecting 0 starts at 1.
  SettingsController::SetInt(SettingsController::KEY_CROSSPLAY_ENABLED, 1 - c.stored);
  EXPECT_FALSE(CrossplayPopup::CrossPlayPopupShown());
  // Capturing begins before the popup is made, since its marker is logged on the way to being
  // shown.
  Testing::LogCapture log;
  auto popup = Show<CrossplayPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(log.Contains(CrossplayPopup::kMarker));
  int asked = 0;
  // Stands in for the platform. The result callback is taken by value, so it lives in the
  // coroutine across the wait, while the counter is held by reference and must outlive the
  // routine.
  popup->SetTryEnableCrossPlay([&asked, enables = c.platformEnables](std::function<void(bool)> onResult) -> Engine::Routine {
    ++asked;
    co_await Engine::NextFrame();  // the platform answers later
    onResult(enables);
  });
  if (c.yes) {
    popup->YesButton()->InvokeClick();
    popup->YesPressed();  // a second press while the platform answers asks nothing more
    EXPECT_TRUE(popup->IsOpen()) << "closed before the platform answered";
  } else {
    popup->NoButton()->InvokeClick();
  }
  menus->Frames(3);
  menus->Settle();
  EXPECT_EQ(asked, c.yes ? 1 : 0);
  EXPECT_FALSE(popup->IsOpen());
  // With -1 as the default, a missing value cannot pass for a stored 0.
  EXPECT_EQ(SettingsController::GetInt(SettingsController::KEY_CROSSPLAY_ENABLED, -1), c.stored);
  EXPECT_TRUE(CrossplayPopup::CrossPlayPopupShown());
  EXPECT_TRUE(log.Contains(c.logged));
}

// The No row has a platform that would agree, which shows that the player's No is final and the
// platform is not even asked. The names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, CrossplayAnswers,
                         ::testing::Values(CrossplayCase{"YesEnabled", true, true, 1, "CrossPlayAccepted"},
                                           CrossplayCase{"YesRefused", true, false, 0, "CrossPlayDeclined"},
                                           CrossplayCase{"No", false, true, 0, "CrossPlayDeclined"}),
                         [](const ::testing::TestParamInfo<CrossplayCase>& info) { return std::string(info.param.name); });

// Without the icon sheet (menu content only) the labels show their words
// alone and the miss is said; the back key closes the popup.
TEST_F(FrontEndPopupsTest, TheAssistancePopupSaysWhenItHasNoIconSheet) {
  Testing::LogCapture log;
  auto popup = ViriSheetAssistantInfoPopup::Create("frontend");
  ASSERT_NE(popup, nullptr);
  menus->manager.Show(popup, MenuOptions::Overlay());
  menus->Settle();
  // One label for each mode's term; the count also keeps the loop below from passing on an empty
  // list.
  ASSERT_EQ(popup->Labels().size(), std::size(ViriSheetAssistantInfoPopup::kModeTerms));
  for (const auto& label : popup->Labels()) {
    ASSERT_NE(label.get(), nullptr);
    EXPECT_TRUE(label->richText());
    EXPECT_EQ(label->spriteAsset(), nullptr);
  }
  EXPECT_TRUE(log.Contains("the assist modes' texts show without their marks"));
  popup->OnBackPressed();
  menus->Settle();
  EXPECT_FALSE(popup->IsOpen());
}

// With the built content the popup loads the viri sheet's icon sheet before
// it shows and gives it to every label, whose texts name its marks.
TEST(ViriSheetAssistantInfoPopupContent, ItsLabelsGetTheSheetsIconsBeforeItShows) {
  using Qzt::ResourceSystem::ResourceSystem;
  // The settings exist only where content has been built; elsewhere the test is skipped, not
  // failed.
  auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
  if (!settings) GTEST_SKIP() << "no built content here";
  ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
  auto popup = std::make_shared<ViriSheetAssistantInfoPopup>();
  // Bound by hand, without a menu manager, so that the moment before OnPreShow can be looked at:
  // the labels have no sheet yet, and the one they get afterwards must come from that call.
  popup->Bind(Engine::SceneObject::Create("ViriSheetAssistantInfoPopup"));
  for (const auto& label : popup->Labels()) EXPECT_EQ(label->spriteAsset(), nullptr);
  popup->OnPreShow();
  ASSERT_NE(popup->Spritesheet(), nullptr) << "the icon sheet did not load";
  EXPECT_GT(popup->Spritesheet()->characterCount(), 10);
  ASSERT_FALSE(popup->Labels().empty());
  for (const auto& label : popup->Labels()) EXPECT_EQ(label->spriteAsset(), popup->Spritesheet());
  // The popup lets go of the sheet while the resource system that loaded it is still up.
  popup.reset();
  ResourceSystem::ResetForTests();
}

TEST_F(FrontEndPopupsTest, TheirWordsComeFromTheTermTables) {
  ASSERT_TRUE(Testing::UseShippedPseudo({"MainMenu", "Buttons"}));
  // Both counts are needed: a popup with no labels at all would have no unlocalised ones either,
  // so at least one label must show a text from the tables. The lambda returns void, which lets it
  // use ASSERT, but a failure there leaves the lambda and not the test.
  const auto walk = [](const std::shared_ptr<Menu>& popup) {
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Testing::UnlocalisedLabels(*popup->sceneObject()), std::vector<std::string>{}) << MenuTypeName(popup.get());
    EXPECT_GT(Testing::PseudoLabelCount(*popup->sceneObject()), 0) << MenuTypeName(popup.get());
    popup->OnBackPressed();
  };
  walk(Show<CloudSavePopup>());
  menus->Settle();
  auto crossplay = Show<CrossplayPopup>();
  walk(crossplay);
  crossplay->NoPressed();
  menus->Settle();
  walk(Show<ViriSheetAssistantInfoPopup>());
}

}  // namespace
