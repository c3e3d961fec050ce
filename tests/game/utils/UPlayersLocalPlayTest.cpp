/*
 * Checks the local-play helpers, in which one networked spectator acts as the shared screen and
 * the players' phones act as companion apps. Roles come from the custom properties of the room's
 * network players, while the primary player and the confirmed username come from flags on the
 * match's seats. The device itself is identified by the room's local player, the local player id
 * or the game view, depending on the helper. The fixture sets up a room with a screen, two phones
 * and a visitor, and the tests change one of these sources at a time.
 */
#include "game/utils/UPlayersLocalPlay.h"

#include <gtest/gtest.h>

#include "UPlayersTestSupport.h"
#include "app/AppController.h"
#include "core/logging/M.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionRollDice.h"
#include "game/host/IGameView.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/EPlayerNetworkType.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using Data::EGameType;
using Engine::LogLevel;
using UPlayersTesting::Match;

// Reports a fixed app type, which is what the helpers need to tell a phone from the main screen.
// The lobby feedback is required by the interface and returns null.
class FakeGameView : public View::IGameView {
public:
  explicit FakeGameView(AppController::EAppType type) : m_Type(type) {}
  AppController::EAppType GetAppType() const override { return m_Type; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }

private:
  AppController::EAppType m_Type;
};

class UPlayersLocalPlayTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    m_Match.gameData->ACTION_SetGameType(EGameType::LocalPlay);
    auto& room = *m_Match.room;
    // The screen joins first, so it stands at index 0 and ada at index 1; later tests rely on
    // these positions. Its display name is a custom property, separate from the user id.
    m_Screen = room.Add("screen", 1, "Spectator");
    m_Screen->CustomProperties["spectatorName"] = std::string("Living room");
    room.Add("ada", 2, "Player");
    room.Add("bo", 3, "Player");
    room.Add("visitor", 4);  // publishes no role
  }

  Match m_Match{{{"ada"}, {"bo"}}, "ada"};
  std::shared_ptr<Qzt::Network::NetworkPlayer> m_Screen;
};

TEST_F(UPlayersLocalPlayTest, TheSpectatorIsTheSharedScreen) {
  const auto& context = m_Match.context;
  auto& room = *m_Match.room;
  EXPECT_EQ(U::GetLocalPlaySpectatorNetworkPlayer(room), m_Screen);
  EXPECT_EQ(U::GetLocalPlaySpectatorName(context), "Living room");

  // Whether this device is the spectator depends on the room's local player. The match's own local
  // seat stays ada throughout.
  room.localPlayer = m_Screen;
  {
    Testing::LogCapture log;
    EXPECT_TRUE(U::IsLocalPlaySpectator(context));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Utils] is spectator: True"));
  }
  room.localPlayer = room.players[1];
  EXPECT_FALSE(U::IsLocalPlaySpectator(context));
  // Outside local play nobody is the spectator.
  room.localPlayer = m_Screen;
  // The role and the local player still point to the screen, so the false answer below comes from
  // the game type alone.
  m_Match.gameData->ACTION_SetGameType(EGameType::PlayWithFriends);
  EXPECT_FALSE(U::IsLocalPlaySpectator(context));
}

TEST_F(UPlayersLocalPlayTest, WithoutASpectatorThereIsNoNameAndTheFaultIsLogged) {
  auto& room = *m_Match.room;
  // Removes the screen, which was added first. The fixture keeps its own shared pointer, so it can
  // be put back further down.
  room.players.erase(room.players.begin());
  EXPECT_EQ(U::GetLocalPlaySpectatorNetworkPlayer(room), nullptr);
  Testing::LogCapture log;
  EXPECT_EQ(U::GetLocalPlaySpectatorName(m_Match.context), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[GetLocalPlaySpectatorName] Failed to fetch spectator player"));

  // Being in a room is checked as well as the list: the spectator is the sole entry here and is
  // still not returned.
  room.inRoom = false;
  room.players = {m_Screen};
  EXPECT_EQ(U::GetLocalPlaySpectatorNetworkPlayer(room), nullptr);
}

TEST_F(UPlayersLocalPlayTest, TwoSpectatorsBreakTheSetupAndTheFirstIsTaken) {
  auto& room = *m_Match.room;
  room.Add("screen2", 5, "Spectator");
  Testing::LogCapture log;
  EXPECT_EQ(U::GetLocalPlaySpectatorNetworkPlayer(room), m_Screen);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] The room has 2 local-play spectators"));
}

TEST_F(UPlayersLocalPlayTest, CompanionPhonesAreThePlayersInRoomOrder) {
  const auto& context = m_Match.context;
  // The screen has another role and the visitor has none, so neither is counted. The two phones
  // keep their join order, giving actor numbers 2 and 3.
  const auto phones = U::GetLocalPlayCompanionAppNetworkPlayers(context);
  ASSERT_EQ(phones.size(), 2u);
  EXPECT_EQ(phones[0]->UserId, "ada");
  EXPECT_EQ(phones[1]->UserId, "bo");
  EXPECT_EQ(U::GetLocalPlayCompanionAppActorNumbers(context), (std::vector<int>{2, 3}));

  m_Match.room->inRoom = false;
  EXPECT_TRUE(U::GetLocalPlayCompanionAppNetworkPlayers(context).empty());
  Testing::LogCapture log;
  EXPECT_TRUE(U::GetLocalPlayCompanionAppActorNumbers(context).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[GetLocalPlayCompanionAppNames] No companion apps found"));
}

TEST_F(UPlayersLocalPlayTest, LookupsOutsideLocalPlayAreLoggedAndStillAnswer) {
  // Each of the three lookups below logs one error about the game type, which makes the count of
  // 3. The first two still return their usual answer. The primary player is null because no seat
  // has been flagged as setting the match up.
  m_Match.gameData->ACTION_SetGameType(EGameType::Online);
  Testing::LogCapture log;
  EXPECT_EQ(U::GetLocalPlaySpectatorName(m_Match.context), "Living room");
  EXPECT_EQ(U::GetLocalPlayCompanionAppActorNumbers(m_Match.context), (std::vector<int>{2, 3}));
  EXPECT_EQ(U::GetLocalPlayPrimaryPlayer(m_Match.context), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[GetLocalPlaySpectatorName] Function called in wrong context"));
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(UPlayersLocalPlayTest, ThePrimaryPlayerSetsTheMatchUp) {
  const auto& context = m_Match.context;
  EXPECT_EQ(U::GetLocalPlayPrimaryPlayer(context), nullptr);
  EXPECT_FALSE(U::IsLocalPlayerPrimaryPlayer(context));
  EXPECT_FALSE(U::HasLocalPlayerSelectedUsername(context));

  // Now there is a primary player, but it is bo while this device is ada, so the check for the
  // local player stays false.
  m_Match.Player("bo").ACTION_SetLocalPlaySettingUpGame(true);
  EXPECT_EQ(U::GetLocalPlayPrimaryPlayer(context)->PlayerId(), "bo");
  EXPECT_FALSE(U::IsLocalPlayerPrimaryPlayer(context));

  // With two seats flagged, the first in seat order is taken and an error names both. The answer
  // moves from bo to ada even though bo was flagged earlier.
  m_Match.Player("ada").ACTION_SetLocalPlaySettingUpGame(true);
  m_Match.Player("ada").ACTION_SetLocalPlayUsernameConfirmed(true);
  {
    Testing::LogCapture log;
    EXPECT_EQ(U::GetLocalPlayPrimaryPlayer(context)->PlayerId(), "ada");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Both ada and bo set the local-play match up"));
  }
  EXPECT_TRUE(U::IsLocalPlayerPrimaryPlayer(context));
  EXPECT_TRUE(U::HasLocalPlayerSelectedUsername(context));

  // Only in local play, and only for this device's own seat.
  m_Match.gameData->ACTION_SetGameType(EGameType::PlayWithFriends);
  EXPECT_FALSE(U::IsLocalPlayerPrimaryPlayer(context));
  EXPECT_FALSE(U::HasLocalPlayerSelectedUsername(context));
  // Local play is restored first, so the false answer that follows can come only from the local id
  // that matches no seat.
  m_Match.gameData->ACTION_SetGameType(EGameType::LocalPlay);
  m_Match.localGameData->SetLocalPlayerId(std::string("nobody"));
  EXPECT_FALSE(U::IsLocalPlayerPrimaryPlayer(context));
}

TEST_F(UPlayersLocalPlayTest, TheGameViewTellsTheCompanionApp) {
  // Works on a copy, so the view is set there and not on the fixture's context. The views are
  // passed by address and have to stay alive while the copy uses them.
  Logic::GameContext context = m_Match.context;
  EXPECT_FALSE(U::IsCompanionApp(context));  // no view
  FakeGameView phone(AppController::EAppType::CompanionApp), screen(AppController::EAppType::MainBinary);
  context.SetGameView(&phone);
  EXPECT_TRUE(U::IsCompanionApp(context));
  context.SetGameView(&screen);
  EXPECT_FALSE(U::IsCompanionApp(context));
}

// A phone sends its notes to the main screen after an accusation only in
// local play, on a companion phone, for the seat that uses the main
// device's platform user, and only for its own accusation or once the
// match has ended.
TEST_F(UPlayersLocalPlayTest, OnlyThePlatformUsersPhoneSendsItsNotesAfterItsAccusationOrTheEnd) {
  struct Case {
    const char* name;
    bool accusation, localPlay, phone, platformSeat, knownSeat, originatedHere, ended, sends;
  };
  // The first row meets every condition. Rows two and three show that an accusation from another
  // seat counts once the match has ended. Each later row turns off one condition of the first, so
  // a failure points to the check that was lost.
  const Case cases[] = {
      {"its own accusation", true, true, true, true, true, true, false, true},
      {"another seat's accusation", true, true, true, true, true, false, false, false},
      {"another seat's accusation after the end", true, true, true, true, true, false, true, true},
      {"not an accusation", false, true, true, true, true, true, false, false},
      {"an online match", true, false, true, true, true, true, false, false},
      {"the main screen", true, true, false, true, true, true, false, false},
      {"a seat without the platform user", true, true, true, false, true, true, false, false},
      {"a record of no seat", true, true, true, true, false, true, false, false},
  };
  const Action::ActionAccuse accuse;
  const Action::ActionRollDice roll;
  for (const Case& c : cases) {
    // Each row gets a match of its own, because an ended match or a platform flag would otherwise
    // carry over into the next row.
    Match match{{{"ada"}, {"bo"}}, "ada"};
    match.gameData->ACTION_SetGameType(c.localPlay ? EGameType::LocalPlay : EGameType::Online);
    match.gameData->GetPlayerById("ada")->ACTION_SetLocalPlayPlatformPlayer(c.platformSeat);
    if (c.ended) match.gameData->ACTION_SetGameEnded();
    // The local id decides whether the record belongs to a seat. The notes sheet itself is null,
    // so the decision must not depend on what the notes contain.
    auto notes = std::make_shared<LocalGameData>(std::optional<std::string>(c.knownSeat ? "ada" : "nobody"), nullptr);
    Logic::GameContext context(match.gameData, nullptr, notes);
    FakeGameView view(c.phone ? AppController::EAppType::CompanionApp : AppController::EAppType::MainBinary);
    context.SetGameView(&view);
    // The cast gives both branches a common base type; the two action types are otherwise
    // unrelated and the expression would not compile. Binding to a reference also avoids slicing
    // the action.
    const Action::BaseAction& action = c.accusation ? static_cast<const Action::BaseAction&>(accuse) : roll;
    EXPECT_EQ(U::SendsLocalNotesAfter(context, action, c.originatedHere), c.sends) << c.name;
  }
}

TEST_F(UPlayersLocalPlayTest, RolesAreReadAsNamesOrMemberNumbers) {
  Qzt::Network::NetworkPlayer player;
  EXPECT_EQ(U::GetNetworkRole(player), std::nullopt);
  // Each assignment replaces the same property, so the cases below run on one player. Text is
  // returned as it stands, number 0 becomes "Player", and a number without a role or a value of
  // another type gives no role.
  player.CustomProperties[Data::kPlayerNetworkTypeProperty] = std::string("Spectator");
  EXPECT_EQ(U::GetNetworkRole(player), "Spectator");
  player.CustomProperties[Data::kPlayerNetworkTypeProperty] = std::int32_t{0};
  EXPECT_EQ(U::GetNetworkRole(player), "Player");
  player.CustomProperties[Data::kPlayerNetworkTypeProperty] = std::int32_t{7};
  EXPECT_EQ(U::GetNetworkRole(player), std::nullopt);
  player.CustomProperties[Data::kPlayerNetworkTypeProperty] = true;
  EXPECT_EQ(U::GetNetworkRole(player), std::nullopt);
}

}  // namespace
}  // namespace Vesko
