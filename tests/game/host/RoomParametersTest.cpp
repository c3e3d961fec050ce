// The matchmaking parameters: the wire order of their keys, the lobby
// filter the room service parses, and room options read back.

#include "game/host/room/RoomParameters.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using Vesko::RoomParameters;
using EParameter = RoomParameters::EParameter;

// A board's place in this list is its option index: Gildhaven 0, Harrowmere 1, Brackwater 2. The
// queries and room properties expected below contain these numbers, so reordering the list changes
// them.
const std::vector<std::string> kBoards{"Gildhaven", "Harrowmere", "Brackwater"};

// A key is "C" followed by the place at which the parameter was registered. Devices find each
// other's values by these keys, so changing the registration order changes what every key means.
TEST(RoomParametersTest, KeysFollowTheRegistrationOrderNotTheEnumeration) {
  const RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
  const std::pair<EParameter, const char*> keys[] = {{EParameter::GameMode, "C0"},
                                                     {EParameter::Board, "C1"},
                                                     {EParameter::NumPlayers, "C2"},
                                                     {EParameter::VeskoMultiplayerVersion, "C3"},
                                                     {EParameter::GameType, "C4"}};
  for (const auto& [parameter, key] : keys) EXPECT_EQ(parameters.GetParameterKey(parameter), key);
  EXPECT_EQ(parameters.GetDropdownOptions(EParameter::GameType),
            (std::vector<std::string>{"Online", "PlayWithFriends", "LocalPlay"}));
  EXPECT_EQ(parameters.GetDropdownOptions(EParameter::VeskoMultiplayerVersion).size(), 100u);
  EXPECT_EQ(RoomParameters().GetParameterKey(EParameter::Board), "") << "nothing registered";
}

// The clauses come in an order of their own, with C1 ahead of C0, and a parameter left unset still
// gets a clause that accepts any index. Values become option indexes: Brackwater is 2, ViriCards
// is 2 and six players is 3. An empty list differs from an unset parameter, as it gives "()" and
// not ">= 0".
TEST(RoomParametersTest, TheLobbyFilter) {
  struct Case {
    const char* what;
    std::vector<std::pair<EParameter, std::vector<std::string>>> values;
    const char* query;
  };
  const Case cases[] = {
      {"nothing set matches any room", {}, "C1 >= 0 AND C0 >= 0 AND C2 >= 0 AND C3 >= 0"},
      {"alternatives are joined by OR",
       {{EParameter::Board, {"Gildhaven", "Brackwater"}}, {EParameter::VeskoMultiplayerVersion, {"6"}}},
       "(C1 = 0 OR C1 = 2) AND C0 >= 0 AND C2 >= 0 AND (C3 = 6)"},
      {"the game type never takes part",
       {{EParameter::GameType, {"LocalPlay"}}, {EParameter::GameMode, {"ViriCards"}}, {EParameter::NumPlayers, {"6"}}},
       "C1 >= 0 AND (C0 = 2) AND (C2 = 3) AND C3 >= 0"},
      {"a value that is no option is index -1; no values at all is an empty clause",
       {{EParameter::Board, {"Atlantis"}}, {EParameter::NumPlayers, {}}},
       "(C1 = -1) AND C0 >= 0 AND () AND C3 >= 0"},
  };
  for (const Case& c : cases) {
    // A new set for each case, so that values from the case before cannot show up in its query.
    RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
    for (const auto& [parameter, values] : c.values) parameters.SetParameterValues(parameter, values);
    EXPECT_EQ(parameters.GetQuery(), c.query) << c.what;
  }
}

// Setting a parameter again replaces its values: Board ends as index 2 alone, not 0, 1 and 2.
// Clearing returns NumPlayers to the unset clause ">= 0" rather than the empty "()".
TEST(RoomParametersTest, AReusedSetKeepsNoEarlierValue) {
  RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
  parameters.SetParameterValues(EParameter::Board, {"Gildhaven", "Harrowmere"});
  parameters.SetParameterValues(EParameter::NumPlayers, {"5"});
  parameters.SetParameterValues(EParameter::Board, {"Brackwater"});
  parameters.ClearParameterValue(EParameter::NumPlayers);
  EXPECT_EQ(parameters.GetQuery(), "(C1 = 2) AND C0 >= 0 AND C2 >= 0 AND C3 >= 0");

  Testing::LogCapture log;
  // A second registration returns false and logs an error. Were it to replace the options, indexes
  // already handed out would point at other values.
  EXPECT_FALSE(parameters.RegisterParameter(EParameter::Board, {"Other"}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Board is registered already"));
  EXPECT_EQ(parameters.GetDropdownOptions(EParameter::Board), kBoards) << "the first registration stays";
}

TEST(RoomParametersTest, RoomOptionsCarryOptionIndexesAndReadBack) {
  RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
  parameters.SetParameterValues(EParameter::Board, {"Harrowmere"});
  parameters.SetParameterValues(EParameter::GameType, {"PlayWithFriends"});
  // "7" is no option for the number of players, so it is stored as index -1 instead of being
  // dropped.
  parameters.SetParameterValues(EParameter::NumPlayers, {"7"});
  const Qzt::Network::NetworkRoomOptions options = parameters.ToRoomOptions(4, 5000, 6000);
  EXPECT_TRUE(options.PublishUserId && options.IsOpen && options.IsVisible);
  EXPECT_EQ(options.MaxPlayers, 4);
  EXPECT_EQ(options.PlayerTtl, 5000);
  EXPECT_EQ(options.EmptyRoomTtl, 6000);
  // Only parameters that were set become properties; GameMode and the version are missing here.
  // Harrowmere and PlayWithFriends are each the second option of their parameter, hence 1.
  EXPECT_EQ(options.CustomProperties,
            (Qzt::Network::PropertyMap{{"C1", std::int32_t{1}}, {"C4", std::int32_t{1}}, {"C2", std::int32_t{-1}}}));
  EXPECT_EQ(options.CustomRoomPropertiesForLobby, (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"}))
      << "every registered key, set or not";

  // A separate set stands in for the receiving device. Only indexes travel, so it turns them back
  // into the right text because it was created from the same boards in the same order.
  const RoomParameters reader = RoomParameters::CreateDefault(kBoards);
  EXPECT_EQ(reader.GetParameterValue(options, EParameter::Board), "Harrowmere");
  EXPECT_EQ(reader.GetParameterValue(options, EParameter::GameType), "PlayWithFriends");
  EXPECT_EQ(reader.GetParameterValue(options, EParameter::GameMode), std::nullopt) << "absent";

  // What another device (or a forged room) may hold: no crash, no option.
  Qzt::Network::NetworkRoomOptions odd;
  // C0 holds its index as text and C3 as a 64-bit number, and both are accepted. C1 is one past
  // the last of three boards (0 to 2), C2 is not numeric and C4 is a bool, so these three give no
  // option.
  odd.CustomProperties = {{"C0", std::string("2")}, {"C1", std::int32_t{3}}, {"C2", std::string("x")},
                          {"C3", std::int64_t{6}}, {"C4", true}};
  Testing::LogCapture log;
  EXPECT_EQ(reader.GetParameterValue(odd, EParameter::GameMode), "ViriCards") << "the text form of an index";
  EXPECT_EQ(reader.GetParameterValue(odd, EParameter::VeskoMultiplayerVersion), "6");
  for (EParameter bad : {EParameter::Board, EParameter::NumPlayers, EParameter::GameType})
    EXPECT_EQ(reader.GetParameterValue(odd, bad), std::nullopt);
  // Each refused value logs one line, three in all, so the two values that were read must not have
  // logged this message.
  int said = 0;
  for (const auto& line : log.Lines()) said += line.text.find("holds no option") != std::string::npos;
  EXPECT_EQ(said, 3);
}

TEST(RoomParametersTest, KeysNameTheirParameterAndListedRoomsDescribeThemselves) {
  const RoomParameters parameters = RoomParameters::CreateDefault(kBoards);
  // The number left after removing the C's is the registration index. With five parameters 0 to 4
  // are valid, so "C5" names none, while "C", "Cx" and "CaseFileProgress" leave no number to read.
  const std::pair<const char*, std::optional<EParameter>> keys[] = {
      {"C0", EParameter::GameMode}, {"C1", EParameter::Board},  {"C4", EParameter::GameType},
      {"CC3", EParameter::VeskoMultiplayerVersion},  // every C goes
      {"C5", std::nullopt},         {"C", std::nullopt},        {"Cx", std::nullopt},
      {"CaseFileProgress", std::nullopt}};
  for (const auto& [key, parameter] : keys) EXPECT_EQ(parameters.GetParameterOfKey(key), parameter) << key;

  // Two of five players with C0 = 2 and C2 = 1; the room's other properties
  // are no parameters and stay out.
  const Qzt::Network::NetworkRoom room("4321", true, true, 5, 1,
                                       {{"C0", std::int32_t{2}}, {"C2", std::int32_t{1}}, {"PlatformType", std::string("Mobile")}},
                                       2);
  // Only parameters the room holds get a line, followed by the player count over the maximum. C2 =
  // 1 prints as 4, the second option, as the player options begin at 3.
  EXPECT_EQ(parameters.NetworkRoomToString(room), "GameMode: ViriCards\nNumPlayers: 4\n2/5");
  EXPECT_EQ(parameters.GetParameterValue(room, EParameter::NumPlayers), "4");
  EXPECT_EQ(parameters.GetParameterValue(room, EParameter::Board), std::nullopt);

  Testing::LogCapture log;
  const Qzt::Network::NetworkRoom odd("9000", true, true, 6, 1, {{"C1", std::int32_t{-1}}, {"C2", std::string("x")}}, 0);
  // The description keeps a line even where no option fits: an index without an option is printed
  // as its number, and a value that is no number becomes "?".
  EXPECT_EQ(parameters.NetworkRoomToString(odd), "Board: -1\nNumPlayers: ?\n0/6") << "shown as stored, no crash";
}

}  // namespace
