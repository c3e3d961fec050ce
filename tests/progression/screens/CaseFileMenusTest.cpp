// The case-file menus over the built content on the menu framework: the
// reward popup, a viri tile's uncover, the case-file menu's pages and
// rewards, the extra case file's menu, and the case-file list.

#include <gtest/gtest.h>

#include <stdexcept>

#include "CaseFileScreensFixture.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "game/utils/ULocalization.h"
#include "progression/User.h"
#include "progression/screens/CaseFileEntry.h"
#include "progression/screens/CaseFileMenu.h"
#include "progression/screens/CaseFilePageReward.h"
#include "progression/screens/CaseFileRewardPopup.h"
#include "progression/screens/CaseFileSelectionMenu.h"
#include "progression/screens/CaseFileViri.h"
#include "progression/screens/ExtraCaseEntry.h"
#include "progression/screens/ExtraCaseFileBannerView.h"
#include "progression/screens/ExtraCaseFileMenu.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/NotificationIcon.h"

namespace {

using namespace CaseFileScreensTesting;
using namespace Vesko::CaseFileScreens;
using Vesko::DataStore::EVanityItemType;
using Vesko::UI::MenuSystem::MenuFactory;
using EntryType = CaseFilePage::EEntryType;

// Drives the case-file menus through the menu manager on the built content, and checks what they
// show, which popups they open and what they leave in the stores. Progress is made on the
// case-file model, and the menus read it from there through the installed services. Showing and
// closing run as transitions, so a test lets them settle before it reads their outcome. Tests that
// need a running extra case file first move the fixture's clock, then initialise the model again,
// and only then build the view.
class CaseFileMenusTest : public CaseFileScreensTest {
protected:
  void SetUp() override {
    CaseFileScreensTest::SetUp();
    menus = std::make_unique<MenuTesting::MenuTestSystem>();
    menus->Register<CaseFileRewardPopup>();
    menus->Register<CaseFileMenu>();
    menus->Register<ExtraCaseFileMenu>();
    menus->Register<CaseFileSelectionMenu>();
  }
  void TearDown() override {
    // The menus go first, while the services and stores that the base class takes down are still
    // in place.
    menus.reset();
    CaseFileScreensTest::TearDown();
  }
  // Serves the menus whose Setup takes an id and a second string, which is left empty here. The
  // menu has settled on return, so callers can read it at once. A failure to settle is only
  // recorded, since a fatal assertion cannot be used in a function that returns a value.
  template <class T>
  std::shared_ptr<T> Open(const std::string& caseFileId) {
    auto menu = MenuFactory::CreateInstance<T>("frontend");
    menu->Setup(caseFileId, std::string());
    menus->manager.Show(menu);
    EXPECT_TRUE(menus->Settle());
    return menu;
  }
  // A popup can lie over the whole manager or over one menu of the stack, so both places are
  // counted; looking in one alone could miss it.
  int PopupsShown() const {
    int count = 0;
    for (const auto& overlay : menus->manager.Overlays())
      if (dynamic_cast<const CaseFileRewardPopup*>(overlay->menu.get())) ++count;
    for (const auto& root : menus->manager.MenuStack())
      for (const auto& overlay : root->overlays)
        if (dynamic_cast<const CaseFileRewardPopup*>(overlay->menu.get())) ++count;
    return count;
  }
  // Later matches overwrite earlier ones, so the result is the last popup of the last menu that
  // has one, and the manager's own overlays count only when no menu has any. Null means that no
  // popup is left, which is what ends a loop that closes them one by one.
  std::shared_ptr<CaseFileRewardPopup> TopPopup() const {
    std::shared_ptr<CaseFileRewardPopup> found;
    for (const auto& overlay : menus->manager.Overlays())
      if (auto popup = std::dynamic_pointer_cast<CaseFileRewardPopup>(overlay->menu)) found = popup;
    for (const auto& root : menus->manager.MenuStack())
      for (const auto& overlay : root->overlays)
        if (auto popup = std::dynamic_pointer_cast<CaseFileRewardPopup>(overlay->menu)) found = popup;
    return found;
  }
  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
};

TEST_F(CaseFileMenusTest, TheRewardPopupClaimsEquipsAndClosesOnce) {
  const auto dice = s_Store->GetVanityItem("BaseDice");
  const auto avatar = s_Store->GetVanityItemsByType(EVanityItemType::Avatar).back();
  const auto token = s_Store->GetTokensForSuspectId("Harrowmere_Quell").front();
  ASSERT_TRUE(dice && avatar && token);
  // The reward's type is left open because both vanity items and tokens are passed in. The counter
  // is held by pointer and must outlive the popup, whose close callback writes to it.
  auto show = [this](auto reward, int* closed) {
    auto popup = MenuFactory::CreateInstance<CaseFileRewardPopup>("frontend");
    popup->Init(reward);
    popup->SetCloseCallback([closed] { ++*closed; });
    menus->manager.Show(popup);
    EXPECT_TRUE(menus->Settle());
    return popup;
  };
  // Claiming: nothing equipped, the callback once.
  int closed = 0;
  const std::string equippedDice = vanity->GetEquippedItemOfType(EVanityItemType::Dice)->UniqueId;
  auto popup = show(dice, &closed);
  EXPECT_EQ(popup->RewardId(), "BaseDice");
  EXPECT_FALSE(popup->EquipShown());
  popup->ClaimButton()->InvokeClick();
  // The claim has already asked for the close. Going back before the transitions settle is a
  // second request, and it must not run the callback again.
  popup->OnBackPressed();
  EXPECT_TRUE(menus->Settle());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(vanity->GetEquippedItemOfType(EVanityItemType::Dice)->UniqueId, equippedDice);

  // A token equipped becomes the next lobby's token.
  closed = 0;
  popup = show(token, &closed);
  // This call comes after the popup is shown, and the equip button and the opening reward's title
  // are checked only after it.
  popup->SetupForExtraCaseFileOpenReward("Harrowmere_Lanternfall");
  EXPECT_TRUE(popup->EquipShown());
  EXPECT_EQ(popup->Title(), Vesko::U::GetLocalization("Harrowmere_Lanternfall/CaseFile/OpenRewardTitle"));
  popup->EquipButton()->InvokeClick();
  // The count is read before the menus settle: the callback runs within the click and does not
  // wait for the closing transition.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Qzt::Storage::PersistentStorage::GetString(CaseFileRewardPopup::kLastSelectedTokenKey, ""), token->UniqueId);
  EXPECT_TRUE(menus->Settle());

  // An avatar goes through the user's avatar provider.
  popup = show(avatar, &closed);
  // The handler is called without going through the button, so this part does not depend on the
  // button being shown.
  popup->_OnEquipButtonPressed();
  const auto provider = Vesko::User::GetEquippedAvatarProvider();
  ASSERT_TRUE(provider);
  EXPECT_TRUE(*provider == Vesko::VanityItemAvatarProvider(avatar->UniqueId));
  EXPECT_TRUE(menus->Settle());

  // The item is copied because the original is shared with the content store, which serves the
  // whole suite; changing its type in place would reach the other tests.
  auto odd = std::make_shared<Vesko::Data::VanityItem>(*dice);
  odd->Type = static_cast<EVanityItemType>(9);
  auto bad = MenuFactory::CreateInstance<CaseFileRewardPopup>("frontend");
  // Init refuses a type it has no case for by throwing, so the popup is never shown.
  EXPECT_THROW(bad->Init(odd), std::out_of_range);
}

TEST_F(CaseFileMenusTest, UncoverDoesNothingUntilTheTaskIsDoneThenUncoversOnce) {
  Engine::SceneObject* root = Engine::SceneObject::Create("Root");
  const auto theme = s_Store->GetThemeById("Harrowmere");
  const auto task = Tasks("Harrowmere", ECaseFilePage::Case).front();
  CaseFileViri* tile = CaseFileViri::Build(root, "Tile", {0.0f, 0.0f}, CaseFileViri::EViewKind::CaseID);
  int uncovered = 0;
  tile->OnUncovered = [&uncovered] { ++uncovered; };
  tile->InitCaseViri(*theme, task.TaskData, "");
  EXPECT_EQ(tile->State(), CaseFiles::TaskState::InProgress);
  Testing::LogCapture log;
  // The length of the queue is taken as a base, so that the later check can tell exactly one added
  // transition from none or two.
  const auto queued = menus->manager.TransitionQueue().Count();
  // The task is still in progress: the click must neither run the callback nor play the sound.
  tile->ClickUncover();
  EXPECT_EQ(uncovered, 0);
  EXPECT_FALSE(log.Contains("SFX_UncoverViri"));
  Complete(task);
  // The tile is given the task again after each change of its state, and the new look is checked
  // only then.
  tile->InitCaseViri(*theme, task.TaskData, "");
  EXPECT_TRUE(tile->UncoverShown());
  tile->ClickUncover();
  EXPECT_EQ(uncovered, 1);
  EXPECT_TRUE(CaseFiles::IsTaskViriUncovered(*task.TaskData, "Harrowmere"));
  // Nothing has settled since the base was taken, so the transition of the uncover is still in the
  // queue.
  EXPECT_EQ(menus->manager.TransitionQueue().Count(), queued + 1);
  tile->InitCaseViri(*theme, task.TaskData, "");
  EXPECT_TRUE(tile->ViriShown());
  EXPECT_EQ(tile->ViriTitle(), Vesko::U::GetLocalization("Harrowmere/CaseFile/VictimName"));
  Engine::Object::DestroyImmediate(root);
}

TEST_F(CaseFileMenusTest, TheMenuOpensTheStoryOrThePageOfAnItemType) {
  auto menu = MenuFactory::CreateInstance<CaseFileMenu>("frontend");
  Testing::LogCapture log;
  // Each Setup replaces the result of the one before. Dice lead to no page, card backs lead to the
  // weapons page, and the unknown type 8 drops that path again and logs it.
  menu->Setup("Harrowmere", EVanityItemType::Dice, "");
  EXPECT_FALSE(menu->HasSpecificPath());
  menu->Setup("Harrowmere", EVanityItemType::CardBack, "");
  ASSERT_TRUE(menu->HasSpecificPath());
  EXPECT_EQ(menu->Path().Page, ECaseFilePage::Weapons);
  menu->Setup("Harrowmere", static_cast<EVanityItemType>(8), "");
  EXPECT_FALSE(menu->HasSpecificPath());
  EXPECT_TRUE(log.Contains("Page to unlock item not found!"));
  menus->manager.Show(menu);
  ASSERT_TRUE(menus->Settle());
  ASSERT_NE(menu->ActiveEntry(), nullptr);
  // The last Setup left no path, so the menu falls back to the story.
  EXPECT_EQ(menu->ActiveEntry()->Type, EntryType::Story);
  EXPECT_FALSE(log.Contains("Got specific path"));
  EXPECT_EQ(menu->HeaderText(), Vesko::U::GetLocalization("GeneralFrontend/Text/CaseFile") + " - " +
                                    Vesko::U::GetLocalization("Harrowmere/Text/CrimeSceneName"));
}

TEST_F(CaseFileMenusTest, ASuspectsLastViriShowsItemAndTokenThenTheStoryTabStaysUnbadged) {
  const std::string suspect = "Harrowmere_Crane";
  // All the suspect's tasks are done before the menu opens, so that each tile can be uncovered
  // without another match.
  for (const auto& entry : Tasks("Harrowmere", ECaseFilePage::Suspects, suspect)) Complete(entry);
  auto menu = Open<CaseFileMenu>("Harrowmere");
  menu->ShowCaseFilePage(EntryType::Suspects);
  CaseFilePage* page = menu->PageOf(EntryType::Suspects);
  // The first visit shows the first suspect; the picker bars mark the row's ends.
  const auto& tabs = page->SubPages();
  // With four tabs or more, the second is surely an inner one and must have neither end bar.
  ASSERT_GE(tabs.size(), 4u);
  EXPECT_TRUE(tabs.front().LeftEnd->activeSelf());
  EXPECT_FALSE(tabs.front().RightEnd->activeSelf());
  EXPECT_FALSE(tabs[1].LeftEnd->activeSelf());
  EXPECT_FALSE(tabs[1].RightEnd->activeSelf());
  EXPECT_TRUE(tabs.back().RightEnd->activeSelf());
  std::size_t index = 0;
  while (index < tabs.size() && tabs[index].SuspectId != suspect) ++index;
  // When no tab has the suspect, the search stops at the size; the test must end here, before the
  // index is used.
  ASSERT_LT(index, tabs.size());
  page->SelectSubPage(static_cast<int>(index));
  EXPECT_EQ(page->ActiveSuspect(), suspect);
  EXPECT_FLOAT_EQ(page->SubPages()[index].Frame->transform()->localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(page->SubPages()[index].Badge->sceneObject()->transform()->localScale().x, 0.92f);
  // This needs the chosen suspect to be another than the first, as the selected tab is the
  // enlarged one.
  EXPECT_FLOAT_EQ(page->SubPages()[0].Frame->transform()->localScale().x, 1.0f);

  Testing::LogCapture log;
  // Uncover the three; the page is rebuilt after each and keeps the suspect.
  for (int i = 0; i < 3; ++i) {
    // The tiles are fetched anew in each round, because the rebuild after an uncover leaves the
    // earlier pointers stale.
    auto tiles = page->GetActiveViris();
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_TRUE(tiles[static_cast<std::size_t>(i)]->UncoverShown()) << i;
    tiles[static_cast<std::size_t>(i)]->ClickUncover();
    EXPECT_EQ(page->ActiveSuspect(), suspect);
    if (i < 2) EXPECT_EQ(PopupsShown(), 0) << "before the page is done, " << i;
    // The third uncover is left to settle after the loop, since its popups come up only with it.
    if (i < 2) ASSERT_TRUE(menus->Settle());
  }
  ASSERT_TRUE(menus->Settle());
  // The page's item and the suspect's token.
  EXPECT_EQ(PopupsShown(), 2);
  EXPECT_TRUE(log.Contains("sound SFX_VanityItemUnlocked"));
  // One popup is closed in each round, and the loop ends when none is found.
  for (auto popup = TopPopup(); popup; popup = TopPopup()) {
    popup->OnBackPressed();
    ASSERT_TRUE(menus->Settle());
  }
  EXPECT_EQ(PopupsShown(), 0);
  // The story tab never carries a badge.
  for (const auto& entry : menu->Entries())
    if (entry.Type == EntryType::Story) EXPECT_FALSE(entry.Badge->sceneObject()->activeSelf());

  // Unloading destroys every page.
  menus->manager.CloseMenu(menu, false);
  ASSERT_TRUE(menus->Settle());
  // The test still holds the menu, so its entries can be read after the close, though their pages
  // are gone.
  for (const auto& entry : menu->Entries()) EXPECT_EQ(entry.Page, nullptr);
}

TEST_F(CaseFileMenusTest, AnExtraCaseFileHasItsThreePagesAndItsOpeningRewardOnce) {
  // The clock still stands between the events: this menu opens without its extra case file
  // running.
  auto menu = Open<ExtraCaseFileMenu>("Harrowmere_Lanternfall");
  ASSERT_EQ(menu->Entries().size(), 3u);
  EXPECT_EQ(menu->Entries()[1].Type, EntryType::PreEvent);
  EXPECT_EQ(menu->Entries()[2].Type, EntryType::PostEvent);
  EXPECT_EQ(menu->StoryTabText(), Vesko::U::GetLocalization("Harrowmere_Lanternfall/Text/TabName/Harrowmere_Lanternfall"));
  ASSERT_EQ(PopupsShown(), 1);
  auto popup = TopPopup();
  EXPECT_TRUE(popup->EquipShown());
  // Closing the popup gives the focus back to the menu, the moment at which a reward that was not
  // remembered would come up again.
  popup->OnBackPressed();
  ASSERT_TRUE(menus->Settle());
  // Focus comes back: no second popup, nor in a menu opened again.
  EXPECT_EQ(PopupsShown(), 0);
  menus->manager.CloseMenu(menu, false);
  ASSERT_TRUE(menus->Settle());
  // This is a new menu object, so the note that the reward was shown has to live outside the menu.
  auto again = Open<ExtraCaseFileMenu>("Harrowmere_Lanternfall");
  EXPECT_EQ(PopupsShown(), 0);
  // The event pages show their tiles.
  again->ShowCaseFilePage(EntryType::PreEvent);
  EXPECT_EQ(again->PageOf(EntryType::PreEvent)->GetActiveViris().size(), 3u);
}

TEST_F(CaseFileMenusTest, TheListShowsEveryThemeAndTheExtraTabOnlyWhileOneIsOpen) {
  auto show = [this] {
    auto menu = MenuFactory::CreateInstance<CaseFileSelectionMenu>("frontend");
    menus->manager.Show(menu);
    EXPECT_TRUE(menus->Settle());
    return menu;
  };
  auto list = show();
  // The list has one card for each theme, whether or not the theme has an extra case file running.
  ASSERT_EQ(list->Entries().size(), s_Store->GetAllThemes().size());
  for (const CaseFileEntry* card : list->Entries()) {
    EXPECT_FALSE(card->ExtraTabShown()) << card->CaseFileId();
    EXPECT_TRUE(card->NoExtraSignalShown()) << card->CaseFileId();
  }
  EXPECT_FALSE(list->ScrollEnabled());
  menus->manager.CloseMenu(list, false);
  ASSERT_TRUE(menus->Settle());

  // During the lantern evening, with one of its viris ready.
  now = At("2026-10-30T20:00:00");
  caseFiles->Init(s_Store);
  // The task is done but its viri is not uncovered, which is what the badge counts: one here.
  Complete(Tasks("Harrowmere_Lanternfall", ECaseFilePage::PreEvent).front());
  list = show();
  CaseFileEntry* harrowmere = list->Entries().front();
  ASSERT_EQ(harrowmere->CaseFileId(), "Harrowmere");
  ASSERT_TRUE(harrowmere->ExtraTabShown());
  EXPECT_TRUE(harrowmere->RunningMarkerShown());
  ASSERT_EQ(harrowmere->ExtraCaseEntries().size(), 1u);
  EXPECT_TRUE(harrowmere->ExtraCaseEntries().front()->TimerShown());
  EXPECT_EQ(harrowmere->ExtraTabBadge(), 1);
  // With a single extra card, the count on the tab and the count on the card are the same number.
  EXPECT_EQ(harrowmere->ExtraTabBadge(), harrowmere->ExtraCaseEntries().front()->Badge());
  EXPECT_EQ(harrowmere->CaseFileTabBadge(), harrowmere->Badge());
  harrowmere->_OnExtraCaseFileTabSelected();
  // The switch of tabs takes time; the widths are read after thirty frames, when they have reached
  // their end values.
  MenuTesting::MenuTestSystem::Frames(30);
  // One extra card is narrower than the case-file tab: the width stays 1000, the frame 115 wider.
  EXPECT_FLOAT_EQ(harrowmere->ContentWidth(), 1000.0f);
  EXPECT_FLOAT_EQ(harrowmere->FrameWidth(), 1115.0f);
  EXPECT_EQ(harrowmere->CurrentTab(), CaseFileEntry::ECurrentTab::ExtraCaseFile);

  // Past its end the extra case file is not visible any more.
  menus->manager.CloseMenu(list, false);
  ASSERT_TRUE(menus->Settle());
  now = At("2026-11-20T20:00:00");
  caseFiles->Init(s_Store);
  list = show();
  // The list is built anew after the clock has moved, so this card owes nothing to the one shown
  // during the event.
  EXPECT_FALSE(list->Entries().front()->ExtraTabShown());
}

}  // namespace

namespace {

TEST_F(CaseFileMenusTest, TheMainMenuBannerShowsOnlyWhileAnExtraCaseFileRuns) {
  Engine::SceneObject* root = Engine::SceneObject::Create("MainMenuRoot");
  root->AddComponent<Engine::UI::RectTransform>();
  Vesko::CaseFileScreens::ExtraCaseFileBannerView* banner = Vesko::CaseFileScreens::ExtraCaseFileBannerView::Build(root);
  banner->Init();
  EXPECT_FALSE(banner->Shown());
  // A press on the hidden banner must do nothing; the check is that no menu was even made, not
  // just that none is shown.
  banner->OpenRecordPopup();
  EXPECT_TRUE(menus->Settle());
  EXPECT_TRUE(menus->Made().empty()) << "the hidden banner opens nothing";

  now = At("2027-03-20T18:00:00");
  caseFiles->Init(s_Store);
  // The same banner is initialised a second time, after the model, and now finds the extra case
  // file that runs at the new time.
  banner->Init();
  ASSERT_TRUE(banner->Shown());
  EXPECT_EQ(banner->CaseFileId(), "Saltmarsh_Tidewake");
  EXPECT_EQ(banner->Title(), Vesko::U::GetLocalization("Popups/Popup/Saltmarsh_TidewakeHeader"));
  banner->OpenRecordPopup();
  ASSERT_TRUE(menus->Settle());
  EXPECT_NE(menus->Shown().find("ExtraCaseFileMenu"), std::string::npos) << menus->Shown();
  Engine::Object::DestroyImmediate(root);
}

}  // namespace
