#include "game/utils/UPlayersBoard.h"

#include <gtest/gtest.h>

#include <set>

#include "UPlayersTestSupport.h"
#include "app/AppController.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/VanityItem.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"
#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "game/content/Board.h"
#include "game/content/Theme.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using DataStore::Board;
using DataStore::EBoardSpaceType;
using Engine::LogLevel;
using Utils::Coord;

// Two Harrowmere rooms above a corridor:
//   x: 012345678
//   y0 BBB...CCC      Boathouse (B) with its door at (2,1) > (3,1),
//   y1 BBB...CCC      Chapel (C) with its door at (6,1) < (5,1).
//   y2 BBB...CCC
//   y3 .........
//   y4 .........
std::unique_ptr<GameBoard> AimBoard() {
  auto board = std::make_shared<Board>();
  board->UniqueId = "Harrowmere_Aim";
  Board::Area corridor, boathouse, chapel;
  corridor.AreaName = "Corridor";
  boathouse.AreaName = "Boathouse";
  chapel.AreaName = "Chapel";
  const std::vector<std::string> rows = {"BBB...CCC", "BBB...CCC", "BBB...CCC", ".........", "........."};
  const Coord boathouseDoor(2, 1), chapelDoor(6, 1), boathouseFront(3, 1), chapelFront(5, 1);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const Coord at(x, y);
      const char c = rows[y][x];
      EBoardSpaceType type = c == '.' ? EBoardSpaceType::CORRIDOR : EBoardSpaceType::ROOM;
      if (at == boathouseDoor || at == chapelDoor || at == boathouseFront || at == chapelFront)
        type = type | EBoardSpaceType::DOOR;
      board->Spaces.push_back(Board::BoardSpace{at, type});
      (c == '.' ? corridor : c == 'B' ? boathouse : chapel).Spaces.push_back(at);
    }
  }
  corridor.Doors = {{boathouseFront, boathouseDoor}, {chapelFront, chapelDoor}};
  boathouse.Doors = {{boathouseDoor, boathouseFront}};
  chapel.Doors = {{chapelDoor, chapelFront}};
  boathouse.NeighbouringRooms = {"Chapel", "", "", ""};
  chapel.NeighbouringRooms = {"Boathouse", "", "", ""};
  board->Areas = {corridor, boathouse, chapel};
  board->BoundsLower = Coord(0, 0);
  board->BoundsUpper = Coord(8, 4);
  auto model = std::make_unique<GameBoard>(board->UniqueId, board);
  model->Init(*UPlayersTesting::BuiltContent());
  return model;
}

class UPlayersBoardTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    m_Board = AimBoard();
    ASSERT_EQ(m_Board->Locations().size(), 2u);
    m_Boathouse = m_Board->GetBoardLocationByName("Boathouse");
    m_Chapel = m_Board->GetBoardLocationByName("Chapel");
    ASSERT_TRUE(m_Boathouse && m_Chapel);
  }

  Coord Aim(const std::vector<Coord>& reachable,
            const std::optional<GameBoard::LocationSpaces>& rooms = std::nullopt) {
    return U::GetGameBoardRandomTargetSpaceFromReachableSpaces("ada", m_Match.context, *m_Board, reachable, rooms);
  }

  UPlayersTesting::Match m_Match{{{"ada"}, {"bo"}, {"cy"}}};
  std::unique_ptr<GameBoard> m_Board;
  const GameBoard::Location* m_Boathouse = nullptr;
  const GameBoard::Location* m_Chapel = nullptr;
};

TEST(UPlayersBoardDistanceTest, DistancesAreEuclideanAndTruncated) {
  struct Case {
    Coord a, b;
    int expected;
  };
  const Case cases[] = {{{0, 0}, {0, 0}, 0}, {{0, 0}, {3, 4}, 5},  {{2, 1}, {4, 2}, 2}, {{2, 1}, {3, 3}, 2},
                        {{0, 0}, {2, 2}, 2}, {{5, 5}, {-1, -3}, 10}, {{0, 0}, {1, 1}, 1}, {{0, 0}, {6, 6}, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(U::DistanceToCoord(c.a, c.b), c.expected) << c.a.ToString() << " " << c.b.ToString();
    EXPECT_EQ(U::DistanceToCoord(c.b, c.a), c.expected);
  }
}

TEST_F(UPlayersBoardTest, WithoutARoomInReachTheSquareNearestADoorIsAimedFor) {
  struct Case {
    std::vector<Coord> reachable;
    Coord expected;
  };
  const Case cases[] = {
      {{{4, 4}, {3, 3}}, {3, 3}},  // 3 from both doors against 2 from the Boathouse door
      {{{8, 4}, {5, 3}}, {5, 3}},
      // Equally near: the first in square order (row by row), whatever the input order.
      {{{5, 3}, {3, 3}}, {3, 3}},
      // 2.24 and 2.0 from a door both count as 2, and row 2 comes before row 3.
      {{{2, 3}, {4, 2}}, {4, 2}},
      {{{4, 4}}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.ToString());
    EXPECT_EQ(Aim(c.reachable), c.expected);
  }
}

TEST_F(UPlayersBoardTest, NothingReachableAimsNowhere) {
  Testing::LogCapture log;
  EXPECT_EQ(Aim({}), Coord::UNINITIALISED);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Move target for ada: no reachable square"));
}

TEST_F(UPlayersBoardTest, AReachableRoomIsAimedForAtAFreeTokenSpot) {
  const std::vector<Coord>& spots = m_Board->GetTokenRoomLocators(*m_Boathouse);
  ASSERT_EQ(spots.size(), 6u);
  EXPECT_EQ(Aim({{3, 3}, {3, 1}, {1, 1}}), spots[0]);
  // A spot another seat holds is skipped.
  m_Match.Player("bo").ACTION_SetRoomLocator(spots[0]);
  EXPECT_EQ(Aim({{3, 3}, {1, 1}}), spots[1]);
  // Given rooms replace the rooms of the squares.
  GameBoard::LocationSpaces chapelOnly;
  chapelOnly[m_Chapel] = {Coord(7, 1)};
  EXPECT_EQ(Aim({{1, 1}}, chapelOnly), m_Board->GetTokenRoomLocators(*m_Chapel)[0]);
}

TEST_F(UPlayersBoardTest, TheRoomIsDrawnWithTheEnginesRandomRange) {
  const Coord boathouseSpot = m_Board->GetTokenRoomLocators(*m_Boathouse)[0];
  const Coord chapelSpot = m_Board->GetTokenRoomLocators(*m_Chapel)[0];
  std::set<Coord> aimed;
  for (int seed = 0; seed < 32; ++seed) {
    Engine::Random::InitState(seed);
    const int expectedRoom = Engine::Random::Range(0, 2);  // the rooms in the order the squares met them
    Engine::Random::InitState(seed);
    const Coord target = Aim({{1, 1}, {4, 3}, {7, 2}});
    EXPECT_EQ(target, expectedRoom == 0 ? boathouseSpot : chapelSpot) << seed;
    aimed.insert(target);
  }
  EXPECT_EQ(aimed.size(), 2u);
}

TEST_F(UPlayersBoardTest, OwnedThemesAreEveryThemeInContentOrder) {
  const auto& store = *UPlayersTesting::BuiltContent();
  std::vector<std::string> expected;
  for (const auto& theme : store.GetAllThemes()) expected.push_back(theme->UniqueId);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(U::GetOwnedThemeIds(store), expected);
  std::set<std::string> picked;
  for (int seed = 0; seed < 40; ++seed) {
    Engine::Random::InitState(seed);
    picked.insert(U::GetRandomOwnedThemeId(store));
  }
  EXPECT_EQ(picked, std::set<std::string>(expected.begin(), expected.end()));
}

TEST(UPlayersFrontEndTest, TheEventWindowIncludesBothEndsOnTheSteamAndMobileMenus) {
  const auto at = [](int month, int day, int h, int m, int s) {
    return *Engine::DateTime::FromParts(2024, month, day, h, m, s, 0, Engine::DateTimeKind::Local);
  };
  using T = UI::MenuSystem::MenuFactory::EMenuType;
  struct Case {
    Engine::DateTime when;
    T menuType;
    bool running;
  };
  const Case cases[] = {
      {at(11, 27, 23, 59, 59), T::Mobile, false}, {at(11, 28, 0, 0, 0), T::Mobile, true},
      {at(12, 1, 12, 0, 0), T::Steam, true},      {at(12, 5, 23, 59, 59), T::Mobile, true},
      {at(12, 6, 0, 0, 0), T::Mobile, false},     {at(12, 6, 0, 0, 0), T::Steam, false},
      {at(12, 1, 12, 0, 0), T::Default, false},   {at(12, 1, 12, 0, 0), T::Switch, false},
      {at(12, 1, 12, 0, 0), T::Console, false},   {at(12, 1, 12, 0, 0), T::None, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U::IsDiscordEventRunning(c.when, c.menuType), c.running)
        << c.when.ToIso8601() << " " << static_cast<int>(c.menuType);
  }
}

class MenuVariant : public UI::MenuSystem::MenuFactory {
protected:
  std::shared_ptr<void> _Create(const std::string&, const std::string&) override { return nullptr; }
};

TEST(UPlayersFrontEndTest, TheRunningEventReadsTheMenuVariantAndTheClock) {
  using T = UI::MenuSystem::MenuFactory::EMenuType;
  Engine::DateTime::SetFakeUtcNow(*Engine::DateTime::FromParts(2024, 12, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
  EXPECT_FALSE(U::IsDiscordEventRunning());  // no factory, no menus
  MenuVariant factory;
  UI::MenuSystem::MenuFactory::Instance() = &factory;
  EXPECT_TRUE(U::IsDiscordEventRunning());  // the factory's Mobile variant
  factory.m_MenuType = T::Switch;
  EXPECT_FALSE(U::IsDiscordEventRunning());
  factory.m_MenuType = T::Steam;
  Engine::DateTime::SetFakeUtcNow(*Engine::DateTime::FromParts(2024, 12, 7, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
  EXPECT_FALSE(U::IsDiscordEventRunning());
  UI::MenuSystem::MenuFactory::Instance() = nullptr;
  Engine::DateTime::SetFakeUtcNow(std::nullopt);
}

class RunningEvent : public CaseFiles {
public:
  std::shared_ptr<DataStore::ExtraCaseFile> GetActiveTimeLimitedExtraCaseFileForTheme(
      const std::string& themeId) const override {
    if (themeId != "Harrowmere") return nullptr;
    auto caseFile = std::make_shared<DataStore::ExtraCaseFile>();
    caseFile->CaseFileId = "Halloween2025";
    return caseFile;
  }
};

TEST(UPlayersMatcapTest, ARunningCaseFileLendsItsMatcapWithTheThemesAsFallback) {
  const RunningEvent event;
  struct Case {
    const char* theme;
    std::optional<std::string> suffix;
    const CaseFiles* caseFiles;
    const char* lookup;
    std::optional<std::string> fallback;
  };
  const Case cases[] = {
      {"Harrowmere", std::nullopt, nullptr, "Harrowmere", std::nullopt},
      {"Harrowmere", "Suggestion", nullptr, "Harrowmere_Suggestion", std::nullopt},
      {"Harrowmere", std::nullopt, &event, "Halloween2025", "Harrowmere"},
      {"Harrowmere", "Suggestion", &event, "Halloween2025_Suggestion", "Harrowmere_Suggestion"},
      {"Saltmarsh", "Suggestion", &event, "Saltmarsh_Suggestion", std::nullopt},
  };
  for (const Case& c : cases) {
    const U::MatcapReference reference = U::GetMatcapReference(c.theme, c.suffix, c.caseFiles);
    EXPECT_EQ(reference.lookup, c.lookup);
    EXPECT_EQ(reference.fallback, c.fallback) << c.lookup;
  }
}

class LocksEverything : public VanityController {
public:
  bool IsLockedByCaseFile(const Data::VanityItem&) const override { return true; }
};

TEST(UPlayersEquipTest, OnlyItemsTheCaseFilesStillLockCannotBeEquipped) {
  Data::VanityItem base;
  base.UniqueId = "BaseCardBack";
  Data::VanityItem reward;
  reward.UniqueId = "Harrowmere_CardBack";
  reward.UnlockedBy = Data::VanityItem::kUnlockedByCaseFilePageComplete;
  reward.UnlockedByParameters = {"Harrowmere", "Weapons"};

  EXPECT_TRUE(U::IsItemEquipable(nullptr));
  EXPECT_TRUE(U::IsItemEquipable(&base));
  EXPECT_FALSE(U::IsItemEquipable(&reward));  // no progress yet

  AppController app;
  AppController::SetInstance(&app);
  app.m_VanityController = std::make_shared<LocksEverything>();
  EXPECT_FALSE(U::IsItemEquipable(&base));
  EXPECT_TRUE(U::IsItemEquipable(nullptr));
  AppController::SetInstance(nullptr);
}

TEST(UPlayersThemesTest, TheApplicationsDatabaseGivesTheOwnedThemes) {
  QztLogger::M::Init();
  {
    Testing::LogCapture log;
    EXPECT_TRUE(U::GetOwnedThemeIds().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] GetOwnedThemeIds: no content database"));
  }
  AppController app;
  AppController::SetInstance(&app);
  app.m_DataStore = std::const_pointer_cast<DataStore::VeskoDataStore>(UPlayersTesting::BuiltContent());
  EXPECT_EQ(U::GetOwnedThemeIds(), U::GetOwnedThemeIds(*app.m_DataStore));
  EXPECT_FALSE(U::GetRandomOwnedThemeId().empty());
  AppController::SetInstance(nullptr);
}

TEST(UPlayersFrontEndTest, ButtonSoundsAndSwitches) {
  const std::pair<EButtonSound, const char*> cases[] = {
      {EButtonSound::None, "None"},           {EButtonSound::ButtonPress, "SFX_ButtonPress"},
      {EButtonSound::ButtonBack, "SFX_ButtonBack"}, {EButtonSound::Play, "SFX_PressPlay"},
      {EButtonSound::Accuse, "SFX_Accuse"},   {EButtonSound::Tick, "SFX_Tick"},
      {EButtonSound::StartGame, "SFX_StartGame"}, {EButtonSound::ButtonHover, "SFX_Hover"},
  };
  for (const auto& [sound, name] : cases) EXPECT_EQ(U::GetCorrespondingSound(sound), name);
  EXPECT_TRUE(U::IsShowingPrivacyPolicyButton());
  EXPECT_TRUE(U::IsHoverSoundActive());
}

}  // namespace
}  // namespace Vesko
