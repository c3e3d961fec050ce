// The cosmetics' case-file locks and rewards over the built content and its
// real case files, and the new-item lists.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/CaseFileTask.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Token.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "progression/CaseFiles.h"
#include "progression/ProgressionHost.h"
#include "progression/VanityController.h"
#include "ProgressionTestStores.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Vesko::CaseFiles;
using Vesko::VanityController;
using Vesko::DataStore::ECaseFilePage;
using Vesko::DataStore::EVanityItemType;
using Vesko::DataStore::VeskoDataStore;

// The case file most tests here work on. Its suspects, tasks and rewards come from the built
// content, so the expectations depend on that content.
constexpr const char* kTheme = "Harrowmere";

using ProgressionTesting::OpenStores;

// The content is loaded once for the suite, while progress lives in stores opened in a folder of
// each test's own. What a test uncovers or equips is therefore not there for the next one.
class VanityCaseFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    QztLogger::M::Init();
    Vesko::AI::AIStrategyManager::ResetForTests();
    s_Store = std::make_shared<VeskoDataStore>(std::make_shared<Vesko::DataStore::FolderContentSource>(
        Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
    s_Loaded = s_Store->TryLoad();
  }
  static void TearDownTestSuite() { s_Store.reset(); }
  void SetUp() override {
    ASSERT_TRUE(s_Loaded);
    folder = Testing::NewTempSubdir("vanity-case-files");
    OpenStores(folder);
    // Comes after OpenStores, so the stores are in place before the case files start. The
    // controller already holds the same CaseFiles object and sees the result of this call.
    caseFiles->Init(s_Store);
  }
  void TearDown() override {
    // Both stores are static and point into this test's folder, so they are dropped before the
    // next test opens its own.
    CloudSaveStorage::ResetForTests();
    PersistentStorage::Init(nullptr);
  }

  // Tasks are looked up by the page's kind alone, so all suspects pages share one set of tasks.
  // ExtraData, the suspect's id on those pages, keeps the progress of one page apart from
  // another's.
  void UncoverPage(const Vesko::SCaseFilePage& page) {
    for (const auto& task : s_Store->GetCaseFileTasksForPage(page.Page, kTheme))
      CaseFiles::UncoverTaskViri(*task, kTheme, page.ExtraData);
  }

  static std::shared_ptr<VeskoDataStore> s_Store;
  static bool s_Loaded;
  std::string folder;
  // Must stay declared above vanity: members are initialised in the order of declaration, and the
  // controller's initialiser copies this pointer.
  std::shared_ptr<CaseFiles> caseFiles = std::make_shared<CaseFiles>();
  VanityController vanity{s_Store, caseFiles};
};

std::shared_ptr<VeskoDataStore> VanityCaseFiles::s_Store;
bool VanityCaseFiles::s_Loaded = false;

// The lock is checked before each page is uncovered, so it has to hold with 0 to 5 of the six
// suspects pages done and open only after the sixth.
TEST_F(VanityCaseFiles, TheSuspectsRewardWaitsForEverySuspectsPage) {
  VanityController controller(s_Store, caseFiles);
  const auto dice = controller.GetVanityItemReward(kTheme, ECaseFilePage::Suspects);
  ASSERT_NE(dice, nullptr);
  const auto pages = caseFiles->GetCaseFilePages(kTheme);
  int suspectPages = 0;
  for (const auto& page : pages) {
    // Other kinds of page stay untouched, which also shows that the suspects reward does not wait
    // for them.
    if (page.Page != ECaseFilePage::Suspects) continue;
    EXPECT_TRUE(controller.IsLockedByCaseFile(*dice)) << "before page of " << page.ExtraData;
    UncoverPage(page);
    ++suspectPages;
  }
  EXPECT_EQ(suspectPages, 6);
  EXPECT_FALSE(controller.IsLockedByCaseFile(*dice));
  EXPECT_TRUE(controller.CanBeEquipped(*dice));
}

// Raises every task to its target without uncovering anything. That is enough for the whole case
// file's reward, while the page rewards in the other tests open by uncovering.
TEST_F(VanityCaseFiles, TheWholeCaseFilesRewardNeedsCompleteTasksNotUncoveredOnes) {
  const auto reward = vanity.GetRewardForCaseFileCompletion(kTheme);
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(vanity.IsLockedByCaseFile(*reward));
  // Adding the full Target completes a task in one step, whatever its size. ExtraData goes along
  // so that a task appearing on several pages is completed for each of them.
  for (const auto& entry : caseFiles->GetAllTasksForCaseFile(kTheme))
    CaseFiles::IncrementTaskProgress(*entry.TaskData, kTheme, entry.TaskData->Target, entry.ExtraData);
  EXPECT_GT(caseFiles->GetUncoveredViriCount(kTheme), 0) << "viris still wait";
  EXPECT_FALSE(vanity.IsLockedByCaseFile(*reward));
}

TEST_F(VanityCaseFiles, ASuspectTokenFollowsItsPageAndOneWithoutAPageStaysLocked) {
  const std::string suspect = s_Store->GetSuspectIdsForTheme(kTheme).at(0);
  const auto token = vanity.GetRewardToken(suspect);
  ASSERT_NE(token, nullptr);
  EXPECT_TRUE(vanity.IsLockedByCaseFile(*token));
  // One suspect's page is enough for that suspect's token, unlike the dice reward, which needs all
  // six.
  UncoverPage({ECaseFilePage::Suspects, suspect});
  EXPECT_FALSE(vanity.IsLockedByCaseFile(*token));

  // A copy, because the token belongs to the content shared by the whole suite and its parameters
  // are changed next.
  Vesko::DataStore::Token stray = *token;
  stray.UnlockedByParameters = {"NoSuchSuspect"};
  Testing::LogCapture log;
  // A suspect without a page cannot be completed, so the token counts as locked and the error
  // names the parameter that was not found.
  EXPECT_TRUE(vanity.IsLockedByCaseFile(stray));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[VanityController] Could not find a page for the suspect token NoSuchSuspect"));
}

TEST_F(VanityCaseFiles, AStoredItemTheContentLostGivesTheDefault) {
  // Stands for a save that names an item the content does not have. The lookup gives the default
  // and not null, so its result can be dereferenced.
  PersistentStorage::SetString("equipped_vanity_dice_skin", "LostDice");
  EXPECT_EQ(vanity.GetEquippedItemOfType(EVanityItemType::Dice)->UniqueId, "BaseDice");
  EXPECT_EQ(VanityController::GetDefaultItemIdForType(EVanityItemType::Dice), "BaseDice");
  // Values outside the known kinds throw, on the negative side too, instead of quietly giving some
  // other kind's default or key.
  EXPECT_THROW(VanityController::GetDefaultItemIdForType(static_cast<EVanityItemType>(7)), std::invalid_argument);
  EXPECT_THROW(VanityController::GetStorageKeyForType(static_cast<EVanityItemType>(-1)), std::invalid_argument);
}

// Two different reasons for a null reward: a theme without a pack is logged as an error, while
// PreEvent of a theme with a pack simply has none to give.
TEST_F(VanityCaseFiles, ACaseFileWithoutAPackHasNoRewardAndSaysSo) {
  Testing::LogCapture log;
  EXPECT_EQ(vanity.GetVanityItemReward("NoSuchCaseFile", ECaseFilePage::Case), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[VanityController] No vanity pack found for theme NoSuchCaseFile"));
  EXPECT_NE(vanity.GetVanityItemReward(kTheme, ECaseFilePage::Weapons), nullptr);
  EXPECT_EQ(vanity.GetVanityItemReward(kTheme, ECaseFilePage::PreEvent), nullptr);
}

TEST_F(VanityCaseFiles, TheOpeningRewardIsHandedOutOnceAcrossARestart) {
  // Every opening reward of the content's packs.
  std::string caseFileId;
  for (const auto& item : s_Store->GetVanityItemsByType(EVanityItemType::CardBack))
    if (item->IsRewardForOpeningCaseFile()) caseFileId = item->UnlockedByParameters.at(0);
  // Looks at the other kinds only while no card back has supplied an id, and then keeps the first
  // one found.
  for (auto type : {EVanityItemType::Avatar, EVanityItemType::ViriSheetStyle, EVanityItemType::Dice})
    for (const auto& item : s_Store->GetVanityItemsByType(type))
      if (caseFileId.empty() && item->IsRewardForOpeningCaseFile()) caseFileId = item->UnlockedByParameters.at(0);
  if (caseFileId.empty()) GTEST_SKIP() << "the content has no opening reward";
  // Asking whether to show the reward does not use it up: the next call still hands it out, and
  // only the one after that returns null.
  EXPECT_TRUE(VanityController::ShouldShowCaseFileOpenReward(caseFileId));
  EXPECT_NE(vanity.GetRewardForCaseFileOpened(caseFileId), nullptr);
  EXPECT_EQ(vanity.GetRewardForCaseFileOpened(caseFileId), nullptr);
  // Drops the storage and opens the same folder again, so the answer must come from what was
  // written to disk and not from values held in the old store.
  PersistentStorage::Init(nullptr);
  OpenStores(folder);
  EXPECT_EQ(vanity.GetRewardForCaseFileOpened(caseFileId), nullptr) << "after a restart";
  // The reward was asked for three times, yet the case file is listed once.
  EXPECT_EQ(VanityController::GetCaseFilesWithOpenRewardsSeen(), std::vector<std::string>{caseFileId});
  VanityController::ClearCaseFilesWithOpenRewards();
  // Clearing the list is what makes the reward available again, so the list alone decides whether
  // it was handed out.
  EXPECT_NE(vanity.GetRewardForCaseFileOpened(caseFileId), nullptr);
}

TEST_F(VanityCaseFiles, NewItemListsKeepTheFirstAppearanceOrder) {
  VanityController::AddNotificationsForTokenItem({"a", "b"});
  VanityController::AddNotificationsForTokenItem({"b", "c"});
  EXPECT_EQ(VanityController::GetTokenNotificationIDs(), (std::vector<std::string>{"a", "b", "c"}));
  // "b" is already listed. Were it added a second time, the single removal below would leave one
  // behind and the list would not be a, c.
  VanityController::AddNotificationsForTokenItem({"b"});
  VanityController::RemoveNotificationsForToken("b");
  EXPECT_EQ(VanityController::GetTokenNotificationIDs(), (std::vector<std::string>{"a", "c"}));
  const std::string suspect = s_Store->GetSuspectIdsForTheme(kTheme).at(0);
  const auto token = vanity.GetRewardToken(suspect);
  ASSERT_NE(token, nullptr);
  VanityController::AddNotificationsForTokenItem({token->UniqueId, "unrelated"});
  // The list now holds a, c, the token's id and "unrelated". Only the token belongs to the
  // suspect, so this count is 1 while the total is 4.
  EXPECT_EQ(vanity.GetTokenNotificationCountForSuspect(suspect), 1);
  EXPECT_EQ(VanityController::GetTokenNotificationCount(), 4);
}

// Pictures come from the host: "_shop" bundles for pickers and previews,
// the platform's picture for the platform avatar.
class RecordingHost : public Vesko::IProgressionHost {
public:
  // Mutable because the host's methods are const and still have to record their calls.
  mutable std::vector<std::string> loads;
  mutable int platformPictures = 0;
  std::shared_ptr<Engine::Sprite> LoadVanityPicture(const Vesko::Data::VanityItem& item, const std::string& bundle,
                                                    const std::string&, const std::vector<std::string>& variations)
      const override {
    // Writes the call as id@bundle, then a colon and the last variation if there is one, as in
    // "D@vanity_shop:Preview". Only the last is kept, so a variation added at the end shows up in
    // the expected strings.
    loads.push_back(item.UniqueId + "@" + bundle + (variations.empty() ? "" : ":" + variations.back()));
    // No picture is needed: the test looks at what was asked for, not at what came back.
    return nullptr;
  }
  std::shared_ptr<Engine::Sprite> PlatformAvatarPicture() const override {
    ++platformPictures;
    return nullptr;
  }
  std::string AppTitle() const override { return "Title"; }
};

TEST_F(VanityCaseFiles, PicturesComeFromTheShopBundleOrThePlatform) {
  auto host = std::make_shared<RecordingHost>();
  // The host is global, so it is taken out again before the expectations. The local pointer keeps
  // the recording alive for them.
  Vesko::SetProgressionHost(host);
  Vesko::Data::VanityItem dice;
  dice.UniqueId = "D";
  dice.Type = EVanityItemType::Dice;
  dice.AssetBundle = "vanity";
  Vesko::Data::VanityItem back = dice;
  back.UniqueId = "B";
  back.Type = EVanityItemType::CardBack;
  Vesko::Data::VanityItem orbix = dice;
  orbix.Type = EVanityItemType::Avatar;
  orbix.UnlockedBy = "Orbix";
  VanityController::GetVanityItemSprite(dice, "ctx", {"PickerOption"});
  VanityController::GetVanityItemSprite(dice, "ctx", {"Preview"});
  VanityController::GetVanityItemSprite(dice, "ctx", {"InGame"});
  // Passes no variations, yet "Title" is expected in the record: for this card back the controller
  // supplies the host's AppTitle itself.
  VanityController::GetVanityItemSprite(back, "ctx", {});
  // The Orbix avatar is to raise platformPictures and add nothing to loads, although it is asked
  // for as a preview and has a bundle.
  VanityController::GetVanityItemSprite(orbix, "ctx", {"Preview"});
  Vesko::SetProgressionHost(nullptr);
  EXPECT_EQ(host->loads, (std::vector<std::string>{"D@vanity_shop:PickerOption", "D@vanity_shop:Preview",
                                                   "D@vanity:InGame", "B@vanity:Title"}));
  EXPECT_EQ(host->platformPictures, 1);
}

}  // namespace
