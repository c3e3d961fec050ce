// Each action's own check against a dealt match of the built content: what
// a seat may do at its step of the turn, what only another action makes,
// the fields a check reads from the content (dice faces, squares, cards,
// themes, suspects) and the lobby's. SelfCheckAgreementTest shows that no
// check refuses what the rules make; these show that each refuses what
// they would not.

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "DealSupport.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionCheck.h"
#include "game/actions/ActionCloseLobby.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionPickFollowUpQuestionPlayer.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"

namespace {

using namespace ActionTesting;
using namespace Vesko::Action;
using Vesko::Data::EGameMode;
using Vesko::Data::GameCardSet;
using Vesko::Players::EPlayerState;
using Vesko::Utils::Coord;

// One row of a table handed to Expect: an action, the answer its check should give, and the
// circumstances the check is told about.
struct Case {
  const char* name;
  BaseAction::Ptr action;
  // Empty: the check passes; else a piece of the reason it gives.
  std::string refusal;
  // Not owned: the action behind it has to outlive the Expect call, so tests keep parents in
  // locals. Null presents the action as a root.
  const BaseAction* parent = nullptr;
  // Received is the default because most rows are about what a peer could send. Rows about an
  // action whose derived fields are not made yet say Originated.
  EActionRun run = EActionRun::Received;
};

// Holds one match that a test sets up with Deal, Lobby or its own GameData, moves along with Run,
// and questions with Expect. Expect calls CheckSelf and not Do, so the rows of one table all meet
// the state that the last Run or setter left.
class SelfCheck : public ::testing::Test {
protected:
  void SetUp() override {
    store = Content();
    ASSERT_NE(store, nullptr);
  }
  // May be called again within a test; it replaces the match and both seat ids, so actions built
  // for the earlier deal should not be carried over.
  void Deal(EGameMode mode, int seats = 3) {
    game = DealOnOrigin(*store, store->DefaultThemeId(), seats, 91, mode).game;
    turnSeat = game->GetCurrentPlayer()->PlayerId();
    // The loop does not stop at a match, so otherSeat ends as the last seat in the list that is
    // not the turn seat, whichever place that has in the play order.
    for (const auto& seat : game->Players())
      if (seat->PlayerId() != turnSeat) otherSeat = seat->PlayerId();
  }
  // A lobby of the default theme, as its creator made it.
  void Lobby(int seats = 3) {
    // Seeded before the creation runs, so whatever that draws from Engine::Random comes out the
    // same in each run. Lobby leaves turnSeat and otherSeat alone; lobby tests take their ids from
    // Players().
    Engine::Random::InitState(5);
    CreateLobbyPreferences prefs;
    // Fills the table, which lets this lobby be closed. A lobby created without these preferences
    // holds its creator alone and is refused with "only 1 players".
    prefs.FillPlayerSlots = seats;
    game = std::make_shared<GameData>();
    RunAction(*game, *store,
              std::make_shared<ActionCreateLobby>("me", Vesko::Data::EGameType::SinglePlayer, EGameMode::Classic,
                                                  store->DefaultThemeId(), seats, "Easy", "Assisted", prefs),
              true);
  }
  // Moves the match on without asking the check first. A test that needs the action in a history
  // registers it there itself, as the reply test does.
  void Run(const BaseAction::Ptr& action) { RunAction(*game, *store, action, true); }
  // The turn seat rolls and walks into a room: it is at its suggestion step.
  void IntoARoom() {
    // The highest throw of two dice, to give the walk its best chance of finding a room. The
    // reachable squares read below are those this roll leaves behind, so it has to run first.
    Run(std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{6, 6}, nullptr));
    const auto board = store->GetGameBoardById(*game->BoardId());
    const Vesko::GameBoard::Location* room = nullptr;
    // The assignment inside the condition sets room back to null at each square that lies in no
    // room, so after a search without a hit it is null and the assertion below reports it.
    for (const auto& [square, distance] : Seat(turnSeat).GetReachableSpaces())
      if ((room = board->GetBoardLocation(square))) break;
    ASSERT_NE(room, nullptr) << "no room within 12 squares of the start";
    // The target is a free place in the room and not the square the search found, since that
    // square merely showed that the room is within reach.
    Run(std::make_shared<ActionMove>(turnSeat, board->GetUnoccupiedLocatorInRoom(turnSeat, *room, *game)));
    ASSERT_EQ(Seat(turnSeat).LogicStateIndex(), static_cast<int>(EPlayerState::PickSuggestion));
  }
  const Vesko::Data::PlayerData& Seat(const std::string& id) { return *game->GetPlayerById(id); }
  // For tests that put a seat at a step or out of the match directly through its ACTION_ setters,
  // without playing the turns that lead there. The id must name a seat, because the result is
  // dereferenced unchecked.
  Vesko::Data::PlayerData& SeatToSet(const std::string& id) { return *game->GetPlayerById(id); }
  // The action as a peer could send it: its JSON with one field rewritten.
  static BaseAction::Ptr Recorded(const BaseAction::Ptr& action, const std::string& pattern = "$^",
                                  const std::string& replacement = "") {
    // Writing and reading back gives a new object, so the action passed in keeps its fields and
    // can be forged again with another pattern. With the default arguments nothing is rewritten
    // and this is a plain trip through JSON.
    const std::string text = Vesko::Data::WriteState(action);
    const std::string forged = std::regex_replace(text, std::regex(pattern), replacement);
    // Guards against a test that passes for the wrong reason: if a field is renamed or no longer
    // has the value the pattern looks for, the text stays the same and the row would check an
    // unforged action.
    EXPECT_TRUE(pattern == "$^" || forged != text) << "nothing matched " << pattern << " in " << text;
    BaseAction::Ptr back;
    // A forged text must still read as an action. The refusal under test is that of CheckSelf, not
    // of the JSON reader.
    EXPECT_TRUE(Vesko::Data::TryReadState(forged, back)) << forged;
    return back;
  }
  // One card of each category; with twice, a second card of the first.
  GameCardSet ASuggestion(bool twice = false) {
    GameCardSet cards;
    // Takes the first card of each category, so for one deck the result is the same at each call
    // and tests can compare against it.
    for (const auto& category : game->CardDeck()->Categories())
      cards = cards.Add(GameCardSet(category.CardSet.Unpack().front()));
    // The last card of the first category, which differs from the first as long as that category
    // has two cards. With categories A, B and C the set becomes A1, B1, C1 and the last A.
    if (twice) cards = cards.Add(GameCardSet(game->CardDeck()->Categories().front().CardSet.Unpack().back()));
    return cards;
  }
  // An empty refusal demands an empty answer; any other text needs to be just a part of the
  // answer. A check that wrongly passes answers "", in which no such part is found, so that row
  // fails as well.
  void Expect(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const CheckScope scope{*game, *store, c.parent, c.run, std::nullopt};
      const std::string problem = c.action->CheckSelf(scope);
      if (c.refusal.empty())
        EXPECT_EQ(problem, "") << c.name;
      else
        EXPECT_NE(problem.find(c.refusal), std::string::npos) << c.name << ": '" << problem << "'";
    }
  }

  // Filled by SetUp before each test, while game stays null until the test deals, makes a lobby or
  // assigns one.
  std::shared_ptr<VeskoDataStore> store;
  std::shared_ptr<GameData> game;
  std::string turnSeat;
  std::string otherSeat;
};

// The rows differ from the accepted roll in one respect each, so the expected piece of text tells
// which rule refused: the seat, the faces, the number of dice or the step.
TEST_F(SelfCheck, TheRollIsTheTurnSeatsAtItsStepWithFacesOfTheModesDice) {
  Deal(EGameMode::Classic);
  auto roll = [](std::string seat, std::vector<std::int32_t> dice) {
    return std::make_shared<ActionRollDice>(std::move(seat), std::move(dice), nullptr);
  };
  Expect({
      {"the turn seat's roll", roll(turnSeat, {3, 4}), ""},
      {"another seat's roll", roll(otherSeat, {3, 4}), "turn"},
      {"a face no die has", roll(turnSeat, {7, 1}), "no faces"},
      {"one die of two", roll(turnSeat, {3}), "1 dice rolled"},
      {"a move before the roll", std::make_shared<ActionMove>(turnSeat, Seat(turnSeat).BoardPosition()), "not at Move"},
  });
  Run(roll(turnSeat, {3, 4}));
  // The same dice that passed above: the roll has moved the seat on from RollDice, so the step is
  // now the sole reason to refuse.
  Expect({{"a second roll", roll(turnSeat, {3, 4}), "not at RollDice"}});
}

// Covers a recording both as an object in memory and as the text a peer sends. The forged texts go
// through the reader, whose error the check then has to report.
TEST_F(SelfCheck, ARollsRecordingIsReadableValidAndHoldsOneFinitePoseListPerDie) {
  Deal(EGameMode::Classic);
  using Vesko::View::DiceRollReplayData;
  // Keeps the rolled dice at two valid faces, so whatever is refused below is refused for the
  // recording.
  auto recorded = [&](DiceRollReplayData::Records records, bool valid = true) {
    return std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{3, 4},
                                            std::make_shared<DiceRollReplayData>(valid, std::move(records)));
  };
  const Vesko::View::SDieParameters pose{Engine::Vector3(1.0f, 0.5f, -2.0f), Engine::Quaternion(1, 0, 0, 0), false};
  // The outer list has an entry per die and the inner one an entry per frame. The dice have two
  // frames and one here, which shows that the lists need not be equally long.
  const DiceRollReplayData::Records two = {{pose, pose}, {pose}};
  DiceRollReplayData::Records notFinite = two;
  // One coordinate of one frame is enough to refuse the whole recording. This row and the one with
  // too many frames are checked in memory, without the trip through JSON.
  notFinite[1][0].Position.y = std::numeric_limits<float>::quiet_NaN();
  const auto good = recorded(two);
  // Matches the field together with its whole string value up to the next quote, so the rows below
  // can put a number or another string in its place.
  const std::string records = "\"m_RollRecords\":\"[^\"]*\"";
  // The frame row holds 256 poses for the first die, one more than the 255 the message names. The
  // last row has the same broken field as the "no string" row, but is told the run is Replayed,
  // and there it passes.
  Expect({
      {"two dice, sent", Recorded(good), ""},
      {"no recording", Recorded(std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{3, 4}, nullptr)), ""},
      {"one die", Recorded(recorded({{pose}})), "1 dice where the mode has 2"},
      {"no dice", Recorded(recorded({})), "0 dice"},
      {"three dice", Recorded(recorded({{pose}, {pose}, {pose}})), "3 dice"},
      {"an invalid throw", Recorded(recorded(two, false)), "invalid throw"},
      {"a pose that is not a number", recorded(notFinite), "not finite"},
      {"more frames than the layout holds", recorded({DiceRollReplayData::Records::value_type(256, pose), {pose}}),
       "255 frames"},
      {"records that are no string", Recorded(good, records, "\"m_RollRecords\":7"), "Invalid Format"},
      {"records that are no Base64", Recorded(good, records, "\"m_RollRecords\":\"#*\""), "unreadable"},
      {"records cut short", Recorded(good, records, "\"m_RollRecords\":\"AgA=\""), "ends before die 1"},
      {"a saved roll keeps its values without an unreadable recording",
       Recorded(good, records, "\"m_RollRecords\":7"), "", nullptr, EActionRun::Replayed},
  });
  // The read as a whole succeeds even though the recording does not: the action comes back with a
  // null recording and keeps the reader's message. That message is what lets the check refuse a
  // received roll and accept a saved one.
  const auto saved = std::dynamic_pointer_cast<ActionRollDice>(Recorded(good, records, "\"m_RollRecords\":7"));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->DiceRollReplayData(), nullptr) << "an unreadable recording is dropped";
  EXPECT_NE(saved->RecordingReadError().find("Invalid Format"), std::string::npos);
}

// The two refused rows each keep one half right: the turn seat with a bad square, then a good
// square with the wrong seat.
TEST_F(SelfCheck, AMoveGoesToASquareTheRollReaches) {
  Deal(EGameMode::Classic);
  Run(std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{1, 1}, nullptr));
  // Read after the roll, which is what fills the reachable spaces. Taking the first entry relies
  // on a roll of two reaching at least one square.
  const Coord reachable = Seat(turnSeat).GetReachableSpaces().begin()->first;
  Expect({
      {"a reachable square", std::make_shared<ActionMove>(turnSeat, reachable), ""},
      {"off the board", std::make_shared<ActionMove>(turnSeat, Coord(-40, -40)), "no move target"},
      {"another seat's token", std::make_shared<ActionMove>(otherSeat, reachable), "turn"},
  });
}

TEST_F(SelfCheck, ASuggestionNamesOneDeckCardOfEachCategoryAtTheSuggestionStep) {
  Deal(EGameMode::Classic);
  // A complete suggestion, so the step is all that can be wrong with it. This has to be asked
  // before IntoARoom moves the seat to PickSuggestion.
  Expect({{"before the move", std::make_shared<ActionSuggest>(turnSeat, ASuggestion()), "not at PickSuggestion"}});
  IntoARoom();
  const GameCardSet good = ASuggestion();
  // A single card is a valid set of deck cards, so it gets past the rule that refuses the empty
  // set and is stopped by the one about categories.
  const GameCardSet oneCategory = GameCardSet(game->CardDeck()->Categories().front().CardSet.Unpack().front());
  Expect({
      {"one of each category", std::make_shared<ActionSuggest>(turnSeat, good), ""},
      {"two of one category", std::make_shared<ActionSuggest>(turnSeat, ASuggestion(true)), "more than one"},
      {"a category missing", std::make_shared<ActionSuggest>(turnSeat, oneCategory), "misses a category"},
      {"no cards", std::make_shared<ActionSuggest>(turnSeat, GameCardSet()), "not a set of deck cards"},
      {"out of turn", std::make_shared<ActionSuggest>(otherSeat, good), "turn"},
  });
}

// Its Do too: a suggestion short of a category would note false lacks on
// every sheet.
TEST_F(SelfCheck, ASuggestionShortOfACategoryChangesNothingWhenRun) {
  Deal(EGameMode::Classic);
  IntoARoom();
  // Taken after the roll and the walk, which change the state themselves. Comparing the whole
  // match as text catches an effect on any saved field, not just on the sheets.
  const std::string before = Vesko::Data::WriteState(*game);
  auto suggest = std::make_shared<ActionSuggest>(
      turnSeat, GameCardSet(game->CardDeck()->Categories().front().CardSet.Unpack().front()));
  Run(suggest);
  EXPECT_EQ(Vesko::Data::WriteState(*game), before);
  EXPECT_TRUE(suggest->Consequences().empty());
}

// Builds a suggestion that the next seat can refute, lets it run up to that seat, and then varies
// the replying seat, the suggestion and the card one at a time.
TEST_F(SelfCheck, AReplyIsTheRefutersCardOfThisTurnsSuggestion) {
  // A suggestion of the refuter's cards stops at the refuter.
  Deal(EGameMode::Classic);
  IntoARoom();
  const auto order = *game->PlayOrder();
  // The play order holds indexes into Players(), so the step to the next seat is taken in the
  // order and then looked up. With three seats and the turn seat at position 2, (2 + 1) % 3 is 0
  // and the first seat in the order is the refuter.
  const auto next = game->Players()[order[(game->GetPlayerOrderIndex(turnSeat) + 1) % order.size()]];
  const std::string refuter = next->PlayerId();
  GameCardSet suggestion;
  GameCardSet shown;
  // Picks a card the refuter holds wherever the category has one, else the category's first card.
  // The first held pick becomes the card to show, so it is both in the hand and in the suggestion.
  for (const auto& category : game->CardDeck()->Categories()) {
    const GameCardSet held = category.CardSet.Intersection(next->CardHand());
    const GameCardSet pick = GameCardSet((held.Empty() ? category.CardSet : held).Unpack().front());
    if (!held.Empty() && shown.Empty()) shown = pick;
    suggestion = suggestion.Add(pick);
  }
  // Without a held card the refuter would have nothing to show and the rows below would lose their
  // meaning.
  ASSERT_FALSE(shown.Empty());
  // Recorded as the pipeline records it: the reply's check looks it up.
  const auto suggest = std::make_shared<ActionSuggest>(turnSeat, suggestion);
  game->GameHistory().RegisterAction(suggest);
  Run(suggest);
  // Confirms that the suggestion stopped at the seat worked out above, since the accepted reply
  // depends on that seat being at this step.
  ASSERT_EQ(Seat(refuter).LogicStateIndex(), static_cast<int>(EPlayerState::PickSuggestionReply));
  // The suggested cards the refuter lacks. It is empty when the refuter holds a suggested card in
  // each category, and then the row that needs one is left out.
  const GameCardSet notShown = suggestion.Subtract(next->CardHand());
  auto reply = [&](std::string seat, GameCardSet of, GameCardSet card) {
    return std::make_shared<ActionSuggestionReply>(std::move(seat), of, card, turnSeat);
  };
  std::vector<Case> cases = {
      {"the refuter's card", reply(refuter, suggestion, shown), ""},
      {"the suggester itself", reply(turnSeat, suggestion, shown), "not at PickSuggestionReply"},
      {"a card the suggestion does not name",
       reply(refuter, suggestion, GameCardSet(next->CardHand().Subtract(suggestion).Unpack().front())),
       "not a card of the suggestion"},
  };
  // Added when the default suggestion differs from the one made and still contains the shown card.
  // Otherwise the reply would be legitimate, or would be refused because its card is not in the
  // suggestion, which is another rule.
  if (suggestion != ASuggestion() && !ASuggestion().Intersection(shown).Empty())
    cases.push_back({"another suggestion", reply(refuter, ASuggestion(), shown), "this turn's suggestion is"});
  if (!notShown.Empty())
    cases.push_back({"a suggested card of another hand",
                     reply(refuter, suggestion, GameCardSet(notShown.Unpack().front())), "not in the hand"});
  Expect(cases);
}

// The same seat state is asked for as a root and then under a roll, and the parent alone turns the
// refusal into a pass. The roll is never run; the check merely looks at it as a parent.
TEST_F(SelfCheck, WhatOnlyAnotherActionMakesIsRefusedAsARoot) {
  Deal(EGameMode::Classic);
  const auto parent = std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{3, 4}, nullptr);
  // The accusation step is answered differently from the other states here: its reason is the step
  // the seat is at, not the lack of a parent.
  Expect({
      {"a start of turn", std::make_shared<ActionStartTurn>(turnSeat), "only another action"},
      {"a seat state set by a seat", std::make_shared<ActionSetPlayerState_Move>(turnSeat), "only another action"},
      {"the same under a roll", std::make_shared<ActionSetPlayerState_Move>(turnSeat), "", parent.get()},
      {"a lobby state", std::make_shared<ActionSetLobbyPlayerState>(turnSeat, EPlayerState::LobbyReady),
       "only another action"},
      {"a viri card draw", std::make_shared<ActionDrawViriCard>(turnSeat), "only another action"},
      {"an accusation step at the roll", std::make_shared<ActionSetPlayerState_PickAccusation>(turnSeat),
       "not at PickTurnEndOption"},
      {"a state for nobody", std::make_shared<ActionSetPlayerState_Move>("ghost"), "names no seat"},
  });
}

// Deals a new match for each mode, because the mode is fixed at the deal. Ids and cards are read
// again after each Deal, through the arguments built in the tables.
TEST_F(SelfCheck, ModesAndPhasesBoundWhatEachActionMayDo) {
  Deal(EGameMode::Classic);
  Expect({
      {"a key question in Classic",
       std::make_shared<ActionFollowUpQuestion>(turnSeat, otherSeat, GameCardSet(ASuggestion().Unpack().front())),
       "Variant mode only"},
      {"a key question's target in Classic", std::make_shared<ActionPickFollowUpQuestionPlayer>(turnSeat, otherSeat),
       "Variant mode only"},
      {"a viri card outside the mode", std::make_shared<ActionExitViriCardFlow>(turnSeat), "not played"},
      {"a room name after the lobby", std::make_shared<ActionSetRoomName>("room"), "Lobby phase"},
      {"a theme after the lobby", std::make_shared<ActionLocalPlaySetTheme>(store->DefaultThemeId()), "Lobby phase"},
  });
  Deal(EGameMode::ViriCards);
  Expect({
      {"cards shown with no viri card drawn",
       std::make_shared<ActionShowCardsForViriCard>(std::vector<ActionShowCardsForViriCard::CardToReveal>{}),
       "no viri card"},
  });
  // In the mode that has key questions the mode rule no longer hides the next one, so choosing
  // oneself is refused for its own reason.
  Deal(EGameMode::Variant);
  Expect({
      {"a key question to oneself", std::make_shared<ActionPickFollowUpQuestionPlayer>(turnSeat, turnSeat), "itself"},
  });
}

// The lobby has three seats, so its first and last players are different ids.
TEST_F(SelfCheck, TheLobbysActionsCheckTheContentAndTheSeats) {
  Lobby();
  const std::string host = game->Players().front()->PlayerId();
  const std::string guest = game->Players().back()->PlayerId();
  // The computer level is the same action twice: refused as Received, accepted as Originated. The
  // suspect for "ghost" is unknown as well, and the expected answer is the one about the seat, so
  // a missing seat is reported ahead of a missing suspect.
  Expect({
      {"a room name", std::make_shared<ActionSetRoomName>("room"), ""},
      {"an empty room name", std::make_shared<ActionSetRoomName>(""), "empty"},
      {"an oversized room name", std::make_shared<ActionSetRoomName>(std::string(300, 'x')), "300 bytes"},
      {"a theme of the content", std::make_shared<ActionLocalPlaySetTheme>(store->DefaultThemeId()), ""},
      {"an unknown theme", std::make_shared<ActionLocalPlaySetTheme>("NoSuchTheme"), "no theme"},
      {"an unknown suspect", std::make_shared<ActionSetLobbyPlayerSuspect>(host, "NoSuchSuspect", std::nullopt),
       "no suspect"},
      {"a suspect for nobody", std::make_shared<ActionSetLobbyPlayerSuspect>("ghost", "NoSuchSuspect", std::nullopt),
       "names no seat"},
      {"a reservation for nobody", std::make_shared<ActionReserveLobbySlot>(""), "nobody"},
      {"a known difficulty", std::make_shared<Vesko::ActionSetLobbyGameDifficulty>("Easy"), ""},
      {"an unknown difficulty", std::make_shared<Vesko::ActionSetLobbyGameDifficulty>("NoSuchLevel"), "no difficulty"},
      {"a setup step out of range", std::make_shared<ActionSetLobbyStep>(static_cast<Vesko::Data::EGameSetupStep>(99)),
       "no such setup step"},
      {"a computer level received",
       std::make_shared<ActionSetAIDifficulty>(guest, Vesko::DataStore::EAIStrategy{}), "never travel"},
      {"a computer level made here", std::make_shared<ActionSetAIDifficulty>(guest, Vesko::DataStore::EAIStrategy{}),
       "", nullptr, EActionRun::Originated},
      {"a removal made here", std::make_shared<ActionRemoveLobbyPlayer>(guest), "", nullptr, EActionRun::Originated},
      {"a removal of nobody made here", std::make_shared<ActionRemoveLobbyPlayer>("ghost"), "names no seat", nullptr,
       EActionRun::Originated},
      {"a lobby-ready toggle for nobody", std::make_shared<ActionToggleLobbyReady>("ghost", true), "names no seat"},
  });
}

TEST_F(SelfCheck, ALobbyIsCreatedOnceWithWhatTheContentHas) {
  // An empty theme stands for the content's default, which lets a row name just the argument it
  // gets wrong.
  auto create = [&](int seats, std::string theme = "", std::string difficulty = "Easy",
                    std::string assist = "Assisted") {
    return std::make_shared<ActionCreateLobby>("me", Vesko::Data::EGameType::PlayWithFriends, EGameMode::Classic,
                                               theme.empty() ? store->DefaultThemeId() : theme, seats,
                                               std::move(difficulty), std::move(assist));
  };
  // An empty match, since a lobby can be created only where there are no seats yet. None of the
  // rows runs its action, so it stays empty for all of them.
  game = std::make_shared<GameData>();
  Expect({
      {"a lobby of the content", create(4), "", nullptr, EActionRun::Originated},
      {"an unknown theme", create(4, "NoSuchTheme"), "no theme"},
      {"too many seats", create(9), "9 seats"},
      {"too few seats", create(2), "2 seats"},
      {"an unknown difficulty", create(4, "", "NoSuchLevel"), "no difficulty"},
      {"an unknown assistance level", create(4, "", "Easy", "NoSuchHelp"), "no assistance level"},
  });
  // Puts a match with seats in place, after which the very creation accepted above is refused.
  Lobby();
  Expect({{"a second lobby", create(4), "already has seats"}});
}

// Reserves slots for two ids and then tries the guest's arrival against its own slot, the host's,
// the other guest's and one past the table.
TEST_F(SelfCheck, ASeatIsTakenOnlyThroughTheReservationOfItsOwnId) {
  game = std::make_shared<GameData>();
  Run(std::make_shared<ActionCreateLobby>("me", Vesko::Data::EGameType::PlayWithFriends, EGameMode::Classic,
                                          store->DefaultThemeId(), 4, "Easy", "Assisted"));
  Run(std::make_shared<ActionReserveLobbySlot>("guest"));
  Run(std::make_shared<ActionReserveLobbySlot>("other"));
  // Looked up instead of assumed, because the test needs to know which slot each reservation got.
  // The assertions below make sure both exist and that the host has slot 0.
  const int guestSlot = game->GetReservedSlotIndex("guest");
  const int otherSlot = game->GetReservedSlotIndex("other");
  ASSERT_EQ(game->GetReservedSlotIndex("me"), 0);
  ASSERT_NE(guestSlot, -1);
  ASSERT_NE(otherSlot, -1);
  auto record = [](const std::string& id) {
    return std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id, std::nullopt,
                                                     std::nullopt);
  };
  const auto add = std::make_shared<ActionAddLobbyPlayer>("guest", record("guest"));
  // The action is made with index -1 and has not run yet, so the pattern finds it; into(0) turns
  // "m_LobbyIndex":-1 into "m_LobbyIndex":0. A changed starting value would make Recorded report
  // that nothing matched.
  auto into = [&](int slot) { return Recorded(add, "\"m_LobbyIndex\":-1", "\"m_LobbyIndex\":" + std::to_string(slot)); };
  Expect({
      {"the guest, made on its device", add, "", nullptr, EActionRun::Originated},
      {"the guest into its own slot", into(guestSlot), ""},
      {"the guest into the host's seat", into(0), "not the one reserved for 'guest'"},
      {"the guest into the other's slot", into(otherSlot), "not the one reserved for 'guest'"},
      {"the guest's seat outside the lobby", into(7), "outside the seats"},
      {"another player's record", std::make_shared<ActionAddLobbyPlayer>("guest", record("other")), "is no record"},
      {"an id without a reservation", std::make_shared<ActionAddLobbyPlayer>("stranger", record("stranger")),
       "holds no reserved seat"},
      {"no record", std::make_shared<ActionAddLobbyPlayer>("guest", nullptr), "no player to seat"},
  });
  Run(add);
  ASSERT_EQ(game->Players()[static_cast<std::size_t>(guestSlot)]->PlayerId(), "guest");
  // A reservation moved under a seated id would seat it twice.
  game->ACTION_UnreserveSlot("other");
  // The guest now sits at guestSlot and holds a reservation at otherSlot. The reservation rule
  // alone would let it in again, so the refusal has to come from the seat it already has.
  ASSERT_TRUE(game->ACTION_ReserveSlot("guest", otherSlot));
  Expect({{"a second seat for one id", std::make_shared<ActionAddLobbyPlayer>("guest", record("guest")),
           "already sits at seat " + std::to_string(guestSlot), nullptr, EActionRun::Originated}});
}

// Follows one table from the lobby over the close to the deal, then goes back to the closed state
// to check the recorded start as a peer would.
TEST_F(SelfCheck, TheLobbyClosesWithATableOfPlayersAndTheDealComesOnce) {
  game = std::make_shared<GameData>();
  Run(std::make_shared<ActionCreateLobby>("me", Vesko::Data::EGameType::PlayWithFriends, EGameMode::Classic,
                                          store->DefaultThemeId(), 4, "Easy", "Assisted"));
  Expect({
      {"a lobby of one player", std::make_shared<ActionCloseLobby>(), "only 1 players"},
      {"a start in the lobby", std::make_shared<ActionStartGame>(), "Lobby phase"},
  });
  Lobby();
  Expect({{"a full lobby", std::make_shared<ActionCloseLobby>(), ""}});
  Run(std::make_shared<ActionCloseLobby>());
  // Saved before the start runs, because the deal cannot be undone on this match and the last
  // table needs the state just ahead of it.
  const std::string closed = Vesko::Data::WriteState(*game);
  const auto start = std::make_shared<ActionStartGame>();
  Expect({
      {"the start, made here", start, "", nullptr, EActionRun::Originated},
      {"a second close", std::make_shared<ActionCloseLobby>(), "Board phase"},
  });
  // Running the start also fills in its play order and start squares. The recorded copies below
  // are taken after this, so they carry the values that the patterns rewrite.
  Run(start);
  Expect({{"a second deal", Recorded(start), "already dealt"}});
  // The same closed table as a peer holds it, before the deal.
  ASSERT_TRUE(Vesko::Data::TryReadState(closed, *(game = std::make_shared<GameData>())));
  // The start square pattern stays inside the first position, since [^}]* cannot cross its closing
  // brace. $1 puts back the text up to the number, so "x":7 becomes "x":-40 and the y is kept.
  Expect({
      {"the recorded start", Recorded(start), ""},
      {"a seat twice in the order", Recorded(start, "\"m_PlayOrder\":\\[[0-9]", "\"m_PlayOrder\":[9"),
       "not an order of the seats"},
      {"a start square off the board", Recorded(start, "(\"m_PlayerStartPositions\":\\[\\{[^}]*\"x\":)-?[0-9]+", "$1-40"),
       "not a start square"},
  });
}

// Whether an accusation ends the match is a recorded field, so a received one is compared with
// what its cards and the remaining seats imply, in both directions.
TEST_F(SelfCheck, AnAccusationIsTheTurnSeatsAtItsStepAndRecordsWhetherItEnds) {
  Deal(EGameMode::Classic);
  GameCardSet wrong = ASuggestion();
  // If the first cards happen to be the solution, another set is made by adding the first
  // category's last card and dropping the card that unpacks first. A1, B1, C1 would become A9, B1,
  // C1 if A1 unpacks first and A9 is the last of its category. The assertion below confirms the
  // result is wrong.
  if (wrong == game->Solution()) wrong = ASuggestion(true).Subtract(GameCardSet(wrong.Unpack().front()));
  ASSERT_NE(wrong, game->Solution());
  auto accuse = [](std::string seat, GameCardSet cards) { return std::make_shared<ActionAccuse>(std::move(seat), cards); };
  Expect({{"at the roll", accuse(turnSeat, game->Solution()), "not at PickAccusation"}});
  // Puts the seat at the step directly; the row above had to come first, as it needs the seat
  // still at its roll.
  SeatToSet(turnSeat).ACTION_SetLogicState(static_cast<int>(EPlayerState::PickAccusation));
  // The field is false until the action has run, so a plain Recorded gives an accusation that goes
  // on and this gives one that ends.
  const auto ended = [&](GameCardSet cards) {
    return Recorded(accuse(turnSeat, cards), "\"m_GameEnded\":false", "\"m_GameEnded\":true");
  };
  // The solution passes with the field still false when Originated, because its Do has yet to set
  // it, and is refused with the same value when Received.
  Expect({
      {"the solution, made here", accuse(turnSeat, game->Solution()), "", nullptr, EActionRun::Originated},
      {"the solution, ending the match", ended(game->Solution()), ""},
      {"the solution, recorded as going on", Recorded(accuse(turnSeat, game->Solution())), "yet is recorded as not"},
      {"a wrong accusation, going on", Recorded(accuse(turnSeat, wrong)), ""},
      {"a wrong accusation, recorded as ending", ended(wrong), "yet is recorded as ending"},
      {"two of one category", accuse(turnSeat, ASuggestion(true)), "more than one"},
      {"a category missing",
       accuse(turnSeat, GameCardSet(game->CardDeck()->Categories().front().CardSet.Unpack().front())),
       "misses a category"},
      {"out of turn", accuse(otherSeat, game->Solution()), "turn"},
  });
  // The last seat in ends the match even when wrong.
  for (const auto& seat : game->Players())
    if (seat->PlayerId() != turnSeat) seat->ACTION_SetOut();
  // The same record was refused above as wrongly ending. Nothing but the other seats going out has
  // changed, which shows that the check counts who is left.
  Expect({{"the last seat in, wrong", ended(wrong), ""}});
}

// Its Do too: short of a category it can be no solution, yet would put the
// accuser out and score.
TEST_F(SelfCheck, AnAccusationShortOfACategoryChangesNothingWhenRun) {
  Deal(EGameMode::Classic);
  // With the seat at the right step, the missing categories are the one thing that can keep the
  // accusation from taking effect.
  SeatToSet(turnSeat).ACTION_SetLogicState(static_cast<int>(EPlayerState::PickAccusation));
  const std::string before = Vesko::Data::WriteState(*game);
  auto accuse = std::make_shared<ActionAccuse>(
      turnSeat, GameCardSet(game->CardDeck()->Categories().front().CardSet.Unpack().front()));
  Run(accuse);
  EXPECT_EQ(Vesko::Data::WriteState(*game), before);
  EXPECT_TRUE(accuse->Consequences().empty());
  // Already covered by the comparison of the whole state, but a failure here says directly that
  // the accuser was put out.
  EXPECT_FALSE(Seat(turnSeat).Out());
}

// Ending the match is accepted in two ways: under an accusation recorded as ending, or as a root
// once the single player's human is out.
TEST_F(SelfCheck, TheMatchEndsThroughAnAccusationOrItsHumanGoingOutAlone) {
  Deal(EGameMode::Classic);
  SeatToSet(turnSeat).ACTION_SetLogicState(static_cast<int>(EPlayerState::PickAccusation));
  // The two accusations carry the same cards and differ in m_GameEnded alone, so the check must be
  // reading the parent's recorded field. They live in locals because the rows hold plain pointers
  // to them.
  const auto ending = Recorded(std::make_shared<ActionAccuse>(turnSeat, game->Solution()), "\"m_GameEnded\":false",
                               "\"m_GameEnded\":true");
  const auto goingOn = Recorded(std::make_shared<ActionAccuse>(turnSeat, game->Solution()));
  const auto roll = std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{3, 4}, nullptr);
  Expect({
      {"under the accusation that ends it", std::make_shared<ActionEndGame>(), "", ending.get()},
      {"under an accusation that goes on", std::make_shared<ActionEndGame>(), "only an accusation", goingOn.get()},
      {"under a roll", std::make_shared<ActionEndGame>(), "only an accusation", roll.get()},
      {"mid-turn", std::make_shared<ActionEndGame>(), "no human player went out"},
  });
  // Both settings are made before the root is accepted: the human is out and waits at the step
  // that follows a wrong accusation. The "mid-turn" row above shows the same action refused
  // without them.
  auto& human = SeatToSet("me");
  human.ACTION_SetOut();
  human.ACTION_SetLogicState(static_cast<int>(EPlayerState::DecideOnPostWrongAccusationFlow));
  Expect({{"the single player's human out", std::make_shared<ActionEndGame>(), ""}});
  // Changes the game type and nothing else. Among friends the match can go on without the human
  // who went out, so the same seat no longer justifies an end.
  game->ACTION_SetGameType(Vesko::Data::EGameType::PlayWithFriends);
  Expect({{"a human out among friends", std::make_shared<ActionEndGame>(), "only through an accusation"}});
}

TEST_F(SelfCheck, ATurnEndsForTheTurnSeatAndOnlyHumansAreTakenOver) {
  Deal(EGameMode::Classic);
  std::string computer;
  // Keeps the last seat that is not human. The assertion after the loop makes sure there is one,
  // else the id would be empty and the row would be refused for naming no seat.
  for (const auto& seat : game->Players())
    if (seat->PlayerType() != Vesko::Data::EPlayerType::Human) computer = seat->PlayerId();
  ASSERT_FALSE(computer.empty());
  Expect({
      {"the turn seat's end", std::make_shared<ActionEndTurn>(turnSeat), ""},
      {"another seat's end", std::make_shared<ActionEndTurn>(otherSeat), "turn"},
      {"the human taken over", std::make_shared<Vesko::ActionSetPlayerAITakeover>("me", true), ""},
      {"a computer taken over", std::make_shared<Vesko::ActionSetPlayerAITakeover>(computer, true), "computer seat"},
      {"nobody taken over", std::make_shared<Vesko::ActionSetPlayerAITakeover>("ghost", true), "names no seat"},
  });
}

}  // namespace
