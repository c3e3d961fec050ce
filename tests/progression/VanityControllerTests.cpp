/*
 * Checks which cosmetics a player or a computer seat may use, first with hand-made items and then
 * with the content fixture's store. A controller subclass with fixed answers stands in for
 * case-file progress, so the lock rules run without stores or real tasks, and a plain controller
 * shows the same rules with no progress at all. The last test starts the case files on content
 * whose tasks cannot be built and expects a named failure. Several checks read the captured log,
 * so the wording of the controller's messages is part of what is tested.
 */
#include <gtest/gtest.h>

#include "../game/content/ContentTestSupport.h"
#include "core/logging/M.h"
#include "game/content/VanityItem.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "support/TestSupport.h"

using Vesko::VanityController;
using Vesko::Data::VanityItem;
using Vesko::DataStore::EVanityItemType;

namespace {

// Progress as the progression subsystem would report it.
class ProgressedController : public VanityController {
protected:
  // One page of one case file is done. "Rooms" opens its reward and "Weapons" of the same case
  // file stays locked, so the page name must be looked at as well.
  bool _IsCaseFilePageComplete(const std::string& caseFile, const std::string& page) const override {
    return caseFile == "Harrowmere" && page == "Rooms";
  }
  bool _IsCaseFileComplete(const std::string& caseFile) const override { return caseFile == "Harrowmere"; }
};

// Fills in only the id and the unlock rule; everything else keeps its default value.
VanityItem Item(const std::string& id, const std::string& unlockedBy, std::vector<std::string> parameters) {
  VanityItem item;
  item.UniqueId = id;
  item.UnlockedBy = unlockedBy;
  item.UnlockedByParameters = std::move(parameters);
  return item;
}

}  // namespace

// Equipped items are saved under these keys, so changing one would leave existing saves unread. A
// value outside the four kinds throws instead of yielding a key.
TEST(VanityController, StorageKeysPerKind) {
  EXPECT_EQ(VanityController::GetStorageKeyForType(EVanityItemType::Avatar), "equipped_vanity_avatar_icon");
  EXPECT_EQ(VanityController::GetStorageKeyForType(EVanityItemType::CardBack), "equipped_vanity_card_back");
  EXPECT_EQ(VanityController::GetStorageKeyForType(EVanityItemType::ViriSheetStyle), "equipped_vanity_viri_sheet");
  EXPECT_EQ(VanityController::GetStorageKeyForType(EVanityItemType::Dice), "equipped_vanity_dice_skin");
  EXPECT_THROW(VanityController::GetStorageKeyForType(static_cast<EVanityItemType>(4)), std::invalid_argument);
}

TEST(VanityController, CaseFileRewardsFollowProgressAndWrongParameterCountsStayLocked) {
  QztLogger::M::Init();
  ProgressedController progressed;
  VanityController fresh;
  struct Row {
    VanityItem item;
    bool progressedCanEquip;
  };
  // The checks after the loop pick rows by position, with 2 the finished page, 3 the unfinished
  // page, 4 the whole case file and 5 the opening reward. New rows belong at the end.
  const Row rows[] = {
      {Item("plain", "", {}), true},
      {Item("orbix", "Orbix", {}), true},
      {Item("page", "CaseFilePageComplete", {"Harrowmere", "Rooms"}), true},
      {Item("otherPage", "CaseFilePageComplete", {"Harrowmere", "Weapons"}), false},
      {Item("whole", "CaseFileComplete", {"Harrowmere"}), true},
      {Item("opened", "CaseFileOpened", {"Halloween"}), true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(progressed.CanBeEquipped(r.item), r.progressedCanEquip) << r.item.UniqueId;
    // Without case files only the opening reward is free.
    EXPECT_EQ(fresh.CanBeEquipped(r.item),
              !r.item.IsRewardForCompletingCaseFilePage() && !r.item.IsRewardForCompletingFullCaseFile())
        << r.item.UniqueId;
  }
  EXPECT_FALSE(progressed.IsLockedByCaseFile(rows[2].item));
  EXPECT_TRUE(progressed.IsLockedByCaseFile(rows[3].item));
  EXPECT_TRUE(fresh.IsLockedByCaseFile(rows[4].item));  // a whole case file's reward too
  EXPECT_FALSE(progressed.IsLockedByCaseFile(rows[4].item));
  EXPECT_FALSE(fresh.IsLockedByCaseFile(rows[5].item));  // opening a case file locks nothing

  Testing::LogCapture log;
  // The page rule takes two parameters and the other two rules take one, so 1, 2 and 0 are all
  // wrong counts. Each item would be free with the right count, as "Harrowmere" is complete and
  // opening locks nothing, so the count alone keeps it locked.
  EXPECT_FALSE(progressed.CanBeEquipped(Item("short", "CaseFilePageComplete", {"Harrowmere"})));
  EXPECT_FALSE(progressed.CanBeEquipped(Item("long", "CaseFileComplete", {"Harrowmere", "x"})));
  EXPECT_FALSE(progressed.CanBeEquipped(Item("none", "CaseFileOpened", {})));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[VanityController] VanityItem short does not have the correct number of required "
                           "CaseFilePageComplete params (1)"));
  EXPECT_TRUE(log.Contains("VanityItem long does not have the correct number of required CaseFileComplete params (2)"));
  EXPECT_TRUE(log.Contains("VanityItem none does not have the correct number of required CaseFileOpened params (0)"));
}

// The content's computer-seat cosmetics under a fresh controller's rules:
// no case-file reward until its progress is made; allowAll ignores them.
namespace {
using VanityContent = ContentTesting::ContentTest;
}  // namespace

// The fixture's content has five items for computer seats. The fresh controller holds back one of
// them, and passing true as the second argument lets all five through.
TEST_F(VanityContent, TheAIPlayersCosmeticsFollowTheControllersRules) {
  auto store = LoadFromFolder();
  using Strings = std::vector<std::string>;
  Testing::LogCapture log;
  VanityController controller;
  EXPECT_EQ(ContentTesting::IdsOf(store->GetVanityItemsAvailableForAIPlayer(controller, false)),
            (Strings{"BaseAvatar", "OrbixAvatar", "BaseCardBack", "PumpkinBack"}))
      << "an extra case file's opening reward is never locked";
  EXPECT_EQ(store->GetVanityItemsAvailableForAIPlayer(controller, true).size(), 5u);
  // Well-formed unlock rules must not log anything, even for the item that is held back.
  EXPECT_EQ(log.Lines().size(), 0u);
}

// Content whose tasks name rules the game lacks: start-up fails naming the
// first such record, and the extra case files still list.
TEST_F(VanityContent, CaseFilesRefuseTasksWhoseRuleDoesNotBuild) {
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store = LoadFromFolder();
  Vesko::CaseFiles caseFiles;
  Testing::LogCapture log;
  try {
    caseFiles.Init(store);
    // Reached only if Init returns normally. The failure is not fatal, so the checks below the
    // catch still run and add their findings.
    ADD_FAILURE() << "the fixture's tasks built";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("The case-file task w2"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Couldn't find WinWithCaseFileTaskEvaluator"));
  // Asked after Init has thrown, so the extra case files must not depend on the tasks having been
  // built.
  EXPECT_NE(caseFiles.GetExtraCaseFile("Halloween"), nullptr);
}
