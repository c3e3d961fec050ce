// The receive validator: the table of allowed senders, the shape of the
// trees, and its place in the receive path; and the structural checks of
// the payloads that each action now makes of itself, case by case as the
// validator once made them, each with its seat at the step it belongs to.

#include <algorithm>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ActionTestSupport.h"
#include "DeductionTableSupport.h"
#include "MatchDriver.h"
#include "ReplayHarness.h"
#include "engine/codec/Bytes.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionPickFollowUpQuestionPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSenderRules.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/actions/ReceiveValidator.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using namespace ReplayTesting;
using namespace Vesko::Action;
using Vesko::Data::EGameMode;
using Vesko::Data::GameCardSet;
using Vesko::Players::EPlayerState;
using Qzt::Network::NetworkPlayer;

// Senders are named by the actor number they hold in the room, and CheckSender finds the member
// from it. A number that no member has, such as the 9 in the sender table, stands for an actor
// outside the room.
constexpr int kHost = 1;
constexpr int kGuest = 2;
constexpr int kWatcher = 3;
constexpr int kJoiner = 4;

// Seat 0 the host's (actor 1, the master), seat 1 the guest's (actor 2,
// user "player_1"), seats 2 and 3 computer seats; actor 3 watches, actor 4
// is joining. Seat 2
// holds the first suspect and weapon, seat 3 the first room.
struct RoomFixture {
  // The cards are placed on purpose: a suggestion of the first suspect, weapon and room passes
  // seat 1 and stops at seat 2, and the reply cases below rest on that.
  RoomFixture()
      : table(4, EGameMode::Classic,
              {{Vesko::DataStore::ECardCategory::Suspect, 0, 2}, {Vesko::DataStore::ECardCategory::Weapon, 0, 2},
               {Vesko::DataStore::ECardCategory::Room, 0, 3}}) {
    // The guest's rules need a human seat here. As a computer seat it would be the master's to
    // drive, and the case of the master acting for a present human would turn round.
    table.Seat(1).SetPlayerType(Vesko::Data::EPlayerType::Human);
    // Tests reach the host as room[0] and the guest as room[1], so new members belong at the end
    // of the list.
    room.push_back(Member(kHostId, kHost, true));
    room.push_back(Member("player_1", kGuest, false));
    room.push_back(Member("watcher", kWatcher, false));
    room.push_back(Member("joiner", kJoiner, false));
  }
  // Members are shared pointers, so a test can change a role or mark a member inactive in place,
  // and the next check sees it in the same room list.
  static std::shared_ptr<NetworkPlayer> Member(const std::string& user, int actor, bool master) {
    auto member = std::make_shared<NetworkPlayer>();
    member->UserId = user;
    member->ActorNumber = actor;
    member->IsMasterClient = master;
    return member;
  }
  // CheckSender answers with the reason for a refusal, and an empty text means that the sender is
  // allowed. The payload is not asked about here.
  bool Sends(int actor, const BaseAction& action) {
    return validator.CheckSender(table.Data(), room, actor, action).empty();
  }
  // The action's own check as the receive path asks it, with the seat at
  // index turn on its turn and the seat at index seat at step.
  std::string Structure(const BaseAction& action, int turn, int seat, EPlayerState step,
                        EActionRun run = EActionRun::Received) const {
    // Turn and step are written into the shared table before the check and stay there afterwards.
    // A test that runs many cases on one fixture therefore has to pass them for each case and not
    // rely on a fresh state.
    table.Data().ACTION_SetCurrentPlayOrderIndex(turn);
    table.Seat(seat).ACTION_SetLogicState(static_cast<int>(step));
    return action.CheckSelf({table.Data(), *table.store, nullptr, run, std::nullopt});
  }

  DealtTable table;
  ReceiveValidator::RoomPlayers room;
  // The validator lives as long as the fixture because its answers depend on earlier calls: after
  // a change of master, the same action from the same actor is first accepted and later refused. A
  // new validator for each call would lose that.
  ReceiveValidator validator;
};

// An action read from its JSON after an edit, as a peer could send it.
template <class T>
BaseAction::Ptr Edited(const T& action, const std::function<void(nlohmann::json&)>& edit) {
  // The action goes through its base pointer, so that it is written and read as a received one
  // would be. With an edit that does nothing, this simply turns an action into its received copy.
  BaseAction::Ptr original = std::make_shared<T>(action);
  auto json = nlohmann::json::parse(Vesko::Data::WriteState(original));
  edit(json);
  BaseAction::Ptr read;
  std::string error;
  // ADD_FAILURE marks the test as failed but lets it run on, so the original is handed back when
  // nothing could be read. Callers can then dereference the result without a check of their own.
  if (!Vesko::Data::TryReadState(json.dump(), read, &error)) ADD_FAILURE() << error << " in " << json.dump();
  return read ? read : original;
}

// The default dice, 3 and 4, are a sound Classic roll, so a test about senders or the receive path
// is not refused over its dice.
std::shared_ptr<ActionRollDice> Roll(const std::string& id, std::vector<std::int32_t> dice = {3, 4}) {
  return std::make_shared<ActionRollDice>(id, std::move(dice), nullptr);
}

// [SECTION] Senders

TEST(ReceiveValidatorSenders, FollowTheTableOfAllowedSenders) {
  RoomFixture f;
  const auto& id = [&](int seat) { return f.table.Id(seat); };
  struct Case {
    const char* what;
    BaseAction::Ptr action;
    int actor;
    bool allowed;
  };
  // Just the sender is judged in these cases, so the payloads may be bare: a null seat or a
  // suspect named "s" does not matter. The same action is repeated with different actors to show
  // that the answer changes with who sends it.
  const std::vector<Case> cases{
      {"own seat", Roll(id(0)), kHost, true},
      {"another human's seat", Roll(id(0)), kGuest, false},
      {"a member without a seat", Roll(id(0)), kWatcher, false},
      {"the guest's own seat", Roll(id(1)), kGuest, true},
      {"the master for a present human", Roll(id(1)), kHost, false},
      {"the master for a computer seat", Roll(id(2)), kHost, true},
      {"a human for a computer seat", Roll(id(2)), kGuest, false},
      {"start from the master", std::make_shared<ActionStartGame>(), kHost, true},
      {"start from a guest", std::make_shared<ActionStartGame>(), kGuest, false},
      {"turn end from a guest", std::make_shared<ActionEndTurn>(id(1)), kGuest, false},
      {"key-question state from the master", std::make_shared<ActionSetPlayerState_PickFollowUpQuestion>(id(1)), kHost,
       true},
      {"a consequence-only class as a root", std::make_shared<ActionStartTurn>(id(0)), kHost, false},
      {"a computer seat's lobby edit from a seated human", std::make_shared<ActionSetLobbyPlayerSuspect>(id(2), "s", std::nullopt), kGuest, true},
      {"a computer seat's lobby edit from a watcher", std::make_shared<ActionSetLobbyPlayerSuspect>(id(2), "s", std::nullopt), kWatcher, false},
      {"a human seat's lobby edit from another human", std::make_shared<ActionSetLobbyPlayerSuspect>(id(0), "s", std::nullopt), kGuest, false},
      {"the turn seat asks another seat to confirm", std::make_shared<ActionSetPlayerState_ConfirmReady>(id(2)), kHost,
       true},
      {"someone else asks a seat to confirm", std::make_shared<ActionSetPlayerState_ConfirmReady>(id(2)), kGuest,
       false},
      {"an actor outside the room", Roll(id(0)), 9, false},
      {"a joiner seating itself", std::make_shared<ActionAddLobbyPlayer>("joiner", nullptr), kJoiner, true},
      {"a member seating someone else", std::make_shared<ActionAddLobbyPlayer>("joiner", nullptr), kWatcher, false},
      {"the master seating a player", std::make_shared<ActionAddLobbyPlayer>("joiner", nullptr), kHost, true},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Sends(c.actor, *c.action), c.allowed) << c.what;
}

// There are two separate ways for the master to gain a human seat: the seat's take-over flag, and
// the owner being inactive in the room. The steps open one at a time.
TEST(ReceiveValidatorSenders, TheMasterDrivesAHumanSeatItTookOverOrWhosePlayerLeft) {
  RoomFixture f;
  const auto roll = Roll(f.table.Id(1));
  f.table.Seat(1).ACTION_SetAITakeOver(true);
  EXPECT_TRUE(f.Sends(kHost, *roll));
  EXPECT_TRUE(f.Sends(kGuest, *roll)) << "the owner may still take its seat back";
  // The flag is cleared and the master refused again before the guest is marked inactive. Without
  // this step the last check could pass on the take-over alone and prove nothing about a player
  // who left.
  f.table.Seat(1).ACTION_SetAITakeOver(false);
  EXPECT_FALSE(f.Sends(kHost, *roll));
  f.room[1]->IsInactive = true;
  EXPECT_TRUE(f.Sends(kHost, *roll)) << "the guest has left";
}

// The order of the calls is the test. The host ends a turn as master, the roles are swapped, and
// the host's next end of turn still passes. The guest's first one then closes the switch, and the
// very same call from the host fails, although the room did not change in between.
TEST(ReceiveValidatorSenders, AcceptTheFormerMastersFlowActionsUntilTheNewMasterSendsItsFirst) {
  RoomFixture f;
  const ActionEndTurn endTurn(f.table.Id(0));
  EXPECT_TRUE(f.Sends(kHost, endTurn));
  f.room[0]->IsMasterClient = false;
  f.room[1]->IsMasterClient = true;
  EXPECT_TRUE(f.Sends(kHost, endTurn)) << "sent before the host learnt of the switch";
  EXPECT_TRUE(f.Sends(kGuest, endTurn));
  EXPECT_FALSE(f.Sends(kHost, endTurn)) << "the switch is complete";
  // The allowance is for the former master and not for whoever is in the room: the watcher never
  // was master and is refused.
  EXPECT_FALSE(f.Sends(kWatcher, endTurn));
}

// The shared screen's set-up belongs to the primary player's phone: being
// seated is not enough, and neither is there being a primary somewhere.
TEST(ReceiveValidatorSenders, OnlyTheMasterOrThePrimaryPlayerChangesTheLocalPlaySetUp) {
  const std::vector<std::pair<const char*, BaseAction::Ptr>> setUpActions = {
      {"theme", std::make_shared<ActionLocalPlaySetTheme>("other_theme")},
      {"mode", std::make_shared<ActionLocalPlaySetGameMode>(EGameMode::Variant)},
      {"theme flag", std::make_shared<ActionLocalPlaySetChangingThemeFlag>(true)},
      {"mode flag", std::make_shared<ActionLocalPlaySetChangingGameModeFlag>(true)},
  };
  struct Case {
    const char* what;
    // The primary seat is compared with the seat indices 0 to 3, so -1 matches none and leaves
    // every seat's flag false.
    int primarySeat;  // -1: none
    int actor;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"the primary player's phone", 1, kGuest, true},
      {"a seated human while another seat is primary", 0, kGuest, false},
      {"a seated human with no primary at all", -1, kGuest, false},
      {"a member without a seat while a seat is primary", 1, kWatcher, false},
      {"the master, primary or not", 1, kHost, true},
  };
  for (const auto& [name, action] : setUpActions) {
    for (const Case& c : cases) {
      // Each pair of action and case gets its own table and validator, 20 in all for four actions
      // and five cases, so neither a primary flag nor the validator's memory carries over from one
      // to the next.
      RoomFixture f;
      // Every seat is written, not just the primary one, so exactly one flag is true at most. With
      // primarySeat 1 the seats get false, true, false, false.
      for (int seat = 0; seat < 4; ++seat) f.table.Seat(seat).ACTION_SetLocalPlaySettingUpGame(seat == c.primarySeat);
      EXPECT_EQ(f.Sends(c.actor, *action), c.allowed) << name << ": " << c.what;
    }
  }
}

TEST(ReceiveValidatorSenders, TheTableNamesEveryClassOnce) {
  std::set<std::string_view> names;
  // insert reports false in its second member when the name is already in the set, so a class
  // listed twice fails here and is named in the message.
  for (const SenderRule& rule : AllowedSenders()) EXPECT_TRUE(names.insert(rule.ActionType).second) << rule.ActionType;
  for (const char* type : {ActionSuggest::kJsonTypeName, ActionSuggestionReply::kJsonTypeName,
                           ActionFollowUpQuestion::kJsonTypeName, ActionAccuse::kJsonTypeName,
                           ActionRollDice::kJsonTypeName, ActionMove::kJsonTypeName, ActionStartGame::kJsonTypeName,
                           ActionEndTurn::kJsonTypeName, ActionSetPlayerState_Ready::kJsonTypeName})
    EXPECT_TRUE(FindSenderRule(type).has_value()) << type;
  // A class without a rule is refused as a root even from the master, as the sender table above
  // shows for this same class. Adding a rule for it would let it arrive on its own.
  EXPECT_FALSE(FindSenderRule(ActionStartTurn::kJsonTypeName).has_value()) << "only ever a consequence";
}

// [SECTION] Structure

TEST(ReceiveValidatorStructure, RefusesUnknownSeatsBadCardsAndBadKeyQuestions) {
  RoomFixture f;
  DealtTable& t = f.table;
  // Add leaves its set as it was and returns the larger one, which is why calls can be chained and
  // the const suggestion can be extended in a case below.
  const GameCardSet suggestion = t.Suspect(0).Add(t.Weapon(0)).Add(t.Room(0));
  const int refuter = 2;
  // This set is built from a raw mask with bit 40 alone, an index the deck does not reach. The
  // cast has to come before the shift, since shifting a 32-bit int by 40 is undefined.
  const GameCardSet outside(std::int64_t(1) << 40);
  // Where the cases' actions belong: the host's suggestion of this turn,
  // which stops at the refuter (seat 1 holds none of its cards).
  const auto made = std::make_shared<ActionSuggest>(t.Id(0), suggestion);
  // The suggestion is registered and run on the table itself, so the reply cases have a suggestion
  // in the history to answer. If it stopped at another seat they would fail for the wrong reason,
  // hence the ASSERT below.
  t.Data().GameHistory().RegisterAction(made);
  made->Do(t.Data(), *t.store, true);
  ASSERT_EQ(made->RespondingPlayerId(), t.Id(refuter));
  // The defaults describe seat 0 on its turn, picking a suggestion in Classic, with a received
  // action. A case that gives no more than its first three members is checked in that setting; the
  // others name the turn, seat, step, mode or run they need.
  struct Case {
    const char* what;
    BaseAction::Ptr action;
    bool sound;
    // The turn's seat, and the seat at its step.
    int turn = 0;
    int seat = 0;
    EPlayerState step = EPlayerState::PickSuggestion;
    EGameMode mode = EGameMode::Classic;
    // An accusation made here: whether it ends the match is not recorded yet.
    EActionRun run = EActionRun::Received;
  };
  // An empty asked set means the suggestion made above, so this helper cannot build a reply to an
  // empty suggestion. The refuter is always seat 2.
  const auto reply = [&](GameCardSet shown, std::string suggester = kHostId, GameCardSet asked = GameCardSet()) {
    return std::make_shared<ActionSuggestionReply>(t.Id(refuter), asked.Empty() ? suggestion : asked, shown,
                                                   std::move(suggester));
  };
  const EPlayerState accusing = EPlayerState::PickAccusation;
  const EPlayerState replying = EPlayerState::PickSuggestionReply;
  const EPlayerState asking = EPlayerState::PickFollowUpQuestion;
  const EGameMode variant = EGameMode::Variant;
  const EActionRun here = EActionRun::Originated;
  // Seat 3 loses its coin so that the two cases without a coin can be put at the right turn and
  // step and lack nothing else. Seat 0 keeps its coin for the sound question and the sound pick;
  // checking an action does not run it, so neither case uses up the other's coin.
  t.Seat(3).ACTION_TakeCoin();
  // The unsound cases stay close to a sound one. The first room, for example, is part of the
  // suggestion but in seat 3's hand, so seat 2 cannot show it. The first weapon is in seat 2's
  // hand, but is no answer when just the suspect and the room were asked.
  const std::vector<Case> cases{
      {"a suggestion", std::make_shared<ActionSuggest>(t.Id(0), suggestion), true},
      {"a suggestion by nobody", std::make_shared<ActionSuggest>("nobody", suggestion), false},
      {"a suggestion beyond the deck", std::make_shared<ActionSuggest>(t.Id(0), suggestion.Add(outside)), false},
      {"an empty suggestion", std::make_shared<ActionSuggest>(t.Id(0), GameCardSet()), false},
      {"an accusation beyond the deck", std::make_shared<ActionAccuse>(t.Id(0), outside), false, 0, 0, accusing},
      {"an accusation", std::make_shared<ActionAccuse>(t.Id(0), t.Data().Solution()), true, 0, 0, accusing,
       EGameMode::Classic, here},
      {"a reply", reply(t.Weapon(0)), true, 0, refuter, replying},
      {"a reply of two cards", reply(t.Weapon(0).Add(t.Suspect(0))), false, 0, refuter, replying},
      {"a reply beyond the deck", reply(outside), false, 0, refuter, replying},
      {"a reply the refuter does not hold", reply(t.Room(0)), false, 0, refuter, replying},
      {"a reply outside the suggestion", reply(t.Weapon(0), kHostId, t.Suspect(0).Add(t.Room(0))), false, 0, refuter,
       replying},
      {"a reply to nobody", reply(t.Weapon(0), "nobody"), false, 0, refuter, replying},
      {"a reply to one's own suggestion", reply(t.Weapon(0), t.Id(2)), false, 0, refuter, replying},
      {"a key question", std::make_shared<ActionFollowUpQuestion>(t.Id(0), t.Id(1), t.Weapon(0)), true, 0, 0, asking,
       variant},
      {"a key question to nobody", std::make_shared<ActionFollowUpQuestion>(t.Id(0), "nobody", t.Weapon(0)), false, 0,
       0, asking, variant},
      {"a key question to oneself", std::make_shared<ActionFollowUpQuestion>(t.Id(0), t.Id(0), t.Weapon(0)), false, 0,
       0, asking, variant},
      {"a key question of two cards",
       std::make_shared<ActionFollowUpQuestion>(t.Id(0), t.Id(1), t.Weapon(0).Add(t.Weapon(1))), false, 0, 0, asking,
       variant},
      {"a key question without a coin", std::make_shared<ActionFollowUpQuestion>(t.Id(3), t.Id(1), t.Weapon(0)),
       false, 3, 3, asking, variant},
      {"a paid pick without a coin", std::make_shared<ActionPickFollowUpQuestionPlayer>(t.Id(3), t.Id(1)), false, 3, 3,
       asking, variant},
      {"a paid pick", std::make_shared<ActionPickFollowUpQuestionPlayer>(t.Id(0), t.Id(1)), true, 0, 0, asking,
       variant},
  };
  for (const Case& c : cases) {
    // The mode stays in the game after a case, so it is set each time; otherwise a Classic case
    // after a Variant one would be judged by the wrong rules.
    t.Data().ACTION_SetGameMode(c.mode);
    const std::string problem = f.Structure(*c.action, c.turn, c.seat, c.step, c.run);
    EXPECT_EQ(problem.empty(), c.sound) << c.what << ": " << problem;
  }
}

TEST(ReceiveValidatorStructure, DiceMustFitTheModeAndMovesMustBeLegal) {
  RoomFixture f;
  DealtTable& t = f.table;
  struct Case {
    EGameMode mode;
    std::vector<std::int32_t> dice;
    bool sound;
  };
  // Classic wants two dice of 1 to 6 each. {0, 7} adds up to 7 just as {3, 4} does, so it shows
  // that each die is judged and not the sum. Variant takes a single die, where 3 passes and 4 does
  // not.
  for (const Case& c : std::vector<Case>{{EGameMode::Classic, {3, 4}, true},
                                         {EGameMode::Classic, {6, 6}, true},
                                         {EGameMode::Classic, {3}, false},
                                         {EGameMode::Classic, {3, 4, 5}, false},
                                         {EGameMode::Classic, {0, 7}, false},
                                         {EGameMode::ViriCards, {1, 6}, true},
                                         {EGameMode::Variant, {3}, true},
                                         {EGameMode::Variant, {4}, false},
                                         {EGameMode::Variant, {1, 1}, false}}) {
    t.Data().ACTION_SetGameMode(c.mode);
    EXPECT_EQ(f.Structure(*Roll(t.Id(0), c.dice), 0, 0, EPlayerState::RollDice).empty(), c.sound)
        << ::testing::PrintToString(c.dice);
  }
  // The loop ends with Variant set, while the roll of two dice below belongs to Classic.
  t.Data().ACTION_SetGameMode(EGameMode::Classic);

  ActionRollDice roll(t.Id(0), {1, 1}, nullptr);
  // Running the roll is what gives the seat its reachable squares, against which the moves are
  // then checked. The list must hold a square, as front() on an empty one is undefined.
  roll.Do(t.Data(), *t.store, false);
  const auto& reachable = t.Seat(0).GetReachableSpaces().Keys();
  ASSERT_FALSE(reachable.empty());
  // The move is checked but never run, so the seat stays where it is and all three squares are
  // judged against the same roll.
  auto move = [&](Vesko::Utils::Coord square) {
    return f.Structure(ActionMove(t.Id(0), square), 0, 0, EPlayerState::Move);
  };
  EXPECT_TRUE(move(reachable.front()).empty());
  EXPECT_FALSE(move(Vesko::Utils::Coord(-1, -1)).empty());
  EXPECT_FALSE(move(Vesko::Utils::Coord(400, 400)).empty());
}

TEST(ReceiveValidatorStructure, StartSquaresAndLobbyIndicesAreChecked) {
  auto match = NewMatch(3, EGameMode::Classic);
  const auto store = Content();
  // The start is decided on a second game object, and the checks below are asked of the match that
  // Do was not called on. Do also fills in the start positions and the play order that the edits
  // then change.
  auto fresh = std::make_shared<Vesko::Data::GameData>(*match);
  ActionStartGame decided;
  decided.Do(*fresh, *store, true);
  auto check = [&](const BaseAction& action) {
    return action.CheckSelf({*match, *store, nullptr, EActionRun::Received, std::nullopt});
  };
  EXPECT_EQ(check(decided), "");
  const auto offBoard = Edited(decided, [](nlohmann::json& j) { j["m_PlayerStartPositions"][0]["x"] = 999; });
  EXPECT_FALSE(check(*offBoard).empty());
  // Three entries for three seats, so the length is right, but seat 0 comes twice and seat 2 is
  // missing. The next edit has the opposite fault: no repeat, but one entry too few.
  const auto twice = Edited(decided, [](nlohmann::json& j) { j["m_PlayOrder"] = {0, 0, 1}; });
  EXPECT_FALSE(check(*twice).empty());
  const auto shortOrder = Edited(decided, [](nlohmann::json& j) { j["m_PlayOrder"] = {0, 1}; });
  EXPECT_FALSE(check(*shortOrder).empty());

  // The lobby's, with a slot reserved for the joiner.
  match->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Lobby);
  ASSERT_TRUE(match->ACTION_ReserveSlot("joiner", 2));
  const auto seat = std::make_shared<Vesko::Data::PlayerData>("joiner", Vesko::Data::EPlayerType::Human, "joiner",
                                                               "joiner", std::string("LinuxPlayer"), std::nullopt);
  const auto add = Edited(ActionAddLobbyPlayer("joiner", seat), [](nlohmann::json& j) { j["m_LobbyIndex"] = 7; });
  // The reason must name the index, so a refusal for some other cause does not count as a pass.
  EXPECT_NE(check(*add).find("lobby index 7"), std::string::npos);
  // A reservation that failed on a full lobby carries -1.
  for (const auto& entry : std::vector<std::pair<int, bool>>{{-1, true}, {2, true}, {3, false}, {-2, false}}) {
    const int index = entry.first;
    const auto reserve = Edited(ActionReserveLobbySlot("joiner"), [&](nlohmann::json& j) { j["m_LobbyIndex"] = index; });
    EXPECT_EQ(check(*reserve).empty(), entry.second) << index;
  }
}

TEST(ReceiveValidatorStructure, ASavedActionNeedsNoSenderAndARefusedOneIsLogged) {
  RoomFixture f;
  // A computer seat's roll, as a save holds it: no sender is asked.
  EXPECT_EQ(f.Structure(*Roll(f.table.Id(2)), 2, 2, EPlayerState::RollDice, EActionRun::Replayed), "");
  // Replaying lifts the question of the sender, not the check of the content: dice of 9 and 9 are
  // refused from a save as well.
  EXPECT_NE(f.Structure(*Roll(f.table.Id(2), {9, 9}), 2, 2, EPlayerState::RollDice, EActionRun::Replayed), "");
  Testing::LogCapture log;
  // The guest sends a roll for the host's seat. Accept answers false, and the log line has to name
  // both the action and the actor, since the caller gets no reason back.
  EXPECT_FALSE(f.validator.Accept(f.table.Data(), *f.table.store, f.room, kGuest, *Roll(f.table.Id(0))));
  EXPECT_TRUE(log.Contains("Refused player 'host: rolled dice (3,4) from actor 2"));
}

// [SECTION] Shape

TEST(ReceiveValidatorShape, ATreeNoRootOfItsClassMakesIsRefusedWhole) {
  RoomFixture f;
  const std::string guest = f.table.Id(1);
  auto roll = Roll(guest);
  roll->Do(f.table.Data(), *f.table.store, true);  // its own consequences, as the guest's device makes them
  // The genuine tree is accepted first, read back from JSON as a peer would get it. That leaves
  // the added consequence as the difference that gets the second tree refused.
  EXPECT_TRUE(f.validator.Accept(f.table.Data(), *f.table.store, f.room, kGuest, *ActionTesting::ThroughJson(roll)));
  const auto forged = Edited(ActionAccuse(f.table.Id(0), f.table.Data().Solution()), [](nlohmann::json&) {});
  auto carrying = Edited(*roll, [&](nlohmann::json& j) {
    // The accusation is appended behind the roll's own consequences, which stay intact. One child
    // that a roll cannot carry is enough to refuse the whole tree, root included.
    j["m_Consequences"].push_back(nlohmann::json::parse(Vesko::Data::WriteState(forged)));
  });
  Testing::LogCapture log;
  EXPECT_FALSE(f.validator.Accept(f.table.Data(), *f.table.store, f.room, kGuest, *carrying));
  EXPECT_TRUE(log.Contains("cannot carry Vesko.Action.ActionAccuse, Vesko"));
}

// [SECTION] In the receive path

TEST(ReceiveValidatorPath, AForgedActionIsDroppedAndTheMatchGoesOn) {
  ReplayHarness harness(NewMatch(3, EGameMode::Classic));
  MatchDriver driver(harness, 5);
  ASSERT_TRUE(harness.Run(driver.Next()));  // the start
  // The intruder is added to the mirror's room, so the sender is a known member without a seat.
  // The refusal is then about whose seat it is, not about an unknown actor.
  harness.MirrorRoom().Add("intruder", 7);
  const int before = harness.Mirror().GameHistory().Count();
  BaseAction::Ptr forged = Roll(harness.Origin().GetPlayerByIndex(1)->PlayerId(), {6, 6});
  Qzt::Network::NetworkMessage message(0, Engine::ToBytes(Vesko::Data::WriteState(forged)));
  message.SenderActorNumber = 7;
  Testing::LogCapture log;
  harness.MirrorDevice().multiplayer.OnMessageReceived(message);
  // Receiving takes two steps: the controller is handed the message, and the phase then works
  // through what has come in. Without this call the unchanged count would prove nothing.
  harness.MirrorDevice().phase->_ReceiveIncomingActions(harness.MirrorDevice().context);
  EXPECT_EQ(harness.Mirror().GameHistory().Count(), before);
  EXPECT_TRUE(log.Contains("Refused incoming action"));
  // An empty text means that the two devices agree. The twenty actions that follow show that the
  // dropped message does not hold up the ones behind it.
  EXPECT_EQ(harness.Compare(), "");
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(harness.Run(driver.Next()));
}

// A member's messages may be read after it has left the room (they were
// queued behind the room event): they are still its own, by the user id the
// room knew when they arrived. Without that stamp the sender is unknown.
TEST(ReceiveValidatorPath, WhatAMemberSentBeforeLeavingIsStillItsOwn) {
  ReplayHarness harness(NewMatch(3, EGameMode::Classic));
  MatchDriver driver(harness, 5);
  ASSERT_TRUE(harness.Run(driver.Next()));  // the start
  auto& members = harness.MirrorRoom().players;
  // The host is taken out of the mirror's room alone. The origin goes on playing, and the five
  // actions after this must still be accepted on the mirror although their sender is no longer
  // listed.
  members.erase(std::remove_if(members.begin(), members.end(), [](const auto& m) { return m->UserId == "host"; }),
                members.end());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(harness.Run(driver.Next()));

  const int before = harness.Mirror().GameHistory().Count();
  BaseAction::Ptr roll = Roll(harness.Origin().GetPlayerByIndex(0)->PlayerId(), {3, 4});
  // This message carries the actor number but no user id. With the member gone from the list, the
  // number leads to nobody, which is the difference from the five messages before it.
  Qzt::Network::NetworkMessage unstamped(0, Engine::ToBytes(Vesko::Data::WriteState(roll)));
  unstamped.SenderActorNumber = 1;
  Testing::LogCapture log;
  harness.MirrorDevice().multiplayer.OnMessageReceived(unstamped);
  harness.MirrorDevice().phase->_ReceiveIncomingActions(harness.MirrorDevice().context);
  EXPECT_EQ(harness.Mirror().GameHistory().Count(), before);
  EXPECT_TRUE(log.Contains("the sender is no member of the room"));
}

// A device that joins holds what arrives before the master's game and runs
// it after that game: an action the game brought in an earlier phase's
// history (the lobby's) is a repeat as much as one of the board's, and
// running it again would play it twice on this device alone.
TEST(ReceiveValidatorPath, AnActionTheMatchHoldsInAnotherPhasesHistoryIsNotRunAgain) {
  ReplayHarness harness(NewMatch(3, EGameMode::Classic));
  MatchDriver driver(harness, 5);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(harness.Run(driver.Next()));
  Device& origin = harness.OriginDevice();
  auto& sink = origin.multiplayer.MockController();
  sink.ClearSentMessages();
  // The action is registered on the origin directly and not through the harness, so it does not
  // reach the mirror by itself. The mock controller was cleared just before, so its one message is
  // this action's. From here on the origin is one action ahead, and the devices are not compared
  // at the end.
  origin.phase->RegisterAction(origin.context, driver.Next(), true);
  ASSERT_EQ(sink.SentMessages().size(), 1u);
  Qzt::Network::NetworkMessage message = sink.SentMessages().front();
  // The captured message is stamped with the host's actor number and user id, so it is not turned
  // away over its sender and gets as far as the check for a repeat.
  message.SenderActorNumber = kOriginActor;
  message.SenderUserId = kHostId;
  BaseAction::Ptr copy;
  // The copy is read from the bytes of the message itself, so the history holds the same action
  // that is about to arrive and not merely a similar one.
  ASSERT_TRUE(Vesko::Data::TryReadState(Engine::ToString(message.Message), copy) && copy);
  harness.Mirror().LobbyHistory().RegisterAction(copy);

  const int before = harness.Mirror().GameHistory().Count();
  Testing::LogCapture log;
  harness.MirrorDevice().multiplayer.OnMessageReceived(message);
  harness.MirrorDevice().phase->_ReceiveIncomingActions(harness.MirrorDevice().context);
  EXPECT_EQ(harness.Mirror().GameHistory().Count(), before);
  // The unchanged count alone would also fit a refused sender, so the log has to show that the
  // action was skipped as a repeat.
  EXPECT_TRUE(log.Contains("the match has run it already"));
}

}  // namespace
