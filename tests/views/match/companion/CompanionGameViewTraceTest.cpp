// The phone's presenter as its golden traces record it, per handler, on the
// phone of the acting seat, of another seat and of a player who is out:
// the match start (new and loaded), the turn frame, the dice and the move
// (every square of every room a Variant seat may pick), suggestions with and
// without a reply in Classic and Variant, follow-up questions for asker,
// target and a third phone, each viri-card target and type, right, wrong
// and match-ending wrong accusations, and the post-game. The traces are in
// golden/ beside this file; rebuild them after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CompanionTraceFixture.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"
#include "views/match/companion/CompanionGameView.h"

namespace {

using namespace Vesko;
using CompanionTesting::CompanionTraceTest;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;

// ada's suggestion in the Boathouse: Fenwright (di's suspect) with the
// Sextant. bo holds none of the three, cy the Sextant, di the Boathouse.
class CompanionRoundTest : public CompanionTraceTest {
protected:
  // The base fixture must be set up first, because the board, the match and Card() used here come
  // from it. The four hands and the solution share no card, so each card named in a test has at
  // most one holder, and the three cards of the solution have none.
  void SetUp() override {
    CompanionTraceTest::SetUp();
    // The board is searched by the card id of the location. The loop has no early exit and leaves
    // room null when nothing matches, which the assertion below turns into a failure.
    for (const GameBoard::Location* location : gameBoard->Locations())
      if (location->CardId == "Harrowmere_Boathouse") room = location;
    // A fatal failure in SetUp keeps the test body from running, so neither the lines below nor
    // the tests ever dereference a null room.
    ASSERT_NE(room, nullptr);
    // ada holds none of these three either, so only cy and di can answer, and cy comes before di
    // in play order.
    suggestion = Card("Harrowmere_Fenwright") | Card("Harrowmere_Sextant") | Card("Harrowmere_Boathouse");
    match.Player("ada").ACTION_SetCardHand(Card("Harrowmere_Inkwell") | Card("Harrowmere_Vantreece"));
    match.Player("bo").ACTION_SetCardHand(Card("Harrowmere_Oar") | Card("Harrowmere_Chapel"));
    match.Player("cy").ACTION_SetCardHand(Card("Harrowmere_Sextant") | Card("Harrowmere_Quell"));
    match.Player("di").ACTION_SetCardHand(Card("Harrowmere_Boathouse") | Card("Harrowmere_Hourglass"));
    // Hatpin is in this set and in no hand, which is what the tests rely on when they need a card
    // that nobody holds.
    match.gameData->ACTION_SetSolution(Card("Harrowmere_Sallow") | Card("Harrowmere_Hatpin") | Card("Harrowmere_Observatory"));
    // ada already stands in the room she suggests. The move in the turn frame test goes to this
    // same first locator.
    Place("ada", gameBoard->GetTokenRoomLocators(*room).front());
    const auto& door = room->GetDoors().front();
    // A door joins two tiles, and either of them may be the inner one. The test on PointA picks
    // the opposite tile, so di starts just outside the room: if PointA is inside, di goes to
    // PointB, otherwise to PointA.
    Place("di", room->IsTileInsideLocation(door.PointA) ? door.PointB : door.PointA);
    // The history opens with ada's turn, so whatever a test registers later belongs to that turn.
    // The warning about consequences that follow no shown card depends on this turn holding no
    // such action yet.
    match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("ada"));
  }

  // The action is first carried out on the match and then registered, so its outcome is settled
  // before a test presents it. Each call adds one more suggestion to the history. The caller must
  // keep the returned pointer while presenting, since Present gets only the raw pointer.
  std::shared_ptr<Action::ActionSuggest> Suggest(const std::string& by = "ada") {
    auto action = std::make_shared<Action::ActionSuggest>(by, suggestion);
    action->Do(*match.gameData, *match.context.GetDataStore(), true);
    match.gameData->GameHistory().RegisterAction(action);
    return action;
  }
  // cy answers ada with the Sextant, whatever cy's hand holds at that moment. Unlike Suggest, this
  // helper does not register the action, so the suggestion stays the last entry that the helpers
  // have put into the history.
  std::shared_ptr<Action::ActionSuggestionReply> Reply() {
    auto action = std::make_shared<Action::ActionSuggestionReply>("cy", suggestion, Card("Harrowmere_Sextant"), "ada");
    action->Do(*match.gameData, *match.context.GetDataStore(), false);
    return action;
  }
  // Coins move one at a time through the seat's own actions, and at most one of the two loops
  // runs. From 0 to 2 the second loop gives two coins; from 2 to 1 the first takes one; an equal
  // count changes nothing.
  void SetCoins(const std::string& id, int coins) {
    Data::PlayerData& seat = match.Player(id);
    while (seat.NumCoins() > coins) seat.ACTION_TakeCoin();
    while (seat.NumCoins() < coins) seat.ACTION_GiveCoin();
  }
  // Puts a card with just this target and type in place as the latest one, without presenting a
  // draw. Call it before Present: the tests present the same action objects again for different
  // cards, so the latest card is what makes the traces differ.
  void Drawn(EViriCardTarget target, EViriCardType type) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Target = target;
    card->Type = type;
    match.gameData->ACTION_SetLatestViriCard(card);
  }

  // Not owned: it points at a location of the game board and is valid as long as the board is.
  const GameBoard::Location* room = nullptr;
  // The suspect, weapon and room of the suggestion joined in one set. Suggest and Reply both use
  // it, so a reply always refers to the same three cards as the suggestion before it.
  Data::GameCardSet suggestion;
};

// The same start action is presented twice, and only the game logic in the context differs between
// the two. The expectations below look at the new match; the loaded one is held by the golden
// trace alone.
TEST_F(CompanionRoundTest, MatchStartNewAndLoaded) {
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartGameDispatcher;
  Action::ActionStartGame start;
  std::string text = Present("a new match on ada's phone", dispatcher, &start);
  Logic::LoadGameLogic loader(3);
  // The context keeps a plain pointer to this local object, so the fixture's own logic has to be
  // put back before the loader goes out of scope at the end of the test.
  match.context.SetGameLogic(&loader);
  text += Present("a loaded match on ada's phone", dispatcher, &start);
  match.context.SetGameLogic(&match.gameLogic);
  // Section finds a part of the trace by the title given to Present, so the two strings must stay
  // identical when one is changed.
  const std::string fresh = Section(text, "a new match on ada's phone");
  EXPECT_TRUE(Has(fresh, "ViriSheetSetupDispatcher(ada, false)")) << fresh;
  // Together with the next line this fixes a chain: the layout appears, then the phone waits for
  // the shuffle, and only then are the cards dealt.
  EXPECT_TRUE(Before(fresh, "ShowInGameLayoutDispatcher()", "barrier ShuffleCard")) << fresh;
  EXPECT_TRUE(Before(fresh, "barrier ShuffleCard", "SuggestionCardsDealDispatcher()")) << fresh;
  // The forced overview passes on every screen, settings or not.
  EXPECT_TRUE(Has(fresh, "ViriSheetChangeModeDispatcher(2)")) << fresh;
  // The golden file holds the whole text, both sections in this order. A Present call added, moved
  // or renamed above changes the trace even if the presenter does not.
  ExpectGolden(text, "match_start.trace");
}

// The actions here are built and presented but neither carried out nor registered, so the match
// stays as SetUp left it and both phones see the same state. One set of action objects serves both
// phones, and what differs is whose phone it is.
TEST_F(CompanionRoundTest, TurnFrameOnOwnAndOtherPhones) {
  auto& a = registry.ActionFeedbackDispatchers;
  Action::ActionStartTurn adaTurn("ada");
  Action::ActionSetPlayerState_RollDice adaToRoll("ada");
  Action::ActionRollDice adaRoll("ada", {3, 5}, nullptr);
  Action::ActionSetPlayerState_Move adaToMove("ada");
  Action::ActionMove adaMove("ada", gameBoard->GetTokenRoomLocators(*room).front());
  Action::ActionSetPlayerState_PickTurnEndOption adaChoice("ada");
  Action::ActionSetPlayerState_ConfirmReady adaConfirm("ada");
  Action::ActionSetPlayerState_Ready adaReady("ada");
  Action::ActionEndTurn adaEnd("ada");
  std::string text;
  for (const std::string phone : {"ada", "bo"}) {
    Phone(phone);
    // This suffix makes each title unique per phone; without it the sections of ada and bo could
    // not be told apart by Section.
    const std::string on = " on " + phone + "'s phone";
    text += Present("turn start" + on, a.ActionStartTurnDispatcher, &adaTurn);
    text += Present("roll-dice state" + on, a.ActionSetPlayerState_RollDiceDispatcher, &adaToRoll);
    // Only the phone of the player who rolls has dice in motion. Both fields are set again in each
    // pass, so the roll on bo's phone does not inherit what the pass for ada left behind.
    dice->rolling = phone == "ada";
    dice->framesLeft = 3;
    text += Present("roll" + on, a.ActionRollDiceDispatcher, &adaRoll);
    text += Present("move state" + on, a.ActionSetPlayerState_MoveDispatcher, &adaToMove);
    text += Present("move" + on, a.ActionMoveDispatcher, &adaMove);
    text += Present("turn-end choice" + on, a.ActionSetPlayerState_PickTurnEndOptionDispatcher, &adaChoice);
    text += Present("confirm-ready, no suggestion" + on, a.ActionSetPlayerState_ConfirmReadyDispatcher, &adaConfirm);
    text += Present("ready" + on, a.ActionSetPlayerState_ReadyDispatcher, &adaReady);
    text += Present("turn end" + on, a.ActionEndTurnDispatcher, &adaEnd);
  }
  // The turn's start calls the others to the main screen, not its player.
  EXPECT_FALSE(Has(Section(text, "turn start on ada's phone"), "ChangeCompanionCallToActionVisibilityState(true)"));
  // The pair of expectations is needed: the first alone would also pass if the call to action were
  // never shown to anyone.
  EXPECT_TRUE(Has(Section(text, "turn start on bo's phone"), "ChangeCompanionCallToActionVisibilityState(true)"));
  // Another seat's roll and move prompts show nothing; its roll only stops the shuffle.
  EXPECT_EQ(Section(text, "roll-dice state on bo's phone"), "");
  EXPECT_EQ(Section(text, "move state on bo's phone"), "");
  // Equality with the whole section is stricter than a search: any further step on bo's phone,
  // such as a roll view or a rumble, fails here.
  EXPECT_EQ(Section(text, "roll on bo's phone"), "0 stop sound SFX_DiceShuffle\n");
  const std::string ownRoll = Section(text, "roll-dice state on ada's phone");
  // This and the next line fix the order of ada's prompt: wait for the main screen to show the
  // dice, then vibrate, then drop the call to action. A vibration before the barrier would call
  // her to dice that are not there yet.
  EXPECT_TRUE(Before(ownRoll, "barrier ShowDice", "rumble soft")) << ownRoll;
  EXPECT_TRUE(Before(ownRoll, "rumble soft", "ChangeCompanionCallToActionVisibilityState(false)")) << ownRoll;
  EXPECT_TRUE(Has(ownRoll, "ShowRollDiceViewDispatcher(ada)")) << ownRoll;
  // The turn-end options go only on the phone of the turn's player.
  EXPECT_TRUE(Has(Section(text, "turn end on ada's phone"), "HideTurnEndOptionsViewDispatcher()"));
  EXPECT_FALSE(Has(Section(text, "turn end on bo's phone"), "HideTurnEndOptionsViewDispatcher()"));
  ExpectGolden(text, "turn_frame.trace");
}

// The expected number of squares is worked out from the board rather than written down, so the
// test follows a change of the board's data, while the golden trace has to be rebuilt for it.
TEST_F(CompanionRoundTest, VariantMovePromptLightsEveryRoomSquare) {
  auto& a = registry.ActionFeedbackDispatchers;
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  // This must be the same number as the one passed to GetAllowedLocationsToPick below, or the
  // expected rooms and the lit ones are taken from different ranges.
  match.Player("ada").ACTION_SetAllowedSpacesToMove(8);
  Action::ActionSetPlayerState_Move adaToMove("ada");
  const std::string text = Present("Variant move state on ada's phone", a.ActionSetPlayerState_MoveDispatcher, &adaToMove);
  std::size_t squares = 0;
  const Data::PlayerData& ada = match.Player("ada");
  const auto rooms = gameBoard->GetAllowedLocationsToPick(gameBoard->GetBoardLocation(ada.BoardPosition()), 8);
  // Without any room in reach the sum below would be 0, and a prompt that lights nothing would
  // pass the comparison.
  ASSERT_FALSE(rooms.empty());
  // Adds up the squares of all rooms in reach, counting a null entry as 0. Two rooms of 9 and 12
  // squares, for example, would require 21 lit squares.
  for (const GameBoard::Location* location : rooms) squares += location ? location->Spaces.size() : 0;
  const auto& lit = board.tokens.at("ada")->lit;
  EXPECT_EQ(lit.size(), squares);
  // Every lit square carries distance 0, so no square of a room is marked as farther away than
  // another.
  for (const auto& [square, distance] : lit) EXPECT_EQ(distance, 0);
  ExpectGolden(text, "move_variant.trace");
}

// Each of the six rounds, two modes on three phones, makes its own suggestion and reply, so no
// phone is shown an action left over from another. The hands are emptied of the suggested cards
// only after these rounds, and bo goes out last, because neither change is undone.
TEST_F(CompanionRoundTest, SuggestionsWithAndWithoutReply) {
  auto& a = registry.ActionFeedbackDispatchers;
  Action::ActionSetPlayerState_PickSuggestion adaToSuggest("ada");
  Action::ActionSetPlayerState_PickSuggestionReply cyToReply("cy");
  std::string text;
  text += Present("pick-suggestion state on ada's phone", a.ActionSetPlayerState_PickSuggestionDispatcher, &adaToSuggest);
  Phone("bo");
  text += Present("pick-suggestion state on bo's phone", a.ActionSetPlayerState_PickSuggestionDispatcher, &adaToSuggest);
  for (const auto& [mode, modeName] : {std::pair{Data::EGameMode::Classic, "Classic"}, std::pair{Data::EGameMode::Variant, "Variant"}}) {
    match.gameData->ACTION_SetGameMode(mode);
    for (const std::string phone : {"ada", "cy", "bo"}) {
      Phone(phone);
      const std::string on = std::string(modeName) + " on " + phone + "'s phone";
      // Suggest has to run after the mode is set and before the presentation, since it carries the
      // action out on the match and registers it. Six rounds leave six suggestions in the history.
      auto suggest = Suggest();
      text += Present("answered suggestion, " + on, a.ActionSuggestDispatcher, suggest.get());
      text += Present("cy to answer, " + on, a.ActionSetPlayerState_PickSuggestionReplyDispatcher, &cyToReply);
      auto reply = Reply();
      text += Present("cy answered, " + on, a.ActionSuggestionReplyDispatcher, reply.get());
    }
  }
  // Nobody holds a card: every phone waits and says so.
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  // Taking the Sextant from cy and the Boathouse from di leaves no seat with a suggested card: ada
  // and bo never had one. Both hands must change, or di would still be able to answer.
  match.Player("cy").ACTION_SetCardHand(Card("Harrowmere_Quell"));
  match.Player("di").ACTION_SetCardHand(Card("Harrowmere_Hourglass"));
  Phone("bo");
  auto unanswered = Suggest();
  text += Present("unanswered suggestion, Classic on bo's phone", a.ActionSuggestDispatcher, unanswered.get());
  // An out player's phone shows none of it.
  match.Player("bo").ACTION_SetOut();
  // The suggestion is made again after bo went out, so the action is carried out on a match in
  // which bo no longer plays. The phone is still bo's from the unanswered case.
  auto outSuggest = Suggest();
  text += Present("suggestion on the phone of bo, who is out", a.ActionSuggestDispatcher, outSuggest.get());
  auto outReply = Reply();
  text += Present("reply on the phone of bo, who is out", a.ActionSuggestionReplyDispatcher, outReply.get());

  const std::string classicAnswered = Section(text, "answered suggestion, Classic on bo's phone");
  // The search is for any barrier, whatever it waits for. In Classic an answered suggestion must
  // not hold bo's phone at this point, whereas the unanswered one below does wait, as no reply
  // will follow.
  EXPECT_EQ(classicAnswered.find("barrier"), std::string::npos) << "the outcome comes with the reply\n" << classicAnswered;
  const std::string unansweredText = Section(text, "unanswered suggestion, Classic on bo's phone");
  EXPECT_TRUE(Before(unansweredText, "barrier ShowSuggestionResult", "ShowPlayerAvatarReplyDispatcher(bo, false)"));
  EXPECT_NE(unansweredText.find("ShowTurnStatusBannerViewAtPosition("), std::string::npos) << unansweredText;
  // The counterpart to the Classic case: with the same answered suggestion, the Variant phone
  // already waits for the result when the suggestion itself is presented.
  EXPECT_TRUE(Has(Section(text, "answered suggestion, Variant on bo's phone"), "barrier ShowSuggestionResult"));
  // The shown card alone is lit in cy's column on the responder's and the
  // suggester's phones; a third phone lights the whole suggestion there.
  const auto columns = [&](const std::string& name) {
    const std::string section = Section(text, name);
    const std::size_t at = section.find("ViriSheetHighlightColumnsDispatcher(columns{cy ");
    return at == std::string::npos ? std::string() : section.substr(at, section.find('\n', at) - at);
  };
  const std::string shown = columns("cy answered, Classic on ada's phone");
  // Fatal on purpose: if nothing were lit on ada's phone, the equality below could hold between
  // two empty strings and prove nothing.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(columns("cy answered, Classic on cy's phone"), shown);
  EXPECT_NE(columns("cy answered, Classic on bo's phone"), shown);
  // Goes with the inequality above, which an empty result would also satisfy. bo's phone must
  // light something in cy's column, just not the same cards.
  EXPECT_FALSE(columns("cy answered, Classic on bo's phone").empty());
  // Only bo, between the suggester and cy, is marked as passing.
  const std::string reply = Section(text, "cy answered, Classic on ada's phone");
  // Play runs ada, bo, cy, di. The question passes bo, who has nothing to show, and stops at cy,
  // so di is never asked and must not be marked.
  EXPECT_TRUE(Has(reply, "ShowPlayerAvatarReplyDispatcher(bo, false)")) << reply;
  EXPECT_FALSE(Has(reply, "ShowPlayerAvatarReplyDispatcher(di, false)")) << reply;
  EXPECT_TRUE(Has(Section(text, "cy answered, Classic on cy's phone"), "HidePlayerHandView()"));
  EXPECT_EQ(Section(text, "cy to answer, Classic on bo's phone"), "");
  EXPECT_TRUE(Before(Section(text, "cy to answer, Classic on cy's phone"), "barrier PickSuggestionReply", "rumble soft"));
  // A third phone in Variant sees no card of another seat's hand in the reply view.
  const std::string variantThird = Section(text, "cy answered, Variant on bo's phone");
  // The searched text breaks off after the word cards, so a list of any content would be found,
  // not just one particular card.
  EXPECT_EQ(variantThird.find("ShowPassivePlayerReplyDispatcher(ada, di, 0, cards"), std::string::npos) << variantThird;
  EXPECT_EQ(Section(text, "suggestion on the phone of bo, who is out"), "(no steps)\n");
  EXPECT_EQ(Section(text, "reply on the phone of bo, who is out"), "(no steps)\n");
  ExpectGolden(text, "suggestions.trace");
}

// On each phone the question is presented between two prompts to ask, one before and one after it
// is registered. The coins are put back at the end of each pass, so all three phones are shown the
// same balances.
TEST_F(CompanionRoundTest, FollowUpForAskerTargetAndThirdPhone) {
  auto& a = registry.ActionFeedbackDispatchers;
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  SetCoins("ada", 2);
  SetCoins("cy", 1);
  Action::ActionSetPlayerState_PickFollowUpQuestion adaToAsk("ada");
  std::string text;
  for (const std::string phone : {"ada", "cy", "bo"}) {
    Phone(phone);
    text += Present("pick-follow-up state, first question, on " + phone + "'s phone",
                    a.ActionSetPlayerState_PickFollowUpQuestionDispatcher, &adaToAsk);
    // The Sextant is in cy's hand, so the question has something to reveal, and the two
    // expectations on the card list below can tell the phones apart.
    auto question = std::make_shared<Action::ActionFollowUpQuestion>("ada", "cy", Card("Harrowmere_Sextant"));
    question->Do(*match.gameData, *match.context.GetDataStore(), false);
    text += Present("question on " + phone + "'s phone", a.ActionFollowUpQuestionDispatcher, question.get());
    // Registered only after its own presentation: the prompt that follows is the one that should
    // find this question in the history.
    match.gameData->GameHistory().RegisterAction(question);
    text += Present("pick-follow-up state after a question, on " + phone + "'s phone",
                    a.ActionSetPlayerState_PickFollowUpQuestionDispatcher, &adaToAsk);
    // Carrying out the question has changed the balance, so it is reset for the next phone.
    // Otherwise ada would run out of coins during the loop and the later phones would show a
    // different case.
    SetCoins("ada", 2);
    SetCoins("cy", 1);
  }
  // The last coin spent: no offer of another question.
  Phone("ada");
  SetCoins("ada", 1);
  auto last = std::make_shared<Action::ActionFollowUpQuestion>("ada", "cy", Card("Harrowmere_Quell"));
  last->Do(*match.gameData, *match.context.GetDataStore(), false);
  text += Present("the asker's last coin, on ada's phone", a.ActionFollowUpQuestionDispatcher, last.get());

  // The asker's phone goes on without waiting for the main screen, while the target's and the
  // third phone wait for it to show the question.
  EXPECT_EQ(Section(text, "question on ada's phone").find("barrier"), std::string::npos);
  EXPECT_TRUE(Has(Section(text, "question on cy's phone"), "barrier ShowFollowUpQuestion"));
  EXPECT_TRUE(Has(Section(text, "question on bo's phone"), "barrier ShowFollowUpQuestion"));
  // In the loop ada starts with 2 coins and has 1 left after the question, so another is offered.
  // In the last case she starts with 1 and has 0 left, so the offer must be missing.
  EXPECT_TRUE(Has(Section(text, "question on ada's phone"), "ShowAskFollowUpView()"));
  EXPECT_FALSE(Has(Section(text, "the asker's last coin, on ada's phone"), "ShowAskFollowUpView()"));
  // The answer is seen by the asker and the target only.
  const std::string asked = "cards[" + std::to_string(Card("Harrowmere_Sextant").Value()) + "]";
  EXPECT_NE(Section(text, "question on cy's phone").find("ShowPassivePlayerReplyDispatcher(ada, cy, 3, " + asked + ")"),
            std::string::npos);
  // The third phone gets the same step with the same seats and number as the target's, but with an
  // empty card list: bo learns that there was an answer, not which card it concerned.
  EXPECT_NE(Section(text, "question on bo's phone").find("ShowPassivePlayerReplyDispatcher(ada, cy, 3, cards[])"),
            std::string::npos)
      << Section(text, "question on bo's phone");
  ExpectGolden(text, "follow_up.trace");
}

// Eight kinds of card, each with two presentations on two phones and one more for di's own choice,
// make 40 sections. The action objects stay the same throughout; the latest card and the phone are
// what vary.
TEST_F(CompanionRoundTest, ViriCardChoicesPerTargetAndType) {
  auto& a = registry.ActionFeedbackDispatchers;
  match.gameData->ACTION_SetGameMode(Data::EGameMode::ViriCards);
  // The name becomes part of the section titles, so it has to be unique within the list, and the
  // expectations below search for it word for word.
  struct Kind {
    EViriCardTarget target;
    EViriCardType type;
    const char* name;
  };
  const std::vector<Kind> kinds = {
      {EViriCardTarget::Suspect, EViriCardType::RevealSingle, "suspect, reveal single"},
      {EViriCardTarget::Weapon, EViriCardType::RevealChoice, "weapon, reveal choice"},
      {EViriCardTarget::Location, EViriCardType::RevealSingle, "location, reveal single"},
      {EViriCardTarget::Player, EViriCardType::RevealSingle, "player, reveal single"},
      {EViriCardTarget::Player, EViriCardType::RevealChoice, "player, reveal choice"},
      {EViriCardTarget::AllPlayers, EViriCardType::RevealSingle, "all players, reveal single"},
      {EViriCardTarget::AllPlayersToLeftPlayer, EViriCardType::RevealSingle, "all players to the left, reveal single"},
      {EViriCardTarget::Location, EViriCardType::LocationChoice, "location choice"},
  };
  Action::ActionDrawViriCard draw("ada");
  Action::ActionSetPlayerState_ViriCardPickCard adaPicks("ada");
  Action::ActionSetPlayerState_ViriCardPickCard diPicks("di");
  Action::ActionSetPlayerState_ViriCardPickPlayer adaPicksPlayer("ada");
  Action::ActionSetPlayerState_ViriCardRespond cyResponds("cy", Card("Harrowmere_Sextant").Value());
  Action::ActionCardPickedToRevealForViriCard cyPicked("cy", Card("Harrowmere_Sextant").Value());
  Action::ActionViriCardPickedSingleCardToBeRevealed adaPickedHeld("ada", Card("Harrowmere_Sextant").Value());
  // Hatpin belongs to the solution, so no seat can own it. Next to the Sextant, which cy holds, it
  // gives the two outcomes for a picked card.
  Action::ActionViriCardPickedSingleCardToBeRevealed adaPickedNobody("ada", Card("Harrowmere_Hatpin").Value());
  Action::ActionExitViriCardFlow exit("ada");
  std::string text;
  text += Present("draw on ada's phone", a.ActionDrawViriCardDispatcher, &draw);
  for (const Kind& kind : kinds) {
    // Has to come before the presentations of this kind, which would otherwise run with the card
    // of the previous one.
    Drawn(kind.target, kind.type);
    for (const std::string phone : {"ada", "di"}) {
      Phone(phone);
      const std::string on = std::string(kind.name) + ", on " + phone + "'s phone";
      text += Present("ada picks a card: " + on, a.ActionSetPlayerState_ViriCardPickCardDispatcher, &adaPicks);
      text += Present("cy to respond: " + on, a.ActionSetPlayerState_ViriCardRespondDispatcher, &cyResponds);
    }
    // Each phone's own card choice for the all-players cards.
    Phone("di");
    text += Present("di picks a card: " + std::string(kind.name) + ", on di's phone",
                    a.ActionSetPlayerState_ViriCardPickCardDispatcher, &diPicks);
  }
  Drawn(EViriCardTarget::Player, EViriCardType::RevealChoice);
  Phone("ada");
  text += Present("ada picks a player, on ada's phone", a.ActionSetPlayerState_ViriCardPickPlayerDispatcher, &adaPicksPlayer);
  Phone("cy");
  text += Present("cy to respond, on cy's phone", a.ActionSetPlayerState_ViriCardRespondDispatcher, &cyResponds);
  text += Present("cy picked, on cy's phone", a.ActionCardPickedToRevealForViriCardDispatcher, &cyPicked);
  // Presented while the latest card still targets a player. The category card is put in place only
  // afterwards, for the two picks on ada's phone.
  text += Present("ada picked, player card, on cy's phone", a.ActionViriCardPickedSingleCardToBeRevealedDispatcher, &adaPickedHeld);
  Drawn(EViriCardTarget::Weapon, EViriCardType::RevealSingle);
  Phone("ada");
  text += Present("ada picked a held card, on ada's phone", a.ActionViriCardPickedSingleCardToBeRevealedDispatcher, &adaPickedHeld);
  text += Present("ada picked a card nobody holds, on ada's phone", a.ActionViriCardPickedSingleCardToBeRevealedDispatcher, &adaPickedNobody);
  text += Present("the flow ends, on ada's phone", a.ActionExitViriCardFlowDispatcher, &exit);

  // The all-players choice: to the left names the next seat in play order,
  // wrapping from the last; without a direction none.
  EXPECT_NE(Section(text, "di picks a card: all players to the left, reveal single, on di's phone")
                .find("ShowPlayerHandViewForViriCardDispatcher(di, ada, "),
            std::string::npos);
  EXPECT_NE(Section(text, "di picks a card: all players, reveal single, on di's phone")
                .find("ShowPlayerHandViewForViriCardDispatcher(di, , "),
            std::string::npos);
  // The drawer's phone does not vibrate for the all-players choice; others do.
  EXPECT_FALSE(Has(Section(text, "ada picks a card: all players, reveal single, on ada's phone"), "rumble soft"));
  EXPECT_TRUE(Has(Section(text, "di picks a card: all players, reveal single, on di's phone"), "rumble soft"));
  // A category card: the pick-card view, then one soft rumble, on the drawer's phone only.
  EXPECT_TRUE(Before(Section(text, "ada picks a card: suspect, reveal single, on ada's phone"),
                     "ShowViriCardPickCardView(ada, 0)", "rumble soft"));
  // The exact text shows that on a phone other than the drawer's a category card closes the player
  // picker and does nothing else: no view to pick a card and no rumble.
  EXPECT_EQ(Section(text, "ada picks a card: suspect, reveal single, on di's phone"), "0 HideViriCardPickPlayerView()\n");
  EXPECT_NE(Section(text, "ada picked a card nobody holds, on ada's phone").find("ShowNoOwnershipBanner("), std::string::npos);
  // The Sextant has an owner, so the banner must stay away. Without this line a banner shown after
  // every pick would go unnoticed.
  EXPECT_EQ(Section(text, "ada picked a held card, on ada's phone").find("ShowNoOwnershipBanner("), std::string::npos);
  ExpectGolden(text, "viricard_choices.trace");
}

// The order in this test matters: showing a card is carried out early but put into the history
// late, so that the consequences can be presented first without a shown card in the turn and then
// with one.
TEST_F(CompanionRoundTest, ViriCardRevealsAndConsequences) {
  auto& a = registry.ActionFeedbackDispatchers;
  match.gameData->ACTION_SetGameMode(Data::EGameMode::ViriCards);
  Drawn(EViriCardTarget::Player, EViriCardType::RevealChoice);
  auto toAda = std::make_shared<Action::ActionShowCardForViriCard>("ada", Card("Harrowmere_Sextant").Value(), "cy", "ada");
  // Carried out once and then presented on three phones. Presenting the action again needs no
  // second run on the match.
  toAda->Do(*match.gameData, *match.context.GetDataStore(), false);
  std::string text;
  for (const std::string phone : {"ada", "cy", "bo"}) {
    Phone(phone);
    text += Present("cy shows ada a card, on " + phone + "'s phone", a.ActionShowCardForViriCardDispatcher, toAda.get());
  }
  Drawn(EViriCardTarget::Weapon, EViriCardType::RevealSingle);
  auto toAll = std::make_shared<Action::ActionShowCardForViriCard>("ada", Card("Harrowmere_Sextant").Value(), "cy", "");
  toAll->Do(*match.gameData, *match.context.GetDataStore(), false);
  // Hatpin is one of the solution's cards, so this reveal has no seat as its holder, unlike the
  // Sextant above, which comes from cy.
  auto envelope = std::make_shared<Action::ActionShowCardForViriCard>("ada", Card("Harrowmere_Hatpin").Value(), "", "");
  envelope->Do(*match.gameData, *match.context.GetDataStore(), false);
  Phone("bo");
  text += Present("a card shown to everyone, on bo's phone", a.ActionShowCardForViriCardDispatcher, toAll.get());
  text += Present("a card of the envelope, on bo's phone", a.ActionShowCardForViriCardDispatcher, envelope.get());

  Drawn(EViriCardTarget::AllPlayers, EViriCardType::RevealSingle);
  // Each seat reveals a card that its hand from SetUp really contains, and all four seats are
  // named. The list below names only ada and cy, so bo and di must each be reported.
  auto everyone = std::make_shared<Action::ActionShowCardsForViriCard>(std::vector<Action::ActionShowCardsForViriCard::CardToReveal>{
      {"ada", Card("Harrowmere_Inkwell").Value()},
      {"bo", Card("Harrowmere_Oar").Value()},
      {"cy", Card("Harrowmere_Sextant").Value()},
      {"di", Card("Harrowmere_Hourglass").Value()}});
  everyone->Do(*match.gameData, *match.context.GetDataStore(), false);
  Phone("bo");
  text += Present("everyone reveals a card, on bo's phone", a.ActionShowCardsForViriCardDispatcher, everyone.get());
  auto lacking = std::make_shared<Action::ActionShowCardsForViriCard>(std::vector<Action::ActionShowCardsForViriCard::CardToReveal>{
      {"ada", Card("Harrowmere_Inkwell").Value()}, {"cy", Card("Harrowmere_Sextant").Value()}});
  // The capture starts here, after the complete reveal. The two warnings expected below therefore
  // cannot come from any earlier presentation.
  Testing::LogCapture logs;
  text += Present("a reveal that lacks two seats, on bo's phone", a.ActionShowCardsForViriCardDispatcher, lacking.get());
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "The revealed cards name no card of the seat bo"));
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "The revealed cards name no card of the seat di"));

  Action::ActionSetPlayerState_ViewViriCardsConsequences adaViews("ada");
  Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences adaWaits("ada");
  Action::ActionSetPlayerState_WaitForAllPlayersToChooseLocationOrCardForViriCard adaWaitsForChoices("ada");
  Phone("ada");
  Drawn(EViriCardTarget::Weapon, EViriCardType::RevealSingle);
  // Drops the warnings about the missing seats, so the next expectation reads only what the
  // consequences log.
  logs.Clear();
  text += Present("consequences with no shown card this turn, on ada's phone",
                  a.ActionSetPlayerState_ViewViriCardsConsequencesDispatcher, &adaViews);
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "follow no shown card"));
  // Only now does the history contain a shown card for this turn. Moved above the previous
  // presentation, this line would take away the case that the warning is about.
  match.gameData->GameHistory().RegisterAction(toAll);
  text += Present("consequences after a shown card, on ada's phone",
                  a.ActionSetPlayerState_ViewViriCardsConsequencesDispatcher, &adaViews);
  text += Present("waiting for everyone to view them, on ada's phone",
                  a.ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher, &adaWaits);
  // The dispatcher's name is shorter than that of the action it carries; the action set up for it
  // is the one that waits for a location or card choice.
  text += Present("waiting for everyone's choice, on ada's phone",
                  a.ActionSetPlayerState_WaitForViriCardActionsDispatcher, &adaWaitsForChoices);
  Phone("bo");
  text += Present("consequences, on bo's phone", a.ActionSetPlayerState_ViewViriCardsConsequencesDispatcher, &adaViews);

  // Shown to ada: ada's phone presents it, cy's (the holder) has only notes, bo's nothing.
  EXPECT_NE(Section(text, "cy shows ada a card, on ada's phone").find("ShowPassivePlayerReplyDispatcher(ada, cy"),
            std::string::npos);
  // Looks for Show anywhere in the section, so it rules out every view whose name contains it
  // while leaving room for changes to cy's notes.
  EXPECT_EQ(Section(text, "cy shows ada a card, on cy's phone").find("Show"), std::string::npos);
  EXPECT_EQ(Section(text, "cy shows ada a card, on bo's phone"), "(no steps)\n");
  // The local player's own card comes last, each answer held for the set time.
  const std::string all = Section(text, "everyone reveals a card, on bo's phone");
  // The three comparisons join into one order, cy, di, ada, bo: play order from the seat after bo,
  // which puts bo's own card at the end. Each pair alone would leave the place of the other seats
  // open.
  EXPECT_TRUE(Before(all, "ShowPassivePlayerInteractionViewDispatcher(cy)", "ShowPassivePlayerInteractionViewDispatcher(di)"));
  EXPECT_TRUE(Before(all, "ShowPassivePlayerInteractionViewDispatcher(ada)", "ShowPassivePlayerInteractionViewDispatcher(bo)"));
  EXPECT_TRUE(Before(all, "ShowPassivePlayerInteractionViewDispatcher(di)", "ShowPassivePlayerInteractionViewDispatcher(ada)"));
  // When no shown card is found the banner stays; with one it is hidden. The two sections use the
  // same action and differ only in the history.
  EXPECT_FALSE(Has(Section(text, "consequences with no shown card this turn, on ada's phone"), "HideTurnStatusBannerView()"));
  EXPECT_TRUE(Has(Section(text, "consequences after a shown card, on ada's phone"), "HideTurnStatusBannerView()"));
  EXPECT_EQ(Section(text, "consequences, on bo's phone"), "(no steps)\n");
  ExpectGolden(text, "viricard_reveals.trace");
}

// The match is worn down step by step and not restored: ada accuses wrongly, bo and di are set
// out, then cy accuses wrongly as the last seat. The sections after that run on a match that
// nobody is still playing.
TEST_F(CompanionRoundTest, AccusationsAndTheEndOfTheMatch) {
  auto& a = registry.ActionFeedbackDispatchers;
  // Only the suspect is wrong, Fenwright in place of Sallow, while weapon and room match the
  // solution. Two right cards out of three must still count as a wrong accusation.
  const Data::GameCardSet wrong = Card("Harrowmere_Fenwright") | Card("Harrowmere_Hatpin") | Card("Harrowmere_Observatory");
  // Taken from the match instead of being spelled out, so it stays right if the solution in SetUp
  // changes.
  const Data::GameCardSet right = match.gameData->Solution();
  Action::ActionSetPlayerState_PickAccusation adaToAccuse("ada");
  std::string text = Present("pick-accusation state, on ada's phone", a.ActionSetPlayerState_PickAccusationDispatcher, &adaToAccuse);
  Phone("bo");
  text += Present("pick-accusation state, on bo's phone", a.ActionSetPlayerState_PickAccusationDispatcher, &adaToAccuse);

  // A wrong accusation the match survives: the accuser's phone tells the
  // main screen, which releases the others.
  auto wrongAccusation = std::make_shared<Action::ActionAccuse>("ada", wrong);
  wrongAccusation->Do(*match.gameData, *match.context.GetDataStore(), true);
  for (const std::string phone : {"ada", "bo"}) {
    Phone(phone);
    // Messages add up over presentations, so the list is emptied for each phone. The count below
    // then belongs to this one alone: 1 for ada, who accused, and 0 for bo.
    link.sent.clear();
    text += Present("a wrong accusation, on " + phone + "'s phone", a.ActionAccuseDispatcher, wrongAccusation.get());
    EXPECT_EQ(link.sent.size(), phone == "ada" ? 1u : 0u) << phone;
  }
  Phone("ada");
  Action::ActionSetPlayerState_DecideOnPostWrongAccusationFlow adaDecides("ada");
  // Out of the room the confirmation does not wait.
  match.room->inRoom = false;
  text += Present("after the wrong accusation, on ada's phone (no longer in a room)",
                  a.ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher, &adaDecides);
  // Put back at once, so that the presentations that follow run in a room again and their waits
  // are recorded as usual.
  match.room->inRoom = true;
  Phone("bo");
  text += Present("after ada's wrong accusation, on bo's phone",
                  a.ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher, &adaDecides);

  // A wrong accusation after which nobody is left: no message to the main screen.
  auto ending = std::make_shared<Action::ActionAccuse>("cy", wrong);
  // bo and di have to be out before cy's accusation is carried out, so that no seat remains after
  // it. ada is already out through her own wrong accusation.
  match.Player("bo").ACTION_SetOut();
  match.Player("di").ACTION_SetOut();
  ending->Do(*match.gameData, *match.context.GetDataStore(), true);
  Phone("cy");
  link.sent.clear();
  text += Present("a match-ending wrong accusation, on cy's phone", a.ActionAccuseDispatcher, ending.get());
  EXPECT_TRUE(link.sent.empty());
  Phone("di");
  text += Present("a match-ending wrong accusation, on di's phone", a.ActionAccuseDispatcher, ending.get());

  // Presented but never carried out: the match has already ended through cy's wrong accusation,
  // and here only the phones' reaction to a right one is wanted.
  auto correct = std::make_shared<Action::ActionAccuse>("cy", right);
  Phone("cy");
  text += Present("a right accusation, on cy's phone", a.ActionAccuseDispatcher, correct.get());
  // bo is out by now. Unlike a suggestion, which an out player's phone skips, the right accusation
  // must still reach this phone.
  Phone("bo");
  text += Present("a right accusation, on bo's phone", a.ActionAccuseDispatcher, correct.get());

  Action::ActionEndGame end;
  text += Present("the end of the match, on bo's phone", a.ActionEndGameDispatcher, &end);
  Action::PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase boEnters("bo");
  Action::PostGameAnalysis::ActionSetPlayerState_EnterPostGameAnalysisPhase cyEnters("cy");
  // This dispatcher has the same name as the action class, without the usual ending, so a search
  // for the other dispatchers' pattern will miss it.
  text += Present("bo enters the post-game, on bo's phone", a.ActionSetPlayerState_EnterPostGameAnalysisPhase, &boEnters);
  text += Present("cy enters the post-game, on bo's phone", a.ActionSetPlayerState_EnterPostGameAnalysisPhase, &cyEnters);
  Action::PostGameAnalysis::ActionSetViriSheetDataForComparison boNotes("bo", nullptr);
  // The result shown with the notes follows the accusation registered last. Here that is the right
  // one; two lines on, the wrong one is added after it and the same notes give the other result.
  // Swapping the two registrations would swap the outcomes.
  match.gameData->GameHistory().RegisterAction(correct);
  text += Present("bo's notes handed in after a right accusation", a.ActionViriSheetDataForComparisonReceived, &boNotes);
  match.gameData->GameHistory().RegisterAction(ending);
  text += Present("bo's notes handed in after a wrong one", a.ActionViriSheetDataForComparisonReceived, &boNotes);

  EXPECT_TRUE(Has(Section(text, "a wrong accusation, on ada's phone"), "sent to the main screen ShowAccusationResult"));
  // bo's phone first waits for the result on the main screen and only then announces that ada's
  // seat is taken over, so the change of seat cannot give the result away early.
  EXPECT_TRUE(Before(Section(text, "a wrong accusation, on bo's phone"), "barrier ShowAccusationResult",
                     "AIReplacementEventDispatcher(ada)"));
  EXPECT_EQ(Section(text, "a right accusation, on bo's phone").find("barrier"), std::string::npos);
  EXPECT_TRUE(Has(Section(text, "a right accusation, on bo's phone"), "ViriSheetChangeModeDispatcher(0)"));
  EXPECT_TRUE(Has(Section(text, "bo enters the post-game, on bo's phone"), "barrier EndCutsceneFinished"));
  // Another seat entering the post-game must leave bo's phone alone, whereas bo's own entry waits
  // for the end cutscene.
  EXPECT_EQ(Section(text, "cy enters the post-game, on bo's phone"), "");
  // cy made the accusation, yet the score step names bo: the flag gives the outcome of the
  // registered accusation, not whether the player named in the step was the one who accused.
  EXPECT_TRUE(Has(Section(text, "bo's notes handed in after a right accusation"),
                  "ShowPlayerScoreCompanionAppDispatcher(bo, true)"));
  EXPECT_TRUE(Has(Section(text, "bo's notes handed in after a wrong one"), "ShowPlayerScoreCompanionAppDispatcher(bo, false)"));
  ExpectGolden(text, "accusations.trace");
}

}  // namespace
