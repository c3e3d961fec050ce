// The shared waiting and post-game seat states, driven directly against a
// game logic that records what they register instead of running it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ai/AISheetTestSupport.h"
#include "../../support/RecordingServices.h"
#include "core/logging/M.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/SeatControllers.h"
#include "game/players/common/ACompareViriSheetsState.h"
#include "game/players/common/ASendViriSheetNotes.h"
#include "game/players/common/DecideOnPostWrongAccusationFlowState.h"
#include "game/players/common/HCompareViriSheetsState.h"
#include "game/players/common/HSendViriSheetNotes.h"
#include "game/players/common/WaitForAllPlayersToChooseLocationOrCardForViriCardState.h"
#include "game/players/common/WaitForAllPlayersToViewViriCardsConsequencesState.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/UNotes.h"

namespace {

using namespace Vesko;
using Players::EPlayerState;

// Nothing registered here is run, so the game data stay as the test set them. A second Update
// therefore meets the same match, and only the state's own memory can keep it from acting twice.
class RecordingLogic : public Logic::GameLogic {
public:
  void RegisterAction(Logic::GameContext&, Action::BaseAction::Ptr action, bool replicate) override {
    // Checked at the one entry point, so an action registered without replication fails whichever
    // test caused it.
    EXPECT_TRUE(replicate);
    registered.push_back(std::move(action));
  }
  // Kept in order of registration. Tests read the last entry as the last step taken, and clear the
  // list before driving a second state on the same fixture.
  std::vector<Action::BaseAction::Ptr> registered;
};

// Picks the actions of one type, in the order they were registered. The results share ownership
// with the list, so a pointer found here can be compared with an entry of the list itself. Tests
// also compare both sizes to show that nothing of another type was registered.
template <class T>
std::vector<std::shared_ptr<T>> Of(const std::vector<Action::BaseAction::Ptr>& actions) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& a : actions)
    if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
  return out;
}

// Seats p0..p3 (seat order), play order p2, p0, p3, p1; p2 is the current player.
struct Fixture {
  Fixture() {
    QztLogger::M::Init();
    game = AISheetTesting::Match({AISheetTesting::Range(0, 3), AISheetTesting::Range(4, 7),
                                  AISheetTesting::Range(8, 11), AISheetTesting::Range(12, 15)});
    // The order holds seat indexes and the call below sets a position in that order, so position 0
    // means seat 2, not seat 0. Since seat order and play order differ, code that mixes them up
    // gives a wrong player in these tests.
    game->ACTION_SetPlayOrder({2, 0, 3, 1});
    game->ACTION_SetCurrentPlayOrderIndex(0);
    local->SetLocalPlayerId(std::string("p0"));
    // The context was built before this body ran, when game was still null, so the match has to be
    // handed over here.
    context.SetGameData(game);
    context.SetGameLogic(&logic);
    context.SetEventDispatcher(&registry);
  }
  Data::PlayerData& Seat(int i) { return *game->Players()[static_cast<std::size_t>(i)]; }
  // Writes the state index into the seats directly; no seat controller runs, so no Enter or Exit
  // happens on the way.
  void AllIn(EPlayerState state) {
    for (const auto& seat : game->Players()) seat->ACTION_SetLogicState(static_cast<int>(state));
  }
  // Only the type and target are filled in, the two fields by which these tests tell cards apart.
  // It must run before the Update that is to resolve the card.
  void SetViriCard(DataStore::EViriCardType type, DataStore::EViriCardTarget target) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = type;
    card->Target = target;
    game->ACTION_SetLatestViriCard(card);
  }
  // Goes straight into the history, past the recording logic, so picks never count among the
  // registered actions.
  void Pick(const std::string& seat, std::int64_t card) {
    game->GameHistory().RegisterAction(std::make_shared<Action::ActionCardPickedToRevealForViriCard>(seat, card));
  }

  std::shared_ptr<Data::GameData> game;
  std::shared_ptr<LocalGameData> local = std::make_shared<LocalGameData>();
  std::shared_ptr<DataStore::VeskoDataStore> store = std::make_shared<DataStore::VeskoDataStore>();
  RecordingLogic logic;
  Events::EventDispatcherRegistry registry;
  // Declared last because it is built from the members above, and so it is also destroyed before
  // the logic and registry whose addresses it is given.
  Logic::GameContext context{game, store, local};
};

// [SECTION] Viri-card waits

TEST(ViriCardWaits, OnlyTheCurrentPlayerResolvesOnceEverySeatHasArrived) {
  Fixture f;
  f.SetViriCard(DataStore::EViriCardType::RevealChoice, DataStore::EViriCardTarget::AllPlayers);
  std::vector<std::unique_ptr<Logic::WaitForAllPlayersToChooseLocationOrCardForViriCardState>> states;
  for (int i = 0; i < 4; ++i) {
    states.push_back(
        std::make_unique<Logic::WaitForAllPlayersToChooseLocationOrCardForViriCardState>("p" + std::to_string(i)));
    states.back()->Enter(f.context);
  }
  EXPECT_TRUE(states[2]->IsActivePlayer());
  f.AllIn(EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard);
  // Three seats wait and p3 is still picking, so even p2, the current player, must hold back.
  f.Seat(3).ACTION_SetLogicState(static_cast<int>(EPlayerState::ViriCardPickCard));
  for (auto& s : states) EXPECT_FALSE(s->Update(f.context));
  EXPECT_TRUE(f.logic.registered.empty());

  // Only two seats pick. p1 and p2 have no pick in the history, yet the wait still ends, because
  // it goes by the states of the seats and not by the number of picks.
  f.Pick("p0", 1);
  f.Pick("p3", 2);
  f.Seat(3).ACTION_SetLogicState(static_cast<int>(EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard));
  // All four seats have arrived and all four states are updated, but only index 2 may return true.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(states[i]->Update(f.context), i == 2) << i;
  // Staying in the state after resolving must not resolve again.
  for (auto& s : states) EXPECT_FALSE(s->Update(f.context));
  auto shown = Of<Action::ActionShowCardsForViriCard>(f.logic.registered);
  // One action carries both picks. p3 picked after p0, so its card 2 comes before card 1.
  ASSERT_EQ(f.logic.registered.size(), 1u);
  ASSERT_EQ(shown.size(), 1u);
  const std::vector<Action::ActionShowCardsForViriCard::CardToReveal> newestFirst{{"p3", 2}, {"p0", 1}};
  EXPECT_EQ(shown[0]->CardsToReveal(), newestFirst);

  // A new visit may resolve again.
  states[2]->Exit(f.context);
  // Entering again clears the memory of having resolved. The picks are still in the history, so
  // the same visit can be played through once more and the count goes from one to two.
  states[2]->Enter(f.context);
  EXPECT_TRUE(states[2]->Update(f.context));
  EXPECT_EQ(f.logic.registered.size(), 2u);
}

// Here each pick becomes an action of its own, unlike the single action with a list in the test
// above. Seat i picks card 10 + i, so a card number also tells who held it.
TEST(ViriCardWaits, LeftPlayerCardsGoToTheNextPlayerInPlayOrderInSeatOrder) {
  Fixture f;
  f.SetViriCard(DataStore::EViriCardType::RevealChoice, DataStore::EViriCardTarget::AllPlayersToLeftPlayer);
  for (int i = 0; i < 4; ++i) f.Pick("p" + std::to_string(i), 10 + i);
  f.AllIn(EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard);
  Logic::WaitForAllPlayersToChooseLocationOrCardForViriCardState state("p2");
  state.Enter(f.context);
  ASSERT_TRUE(state.Update(f.context));
  auto shown = Of<Action::ActionShowCardForViriCard>(f.logic.registered);
  ASSERT_EQ(shown.size(), 4u);
  // Play order p2, p0, p3, p1: p0 -> p3, p1 -> p2, p2 -> p0, p3 -> p1.
  const char* next[] = {"p3", "p2", "p0", "p1"};
  // The holder is named only by HolderId; the action's player and its target are both the
  // receiver. p1 is last in play order, so its card 11 wraps round to p2, the first.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i]->HolderId(), "p" + std::to_string(i));
    EXPECT_EQ(shown[i]->CardId(), 10 + i);
    EXPECT_EQ(shown[i]->TargetPlayer(), next[i]);
    EXPECT_EQ(shown[i]->PlayerId(), next[i]);
  }
}

// A card with nothing to resolve must still let Update return true, or the current player would
// wait for ever.
TEST(ViriCardWaits, LocationChoiceMovesEveryoneAndOtherCardsRegisterNothing) {
  struct Case {
    DataStore::EViriCardType type;
    DataStore::EViriCardTarget target;
    bool moves;
  };
  for (const Case c : {Case{DataStore::EViriCardType::LocationChoice, DataStore::EViriCardTarget::Location, true},
                       Case{DataStore::EViriCardType::RevealSingle, DataStore::EViriCardTarget::Weapon, false}}) {
    Fixture f;
    f.SetViriCard(c.type, c.target);
    f.AllIn(EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard);
    Logic::WaitForAllPlayersToChooseLocationOrCardForViriCardState state("p2");
    state.Enter(f.context);
    EXPECT_TRUE(state.Update(f.context));
    EXPECT_EQ(Of<Action::ActionMovePlayersToLocationPickedForViriCard>(f.logic.registered).size(), c.moves ? 1u : 0u);
    // The total is checked as well as the move, so the second case proves that no action of any
    // type was registered.
    EXPECT_EQ(f.logic.registered.size(), c.moves ? 1u : 0u);
  }
}

// No Viri card is set, so the way out must not need one. p1 has arrived as well, but gets false
// because it is not the current player.
TEST(ViriCardWaits, TheViewWaitExitsTheFlowForTheCurrentPlayer) {
  Fixture f;
  f.AllIn(EPlayerState::WaitForAllPlayersToViewViriCardsConsequences);
  Logic::WaitForAllPlayersToViewViriCardsConsequencesState other("p1"), current("p2");
  other.Enter(f.context);
  current.Enter(f.context);
  EXPECT_FALSE(other.Update(f.context));
  EXPECT_TRUE(current.Update(f.context));
  auto exits = Of<Action::ActionExitViriCardFlow>(f.logic.registered);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]->PlayerId(), "p2");
}

// [SECTION] After a wrong accusation

TEST(PostWrongAccusation, SinglePlayerHumanEndsComputerAsksOthersLocalPlayOnlyReady) {
  // The field confirms counts the other seats asked to confirm. Ending the game excludes
  // everything else: that case expects neither a ready nor a confirm, while the other three expect
  // exactly one ready for the accuser.
  struct Case {
    Data::EGameType type;
    std::string accuser;
    bool ends;
    int confirms;
  };
  for (const Case& c : {Case{Data::EGameType::SinglePlayer, "p0", true, 0},
                        Case{Data::EGameType::SinglePlayer, "p1", false, 3},
                        Case{Data::EGameType::Online, "p0", false, 3},
                        Case{Data::EGameType::LocalPlay, "p1", false, 0}}) {
    Fixture f;
    f.game->ACTION_SetGameType(c.type);
    f.game->SetLatestWrongAccuser(c.accuser);
    Logic::DecideOnPostWrongAccusationFlowState state(c.accuser);
    // Enter is not called: one Update makes the whole decision and finishes the state.
    EXPECT_TRUE(state.Update(f.context));
    EXPECT_EQ(Of<Action::ActionEndGame>(f.logic.registered).size(), c.ends ? 1u : 0u) << c.accuser;
    auto ready = Of<Action::ActionSetPlayerState_Ready>(f.logic.registered);
    auto confirms = Of<Action::ActionSetPlayerState_ConfirmReady>(f.logic.registered);
    EXPECT_EQ(ready.size(), c.ends ? 0u : 1u);
    ASSERT_EQ(static_cast<int>(confirms.size()), c.confirms);
    if (!c.ends) {
      // Ready last: a master seeing this seat ready ends the turn.
      EXPECT_EQ(f.logic.registered.back(), ready[0]);
      EXPECT_EQ(ready[0]->PlayerId(), c.accuser);
      EXPECT_EQ(ready[0]->NextState(), EPlayerState::Idle);
    }
    // The other seats are asked in seat order, without the accuser: for p1 that is p0, p2, p3.
    // With no confirms expected the loop ends at once and both lists are empty.
    std::vector<std::string> asked;
    for (const auto& a : confirms) asked.push_back(a->PlayerId());
    std::vector<std::string> expected;
    for (int i = 0; i < 4 && c.confirms; ++i)
      if ("p" + std::to_string(i) != c.accuser) expected.push_back("p" + std::to_string(i));
    EXPECT_EQ(asked, expected);
  }
}

// [SECTION] Post-game notes

std::shared_ptr<Data::ViriSheetNotes> SentNotes(const RecordingLogic& logic) {
  // Null unless exactly one was sent, so a test that asserts the result also catches notes sent
  // twice.
  auto sent = Of<Action::PostGameAnalysis::ActionSetViriSheetDataForComparison>(logic.registered);
  return sent.size() == 1 ? sent[0]->ViriSheetNotes() : nullptr;
}

TEST(ComparisonNotes, ComputerSeatSendsItsKnowledgeWithNonEmptyAssistedCellsLaidOver) {
  Fixture f;
  auto& seat = f.Seat(1);
  seat.ACTION_SetViriSheet(AISheetTesting::SheetOf(*f.game, 1));
  // The same conversion the seat's knowledge should go through, taken before the state runs,
  // serves as the expected sheet.
  auto reference = U::ConvertToViriSheetNotes(*seat.AIViriSheet(), *f.game, *f.store);
  ASSERT_TRUE(reference);
  auto assisted = std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*f.game, "p1", AISheetTesting::Counts(*f.game)));
  // Seat 1 holds card 4 (a tick in the reference); cell 0 of hand 0 gets a cross, cell 4 of seat 1's hand stays empty.
  assisted->Hands()[0].SetCell(0, Utils::BitSet32(Data::ToBits(Data::EViriSheetNote::Cross)));
  seat.ACTION_SetViriSheetAssistedNotes(assisted);

  f.logic.SetPlayerLogicType("p1", Logic::EPlayerLogicType::AI);
  Logic::ASendViriSheetNotes state("p1");
  EXPECT_TRUE(state.Update(f.context));
  auto sent = SentNotes(f.logic);
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->Hands().size(), reference->Hands().size());
  // Every cell is compared: only cell 0 of hand 0 may come from the assisted notes, and an empty
  // assisted cell must leave the reference value alone.
  for (std::size_t h = 0; h < sent->Hands().size(); ++h)
    for (int c = 0; c < sent->Hands()[h].NumCells(); ++c) {
      const auto expected = (h == 0 && c == 0) ? assisted->Hands()[0].GetCell(0) : reference->Hands()[h].GetCell(c);
      EXPECT_EQ(sent->Hands()[h].GetCell(c).RawValue(), expected.RawValue()) << h << "," << c;
    }
  // Two blank sheets would pass the loop too; this shows that the tick was there and survived the
  // empty cell laid over it.
  EXPECT_NE(sent->Hands()[1].GetCell(4).RawValue(), 0u);
}

TEST(ComparisonNotes, HumanAndHumanFedComputerSeatsSendMergedNotesButNotInSimulation) {
  for (bool simulation : {false, true}) {
    Fixture f;
    if (simulation) f.game->ACTION_SetGameType(Data::EGameType::Simulation);
    f.Seat(0).ACTION_SetViriSheet(AISheetTesting::SheetOf(*f.game, 0));
    auto manual = std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*f.game, "p0", AISheetTesting::Counts(*f.game)));
    // The converted sheet is empty in this cell, so its value tells which source was sent: the
    // question mark for merged notes, nothing in a simulation.
    manual->Hands()[2].SetCell(20, Utils::BitSet32(Data::ToBits(Data::EViriSheetNote::QuestionMark)));
    f.local = std::make_shared<LocalGameData>(std::string("p0"), manual);
    f.context.SetLocalGameData(f.local);
    const auto merged = U::MergeManualAndAutoNotes(*f.game, *f.local, "p0");
    const auto converted = U::ConvertToViriSheetNotes(*f.Seat(0).AIViriSheet(), *f.game, *f.store);

    // The computer's state runs for a seat marked as human, which is what makes it take the merged
    // notes outside a simulation.
    f.logic.SetPlayerLogicType("p0", Logic::EPlayerLogicType::Human);
    Logic::ASendViriSheetNotes computer("p0");
    EXPECT_TRUE(computer.Update(f.context));
    auto sent = SentNotes(f.logic);
    ASSERT_TRUE(sent);
    const auto& expected = simulation ? converted : merged;
    EXPECT_EQ(sent->Hands()[2].GetCell(20).RawValue(), expected->Hands()[2].GetCell(20).RawValue());
    EXPECT_EQ(sent->Hands()[2].GetCell(20).RawValue() != 0, !simulation);

    if (simulation) continue;
    // SentNotes accepts a single action only, so the computer's has to go before the human state
    // sends its own.
    f.logic.registered.clear();
    Logic::HSendViriSheetNotes human("p0");
    std::vector<bool> raised;
    auto handler = Events::State::StateEventDispatcher<std::string, bool>::Handler::FromCallable(
        &raised, &raised, [&](const std::string& id, bool on) {
          EXPECT_EQ(id, "p0");
          raised.push_back(on);
        });
    f.registry.StateDispatchers.SendViriSheetNotesStateDispatcher.Subscribe(handler);
    human.Enter(f.context);
    EXPECT_TRUE(human.Update(f.context));
    human.Exit(f.context);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    ASSERT_TRUE(SentNotes(f.logic));
    EXPECT_EQ(SentNotes(f.logic)->Hands()[2].GetCell(20).RawValue(), merged->Hands()[2].GetCell(20).RawValue());
    // The handler writes to raised, which is destroyed before the fixture and its registry, so it
    // is taken off first.
    f.registry.StateDispatchers.SendViriSheetNotesStateDispatcher.Unsubscribe(handler);
  }
}

// [SECTION] The human's way out

TEST(PostGameExit, MainMenuAsksTheShellOnceToLeaveAndTheScreensAnswerTheirButtons) {
  Fixture f;
  HostTesting::RecordingShell shell;
  HostTesting::WithServices(f.context, nullptr, nullptr, nullptr, &shell);
  int scoreScreens = 0, comparisons = 0;
  int key = 0;
  auto onScore = Events::State::StateEventDispatcher<>::Handler::FromCallable(&key, &scoreScreens,
                                                                              [&] { ++scoreScreens; });
  auto onCompare = Events::State::StateEventDispatcher<>::Handler::FromCallable(&key, &comparisons,
                                                                                [&] { ++comparisons; });
  f.registry.StateDispatchers.GotoScoreScreenDispatcher.Subscribe(onScore);
  f.registry.StateDispatchers.GoToCompareViriSheet.Subscribe(onCompare);

  Logic::HCompareViriSheetsState state("p0");
  state.Enter(f.context);
  // Update stays false until the main menu is picked. The score and comparison buttons only raise
  // their state events and keep the seat here.
  EXPECT_FALSE(state.Update(f.context));
  f.registry.InputDispachers.GoToScoreScreenPicked.Dispatch();
  f.registry.InputDispachers.GoToViriSheetComparison.Dispatch();
  EXPECT_EQ(scoreScreens, 1);
  EXPECT_EQ(comparisons, 1);
  EXPECT_FALSE(state.Update(f.context));
  // Two presses before the next Update must still lead to one request to leave.
  f.registry.InputDispachers.GoToMainMenuPicked.Dispatch();
  f.registry.InputDispachers.GoToMainMenuPicked.Dispatch();
  EXPECT_TRUE(state.Update(f.context));
  ASSERT_EQ(shell.leaves.size(), 1u);
  EXPECT_EQ(shell.leaves[0], &f.context);

  // Once left, the buttons reach nothing.
  state.Exit(f.context);
  f.registry.InputDispachers.GoToScoreScreenPicked.Dispatch();
  f.registry.InputDispachers.GoToMainMenuPicked.Dispatch();
  EXPECT_EQ(scoreScreens, 1);
  EXPECT_EQ(shell.leaves.size(), 1u);
  f.registry.StateDispatchers.GotoScoreScreenDispatcher.Unsubscribe(onScore);
  f.registry.StateDispatchers.GoToCompareViriSheet.Unsubscribe(onCompare);
}

TEST(PostGameExit, ComputerCompareIsDoneAtOnceAndEachColumnBuildsItsOwnPostGameClass) {
  Fixture f;
  Logic::ACompareViriSheetsState state("p1");
  // Done on the first Update, without Enter and without any input.
  EXPECT_TRUE(state.Update(f.context));
  Logic::HumanPlayerLogic human;
  Logic::AIPlayerLogic computer;
  // Both controllers are set up for the same seat, so any difference below comes from the kind of
  // controller.
  human.Init(f.game.get(), "p1");
  computer.Init(f.game.get(), "p1");
  for (auto s : {EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard,
                 EPlayerState::WaitForAllPlayersToViewViriCardsConsequences,
                 EPlayerState::DecideOnPostWrongAccusationFlow}) {
    ASSERT_NE(human.GetStateObject(static_cast<int>(s)), nullptr);
    ASSERT_NE(computer.GetStateObject(static_cast<int>(s)), nullptr);
    // Each controller needs an object of its own, since a waiting state remembers whether it has
    // resolved during this visit.
    EXPECT_NE(human.GetStateObject(static_cast<int>(s)), computer.GetStateObject(static_cast<int>(s)));
  }
  const int send = static_cast<int>(EPlayerState::SendViriSheetNotes);
  const int compare = static_cast<int>(EPlayerState::CompareViriSheetNotes);
  // The cast gives null for a missing state as well as for one of the wrong class, so both fail
  // here.
  EXPECT_TRUE(dynamic_cast<Logic::HSendViriSheetNotes*>(human.GetStateObject(send)));
  EXPECT_TRUE(dynamic_cast<Logic::HCompareViriSheetsState*>(human.GetStateObject(compare)));
  EXPECT_TRUE(dynamic_cast<Logic::ASendViriSheetNotes*>(computer.GetStateObject(send)));
  EXPECT_TRUE(dynamic_cast<Logic::ACompareViriSheetsState*>(computer.GetStateObject(compare)));
}

}  // namespace
