// The post-game progress rows: what moved in the last match, once, and the
// screen that animates them on the engine's tweens, stepped frame by frame.

#include "progression/screens/CaseFileProgression.h"

#include <gtest/gtest.h>

#include "CaseFileScreensFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "game/content/Suspect.h"
#include "game/content/VanityItem.h"
#include "progression/screens/CaseFileProgressScreen.h"
#include "progression/screens/CaseFileProgressTask.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using namespace CaseFileScreensTesting;
using Vesko::CaseFileScreens::CaseFileProgression;
using Vesko::CaseFileScreens::CaseFileProgressScreen;
using Vesko::CaseFileScreens::CaseFileProgressTask;
using Vesko::CaseFileScreens::ProgressionRows;

// Turns the progress of the last match into rows, one for each page, and plays them on a screen.
// The tests write progress straight into the case-file model and then ask for the rows. Asking
// uses up the recorded movement, so all progress must be made before the first query, and a second
// query finds nothing that moved. The screen test steps the frames itself and tells when each step
// happens from the sounds in the log.
class CaseFileProgressionTest : public CaseFileScreensTest {
protected:
  // Theme, suspect and dice are given outright, so the stored last-played keys play no part. Each
  // call consumes the movement; a test that needs the rows twice has to keep the result.
  ProgressionRows Rows(const std::string& suspect = "Harrowmere_Vantreece", const std::string& dice = "BaseDice") const {
    return CaseFileProgression::GetProgression(*caseFiles, *s_Store, "Harrowmere", suspect, dice);
  }
  static std::vector<ECaseFilePage> Pages(const ProgressionRows& rows) {
    std::vector<ECaseFilePage> pages;
    for (const auto& [page, row] : rows.Rows) pages.push_back(page);
    return pages;
  }
  // The dice that opens an extra case file of that id.
  std::string DiceOf(const std::string& extraCaseFileId) const {
    // An item counts when its first unlock parameter is the id. The first match is returned, or an
    // empty string when there is none, which callers must check before they use it.
    for (const auto& item : s_Store->GetVanityItemsByType(Vesko::DataStore::EVanityItemType::Dice))
      if (!item->UnlockedByParameters.empty() && item->UnlockedByParameters.front() == extraCaseFileId)
        return item->UniqueId;
    return {};
  }
};

TEST_F(CaseFileProgressionTest, MovedTasksGiveOneRowPerPageInFirstInsertionOrderAndAreConsumed) {
  const auto rooms = Tasks("Harrowmere", ECaseFilePage::Rooms);
  const auto cases = Tasks("Harrowmere", ECaseFilePage::Case);
  ASSERT_GE(cases.size(), 2u);
  // The first case task completed, the second moved too: the later one is the row.
  Complete(cases[0]);
  // A single step is enough to count as moved. This task is the row although the one before it was
  // completed, and its values run from 0 to 1.
  CaseFiles::IncrementTaskProgress(*cases[1].TaskData, "Harrowmere", 1);
  CaseFiles::IncrementTaskProgress(*rooms[0].TaskData, "Harrowmere", 1);
  // This query comes after all three changes, because it consumes them.
  const ProgressionRows rows = Rows();
  // Rows in the order the pages were first met: the model lists the case page first.
  EXPECT_EQ(Pages(rows), (std::vector<ECaseFilePage>{ECaseFilePage::Case, ECaseFilePage::Rooms, ECaseFilePage::Weapons,
                                                     ECaseFilePage::Suspects}));
  const auto* caseRow = rows.Find(ECaseFilePage::Case);
  ASSERT_TRUE(caseRow && caseRow->Task);
  EXPECT_EQ(caseRow->Task->TaskData->UniqueId, cases[1].TaskData->UniqueId);
  EXPECT_EQ(caseRow->ProgressBeforeLastGame, 0);
  EXPECT_EQ(caseRow->ProgressAfterLastGame, 1);
  EXPECT_TRUE(caseRow->Animates());
  const auto* weapons = rows.Find(ECaseFilePage::Weapons);
  // A page on which nothing moved still gets its row, with a task but without animation.
  ASSERT_TRUE(weapons && weapons->Task);
  EXPECT_FALSE(weapons->Animates());
  // Read once: nothing moves the second time.
  for (const auto& [page, row] : Rows().Rows) EXPECT_FALSE(row.Animates()) << static_cast<int>(page);
}

TEST_F(CaseFileProgressionTest, AnotherSuspectsTaskIsHiddenButConsumed) {
  const auto other = Tasks("Harrowmere", ECaseFilePage::Suspects, "Harrowmere_Quell");
  ASSERT_FALSE(other.empty());
  // Progress on a suspect page is kept for each suspect, so the suspect's id has to go with the
  // task here and in the query below.
  CaseFiles::IncrementTaskProgress(*other[0].TaskData, "Harrowmere", 1, "Harrowmere_Quell");
  const ProgressionRows rows = Rows("Harrowmere_Vantreece");
  const auto* row = rows.Find(ECaseFilePage::Suspects);
  ASSERT_TRUE(row && row->Task);
  EXPECT_EQ(row->Task->ExtraData, "Harrowmere_Vantreece");
  EXPECT_FALSE(row->Animates());
  // The query for the other suspect has already consumed this step; otherwise the result would be
  // 1.
  EXPECT_EQ(CaseFiles::GetTaskProgressionFromLastGameAndResetIt(*other[0].TaskData, "Harrowmere", "Harrowmere_Quell"), 0);
}

TEST_F(CaseFileProgressionTest, EventRowsOnlyForTheDiceOfAnExtraCaseFileOfTheTheme) {
  const std::string lanterns = DiceOf("Harrowmere_Lanternfall");
  const std::string tide = DiceOf("Saltmarsh_Tidewake");
  ASSERT_FALSE(lanterns.empty());
  ASSERT_FALSE(tide.empty());
  struct Case {
    std::string dice;
    bool events;
  };
  // Event rows need a dice that opens an extra case file of this very theme. The plain dice, the
  // dice of another theme's event and an unknown id all leave them out, and the unknown id is no
  // error.
  for (const Case& c : {Case{"BaseDice", false}, Case{tide, false}, Case{"NoSuchDice", false}, Case{lanterns, true}}) {
    const ProgressionRows rows = Rows("Harrowmere_Vantreece", c.dice);
    EXPECT_EQ(rows.Find(ECaseFilePage::PreEvent) != nullptr, c.events) << c.dice;
    EXPECT_EQ(rows.Find(ECaseFilePage::PostEvent) != nullptr, c.events) << c.dice;
    EXPECT_EQ(rows.ExtraCaseFileId, c.events ? "Harrowmere_Lanternfall" : "") << c.dice;
  }
}

TEST_F(CaseFileProgressionTest, AFinishedPageShowsItsCompleteRowUnanimated) {
  for (const auto& entry : Tasks("Harrowmere", ECaseFilePage::Weapons)) Complete(entry);
  const ProgressionRows rows = Rows();
  // The weapons tasks just moved: the last one is the row, complete, with no next task.
  const auto* moved = rows.Find(ECaseFilePage::Weapons);
  // A finished page comes in two forms. While its last task has just moved, the row still holds
  // that task but has no next one.
  ASSERT_TRUE(moved && moved->Task);
  EXPECT_TRUE(moved->IsNowComplete);
  EXPECT_FALSE(moved->NextTask);
  // Without a new match the page has no task left.
  const ProgressionRows again = Rows();
  const auto* finished = again.Find(ECaseFilePage::Weapons);
  ASSERT_TRUE(finished);
  // In the second form the row has no task at all and is complete all the same, so code that reads
  // a row must test the task first.
  EXPECT_FALSE(finished->Task);
  EXPECT_TRUE(finished->IsNowComplete);
  EXPECT_FALSE(finished->Animates());
}

TEST_F(CaseFileProgressionTest, TheDefaultSuspectIsTheDefaultThemesFirst) {
  EXPECT_EQ(CaseFileProgression::DefaultSuspectId(*s_Store), s_Store->GetSuspectsForTheme(s_Store->DefaultThemeId()).front()->UniqueId);
  // Nothing stored: the last-played keys fall back to the default theme, suspect and dice.
  const ProgressionRows rows = CaseFileProgression::GetProgression(*caseFiles, *s_Store);
  EXPECT_EQ(rows.ThemeId, s_Store->DefaultThemeId());
  EXPECT_EQ(rows.LastSuspectId, CaseFileProgression::DefaultSuspectId(*s_Store));
}

TEST_F(CaseFileProgressionTest, AnOutOfRangePageIconLogsAndKeepsTheIcon) {
  MenuTesting::MenuTestSystem menus;
  Engine::SceneObject* root = Engine::SceneObject::Create("Root");
  CaseFileProgressTask* row = CaseFileProgressTask::Build(root, "Row");
  const auto theme = s_Store->GetThemeById("Harrowmere");
  // A valid page comes first to set a known icon, index 2, which the bad page must then leave in
  // place.
  row->ShowPageComplete(ECaseFilePage::Rooms, *theme, "");
  Testing::LogCapture log;
  // A page outside the range is logged twice, once for the icon and once for the page type, and
  // does not throw.
  row->ShowPageComplete(static_cast<ECaseFilePage>(9), *theme, "");
  EXPECT_TRUE(log.Contains("Index 9 9 is out of range for sprites m_pageIconSprites"));
  EXPECT_TRUE(log.Contains("Unhandled page type 9"));
  EXPECT_EQ(row->PageIconIndex(), 2);
  Engine::Object::DestroyImmediate(root);
}

// The screen itself: rows, tweens and sounds by frame (60 a second).
TEST_F(CaseFileProgressionTest, TheScreenFillsTheBarThenReplacesTheFinishedTask) {
  MenuTesting::MenuTestSystem menus;
  // The screen is registered under a name and created through its base type, so the test has to
  // cast it back to reach its rows.
  menus.Register(CaseFileProgressScreen::kMenuName, [] { return std::make_shared<CaseFileProgressScreen>(); });
  const auto cases = Tasks("Harrowmere", ECaseFilePage::Case);
  Complete(cases[0]);
  // The screen is given no theme by the test, so the theme is stored as the last played one before
  // the screen is created.
  Qzt::Storage::PersistentStorage::SetString(CaseFiles::kLastPlayedThemeKey, "Harrowmere");

  Testing::LogCapture log;
  auto screen = Vesko::UI::MenuSystem::MenuFactory::CreateInstance<Vesko::UI::MenuSystem::CaseFileProgressMenu>("frontend");
  auto* progress = dynamic_cast<CaseFileProgressScreen*>(screen.get());
  ASSERT_NE(progress, nullptr);
  menus.manager.Show(screen);
  ASSERT_TRUE(menus.Settle());
  ASSERT_FALSE(progress->RowViews().empty());
  CaseFileProgressTask* row = progress->RowViews().front();
  // The task is already complete in the model, but the row starts from its value before the match,
  // so that the bar has something to fill.
  EXPECT_EQ(row->ProgressText(), "0/" + std::to_string(cases[0].TaskData->Target));
  auto soundAt = [&log](const std::string& sound) { return log.Contains("sound " + sound); };
  // The frame at which each step shows, counted from the show.
  int frame = 0, update = -1, completed = -1, replaced = -1;
  // The loop stops at the replacement or after 420 frames, seven seconds. A step that never came
  // keeps its -1 and fails the checks below.
  while (frame < 60 * 7 && replaced < 0) {
    MenuTesting::MenuTestSystem::Frames(1);
    ++frame;
    // The log keeps its lines, so the sound is found in every later frame too; the test for a
    // negative value keeps the first.
    if (update < 0 && soundAt("SFX_TaskUpdate")) update = frame;
    if (completed < 0 && soundAt("SFX_TaskCompleted")) completed = frame;
    if (replaced < 0 && soundAt("SFX_TaskReplacement")) replaced = frame;
  }
  // 0.5 s delay, 1 s fill, then the mark; 0.1 s + 1 s punch, then 2 s before the slide.
  EXPECT_NEAR(update, 30, 4);
  EXPECT_NEAR(completed, 90, 5);
  // 90 + 6 + 60 + 120 makes 276 frames, well within the loop's 420.
  EXPECT_NEAR(replaced, 90 + 6 + 60 + 120, 8);
  EXPECT_TRUE(row->TaskCompleteShown());
  // Only the finished row is replaced, and the new row holds the page's next task, at 0.
  ASSERT_EQ(progress->Replacements().size(), 1u);
  const CaseFileProgressTask* next = progress->Replacements().front();
  ASSERT_TRUE(next->Task());
  EXPECT_EQ(next->Task()->TaskData->UniqueId, cases[1].TaskData->UniqueId);
  EXPECT_EQ(next->ProgressText(), "0/" + std::to_string(cases[1].TaskData->Target));
  // Forty more frames let the slide end, after which the old row is fully faded out.
  MenuTesting::MenuTestSystem::Frames(40);
  EXPECT_TRUE(log.Contains("replacement done"));
  EXPECT_FLOAT_EQ(row->MainCanvasGroup()->alpha(), 0.0f);

  // Shown again without a match: no row moves.
  menus.manager.CloseMenu(screen, false);
  ASSERT_TRUE(menus.Settle());
  // The log is emptied, or the sounds of the first showing would still be found.
  log.Clear();
  auto again = Vesko::UI::MenuSystem::MenuFactory::CreateInstance<Vesko::UI::MenuSystem::CaseFileProgressMenu>("frontend");
  menus.manager.Show(again);
  ASSERT_TRUE(menus.Settle());
  // 180 frames are three seconds, far past the half second after which a moving row would have
  // sounded. The first screen consumed the movement, so silence is expected.
  MenuTesting::MenuTestSystem::Frames(180);
  EXPECT_FALSE(soundAt("SFX_TaskUpdate"));
  EXPECT_FALSE(log.Contains("replacing"));
}

}  // namespace
