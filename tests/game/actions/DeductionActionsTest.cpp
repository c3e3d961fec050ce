// The suggestion, reply, key-question and accusation actions on a table
// whose hands the test chose (DealtTable): who refutes, who learns what,
// coins, and how the match ends.

#include <gtest/gtest.h>

#include "DeductionTableSupport.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionPickFollowUpQuestionPlayer.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/IFeedback.h"
#include "game/host/IPresentationServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/ViriSheetNotes.h"
#include "../support/RecordingServices.h"
#include "core/logging/M.h"
#include "support/TestSupport.h"

namespace {

using namespace ReplayTesting;
using namespace Vesko::Action;
using Vesko::Data::EGameMode;
using Vesko::Data::EViriSheetNote;
using Vesko::Data::GameCardSet;
using Vesko::DataStore::ECardCategory;
using Vesko::Players::EPlayerState;

// Seats A (0, suggests), B (1), C (2) and D (3): C holds the first suspect
// and weapon, D the first room, B none of the three.
DealtTable FourSeats(EGameMode mode) {
  // Each entry is category, slot and seat: {Weapon, 0, 2} puts the first weapon in C's hand. The
  // tests below rely on B being examined before C, and C before D.
  return DealtTable(4, mode, {{ECardCategory::Suspect, 0, 2}, {ECardCategory::Weapon, 0, 2}, {ECardCategory::Room, 0, 3}});
}

GameCardSet FirstOfEach(const DealtTable& t) { return t.Suspect(0).Add(t.Weapon(0)).Add(t.Room(0)); }

// The seat-state classes and seats of the consequences, in order.
std::vector<std::string> Consequences(const BaseAction& action) {
  // Turned into text so one comparison checks the number, order, seat and state of the
  // consequences. A class that is not a seat state appears with its own ToString.
  std::vector<std::string> out;
  for (const auto& c : action.Consequences()) {
    const auto* seatState = dynamic_cast<const ActionSetPlayerState*>(c.get());
    out.push_back(seatState ? seatState->ToString() : c->ToString());
  }
  return out;
}

// Must match the wording of ActionSetPlayerState::ToString: "bo" and "Move" give "Set bo's state
// to Move".
std::string StateText(const std::string& id, const char* state) { return "Set " + id + "'s state to " + state; }

// Looks at the cell for one card in the column about another seat, on owner's assisted sheet. It
// is true when at least one of the bits is set, so EXPECT_TRUE with a combined mask accepts either
// mark while EXPECT_FALSE demands that none is there.
bool Note(const DealtTable& t, int owner, int column, GameCardSet card, std::uint32_t bits) {
  const auto* hand = t.Seat(owner).AssistedViriSheetNotes()->GetPlayerHandInfo(t.Id(column));
  // The cell index is the card's bit position, so card must hold a single card; an empty set is
  // turned into -1 instead.
  return (hand->GetCell(card.Unpack().empty() ? -1 : GameCardSet::BitIndex(card.Value())).RawValue() & bits) != 0;
}
constexpr std::uint32_t kCross = static_cast<std::uint32_t>(EViriSheetNote::Cross);
constexpr std::uint32_t kTick = static_cast<std::uint32_t>(EViriSheetNote::Tick);
constexpr std::uint32_t kEye = static_cast<std::uint32_t>(EViriSheetNote::Eye);
constexpr std::uint32_t kNumbers = Vesko::Data::ViriSheetNotes::kNumberNotesMask;

// Reads the AI sheet, which is kept apart from the assisted notes that Note reads. The tests check
// both, since the actions write to both.
const Vesko::AI::AIViriSheet::HandInfo& Knows(const DealtTable& t, int owner, int about) {
  return t.Seat(owner).AIViriSheet()->GetHand(about);
}

// [SECTION] Suggestions

TEST(ActionSuggestTest, OutsideVariantTheFirstSeatThatHoldsACardRefutesAndLaterSeatsAreNotExamined) {
  DealtTable t = FourSeats(EGameMode::Classic);
  ActionSuggest suggest(t.Id(0), FirstOfEach(t));
  suggest.Do(t.Data(), *t.store, true);

  // B comes first and has none of the three, so C, the first holder, answers. D holds the room but
  // comes later.
  EXPECT_EQ(suggest.RespondingPlayerId(), t.Id(2));
  // Only C has something to do now: choose which of its two cards to show.
  EXPECT_EQ(Consequences(suggest), (std::vector<std::string>{StateText(t.Id(2), "PickSuggestionReply")}));
  // A seat passed over has shown that it lacks all three cards, and that is public: every sheet
  // notes it, B's own included.
  for (int owner = 0; owner < 4; ++owner) {
    EXPECT_TRUE(Note(t, owner, 1, t.Weapon(0), kCross)) << "B's lack on sheet " << owner;
    // Compared with the whole set, because a check for a nonempty intersection would be satisfied
    // by one card.
    EXPECT_EQ(Knows(t, owner, 1).m_Lacks.Intersection(FirstOfEach(t)), FirstOfEach(t)) << owner;
  }
  EXPECT_FALSE(Knows(t, 0, 2).Responses.empty()) << "C's response is recorded";
  EXPECT_TRUE(Knows(t, 0, 3).Responses.empty()) << "D was never examined";
  EXPECT_FALSE(Note(t, 0, 3, t.Room(0), kCross | kNumbers));
  // Here the suggester goes straight to the end-of-turn choice; the Variant test below expects the
  // key question instead.
  EXPECT_EQ(t.Seat(0).NextState(), EPlayerState::PickTurnEndOption);
  EXPECT_EQ(suggest.SuspectId(), *t.Seat(0).SuspectId()) << "the first suspect slot is A's own";
}

TEST(ActionSuggestTest, InVariantEveryLaterSeatIsExaminedAndTheLastHolderIsTheResponder) {
  DealtTable t = FourSeats(EGameMode::Variant);
  ActionSuggest suggest(t.Id(0), FirstOfEach(t));
  suggest.Do(t.Data(), *t.store, true);

  EXPECT_EQ(suggest.RespondingPlayerId(), t.Id(3));
  // No seat is asked to pick a reply: all four, the suggester included, get ConfirmReady at once.
  EXPECT_EQ(Consequences(suggest),
            (std::vector<std::string>{StateText(t.Id(0), "ConfirmReady"), StateText(t.Id(1), "ConfirmReady"),
                                      StateText(t.Id(2), "ConfirmReady"), StateText(t.Id(3), "ConfirmReady")}));
  EXPECT_TRUE(Note(t, 0, 1, t.Suspect(0), kCross));
  for (int responder : {2, 3}) {
    EXPECT_FALSE(Knows(t, 0, responder).Responses.empty()) << responder;
    // Of the three cards D holds only the room, yet its column gets a number on the weapon: A
    // knows that D has one of them, not which one.
    EXPECT_TRUE(Note(t, 0, responder, t.Weapon(0), kNumbers)) << "number notes for " << responder;
    EXPECT_FALSE(Note(t, responder, responder, t.Weapon(0), kNumbers)) << "not on the responder's own sheet";
  }
  // A holds its coin: the key questions come next.
  EXPECT_EQ(t.Seat(0).NextState(), EPlayerState::PickFollowUpQuestion);
}

TEST(ActionSuggestTest, WhenNobodyCanRefuteEveryOtherSeatLacksTheCardsAndEveryoneConfirms) {
  DealtTable t(3, EGameMode::Classic);
  // No seat holds an envelope card, so this suggestion is sure to find no refuter.
  const GameCardSet envelope = t.Data().Solution();
  ActionSuggest suggest(t.Id(0), envelope);
  suggest.Do(t.Data(), *t.store, true);
  EXPECT_FALSE(suggest.RespondingPlayerId().has_value());
  EXPECT_EQ(Consequences(suggest).size(), 3u);
  // Covers every sheet, the two other seats' own among them. The suggester's column is left out,
  // since only the other seats are asked.
  for (int owner = 0; owner < 3; ++owner)
    for (int other : {1, 2}) EXPECT_EQ(Knows(t, owner, other).m_Lacks.Intersection(envelope), envelope);
}

TEST(ActionSuggestTest, ASeatThatIsOutStillRefutes) {
  DealtTable t = FourSeats(EGameMode::Classic);
  t.Seat(2).ACTION_SetOut();
  ActionSuggest suggest(t.Id(0), FirstOfEach(t));
  // Run as a replay: the responder is still worked out from the hands, but no follow-up state
  // change is added.
  suggest.Do(t.Data(), *t.store, false);
  EXPECT_EQ(suggest.RespondingPlayerId(), t.Id(2));
  EXPECT_TRUE(suggest.Consequences().empty()) << "a replay adds no consequences";
}

TEST(ActionSuggestTest, TheSuggestedSuspectIsPulledIntoTheSuggestersRoomUnlessAlreadyThere) {
  DealtTable t = FourSeats(EGameMode::Classic);
  const auto board = t.store->GetGameBoardById(*t.Data().BoardId());
  const auto* room = board->Locations().front();
  const auto& spots = board->GetTokenRoomLocators(*room);
  // Both values are set, so A stands in the room and holds its first spot. The pulled seat must
  // then get another one.
  t.Seat(0).ACTION_SetBoardPosition(spots[0]);
  t.Seat(0).ACTION_SetRoomLocator(spots[0]);
  const auto cPosition = t.Seat(2).BoardPosition();
  // Without this the pull below could pass by not moving C at all.
  ASSERT_NE(board->GetBoardLocation(cPosition), room) << "C starts outside that room";

  // Slot 2 of the suspects is C's suspect.
  ActionSuggest pull(t.Id(0), t.Suspect(2).Add(t.Weapon(1)).Add(t.Room(1)));
  pull.Do(t.Data(), *t.store, true);
  EXPECT_EQ(board->GetBoardLocation(t.Seat(2).BoardPosition()), room);
  // In a room, board position and room locator name the same spot and have to move together.
  EXPECT_EQ(t.Seat(2).RoomLocator(), t.Seat(2).BoardPosition());
  EXPECT_NE(t.Seat(2).BoardPosition(), spots[0]) << "a free spot, not A's";

  const auto pulledTo = t.Seat(2).BoardPosition();
  ActionSuggest again(t.Id(0), t.Suspect(2).Add(t.Weapon(1)).Add(t.Room(1)));
  again.Do(t.Data(), *t.store, true);
  EXPECT_EQ(t.Seat(2).BoardPosition(), pulledTo) << "already in the room: not moved";
  EXPECT_EQ(t.Seat(0).BoardPosition(), spots[0]) << "naming one's own suspect moves nothing";
}

// [SECTION] Replies

TEST(ActionSuggestionReplyTest, TheSuggesterLearnsTheCardTheRefuterNotesItShowedItTheOthersOnlyThatItHadOne) {
  DealtTable t = FourSeats(EGameMode::Classic);
  // Run first so that the sheets already hold B's lack of the cards and C's response when the
  // reply is applied.
  ActionSuggest suggest(t.Id(0), FirstOfEach(t));
  suggest.Do(t.Data(), *t.store, true);
  ActionSuggestionReply reply(t.Id(2), FirstOfEach(t), t.Weapon(0), t.Id(0));
  reply.Do(t.Data(), *t.store, true);

  EXPECT_TRUE(Knows(t, 0, 2).Has(GameCardSet(t.Weapon(0)).Value()));
  // Tick and eye are the two ends of one showing: A ticks the card in C's column, C puts an eye on
  // it in A's column.
  EXPECT_TRUE(Note(t, 0, 2, t.Weapon(0), kTick));
  EXPECT_TRUE(Note(t, 2, 0, t.Weapon(0), kEye));
  for (int other : {1, 3}) {
    // A number or a tick is enough here. The suspect is checked although the weapon was shown,
    // because B and D cannot tell which card it was.
    EXPECT_TRUE(Note(t, other, 2, t.Suspect(0), kNumbers | kTick)) << other;
    EXPECT_FALSE(Knows(t, other, 2).Has(GameCardSet(t.Weapon(0)).Value())) << other << " did not see the card";
  }
  EXPECT_EQ(Consequences(reply),
            (std::vector<std::string>{StateText(t.Id(0), "ConfirmReady"), StateText(t.Id(1), "ConfirmReady"),
                                      StateText(t.Id(2), "ConfirmReady"), StateText(t.Id(3), "ConfirmReady")}));
}

// [SECTION] Key questions

TEST(ActionFollowUpQuestionTest, AHeldCardGivesATickAndAnEyeALackedCardACrossAndOneCoinChangesHands) {
  DealtTable t = FourSeats(EGameMode::Variant);
  t.Seat(0).ACTION_GiveCoin();  // two coins: one question, then another
  // The whole sheet is kept as text, so any mark made on it by either question shows up in the
  // comparison at the end.
  const std::string bSheetBefore = Vesko::Data::WriteState(*t.Seat(1).AssistedViriSheetNotes());

  ActionFollowUpQuestion held(t.Id(0), t.Id(2), t.Weapon(0));
  held.Do(t.Data(), *t.store, true);
  EXPECT_TRUE(held.Applied());
  // A and C start with one coin. A was given another and pays one, 1 + 1 - 1 = 1, and C receives
  // it, 1 + 1 = 2.
  EXPECT_EQ(held.QuestioningPlayerCoins(), 1);
  EXPECT_EQ(held.TargetPlayerCoins(), 2);
  EXPECT_TRUE(Note(t, 0, 2, t.Weapon(0), kTick));
  EXPECT_TRUE(Note(t, 2, 0, t.Weapon(0), kEye));
  EXPECT_EQ(t.Seat(0).NextState(), EPlayerState::PickFollowUpQuestion) << "a coin is left";
  EXPECT_EQ(Consequences(held).size(), 4u);

  // The coin pays for the question, not for the answer: D lacks the suspect and is still paid.
  ActionFollowUpQuestion lacked(t.Id(0), t.Id(3), t.Suspect(0));
  lacked.Do(t.Data(), *t.store, true);
  EXPECT_TRUE(Note(t, 0, 3, t.Suspect(0), kCross));
  EXPECT_FALSE(Note(t, 3, 0, t.Suspect(0), kEye | kCross));
  EXPECT_EQ(t.Seat(0).NumCoins(), 0);
  EXPECT_EQ(t.Seat(3).NumCoins(), 2);
  EXPECT_EQ(t.Seat(0).NextState(), EPlayerState::PickTurnEndOption);
  EXPECT_EQ(Vesko::Data::WriteState(*t.Seat(1).AssistedViriSheetNotes()), bSheetBefore) << "B learns nothing";
}

TEST(ActionFollowUpQuestionTest, AQuestionWithoutACoinIsRefusedAndTheAskerMovesOnAsIfItDeclined) {
  DealtTable t = FourSeats(EGameMode::Variant);
  // Takes the single starting coin, so A has 0 and cannot pay.
  t.Seat(0).ACTION_TakeCoin();
  ActionFollowUpQuestion question(t.Id(0), t.Id(2), t.Weapon(0));
  question.Do(t.Data(), *t.store, true);
  EXPECT_FALSE(question.Applied());
  EXPECT_EQ(t.Seat(0).NumCoins(), 0) << "never below zero";
  EXPECT_EQ(t.Seat(2).NumCoins(), 1);
  EXPECT_FALSE(Note(t, 0, 2, t.Weapon(0), kTick));
  // The refusal still leaves one consequence, and its next state carries A past the key questions.
  ASSERT_EQ(question.Consequences().size(), 1u);
  const auto* ready = dynamic_cast<const ActionSetPlayerState_Ready*>(question.Consequences()[0].get());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->NextState(), EPlayerState::PickTurnEndOption);

  // The pick is refused for the same reason, but it adds no consequence at all, so the two actions
  // differ here.
  ActionPickFollowUpQuestionPlayer pick(t.Id(0), t.Id(2));
  pick.Do(t.Data(), *t.store, true);
  EXPECT_FALSE(pick.Applied());
  EXPECT_EQ(t.Seat(0).NumCoins(), 0);
  EXPECT_TRUE(pick.Consequences().empty());
}

TEST(ActionPickFollowUpQuestionPlayerTest, PaysTheTargetAndAsksForTheQuestion) {
  DealtTable t(3, EGameMode::Variant);
  ActionPickFollowUpQuestionPlayer pick(t.Id(0), t.Id(1));
  pick.Do(t.Data(), *t.store, true);
  // The coin moves at the pick, before a question is chosen: 1 - 1 = 0 for the asker and 1 + 1 = 2
  // for the target.
  EXPECT_EQ(pick.QuestioningPlayerCoins(), 0);
  EXPECT_EQ(pick.TargetPlayerCoins(), 2);
  EXPECT_EQ(Consequences(pick), (std::vector<std::string>{StateText(t.Id(0), "PickFollowUpQuestion")}));
}

// [SECTION] Accusations

TEST(ActionAccuseTest, ARightAccusationWinsAndOnlyTheOriginatingDeviceChecksTheRatingPrompt) {
  // One front end serves both devices, so its counter shows prompts from either. Declared first,
  // it outlives the contexts that are given its address.
  HostTesting::RecordingFrontEnd frontEnd;
  DealtTable origin(3, EGameMode::Classic);
  Vesko::Logic::GameContext originContext(origin.gameData, origin.store);
  HostTesting::WithServices(originContext, nullptr, &frontEnd);
  ActionAccuse accuse(origin.Id(1), origin.Data().Solution());
  accuse.Do(origin.Data(), *origin.store, true);
  EXPECT_EQ(origin.Data().WinnerPlayerId(), origin.Id(1));
  EXPECT_TRUE(accuse.GameEnded());
  ASSERT_EQ(accuse.Consequences().size(), 1u);
  EXPECT_NE(dynamic_cast<const ActionEndGame*>(accuse.Consequences()[0].get()), nullptr);
  EXPECT_EQ(frontEnd.reviewPrompts, 0) << "asked once the tree ran, not from Do";
  accuse.OnExecuted(originContext, EActionRun::Originated);
  EXPECT_EQ(frontEnd.reviewPrompts, 1);

  DealtTable mirror(3, EGameMode::Classic);
  Vesko::Logic::GameContext mirrorContext(mirror.gameData, mirror.store);
  HostTesting::WithServices(mirrorContext, nullptr, &frontEnd);
  ActionAccuse received(mirror.Id(1), mirror.Data().Solution());
  received.Do(mirror.Data(), *mirror.store, false);
  EXPECT_EQ(mirror.Data().WinnerPlayerId(), mirror.Id(1));
  for (auto run : {EActionRun::Received, EActionRun::Replayed}) received.OnExecuted(mirrorContext, run);
  // The same win as it reaches a peer or a save: the ended flag travels, the prompt does not.
  for (auto run : {EActionRun::Received, EActionRun::Replayed}) accuse.OnExecuted(originContext, run);
  // Four more calls came after the first prompt, two of them on the very action that ended the
  // game, and the count has not moved: for that action the kind of run decides.
  EXPECT_EQ(frontEnd.reviewPrompts, 1);
}

TEST(ActionAccuseTest, AWrongAccusationPutsTheSeatOutAndOnlyTheOriginKnowsTheAccuser) {
  for (auto type : {Vesko::Data::EGameType::PlayWithFriends, Vesko::Data::EGameType::LocalPlay}) {
    DealtTable t(3, EGameMode::Classic);
    t.Data().ACTION_SetGameType(type);
    // Weapon(-1) is the envelope's weapon, as it is what gets taken out of the solution. Suspect
    // and room stay right, so one wrong card is enough to lose.
    const GameCardSet wrong = t.Data().Solution().Subtract(t.Weapon(-1)).Add(t.Weapon(0));
    ActionAccuse accuse(t.Id(1), wrong);
    accuse.Do(t.Data(), *t.store, true);
    EXPECT_TRUE(t.Seat(1).Out());
    EXPECT_EQ(t.Seat(1).NextState(), EPlayerState::Ready);
    EXPECT_FALSE(accuse.GameEnded());
    EXPECT_EQ(t.Data().LatestWrongAccuser(), t.Id(1));
    std::vector<std::string> expected{StateText(t.Id(1), "DecideOnPostWrongAccusationFlow")};
    if (type == Vesko::Data::EGameType::LocalPlay) {
      expected.push_back(StateText(t.Id(0), "ConfirmReady"));
      expected.push_back(StateText(t.Id(2), "ConfirmReady"));
    }
    EXPECT_EQ(Consequences(accuse), expected);

    DealtTable mirror(3, EGameMode::Classic);
    ActionAccuse received(mirror.Id(1), wrong);
    received.Do(mirror.Data(), *mirror.store, false);
    EXPECT_TRUE(mirror.Seat(1).Out());
    // The seat is out on both devices, but the accuser's id is recorded just where the accusation
    // was made.
    EXPECT_FALSE(mirror.Data().LatestWrongAccuser().has_value());
  }
}

TEST(ActionAccuseTest, TheLastWrongAccusationEndsTheMatchWithoutThePostAccusationState) {
  DealtTable t(3, EGameMode::Classic);
  // With A and C out, B is the last seat in play and its mistake leaves nobody.
  t.Seat(0).ACTION_SetOut();
  t.Seat(2).ACTION_SetOut();
  ActionAccuse accuse(t.Id(1), t.Suspect(0).Add(t.Weapon(0)).Add(t.Room(0)));
  accuse.Do(t.Data(), *t.store, true);
  EXPECT_TRUE(accuse.GameEnded());
  ASSERT_EQ(accuse.Consequences().size(), 1u);
  // The end of the game takes the place of DecideOnPostWrongAccusationFlow, and no latest wrong
  // accuser is recorded.
  EXPECT_NE(dynamic_cast<const ActionEndGame*>(accuse.Consequences()[0].get()), nullptr);
  EXPECT_FALSE(t.Data().WinnerPlayerId().has_value());
  EXPECT_FALSE(t.Data().LatestWrongAccuser().has_value());
  // An ended match that nobody won asks for no review.
  HostTesting::RecordingFrontEnd frontEnd;
  Vesko::Logic::GameContext context(t.gameData, t.store);
  HostTesting::WithServices(context, nullptr, &frontEnd);
  accuse.OnExecuted(context, EActionRun::Originated);
  EXPECT_EQ(frontEnd.reviewPrompts, 0);
}

TEST(ActionEndGameTest, EndsTheBoardPhaseAndSendsEverySeatToThePostGame) {
  DealtTable t(3, EGameMode::Classic);
  ActionEndGame end;
  end.Do(t.Data(), *t.store, true);
  EXPECT_TRUE(t.Data().Ended());
  EXPECT_EQ(t.Data().CurrentPhase(), Vesko::Data::EPhase::PostGameAnalysis);
  EXPECT_TRUE(t.Data().CheckAndClearPhaseChanged());
  EXPECT_EQ(Consequences(end), (std::vector<std::string>{StateText(t.Id(0), "EnterPostGameAnalysis"),
                                                         StateText(t.Id(1), "EnterPostGameAnalysis"),
                                                         StateText(t.Id(2), "EnterPostGameAnalysis")}));
}

// [SECTION] Presentation

class RecordingServices : public Vesko::Feedback::IPresentationServices {
public:
  void StopAudio(const std::vector<std::string>&) override {}
  void GainAchievement(const std::string& id) override { calls.push_back("gain " + id); }
  void IncrementAchievementStatProgress(const std::string& id, int by) override {
    calls.push_back("stat " + id + " +" + std::to_string(by));
  }
  // Recorded as the mode's number, so "rumble 0" in the tests is the mode with value 0.
  void Rumble(Vesko::Feedback::ERumbleMode mode) override { calls.push_back("rumble " + std::to_string(int(mode))); }
  void OpenLobby(Vesko::Logic::GameContext&) override {}
  std::vector<std::string> calls;
};

// The calls the action's presentation makes when played through on the
// device whose seat is localPlayer.
std::vector<std::string> Presented(BaseAction& action, const DealtTable& t, const std::string& localPlayer) {
  auto services = std::make_shared<RecordingServices>();
  // The services are installed for the whole process. They are removed again before returning so
  // that later tests do not reach this recorder; the local pointer keeps the calls readable after
  // that.
  Vesko::Feedback::IPresentationServices::Install(services);
  Vesko::Logic::GameContext context(t.gameData, t.store, std::make_shared<Vesko::LocalGameData>(localPlayer, nullptr));
  auto steps = action.CreateFeedback(context);
  steps->OnStart();
  steps->OnEnd();
  Vesko::Feedback::IPresentationServices::Install(nullptr);
  return services->calls;
}

TEST(DeductionActionPresentation, TheReplyRumblesOnlyForItsTwoSeatsAndTheEndGrantsByModeAndType) {
  DealtTable t = FourSeats(EGameMode::Classic);
  // The reply is not run with Do: its presentation is built from the seats given here and the
  // local player of the context.
  ActionSuggestionReply reply(t.Id(2), FirstOfEach(t), t.Weapon(0), t.Id(0));
  EXPECT_EQ(Presented(reply, t, t.Id(2)), (std::vector<std::string>{"rumble 0"}));
  EXPECT_EQ(Presented(reply, t, t.Id(0)), (std::vector<std::string>{"rumble 0"}));
  EXPECT_TRUE(Presented(reply, t, t.Id(1)).empty());

  ActionEndGame end;
  // The same end action is presented three times, and the result follows the mode and type the
  // match has at that moment.
  t.Data().ACTION_SetGameType(Vesko::Data::EGameType::SinglePlayer);
  EXPECT_EQ(Presented(end, t, t.Id(0)), (std::vector<std::string>{"gain ACH_GAME_PLAYED"}));
  t.Data().ACTION_SetGameMode(EGameMode::Variant);
  t.Data().ACTION_SetGameType(Vesko::Data::EGameType::Online);
  EXPECT_EQ(Presented(end, t, t.Id(0)),
            (std::vector<std::string>{"gain ACH_GAME_PLAYED", "stat STAT_GAMES_PLAYED_QUILLON +1",
                                      "stat STAT_OMP_GAMES_PLAYED +1"}));
  t.Data().ACTION_SetGameMode(EGameMode::ViriCards);
  t.Data().ACTION_SetGameType(Vesko::Data::EGameType::PlayWithFriends);
  EXPECT_EQ(Presented(end, t, t.Id(0)), (std::vector<std::string>{"gain ACH_GAME_PLAYED",
                                                                  "stat STAT_GAMES_PLAYED_VIRICARDS +1",
                                                                  "gain ACH_OWF_GAMES_PLAYED"}));
}

// Whoever drives the game from outside reads the end of the match from the
// log: its presentation writes the line once, when it plays.
TEST(DeductionActionPresentation, TheEndWritesTheFinishedLineOnceAsItPlays) {
  QztLogger::M::Init();
  DealtTable t = FourSeats(EGameMode::Classic);
  ActionEndGame end;
  // Starts after the table is dealt, so lines logged while dealing are not counted.
  Testing::LogCapture log;
  Presented(end, t, t.Id(0));
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.text.find("[VQA: GAME FINISHED]") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST(DeductionActionTexts, MatchTheLogFormats) {
  // Bits 0 and 2 are set and print as 1,3: a card's number in the texts is its bit position plus
  // one. None of these actions is run, so the texts must come from the constructor arguments
  // alone.
  const GameCardSet cards(0b101);
  EXPECT_EQ(ActionSuggest("a", cards).ToString(), "player 'a': suggested 1,3");
  EXPECT_EQ(ActionSuggestionReply("b", cards, GameCardSet(0b100), "a").ToString(), "player 'b': responded 3");
  EXPECT_EQ(ActionFollowUpQuestion("a", "b", GameCardSet(0b1)).ToString(), "player 'a': asked 'b' about 1");
  EXPECT_EQ(ActionPickFollowUpQuestionPlayer("a", "b").ToString(),
            "player 'a': picked 'b' to ask a follow up question");
  EXPECT_EQ(ActionAccuse("a", cards).ToString(), "player 'a' made a final accusation: 1,3");
  EXPECT_EQ(ActionEndGame().ToString(), "The game has ended");
}

}  // namespace
