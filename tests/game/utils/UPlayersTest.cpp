/*
 * Checks the general player helpers: colours and names, turn order, human feedback, the seat's
 * board square, the end of a match and the card back and dice to show. The fixture pairs three
 * seats with the built content and texts, and ada is this device's seat. Its third seat has a
 * suspect the content lacks, so the fallbacks can be tested beside the normal answers. The
 * localizer is shared static state, so it is reset before and after each test.
 */
#include "game/utils/UPlayers.h"

#include <gtest/gtest.h>

#include "../support/RecordingServices.h"
#include "UPlayersTestSupport.h"
#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "game/board/GameBoard.h"
#include "game/state/PlayerCustomisationData.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using Data::EGameType;
using Data::EPlayerType;
using Engine::Color;
using Engine::LogLevel;
using Engine::Localization::Localizer;
using UPlayersTesting::Match;

class UPlayersTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    Localizer::Reset();
    // The language has to be set before Initialize for the texts to load in it. The reset above
    // clears whatever an earlier test left behind.
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
    Localizer::Initialize();  // the built texts
  }
  void TearDown() override { Localizer::Reset(); }

  // Ada plays Vantreece, Bo plays Quell, the computer seat a suspect the content lacks.
  Match m_Match{{{"ada", EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                 {"bo", EPlayerType::Human, "Harrowmere_Quell", "Bo"},
                 {"player_2", EPlayerType::AI, "Harrowmere_Nobody", "player_2"}},
                "ada"};
};

TEST_F(UPlayersTest, SeatsShowTheirSuspectsColoursAndNames) {
  const auto& context = m_Match.context;
  EXPECT_EQ(U::GetPlayerColorForPlayerId(context, "ada").ToHtmlRGB(), "C0392B");
  EXPECT_EQ(U::GetPlayerColorForPlayerId(context, "bo").ToHtmlRGB(), "D4A017");
  // The marker colour is a value of its own: bo's marker is 9A7410 while the player colour is
  // D4A017.
  EXPECT_EQ(U::GetPlayerMarkerColorForPlayerId(context, "bo").ToHtmlRGB(), "9A7410");
  EXPECT_EQ(U::GetLocalizedSuspectNameForPlayerId(context, "ada"), "Madame Vantreece");
  // The tags wrap the player's own name, Ada, and not the suspect's. The overload below takes the
  // seat itself and has to give the same form.
  EXPECT_EQ(U::GetColorizedPlayerName(context, "ada"), "<color=#C0392B><b>Ada</b></color>");
  EXPECT_EQ(U::GetColorizedPlayerName(context, m_Match.Player("bo")), "<color=#D4A017><b>Bo</b></color>");
}

TEST_F(UPlayersTest, ASeatWithoutASuspectRecordIsWhiteAndNameless) {
  const auto& context = m_Match.context;
  const Color white(1, 1, 1, 1);
  // The two ids fail at different points: player_2 is a seat whose suspect has no record, and
  // nobody is not a seat. Both have to end in the same fallback.
  for (const char* id : {"player_2", "nobody"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(U::GetPlayerColorForPlayerId(context, id), white);
    EXPECT_EQ(U::GetPlayerMarkerColorForPlayerId(context, id), white);
    EXPECT_EQ(U::GetLocalizedSuspectNameForPlayerId(context, id), std::nullopt);
  }
  // Searching backwards from position 0 makes this a test of the beginning, so the name shown for
  // the computer seat is left open. A seat without a suspect still gets coloured text; an unknown
  // id gets an error and no text.
  EXPECT_EQ(U::GetColorizedPlayerName(context, "player_2").rfind("<color=#FFFFFF><b>", 0), 0u);
  Testing::LogCapture log;
  EXPECT_EQ(U::GetColorizedPlayerName(context, "nobody"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] GetColorizedPlayerName: no seat has the player id nobody"));
}

TEST_F(UPlayersTest, TheNextSeatFollowsThePlayOrderAndWraps) {
  // The order lists seat indices, so {2, 0, 1} means player_2, then ada, then bo. Following the
  // seat list instead would give bo's successor as player_2 too, but player_2's as ada only by
  // wrapping.
  ASSERT_TRUE(m_Match.gameData->ACTION_SetPlayOrder({2, 0, 1}));
  const auto& context = m_Match.context;
  EXPECT_EQ(U::GetNextPlayerIndex(m_Match.Player("player_2"), context)->PlayerId(), "ada");
  EXPECT_EQ(U::GetNextPlayerIndex(m_Match.Player("ada"), context)->PlayerId(), "bo");
  // The last in turn order is followed by the first.
  EXPECT_EQ(U::GetNextPlayerIndex(m_Match.Player("bo"), context)->PlayerId(), "player_2");
  // A seat outside the order gets the first seat in turn order.
  Data::PlayerData stranger("stranger", EPlayerType::Human, "Stranger", "stranger", std::nullopt, std::nullopt);
  EXPECT_EQ(U::GetNextPlayerIndex(stranger, context)->PlayerId(), "player_2");
}

TEST_F(UPlayersTest, TheNextSeatWrapsWithinThePlayOrderWhenSeatsAreEmpty) {
  // Four seats, the last one empty: the order has three entries.
  std::vector<Data::GameData::PlayerPtr> players = m_Match.gameData->Players();
  players.push_back(nullptr);
  ASSERT_TRUE(m_Match.gameData->ACTION_SetPlayers(players));
  // The order reads bo, player_2, ada. Ada is at position 2, and (2 + 1) % 3 = 0 leads back to bo.
  // Wrapping by the four seats would give position 3, past the end of the order.
  ASSERT_TRUE(m_Match.gameData->ACTION_SetPlayOrder({1, 2, 0}));
  EXPECT_EQ(U::GetNextPlayerIndex(m_Match.Player("ada"), m_Match.context)->PlayerId(), "bo");
}

TEST_F(UPlayersTest, WithoutAPlayOrderThereIsNoNextSeat) {
  Testing::LogCapture log;
  // Without an order the helper returns null, so callers have to check the result before using it.
  EXPECT_EQ(U::GetNextPlayerIndex(m_Match.Player("ada"), m_Match.context), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] GetNextPlayerIndex: the match has no play order"));
}

TEST_F(UPlayersTest, HumanFeedbackFollowsTheSeatsLogic) {
  // The logic that drives the seat decides, not its player type: bo is a human player too, but his
  // remote logic gives false.
  m_Match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
  m_Match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::Remote);
  EXPECT_TRUE(U::IsHumanFeedbackType(m_Match.context, "ada"));
  EXPECT_FALSE(U::IsHumanFeedbackType(m_Match.context, "bo"));
  EXPECT_FALSE(U::IsHumanFeedbackType(m_Match.context, "player_2"));  // no logic yet
  // This context has a match and content but no game logic, which has to read as not human instead
  // of failing.
  Logic::GameContext noLogic(m_Match.gameData, UPlayersTesting::BuiltContent());
  EXPECT_FALSE(U::IsHumanFeedbackType(noLogic, "ada"));
}

TEST_F(UPlayersTest, TheSeatsSquareIsLookedUpOnTheMatchBoard) {
  const auto board = UPlayersTesting::BuiltContent()->GetGameBoardById("Harrowmere");
  ASSERT_TRUE(board);
  // A real start square is taken from the content, so the lookup is sure to find a space. The
  // match must be on the same board for the ids to agree.
  const Utils::Coord square = board->GetPlayerStartPositions(Data::EGameMode::Classic).at(0);
  m_Match.Player("ada").ACTION_SetBoardPosition(square);
  const GameBoard::GameBoardSpace* space = U::GetCurrentGameBoardSpaceForPlayerId(m_Match.context, "ada");
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->Id, square);
  // Not on the board yet, no such seat, no board.
  EXPECT_EQ(U::GetCurrentGameBoardSpaceForPlayerId(m_Match.context, "bo"), nullptr);
  EXPECT_EQ(U::GetCurrentGameBoardSpaceForPlayerId(m_Match.context, "nobody"), nullptr);
  // Ada still has a valid position, so null here comes from the board id that the content does not
  // know.
  m_Match.gameData->ACTION_SetBoardId(std::string("NoSuchBoard"));
  EXPECT_EQ(U::GetCurrentGameBoardSpaceForPlayerId(m_Match.context, "ada"), nullptr);
}

TEST_F(UPlayersTest, OnlySinglePlayerEndsAfterTheLocalPlayersWrongAccusation) {
  struct Case {
    EGameType type;
    std::optional<std::string> wrongAccuser;
    bool goesOn;
  };
  // Three things must come together for the match to end: single player, a wrong accusation, and
  // the local player ada as its author. The second row fails the last of these, and the final
  // three rows fail the first.
  const Case cases[] = {
      {EGameType::SinglePlayer, std::nullopt, true},
      {EGameType::SinglePlayer, "bo", true},
      {EGameType::SinglePlayer, "ada", false},
      {EGameType::Online, "ada", true},
      {EGameType::PlayWithFriends, "ada", true},
      {EGameType::LocalPlay, "ada", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Json::EnumToString(c.type) + " " + c.wrongAccuser.value_or("none"));
    m_Match.gameData->ACTION_SetGameType(c.type);
    // Both the type and the accuser are set again in every row, so nothing carries over although
    // the match is shared.
    m_Match.gameData->SetLatestWrongAccuser(c.wrongAccuser);
    EXPECT_EQ(U::GameShouldContinue(*m_Match.gameData, *m_Match.localGameData), c.goesOn);
  }
}

TEST_F(UPlayersTest, CardBackAndDiceAreThisDevicesForItsSeatAndTheSeatsOtherwise) {
  auto customise = [&](const std::string& id, const std::string& cardBack, const std::string& dice) {
    m_Match.Player(id).ACTION_SetCustomisationData(
        std::make_shared<Data::PlayerCustomisationData>("BaseViriSheet", cardBack, dice, nullptr));
  };
  // Ada's stored choice differs from what the device equips below, so the checks can tell which
  // source was used.
  customise("ada", "Saltmarsh_CardBack", "Saltmarsh_Dice");
  customise("bo", "", "");
  const auto& context = m_Match.context;

  // Without the application's cosmetics every seat shows its own choice.
  EXPECT_EQ(U::GetCardBackId(context, "ada"), "Saltmarsh_CardBack");
  EXPECT_EQ(U::GetDiceSkinId(context, "ada"), "Saltmarsh_Dice");

  // This device has equipped the Harrowmere card back and dice.
  HostTesting::EquippedProfile profile;
  profile.equipped = {{DataStore::EVanityItemType::CardBack, "Harrowmere_CardBack"},
                      {DataStore::EVanityItemType::Dice, "Harrowmere_Dice"}};
  // The services are attached to the same context that the reference above refers to, so the calls
  // below see them. The profile is passed by address and has to outlive those calls.
  HostTesting::WithServices(m_Match.context, nullptr, nullptr, &profile);
  EXPECT_EQ(U::GetCardBackId(context, "ada"), "Harrowmere_CardBack");
  EXPECT_EQ(U::GetDiceSkinId(context, "ada"), "Harrowmere_Dice");
  // The equipped items apply to this device's own seat. Bo gets the base ids here, and once his
  // seat stores a card back of its own, that one is shown.
  EXPECT_EQ(U::GetCardBackId(context, "bo"), "BaseCardBack");
  EXPECT_EQ(U::GetDiceSkinId(context, "bo"), "BaseDice");
  customise("bo", "Harrowmere_CardBack", "");
  EXPECT_EQ(U::GetCardBackId(context, "bo"), "Harrowmere_CardBack");
  // An id without a seat has no choice to read and ends at the base card back.
  EXPECT_EQ(U::GetCardBackId(context, "nobody"), "BaseCardBack");
}

}  // namespace
}  // namespace Vesko
