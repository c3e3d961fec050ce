// One seat: defaults, mutators and exactly which members its JSON carries.

#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "game/state/StateJson.h"
#include "game/state/TextLimits.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Data;
using Vesko::Players::EPlayerState;
using Vesko::Utils::Coord;

// Checks how a single seat starts, how its mutators change it and what of it passes through JSON.
// Seats are made directly, with no match around them. Position, coins and card hand belong to
// running play and are not written, so a seat read back has its starting values there. The last
// test feeds the reader overlong strings and checks the error text and the size of the log lines.
class PlayerDataTest : public ::testing::Test {
protected:
  void SetUp() override { StateTesting::RegisterTypes(); }
};

// The constructor takes id, type, name, owner, device platform and account id in that order. Five
// of them are strings or optional strings, so a swap would compile, and the distinct values here
// reveal it.
TEST_F(PlayerDataTest, NewSeatDefaults) {
  PlayerData p("p1", EPlayerType::Human, "Pat", "owner1", "Android", "acc1");
  EXPECT_EQ(p.PlayerId(), "p1");
  EXPECT_EQ(p.PlayerName(), "Pat");
  EXPECT_EQ(p.OwnerId(), "owner1");
  EXPECT_EQ(p.PlayerType(), EPlayerType::Human);
  EXPECT_EQ(p.PlayerDevicePlatform(), "Android");
  EXPECT_EQ(p.PlayerPlatformAccountId(), "acc1");
  // A new seat starts with one coin, not none. The coin checks in the later tests count from this
  // value.
  EXPECT_EQ(p.NumCoins(), 1);
  EXPECT_EQ(p.AssistantModeId(), "Assisted");
  ASSERT_NE(p.Customisation(), nullptr);
  EXPECT_EQ(p.Customisation()->ViriSheetId(), "BaseViriSheet");
  EXPECT_EQ(p.Customisation()->CardBackId(), "BaseCardBack");
  EXPECT_EQ(p.Customisation()->DiceId(), "BaseDice");
  EXPECT_EQ(p.Customisation()->AvatarProvider(), nullptr);
  // Positions start at a marker value instead of a real square, so a seat not yet placed can be
  // told from one that stands somewhere.
  EXPECT_EQ(p.BoardPosition(), Coord::UNINITIALISED);
  EXPECT_EQ(p.PreviousBoardPosition(), Coord::UNINITIALISED);
  EXPECT_EQ(p.RoomLocator(), Coord::UNINITIALISED);
  EXPECT_EQ(p.LogicStateIndex(), 0);
  // The flag starts raised although no state was set, so the first check after construction
  // reports a change.
  EXPECT_TRUE(p.LogicStateChanged());
  EXPECT_EQ(p.AIStrat(), Vesko::DataStore::EAIStrategy::Default);
  EXPECT_EQ(p.NextState(), EPlayerState::Idle);
  EXPECT_FALSE(p.Out() || p.AITakeover() || p.HasFinishedViriSheetComparison());
  EXPECT_FALSE(p.SuspectId() || p.TokenId());
  EXPECT_TRUE(p.CardHand().Empty());
  // Four counters checked through their sum; a single one that does not start at zero breaks it.
  EXPECT_EQ(p.Turn() + p.KeyQuestionTurn() + p.TurnsNoKeyQuestion() + p.AllowedSpacesToMove(), 0);
}

// The platform text alone decides. The constructor drops the account id for "PS4" and keeps it for
// "IPhonePlayer", with no error in either case.
TEST_F(PlayerDataTest, AccountIdsOfTheConsoleWithoutStoredIdsAreDropped) {
  PlayerData console("p", EPlayerType::Human, "n", "p", "PS4", "secret");
  EXPECT_FALSE(console.PlayerPlatformAccountId().has_value());
  PlayerData phone("p", EPlayerType::Human, "n", "p", "IPhonePlayer", "acc");
  EXPECT_EQ(phone.PlayerPlatformAccountId(), "acc");
}

// One seat goes through all the steps, so later blocks build on what earlier ones left behind,
// such as the raised change flag and the starting coin.
TEST_F(PlayerDataTest, Mutators) {
  PlayerData p("p1", EPlayerType::Human, "Pat", "p1", std::nullopt, std::nullopt);
  {
    Testing::LogCapture log;
    // With no token given, the token id is derived from the suspect id. Both underscores are
    // replaced, not just the first, which is why the id has two.
    p.ACTION_SetSuspectId("Harrowmere_Doctor_Blue", std::nullopt);
    EXPECT_TRUE(log.Contains("Setting p1' suspect id to Harrowmere_Doctor_Blue"));
  }
  EXPECT_EQ(p.TokenId(), "Harrowmere_Token_Doctor_Token_Blue") << "every '_' becomes '_Token_'";
  // A token that is given is taken as it stands and replaces the one derived before.
  p.ACTION_SetSuspectId("S", "ChosenToken");
  EXPECT_EQ(p.TokenId(), "ChosenToken");

  // The second call moves the current position into the previous one. Calling it again with the
  // same square would be a move too, as far as this test shows nothing to the contrary.
  const Coord a(2, 3), b(5, 3);
  p.ACTION_SetBoardPosition(a);
  p.ACTION_SetBoardPosition(b);
  EXPECT_EQ(p.PreviousBoardPosition(), a);
  EXPECT_EQ(p.BoardPosition(), b);

  // Reading the flag also clears it, so a change is reported once. The first true comes from
  // construction, as no state has been set yet.
  ASSERT_TRUE(p.CheckAndClearLogicStateChanged());
  EXPECT_FALSE(p.CheckAndClearLogicStateChanged());
  // Move has the number 5, and setting it raises the flag cleared just before.
  p.ACTION_SetLogicState(static_cast<int>(EPlayerState::Move));
  EXPECT_EQ(p.LogicStateIndex(), 5);
  EXPECT_TRUE(p.CheckAndClearLogicStateChanged());
  // Going idle counts as a change of state as well: the flag was cleared one line above and is up
  // again afterwards.
  p.ACTION_SetIdle();
  EXPECT_EQ(p.LogicStateIndex(), 0);
  EXPECT_TRUE(p.LogicStateChanged());

  p.ACTION_TakeCoin();
  p.ACTION_TakeCoin();
  p.ACTION_GiveCoin();
  // Taking removes a coin from the seat and may go below zero: 1, 0, -1, then giving brings it to
  // 0. A count held at zero would end at 1.
  EXPECT_EQ(p.NumCoins(), 0);

  // A key question in the current turn leaves the no-key-question count alone.
  p.ACTION_IncrementTurn();
  // Notes the current turn as the one of the key question. In turn 1 both numbers are 1 and the
  // count stays 0; in turn 2 the noted turn is still 1, so the count becomes 1.
  p.ACTION_UpdateKeyQuestionTurn();
  p.ACTION_UpdateTurnsNoKeyQuestion();
  EXPECT_EQ(p.TurnsNoKeyQuestion(), 0);
  p.ACTION_IncrementTurn();
  p.ACTION_UpdateTurnsNoKeyQuestion();
  EXPECT_EQ(p.KeyQuestionTurn(), 1);
  EXPECT_EQ(p.TurnsNoKeyQuestion(), 1);

  // The set has one bit for each card, so 0b111 holds the three lowest cards.
  p.ACTION_SetSuggestionToRespondTo(GameCardSet(0b111), "asker");
  EXPECT_EQ(p.SuggestionToRespondTo(), GameCardSet(0b111));
  EXPECT_EQ(p.SuggestionRespondToPlayer(), "asker");
  p.ACTION_SetLocalPlayUsernameConfirmed(true);
  // This setter is read back through LocalPlayPrimaryPlayer; the two names differ but belong to
  // the same value.
  p.ACTION_SetLocalPlaySettingUpGame(true);
  p.ACTION_SetLocalPlayPlatformPlayer(true);
  EXPECT_TRUE(p.LocalPlayUsernameConfirmed() && p.LocalPlayPrimaryPlayer() && p.LocalPlayPlatformPlayer());
  p.ACTION_SetOut();
  p.ACTION_SetFinishedViriCardsComparison(true);
  EXPECT_TRUE(p.Out() && p.HasFinishedViriSheetComparison());
}

// Position, hand and coins are changed from their defaults first, so the checks on the seat read
// back can tell a rebuilt value from a stored one.
TEST_F(PlayerDataTest, JsonCarriesTheLobbyMembersOnly) {
  PlayerData p("p1", EPlayerType::AI, "Pat", "p1", "Android", "acc");
  p.ACTION_SetSuspectId("S_A", std::nullopt);
  p.ACTION_SetAIStrategy(Vesko::DataStore::EAIStrategy::Analysis);
  p.ACTION_SetCustomisationData(std::make_shared<PlayerCustomisationData>(
      "Sheet2", "Back2", "Dice2", std::make_shared<Vesko::VanityItemAvatarProvider>("Avatar2")));
  p.ACTION_SetBoardPosition(Coord(1, 1));
  p.ACTION_SetCardHand(GameCardSet(3));
  p.ACTION_GiveCoin();

  const std::string json = WriteState(p);
  const auto j = nlohmann::ordered_json::parse(json);
  EXPECT_EQ(StateTesting::FirstObjectWithoutType(j), "");
  // Collects the keys in written order. Comparing lists fixes the order as well as the names, so
  // adding, dropping or moving a member fails the test.
  std::vector<std::string> members;
  for (auto it = j.begin(); it != j.end(); ++it) members.push_back(it.key());
  // The position, card hand and coin count set above must not appear in this list.
  const std::vector<std::string> expected = {
      "$type", "m_PlayerId", "m_SuspectId", "m_TokenId", "m_PlayerName", "m_PlayerType", "m_OwnerId",
      "m_AITakeover", "m_AIStrategy", "m_AssistantModeId", "m_Customisation", "m_LocalPlayUsernameConfirmed",
      "m_LocalPlayPrimaryPlayer", "m_LocalPlayerUsesPlatformData", "m_LogicStateIndex", "m_PlayerDevicePlatform",
      "m_PlayerPlatformAccountId"};
  EXPECT_EQ(members, expected);
  EXPECT_EQ(j["$type"], "Vesko.Data.PlayerData, Vesko");
  // The player type is stored by name but the strategy by number, so renumbering the strategies
  // would change what stored seats mean.
  EXPECT_EQ(j["m_PlayerType"], "AI");
  EXPECT_EQ(j["m_AIStrategy"], 4);
  EXPECT_EQ(j["m_Customisation"]["$type"], "Vesko.Data.PlayerCustomisationData, Vesko");
  EXPECT_EQ(j["m_Customisation"]["m_AvatarProvider"]["$type"], "Vesko.VanityItemAvatarProvider, Vesko");
  EXPECT_EQ(j["m_Customisation"]["m_AvatarProvider"]["m_AvatarId"], "Avatar2");

  PlayerData back;
  ASSERT_TRUE(TryReadState(json, back));
  EXPECT_EQ(WriteState(back), json);
  EXPECT_EQ(back.Customisation()->DiceId(), "Dice2");
  // The written seat holds 2 coins after the gift, while the one read back has the single coin of
  // a new seat.
  EXPECT_EQ(back.NumCoins(), 1) << "coins are rebuilt, not read";
  EXPECT_EQ(back.BoardPosition(), Coord::UNINITIALISED);
}

// Null is a valid value for the cosmetics and gives the base set, so callers get an object with
// usable ids.
TEST_F(PlayerDataTest, NullCosmeticsReadAsTheBaseItems) {
  PlayerData back;
  ASSERT_TRUE(TryReadState(R"({"$type":"Vesko.Data.PlayerData, Vesko","m_PlayerId":"x","m_Customisation":null})",
                           back));
  ASSERT_NE(back.Customisation(), nullptr);
  EXPECT_EQ(back.Customisation()->CardBackId(), "BaseCardBack");
}

// Ids and names past their limits are refused as the record is read, with
// the member and its length; the refusal's log line stays short.
TEST_F(PlayerDataTest, IdsAndNamesLongerThanTheirLimitsAreRefused) {
  const PlayerData seat("p1", EPlayerType::AI, "Pat", "p1", "Android", "acc");
  const std::string json = WriteState(seat);
  // One string member to stretch: the text to replace, its new length in bytes, and whether the
  // reader should accept it.
  struct Case {
    const char* member;
    std::string from;
    std::size_t length;
    bool read;
  };
  // The limits are inclusive: kMaxIdLength and kMaxNameLength bytes are read, one more is refused.
  // The ten-million-byte id is there for the log check at the end of the loop.
  const Case cases[] = {{"m_PlayerId", R"("m_PlayerId":"p1")", 10'000'000, false},
                        {"m_PlayerId", R"("m_PlayerId":"p1")", kMaxIdLength, true},
                        {"m_OwnerId", R"("m_OwnerId":"p1")", kMaxIdLength + 1, false},
                        {"m_PlayerName", R"("m_PlayerName":"Pat")", kMaxNameLength + 1, false},
                        {"m_PlayerName", R"("m_PlayerName":"Pat")", kMaxNameLength, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " of " + std::to_string(c.length));
    std::string text = json;
    // Guards the replacement below, which would throw if the member were not found in the text.
    ASSERT_NE(text.find(c.from), std::string::npos);
    // Each x is one byte, so the length of the string is also the byte count the error has to
    // state.
    text.replace(text.find(c.from), c.from.size(), "\"" + std::string(c.member) + "\":\"" + std::string(c.length, 'x') + "\"");
    Testing::LogCapture log;
    PlayerData back;
    std::string error;
    // The error is cut to 200 characters so that a failing case does not flood the test output.
    EXPECT_EQ(TryReadState(text, back, &error), c.read) << error.substr(0, 200);
    // Accepted lengths have no error to look at, so the remaining checks are for refusals.
    if (c.read) continue;
    EXPECT_NE(error.find(std::string(c.member) + " is " + std::to_string(c.length) + " bytes long"), std::string::npos)
        << error.substr(0, 200);
    // A line that quoted the ten-million-byte id in full would go far past this bound.
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 10'000u);
  }
}

}  // namespace
