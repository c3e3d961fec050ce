// The lobby, start and turn actions as they travel: each written, read back
// and written again gives the same text, under its own type name, with the
// members named as the room and the saves expect.

#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionCloseLobby.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/LobbySettingActions.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/TextLimits.h"

namespace {

using namespace Vesko::Action;
using Vesko::Action::BaseAction;

// One row of the round-trip table: an action, and the text its JSON must show. The fragments are
// compared as raw text, so they pin not only a member's name but also its form: m_GameType is
// written as a name, m_GameMode as a number, and nothing stands between colon and value.
struct Case {
  BaseAction::Ptr action;
  // The name without the ", Vesko" ending, which the check adds itself.
  std::string type;
  // Fragments that must occur somewhere in the text, in no fixed order. An empty list leaves the
  // type name and the round trip as the row's only checks.
  std::vector<std::string> members;
};

// Runs one table over all the actions, so a new action needs only a row here. Several rows pass
// few arguments on purpose of what they pin: the values a constructor fills in by itself, such as
// m_LobbyIndex, which is -1 for a reservation but 0 for its withdrawal.
TEST(LobbyAndTurnJson, EveryActionRoundTripsUnderItsNameWithItsMembers) {
  // The types must be known by name before anything is read back, since the reader gets only a
  // pointer to the base class and has to find the concrete type from the text.
  StateTesting::RegisterTypes();
  RegisterActionTypes();
  const std::vector<Case> cases = {
      {std::make_shared<ActionCreateLobby>("me", Vesko::Data::EGameType::Online, Vesko::Data::EGameMode::Variant,
                                           "Harrowmere", 5, "Hard", "Manual"),
       "Vesko.Action.ActionCreateLobby",
       {"\"m_GameType\":\"Online\"", "\"m_LobbyPlayers\":[]", "\"m_MaxPlayers\":5", "\"m_GameMode\":1",
        "\"m_GameDifficulty\":\"Hard\"", "\"m_HostAssistMode\":\"Manual\""}},
      {std::make_shared<ActionUpdateLobby>("me", Vesko::Data::EGameType::PlayWithFriends, Vesko::Data::EGameMode::ViriCards,
                                           "Saltmarsh", 4),
       "Vesko.Action.ActionUpdateLobby",
       {"\"m_GameType\":\"PlayWithFriends\"", "\"m_MaxPlayers\":4", "\"m_ThemeId\":\"Saltmarsh\"", "\"m_GameMode\":2"}},
      {std::make_shared<ActionReserveLobbySlot>("guest"), "Vesko.Action.ActionReserveLobbySlot",
       {"\"m_LobbyIndex\":-1", "\"m_ReservedPlayerId\":\"guest\""}},
      {std::make_shared<ActionUnreserveLobbySlot>("guest"), "Vesko.Action.ActionUnreserveLobbySlot", {"\"m_LobbyIndex\":0"}},
      {std::make_shared<ActionAddLobbyPlayer>("guest", StateTesting::Human("guest")), "Vesko.Action.ActionAddLobbyPlayer",
       {"\"m_LobbyPlayer\":{\"$type\":\"Vesko.Data.PlayerData, Vesko\""}},
      {std::make_shared<ActionRemoveLobbyPlayer>("guest"), "Vesko.Action.ActionRemoveLobbyPlayer", {"\"m_LobbyIndex\":-1"}},
      {std::make_shared<ActionSetLobbyPlayerState>("guest", Vesko::Players::EPlayerState::LobbyReady),
       "Vesko.Action.ActionSetLobbyPlayerState", {"\"m_PlayerState\":1"}},
      {std::make_shared<ActionToggleLobbyReady>("guest", true), "Vesko.Action.ActionToggleLobbyReady", {"\"m_Ready\":true"}},
      {std::make_shared<ActionSetLobbyPlayerSuspect>("guest", "Harrowmere_Quell", std::nullopt),
       "Vesko.Action.ActionSetLobbyPlayerSuspect", {"\"m_SuspectId\":\"Harrowmere_Quell\"", "\"m_TokenId\":null"}},
      {std::make_shared<ActionSetLobbyPlayerCustomisationData>("guest",
                                                               std::make_shared<Vesko::Data::PlayerCustomisationData>()),
       "Vesko.Action.ActionSetLobbyPlayerCustomisationData", {"\"m_CustomisationData\":{"}},
      {std::make_shared<ActionSetLobbyPlayerViriSheetAssistantMode>("guest", "Manual"),
       "Vesko.Action.ActionSetLobbyPlayerViriSheetAssistantMode", {"\"m_ViriSheetAssistantMode\":\"Manual\""}},
      {std::make_shared<Vesko::ActionSetLobbyGameDifficulty>("Hard"), "Vesko.ActionSetLobbyGameDifficulty",
       {"\"m_GameDifficulty\":\"Hard\""}},
      {std::make_shared<ActionSetLobbyStep>(Vesko::Data::EGameSetupStep::Lobby), "Vesko.Action.ActionSetLobbyStep",
       {"\"m_NewStep\":8"}},
      {std::make_shared<ActionSetRoomName>("room-7"), "Vesko.Action.ActionSetRoomName", {"\"m_RoomName\":\"room-7\""}},
      {std::make_shared<ActionStartLobbyCountdown>(), "Vesko.Action.ActionStartLobbyCountdown", {}},
      {std::make_shared<ActionCloseLobby>(), "Vesko.Action.ActionCloseLobby",
       {"\"m_PlayerDeckBuildingConfigs\":[]", "\"m_GeneratedPlayerData\":[]"}},
      {std::make_shared<ActionStartGame>(), "Vesko.Action.ActionStartGame",
       {"\"m_PlayOrder\":[]", "\"m_PlayerStartPositions\":[]", "\"m_PlayerAIStrategies\":[]", "\"m_CardDealerSeed\":0",
        "\"m_RemainingHand\":{\"$type\":\"Vesko.Data.GameCardSet, Vesko\",\"m_Value\":0}", "\"m_GameId\":\"\""}},
      {std::make_shared<ActionStartTurn>("me"), "Vesko.Action.ActionStartTurn", {"\"m_PlayerId\":\"me\""}},
      {std::make_shared<ActionRollDice>("me", std::vector<std::int32_t>{6, 1}, nullptr), "Vesko.Action.ActionRollDice",
       {"\"m_NumbersRolled\":[6,1]", "\"m_DiceRollReplayData\":null"}},
      {std::make_shared<ActionMove>("me", Vesko::Utils::Coord(3, 9)), "Vesko.Action.ActionMove",
       {"\"m_PositionChosen\":{\"$type\":\"Vesko.Utils.Coord, Vesko\",\"x\":3,\"y\":9}"}},
      {std::make_shared<ActionEndTurn>("me"), "Vesko.Action.ActionEndTurn", {"\"m_PlayerId\":\"me\""}},
      {std::make_shared<Vesko::ActionSetPlayerAITakeover>("me", true), "Vesko.ActionSetPlayerAITakeover",
       {"\"m_AITakeover\":true"}},
  };
  for (const Case& c : cases) {
    // Names the row in each failure below, as all rows share the same lines.
    SCOPED_TRACE(c.type);
    const std::string text = Vesko::Data::WriteState(c.action);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the type must be the first member. The comma after the name is part of the prefix, so
    // a longer name that merely begins alike does not pass.
    EXPECT_EQ(text.rfind("{\"$type\":\"" + c.type + ", Vesko\"", 0), 0u) << text;
    // A missing fragment does not stop the loop, so one run reports all that a row lacks.
    for (const std::string& member : c.members) EXPECT_NE(text.find(member), std::string::npos) << member << " in " << text;
    BaseAction::Ptr back;
    // A failed read ends the whole test here, because the line below would otherwise write an
    // action that was never read.
    ASSERT_TRUE(Vesko::Data::TryReadState(text, back)) << text;
    // Comparing the two texts covers every written member, including those the row does not list,
    // without needing an equality operator on the actions.
    EXPECT_EQ(Vesko::Data::WriteState(back), text);
  }
}

// An id a peer or a save gives is read only up to its limit: a longer one
// fails the whole action's read with the member's name and both lengths.
TEST(LobbyAndTurnJson, IdsLongerThanTheirLimitFailTheRead) {
  // Registered again because a test can be run alone or in another order, so it cannot lean on the
  // one above.
  StateTesting::RegisterTypes();
  RegisterActionTypes();
  // Hides the outer Case inside this test. It names the one string member to lengthen and the
  // value it is written with, which together give the text to replace.
  struct Case {
    BaseAction::Ptr action;
    std::string member;
    std::string value;
  };
  // The suspect row passes a token here, unlike the row in the test above: a null token is written
  // without quotes and would leave no string to lengthen.
  const std::vector<Case> cases = {
      {std::make_shared<ActionEndTurn>("me"), "m_PlayerId", "me"},
      {std::make_shared<ActionReserveLobbySlot>("guest"), "m_ReservedPlayerId", "guest"},
      {std::make_shared<ActionSetLobbyPlayerSuspect>("guest", "Harrowmere_Quell", std::string("Token")), "m_TokenId",
       "Token"},
      {std::make_shared<ActionUpdateLobby>("me", Vesko::Data::EGameType::PlayWithFriends,
                                           Vesko::Data::EGameMode::ViriCards, "Saltmarsh", 4),
       "m_ThemeId", "Saltmarsh"},
  };
  for (const Case& c : cases) {
    const std::string text = Vesko::Data::WriteState(c.action);
    // Must match the written text exactly, for example "m_PlayerId":"me" with its quotes, so that
    // the replacement touches this member alone.
    const std::string from = "\"" + c.member + "\":\"" + c.value + "\"";
    // Guards the replacement below: with nothing found, replace would be given a position past the
    // end and throw.
    ASSERT_NE(text.find(from), std::string::npos) << text;
    // The first two lengths pin the boundary from both sides, the limit itself being allowed. The
    // third shows that a huge text is refused in the same way.
    for (const std::size_t length : {Vesko::Data::kMaxIdLength, Vesko::Data::kMaxIdLength + 1, std::size_t{1'000'000}}) {
      SCOPED_TRACE(c.member + " of " + std::to_string(length));
      // A fresh copy for each length, since the replacement removes the very text that the next
      // round looks for.
      std::string forged = text;
      // The letter x needs no escape in JSON and takes one byte, so the member's size in bytes is
      // exactly the length asked for.
      forged.replace(forged.find(from), from.size(), "\"" + c.member + "\":\"" + std::string(length, 'x') + "\"");
      BaseAction::Ptr back;
      std::string error;
      // The read is kept in a variable because both its result and the error text it leaves are
      // checked.
      const bool read = Vesko::Data::TryReadState(forged, back, &error);
      EXPECT_EQ(read, length <= Vesko::Data::kMaxIdLength) << error.substr(0, 200);
      // An accepted read has no error to look at. A refused one must name the member and its size,
      // for example "m_ThemeId is 1000000 bytes long", which shows that it failed for its length
      // and not for some other reason.
      if (!read)
        EXPECT_NE(error.find(c.member + " is " + std::to_string(length) + " bytes long"), std::string::npos)
            << error.substr(0, 200);
    }
  }
}

}  // namespace
