// The game logic's seats: the seat rule, reaffirmation and phase switching.

#include <gtest/gtest.h>

#include "game/logic/MatchTestSupport.h"
#include "game/utils/UPlayersTestSupport.h"

namespace {

using namespace Vesko;
using Data::EGameType;
using Data::EPhase;
using Logic::EPlayerLogicType;
using MatchTesting::Match;
using Vesko::Action::BaseAction;

// Where the seat's owner stands in the room. Local gives the seat the id of this device's player;
// the other three use the id "owner" and differ in whether that player is in the room and active,
// in the room but inactive, or not in it.
enum class Owner { Local, Present, Inactive, Gone };

// One row of the rule table: the situation first, then the two expected answers. The logic type
// says what kind of controller decides for the seat, the feedback type how the seat is presented,
// and they can differ: an offline human under takeover expects AI and Human.
struct SeatCase {
  const char* name;
  EGameType type;
  EPhase phase;
  bool master;
  Data::EPlayerType seatType;
  Owner owner;
  bool takeover;
  bool out;
  int seatIndex;
  EPlayerLogicType logic;
  EPlayerLogicType feedback;
};

TEST(GameLogicSeats, TheSeatRule) {
  constexpr auto H = Data::EPlayerType::Human;
  constexpr auto A = Data::EPlayerType::AI;
  constexpr auto N = Data::EPlayerType::None;
  constexpr auto Hu = EPlayerLogicType::Human;
  constexpr auto Ai = EPlayerLogicType::AI;
  constexpr auto Re = EPlayerLogicType::Remote;
  constexpr auto No = EPlayerLogicType::None;
  const EGameType Sp = EGameType::SinglePlayer, On = EGameType::Online, Fr = EGameType::PlayWithFriends,
                  Si = EGameType::Simulation;
  const EPhase L = EPhase::Lobby, B = EPhase::Board;
  // Neighbouring rows often change one input to isolate its effect. A remote human who left a
  // board match becomes AI on the master but stays Remote elsewhere, while in the lobby that seat
  // stays Remote even on the master.
  const std::vector<SeatCase> cases = {
      {"offline human", Sp, B, true, H, Owner::Local, false, false, 1, Hu, Hu},
      {"offline computer", Sp, B, true, A, Owner::Gone, false, false, 1, Ai, Ai},
      {"offline takeover", Sp, B, true, H, Owner::Local, true, false, 1, Ai, Hu},
      {"offline out in the board phase", Sp, B, true, H, Owner::Local, false, true, 1, Ai, Hu},
      {"out counts only in the board phase", Sp, L, true, H, Owner::Local, false, true, 1, Hu, Hu},
      {"offline empty player type", Sp, B, true, N, Owner::Local, false, false, 1, No, No},
      {"simulation seat 0", Si, B, true, H, Owner::Gone, false, false, 0, Ai, Hu},
      {"simulation other seat", Si, B, true, A, Owner::Gone, false, false, 1, Ai, Ai},
      {"online local human", On, B, false, H, Owner::Local, false, false, 1, Hu, Hu},
      {"online local takeover", On, B, false, H, Owner::Local, true, false, 1, Ai, Hu},
      {"online remote present, non-master", On, B, false, H, Owner::Present, false, false, 1, Re, Re},
      {"online remote present, master", On, B, true, H, Owner::Present, false, false, 1, Re, Re},
      {"online remote left, master", On, B, true, H, Owner::Gone, false, false, 1, Ai, Ai},
      {"online remote left, non-master", On, B, false, H, Owner::Gone, false, false, 1, Re, Re},
      {"online remote inactive, master", On, B, true, H, Owner::Inactive, false, false, 1, Ai, Ai},
      {"online remote inactive, non-master", Fr, B, false, H, Owner::Inactive, false, false, 1, Re, Re},
      {"lobby human left, master", Fr, L, true, H, Owner::Gone, false, false, 1, Re, Re},
      {"lobby human left, non-master", Fr, L, false, H, Owner::Gone, false, false, 1, Re, Re},
      {"lobby bot, master", On, L, true, A, Owner::Gone, false, false, 1, Ai, Ai},
      {"lobby bot, non-master", On, L, false, A, Owner::Gone, false, false, 1, Re, Re},
  };
  for (const SeatCase& c : cases) {
    Match match(c.type, c.phase);
    auto room = std::make_shared<UPlayersTesting::FakeMultiplayerController>();
    room->localPlayer = room->Add("local", 1);
    // The flag belongs to this device's player, so the master column tells whether this device is
    // the master client, not whether the seat's owner is.
    room->localPlayer->IsMasterClient = c.master;
    auto seat = std::make_shared<Data::PlayerData>("x", c.seatType, "X", c.owner == Owner::Local ? "local" : "owner",
                                                   std::string("LinuxPlayer"), std::nullopt);
    // Both cases add the owner and differ only in the flag. For Gone nobody is added, so a lookup
    // of "owner" in the room finds no player.
    if (c.owner == Owner::Present || c.owner == Owner::Inactive) room->Add("owner", 2)->IsInactive = c.owner == Owner::Inactive;
    if (c.takeover) seat->ACTION_SetAITakeOver(true);
    if (c.out) seat->ACTION_SetOut();
    std::vector<Data::GameData::PlayerPtr> seats = {StateTesting::Computer(1)};
    // The list already holds one computer seat, so index 1 appends the tested seat and index 0
    // pushes the computer to seat 1. A larger index would put the iterator past the end, which is
    // undefined behaviour.
    seats.insert(seats.begin() + c.seatIndex, seat);
    match.gameData->ACTION_SetPlayers(seats);
    match.multiplayer.SetController(room);
    match.logic.Enter(match.context);
    // No row expects Load, so a result that was never written shows up as a mismatch instead of
    // passing by chance.
    EPlayerLogicType logic = EPlayerLogicType::Load, feedback = EPlayerLogicType::Load;
    EXPECT_TRUE(Logic::GameLogic::DeducePlayerLogicTypeForPlayer(match.context, "x", logic, feedback));
    // These checks do not stop the loop, so one run reports each failing row, and the printed name
    // tells which it was.
    EXPECT_EQ(logic, c.logic) << c.name;
    EXPECT_EQ(feedback, c.feedback) << c.name;
  }
}

TEST(GameLogicSeats, SwappedSeatsKeepTheirControllersAndStates) {
  Match match;
  // Registers a state numbered 4 that yields no action, so a seat can sit in it while its entries
  // and exits are logged.
  match.scripts.states = {{4, [](const std::string&) { return BaseAction::Ptr(); }}};
  match.Start();
  match.Data().GetPlayerById("player_1")->ACTION_SetLogicState(4);
  // Setting the number changes only the player's data; this update makes the controller take up
  // the state object that the test goes on to track.
  match.logic.UpdatePlayerStates(match.context);
  Logic::PlayerLogic* me = match.logic.GetPlayerLogic(0);
  Logic::PlayerLogic* computer = match.logic.GetPlayerLogic(1);
  Logic::PlayerState* computerState = computer->GetState();
  // Without this check the later comparison could pass with null on both sides.
  ASSERT_NE(computerState, nullptr);
  // Counted after the start, so that the controllers made for the initial seats do not hide one
  // created by the reaffirmation. The log is cleared for the same reason.
  const int created = match.scripts.humanCreated + match.scripts.aiCreated;
  match.scripts.log.clear();

  const auto players = match.Data().Players();
  // The order me, player_1, player_2 becomes player_1, me, player_2. Controllers must follow the
  // player's id: matched by index, seats 0 and 1 would both look changed and be replaced.
  match.gameData->ACTION_SetPlayers({players[1], players[0], players[2]});
  match.logic.ReaffirmAllPlayerLogicTypes(match.context);
  EXPECT_EQ(match.logic.GetPlayerLogic(0), computer);
  EXPECT_EQ(match.logic.GetPlayerLogic(1), me);
  EXPECT_EQ(match.scripts.humanCreated + match.scripts.aiCreated, created) << "nothing recreated";
  EXPECT_EQ(computer->GetState(), computerState);
  EXPECT_TRUE(match.scripts.log.empty()) << "no state left or entered";
}

TEST(GameLogicSeats, AGoneSeatIsLeftAndTheControllersShrinkToTheSeats) {
  Match match;
  match.scripts.states = {{4, [](const std::string&) { return BaseAction::Ptr(); }}};
  match.Start();
  match.Data().GetPlayerById("player_2")->ACTION_SetLogicState(4);
  match.logic.UpdatePlayerStates(match.context);
  match.scripts.log.clear();
  const auto players = match.Data().Players();
  // Leaves out player_2, the seat that is in state 4, so its controller has a state to leave
  // before it is dropped.
  match.gameData->ACTION_SetPlayers({players[0], players[1]});
  match.logic.ReaffirmAllPlayerLogicTypes(match.context);
  // The exact list also proves that the two remaining seats neither left nor entered a state.
  EXPECT_EQ(match.scripts.log, (std::vector<std::string>{"player_2:exit 4"}));
  EXPECT_EQ(match.logic.GetPlayerLogicCount(), 2);
  // The explicit string selects the lookup by player id; an integer argument looks up by seat
  // index.
  EXPECT_EQ(match.logic.GetPlayerLogic(std::string("player_2")), nullptr);
}

TEST(GameLogicSeats, OnlyAChangedLogicTypeReplacesAController) {
  Match match;
  match.Start();
  Logic::GameContext& context = match.context;
  // Same logic type, other feedback type: kept as it is.
  match.logic.SetPlayerLogic(context, 0, "me", EPlayerLogicType::Human, EPlayerLogicType::Remote);
  // The rule would give this seat Human for both types, so only the feedback type differs from
  // what was installed. The same pointer after reaffirming shows that this difference alone
  // replaces nothing.
  Logic::PlayerLogic* installed = match.logic.GetPlayerLogic(0);
  match.logic.ReaffirmAllPlayerLogicTypes(context);
  EXPECT_EQ(match.logic.GetPlayerLogic(0), installed);
  EXPECT_EQ(installed->FeedbackType(), EPlayerLogicType::Remote);
  // A takeover makes it a computer controller that is still presented as this device's player.
  match.Data().GetPlayerById("me")->ACTION_SetAITakeOver(true);
  match.logic.ReaffirmAllPlayerLogicTypes(context);
  EXPECT_EQ(match.logic.GetPlayerLogic(0)->LogicType(), EPlayerLogicType::AI);
  EXPECT_EQ(match.logic.GetPlayerLogic(0)->FeedbackType(), EPlayerLogicType::Human);
  // This lookup goes by the feedback type, which is still Human, while IsHuman goes by the logic
  // type and so turns false during the takeover.
  EXPECT_EQ(match.logic.GetFirstHumanFeedbackPlayerId(context), "me");
  EXPECT_FALSE(match.logic.IsHuman("me"));
  match.Data().GetPlayerById("me")->ACTION_SetAITakeOver(false);
  match.logic.ReaffirmAllPlayerLogicTypes(context);
  EXPECT_TRUE(match.logic.IsHuman("me"));
  EXPECT_EQ(match.logic.GetFirstHumanOrAIPlayerId(context), "me");
  // The Remote feedback type installed at the beginning is gone, because the takeover replaced
  // that controller and both types were worked out anew.
  EXPECT_EQ(match.logic.GetFirstRemoteFeedbackPlayerId(context), std::nullopt);
}

TEST(GameLogicSeats, StartingEntersThePhaseAndRegistersTheFirstActionAsOriginated) {
  Match match(EGameType::SinglePlayer, EPhase::Lobby);
  match.logic.StartGame(match.context, std::make_shared<MatchTesting::StepAction>("me", 1));
  EXPECT_EQ(match.logic.GetCurrentPhaseType(), EPhase::Lobby);
  // An assertion rather than an expectation, since the next line reads the first entry and must
  // not run on an empty history.
  ASSERT_EQ(match.Data().LobbyHistory().Count(), 1);
  EXPECT_NE(match.Data().LobbyHistory().Actions()[0]->ActionId(), 0);
  // One message went out, so the first action was registered as this device's own and sent, not
  // merely applied to the local data.
  EXPECT_EQ(match.Sink().SentMessages().size(), 1u);
  EXPECT_TRUE(match.logic.IsHuman("me")) << "seats reaffirmed after the action";
}

TEST(GameLogicSeats, ThePhaseLogicChangesOnlyWithThePhase) {
  Match match;
  match.Start();
  Logic::GamePhaseLogic* board = match.logic.GetCurrentPhaseLogic();
  EXPECT_EQ(match.logic.GetCurrentPhaseType(), EPhase::Board);
  // False means that the phase logic already fits the data. The pointer check that follows
  // confirms it was kept, not rebuilt for the same phase.
  EXPECT_FALSE(match.logic.CheckPhaseLogicState(match.context));
  EXPECT_EQ(match.logic.GetCurrentPhaseLogic(), board);
  // The phase is changed in the data first; the next check compares it with the running phase
  // logic, switches and returns true.
  match.gameData->ACTION_SetCurrentPhase(EPhase::PostGameAnalysis);
  EXPECT_TRUE(match.logic.CheckPhaseLogicState(match.context));
  EXPECT_EQ(match.logic.GetCurrentPhaseType(), EPhase::PostGameAnalysis);
  // A game logic that was never started has no phase logic, and asking for its phase must still
  // give None.
  Logic::GameLogic none;
  EXPECT_EQ(none.GetCurrentPhaseType(), EPhase::None);
}

}  // namespace
