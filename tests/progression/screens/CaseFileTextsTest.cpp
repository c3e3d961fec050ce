// The case-file screens' text rules and the page achievements.

#include "progression/screens/CaseFileTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "CaseFileScreensFixture.h"
#include "progression/screens/CaseFileAchievements.h"

namespace {

using namespace CaseFileScreensTesting;
using namespace Vesko::CaseFileScreens;
using Vesko::DataStore::EAchievement;
using Vesko::DataStore::EVanityItemType;
using Align = PhoneMessage::EMessageAlign;

// Only a prefix at the very start, with r or s as its first field, is taken off the text; r means
// ReceiverSide and s SenderSide. Otherwise the message stays whole, sits on the sender's side in
// the default colour and has no initials.
TEST(CaseFilePhoneMessage, ThePrefixSetsSideColoursAndInitials) {
  // The float divisor matters: 140 / 255 in integers would be 0.
  const Engine::Color purple(140 / 255.0f, 24 / 255.0f, 131 / 255.0f, 1.0f);
  struct Case {
    const char* message;
    const char* text;
    Align align;
    Engine::Color box, badge;
    const char* initials;
  };
  const Engine::Color white = PhoneMessage::kDefaultColour;
  const Engine::Color black(31 / 255.0f, 31 / 255.0f, 31 / 255.0f, 1.0f), blackBox(119 / 255.0f, 123 / 255.0f, 129 / 255.0f, 1.0f);
  // The rows separate the rules. Purple colours box and badge alike, black gives the two different
  // greys, and teal falls back to the default while its side and initials still count. The first
  // row also shows the spaces around the text trimmed.
  for (const Case& c : {Case{"[r:purple:AB]  Where were you?  ", "Where were you?", Align::ReceiverSide, purple, purple, "AB"},
                        Case{"[s:teal:CD] Here.", "Here.", Align::SenderSide, white, white, "CD"},
                        Case{"[s:black:EF] Dark.", "Dark.", Align::SenderSide, blackBox, black, "EF"},
                        Case{"No prefix [r:purple:AB]", "No prefix [r:purple:AB]", Align::SenderSide, white, white, ""},
                        Case{"[x:purple:AB] Bad origin", "[x:purple:AB] Bad origin", Align::SenderSide, white, white, ""}}) {
    const PhoneMessage m = PhoneMessage::Parse(c.message);
    EXPECT_EQ(m.Text, c.text) << c.message;
    EXPECT_EQ(m.Align, c.align) << c.message;
    EXPECT_EQ(m.MessageColour, c.box) << c.message;
    EXPECT_EQ(m.SenderColour, c.badge) << c.message;
    EXPECT_EQ(m.Initials, c.initials) << c.message;
  }
  // A receiver's bubble is mirrored by a scale of -1 and padded on the left only; a message
  // without a prefix keeps the scale at 1.
  const PhoneMessage receiver = PhoneMessage::Parse("[r:white:GH] x");
  EXPECT_EQ(receiver.PaddingLeft(), 50.0f);
  EXPECT_EQ(receiver.PaddingRight(), 0.0f);
  EXPECT_EQ(receiver.MirrorScale(), -1.0f);
  EXPECT_EQ(PhoneMessage::Parse("x").MirrorScale(), 1.0f);
}

TEST(CaseFileTexts, ObjectivesNumbersAndPageKeys) {
  // A text without {0} comes back unchanged even when a place is given.
  EXPECT_EQ(ObjectiveText("Search the house", std::string("the Chapel")), "Search the house");
  EXPECT_EQ(ObjectiveText("Search {0}, then {0} again", std::string("the Chapel")),
            "Search the Chapel, then the Chapel again");
  // With no place to put in, the placeholder stays visible and is not replaced by an empty string.
  EXPECT_EQ(ObjectiveText("Search {0}", std::nullopt), "Search {0}");
  // Halves to even.
  for (auto [value, whole] : std::vector<std::pair<float, int>>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}, {2.4f, 2}})
    EXPECT_EQ(RoundHalfToEven(value), whole) << value;
  // The event pages are named by their own case file, not by one fixed event.
  EXPECT_EQ(PageCompleteLocKey(ECaseFilePage::PreEvent, "Saltmarsh_Tidewake"), "Saltmarsh_Tidewake/Text/TabName/PreEvent");
  EXPECT_EQ(PageCompleteLocKey(ECaseFilePage::PostEvent, "Harrowmere_Lanternfall"),
            "Harrowmere_Lanternfall/Text/TabName/PostEvent");
  // The rooms page takes its key from the shared GeneralFrontend texts, so an empty case file id
  // does no harm here.
  EXPECT_EQ(PageCompleteLocKey(ECaseFilePage::Rooms, ""), "GeneralFrontend/Text/CaseFiles/RoomTasksComplete");
  // The unlock conditions name all six page types; another is an argument error.
  const std::vector<std::pair<ECaseFilePage, std::string>> names = {
      {ECaseFilePage::Case, "GeneralFrontend/Text/Case"},          {ECaseFilePage::Weapons, "GeneralFrontend/Text/Weapons"},
      {ECaseFilePage::Rooms, "GeneralFrontend/Text/Rooms"},        {ECaseFilePage::Suspects, "Suspects/Quell"},
      {ECaseFilePage::PreEvent, "X/Text/TabName/PreEvent"},        {ECaseFilePage::PostEvent, "X/Text/TabName/PostEvent"}};
  // The same two extra arguments go in for all six pages: "X" shows up only in the two event keys,
  // and the suspect's key is returned as it stands only for Suspects.
  for (const auto& [page, key] : names) EXPECT_EQ(PageNameLocKey(page, "X", "Suspects/Quell"), key);
  EXPECT_THROW(PageNameLocKey(static_cast<ECaseFilePage>(7), "X", ""), std::invalid_argument);
}

// The flag passed to PageForItemType picks the column: false must give theme and true must give
// extra. An Avatar, for example, belongs to Case with false and to PreEvent with true.
TEST(CaseFileTexts, TheItemTypeChoosesThePageThatRewardsIt) {
  struct Case {
    EVanityItemType type;
    std::optional<ECaseFilePage> theme, extra;
  };
  for (const Case& c : {Case{EVanityItemType::Avatar, ECaseFilePage::Case, ECaseFilePage::PreEvent},
                        Case{EVanityItemType::CardBack, ECaseFilePage::Weapons, ECaseFilePage::PostEvent},
                        Case{EVanityItemType::ViriSheetStyle, ECaseFilePage::Rooms, std::nullopt},
                        Case{EVanityItemType::Dice, std::nullopt, std::nullopt}}) {
    EXPECT_EQ(PageForItemType(c.type, false), c.theme) << static_cast<int>(c.type);
    EXPECT_EQ(PageForItemType(c.type, true), c.extra) << static_cast<int>(c.type);
  }
  Testing::LogCapture log;
  // A value outside the table's types gives no page and leaves a log line with its number; it does
  // not throw, unlike PageNameLocKey above.
  EXPECT_EQ(PageForItemType(static_cast<EVanityItemType>(12), false), std::nullopt);
  EXPECT_TRUE(log.Contains("Page to unlock item not found! Item {12}"));
}

class CaseFileAchievementsTest : public CaseFileScreensTest {
protected:
  // Grants are kept in the order they come, duplicates included, so comparing the whole vector
  // also catches an achievement granted twice.
  std::vector<EAchievement> granted;
  // The callback holds this, so it must not be called after the fixture is gone.
  CaseFileAchievements::Grant Grant() {
    return [this](EAchievement a) { granted.push_back(a); };
  }
};

// The steps share one progress state: what an earlier step uncovers still counts in the later
// ones, so their order matters.
TEST_F(CaseFileAchievementsTest, FinishedPagesGrantTheirAchievementsByExactName) {
  const Vesko::SCaseFilePage rooms{ECaseFilePage::Rooms, ""};
  EXPECT_FALSE(CaseFileAchievements::UnlockAchievements(*caseFiles, rooms, "Harrowmere", true, Grant()));
  EXPECT_TRUE(granted.empty());
  for (const auto& entry : Tasks("Harrowmere", ECaseFilePage::Rooms)) Uncover(entry);
  EXPECT_TRUE(CaseFileAchievements::UnlockAchievements(*caseFiles, rooms, "Harrowmere", true, Grant()));
  // Comparing against a one-element vector proves that finishing the rooms grants nothing for the
  // other pages.
  EXPECT_EQ(granted, std::vector<EAchievement>{EAchievement::ACH_ALL_ROOM_VIRIS_Harrowmere});

  // One suspect's page alone grants nothing for the suspects.
  granted.clear();
  for (const auto& entry : Tasks("Harrowmere", ECaseFilePage::Suspects, "Harrowmere_Quell")) Uncover(entry);
  CaseFileAchievements::UnlockAchievements(*caseFiles, {ECaseFilePage::Suspects, "Harrowmere_Quell"}, "Harrowmere", false, Grant());
  EXPECT_TRUE(granted.empty());

  // Re-checking every page grants what was earned, and only that.
  granted.clear();
  // By now all the rooms and one suspect's page are uncovered, so the rooms' achievement comes
  // again and the suspects' still does not.
  CaseFileAchievements::ReCheckPageAchievements(*caseFiles, "Harrowmere", Grant());
  EXPECT_EQ(granted, std::vector<EAchievement>{EAchievement::ACH_ALL_ROOM_VIRIS_Harrowmere});

  // An extra case file has no achievements: the grant only logs.
  granted.clear();
  Testing::LogCapture log;
  CaseFileAchievements::UnlockAchievements(*caseFiles, {ECaseFilePage::PreEvent, ""}, "Harrowmere_Lanternfall", false,
                                           Grant());
  EXPECT_TRUE(granted.empty());
  EXPECT_FALSE(log.Contains("Unable to find achievement ACH_ALL_ROOM"));
  EXPECT_FALSE(CaseFileAchievements::GrantByName("ACH_ALL_VIRIS_Harrowmere_Lanternfall", Grant()));
  EXPECT_TRUE(log.Contains("Unable to find achievement ACH_ALL_VIRIS_Harrowmere_Lanternfall. Please verify this is intentional"));
  // A bare number is no achievement name, so it is refused and not read as an enum value.
  EXPECT_FALSE(CaseFileAchievements::GrantByName("1", Grant()));
}

}  // namespace
