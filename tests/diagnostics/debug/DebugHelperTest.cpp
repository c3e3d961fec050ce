// The debug helper's keys on a dealt match: F shows and then hides the first
// seat's hand, S replays the first-player pick, F1 wins and F2 makes a wrong
// but well-formed accusation; nothing happens while a presentation step
// plays; the left shift key speeds the game up, in a match or not.

#include "diagnostics/debug/DebugHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../game/actions/DeductionTableSupport.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionAccuse.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"

namespace {

using Engine::KeyCode;
using Vesko::DebugHelper;
using Vesko::Data::GameCardSet;
using Vesko::Feedback::FeedbackPtr;

// Keeps the actions it is given instead of running them.
class RecordingLogic : public Vesko::Logic::GameLogic {
public:
  // Only stores the action and its flag at the same index of the two lists. As nothing runs, the
  // dealt table stays as it was, and a test can press a key many times or run an action itself
  // when it wants the effect.
  void RegisterAction(Vesko::Logic::GameContext&, Vesko::Action::BaseAction::Ptr action, bool replicate) override {
    actions.push_back(std::move(action));
    replicated.push_back(replicate);
  }
  std::vector<Vesko::Action::BaseAction::Ptr> actions;
  std::vector<bool> replicated;
};

// The views the keys talk to.
struct Views {
  std::vector<std::string> shown;
  int hidden = 0;
  int firstPlayerPicks = 0;
  GameCardSet shownHand;
  bool handedADispatcher = false;
  FeedbackPtr OnShowHand(const std::string& playerId, const GameCardSet& hand,
                         Vesko::Events::Input::InputEventDispatcher<Vesko::Data::GameCardId>* const& dispatcher) {
    shown.push_back(playerId);
    shownHand = hand;
    // Only whether a dispatcher came along is kept: one would mean that the hand is shown for
    // picking a card.
    handedADispatcher = dispatcher != nullptr;
    return nullptr;
  }
  FeedbackPtr OnHideHand() {
    ++hidden;
    return nullptr;
  }
  FeedbackPtr OnFirstPlayerPick() {
    ++firstPlayerPicks;
    return nullptr;
  }
};

// A step that plays until the test ends it.
class PlayingStep : public Vesko::Feedback::IFeedback {
public:
  void OnStart() override {}
  void OnUpdate() override {}
  void OnEnd() override {}
  // The queue asks this to learn whether the step still plays, so the test decides the end by
  // setting done.
  bool IsFinished() override { return done; }
  bool done = false;
};

// Press and release are injected before the same BeginFrame, so the frame that starts here sees
// the key as released. The helper has to be updated before the next BeginFrame, or the release is
// gone.
void ReleaseKey(KeyCode key) {
  Engine::Input::InjectKey(key, true);
  Engine::Input::InjectKey(key, false);
  Engine::Input::BeginFrame();
}

class DebugHelperTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Input::ResetForTests();
    Engine::Time::ResetForTests();
    DebugHelper::ResetForTests();
    // The local player sits on seat 1, not seat 0, so a test can tell the first seat, whose hand F
    // shows, from the local player, who accuses with F1 and F2.
    local->SetLocalPlayerId(table.Id(1));
    // The context gets plain pointers to members of this fixture, which live as long as the
    // context is used.
    context.SetFeedbackController(&presentation);
    context.SetEventDispatcher(&registry);
    context.SetGameLogic(&logic);
    auto& view = registry.ViewFeedbackDispatchers;
    view.ShowPlayerHandViewForReplyDispatcher.Subscribe<&Views::OnShowHand>(&views);
    view.HidePlayerHandView.Subscribe<&Views::OnHideHand>(&views);
    view.ShowFirstPlayerPickDispatcher.Subscribe<&Views::OnFirstPlayerPick>(&views);
  }
  void TearDown() override {
    // Input and time scale are global, so a held key or a tenfold speed must not leak into the
    // next test.
    Engine::Input::ResetForTests();
    Engine::Time::ResetForTests();
  }

  // The key's frame: the helper, then the presentation queue.
  void Frame(KeyCode key) {
    ReleaseKey(key);
    DebugHelper::Update(&context);
    presentation.OnUpdate();
  }
  // Both at() and the cast to a reference throw on a missing or different action, so a wrong index
  // or kind fails the test and is not read as an accusation.
  const Vesko::Action::ActionAccuse& Accusation(std::size_t i) const {
    return dynamic_cast<const Vesko::Action::ActionAccuse&>(*logic.actions.at(i));
  }

  // Members are initialised in the order they are declared, so table and local have to stand
  // before the context that is built from them.
  ReplayTesting::DealtTable table{3, Vesko::Data::EGameMode::Classic};
  std::shared_ptr<Vesko::LocalGameData> local = std::make_shared<Vesko::LocalGameData>();
  Vesko::Logic::GameContext context{table.gameData, table.store, local};
  Vesko::Feedback::FeedbackController presentation;
  Vesko::Events::EventDispatcherRegistry registry;
  RecordingLogic logic;
  Views views;
};

TEST_F(DebugHelperTest, FShowsTheFirstSeatsHandThenHidesItAndSReplaysTheFirstPlayerPick) {
  Frame(KeyCode::F);
  EXPECT_EQ(views.shown, (std::vector<std::string>{table.Id(0)})) << "the first seat, not the local player";
  EXPECT_EQ(views.shownHand.Value(), table.Seat(0).CardHand().Value());
  EXPECT_FALSE(views.handedADispatcher) << "shown to look at, not to pick from";
  EXPECT_EQ(views.hidden, 0);
  Frame(KeyCode::F);
  EXPECT_EQ(views.shown.size(), 1u);
  EXPECT_EQ(views.hidden, 1);
  // The third F shows the hand again, which makes two shows and one hide. With the one pick by S
  // below, the total is 4, and A must not change it.
  Frame(KeyCode::F);
  EXPECT_EQ(views.shown.size(), 2u) << "and shows it again";

  Frame(KeyCode::S);
  EXPECT_EQ(views.firstPlayerPicks, 1);
  Frame(KeyCode::A);
  EXPECT_EQ(views.shown.size() + views.hidden + views.firstPlayerPicks, 4u) << "another key does nothing";
  EXPECT_TRUE(logic.actions.empty());
}

TEST_F(DebugHelperTest, NoKeyActsWhileAPresentationStepPlays) {
  auto step = std::make_shared<PlayingStep>();
  presentation.Add(step);
  // Starts the added step. The queue stays unfinished until done is set, so all four keys of the
  // loop meet a playing step.
  presentation.OnUpdate();
  ASSERT_FALSE(presentation.IsFinished());
  for (KeyCode key : {KeyCode::F, KeyCode::S, KeyCode::F1, KeyCode::F2}) Frame(key);
  step->done = true;
  presentation.OnUpdate();
  ASSERT_TRUE(presentation.IsFinished());
  EXPECT_TRUE(views.shown.empty());
  EXPECT_EQ(views.firstPlayerPicks, 0);
  EXPECT_TRUE(logic.actions.empty());
  // The toggle is still where the reset left it, with the next F showing the hand. Had the F been
  // counted while the step played, the next one would hide a hand that was never shown.
  EXPECT_TRUE(DebugHelper::IsOpen()) << "the ignored F did not turn the toggle";

  // A new frame without input clears the release of the last key, so the helper finds nothing to
  // act on although the queue is free now.
  Engine::Input::BeginFrame();
  DebugHelper::Update(&context);
  EXPECT_TRUE(views.shown.empty() && logic.actions.empty()) << "a key acts on the frame it is released, not later";
}

TEST_F(DebugHelperTest, TheLeftShiftKeySpeedsTheGameUpInAMatchAndOutsideOne) {
  // The second pass hands over no context at all, so the speed key has to be handled before
  // anything of the match is touched.
  for (Vesko::Logic::GameContext* match : {&context, static_cast<Vesko::Logic::GameContext*>(nullptr)}) {
    SCOPED_TRACE(match ? "in a match" : "outside a match");
    Engine::Input::InjectKey(KeyCode::LeftShift, true);
    Engine::Input::BeginFrame();
    DebugHelper::Update(match);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 10.0f);
    // No new event comes in, so this frame has the key held and not freshly pressed; the speed
    // must stay at 10 and not be multiplied again.
    Engine::Input::BeginFrame();
    DebugHelper::Update(match);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 10.0f) << "while it is held";
    Engine::Input::InjectKey(KeyCode::LeftShift, false);
    Engine::Input::BeginFrame();
    DebugHelper::Update(match);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
  }
  Engine::Input::InjectKey(KeyCode::RightShift, true);
  Engine::Input::BeginFrame();
  DebugHelper::Update(nullptr);
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "the left key only";
}

TEST_F(DebugHelperTest, F1MakesTheLocalPlayerAccuseWithTheEnvelopeAndWin) {
  Frame(KeyCode::F1);
  ASSERT_EQ(logic.actions.size(), 1u);
  EXPECT_TRUE(logic.replicated[0]) << "an action of this device";
  const auto& accuse = Accusation(0);
  EXPECT_EQ(accuse.PlayerId(), table.Id(1));
  EXPECT_EQ(accuse.Accusation().Value(), table.Data().Solution().Value());
  // The recorder did not run the action, so a new one with the same player and cards is run on the
  // table to show that this accusation really wins.
  auto run = std::make_shared<Vesko::Action::ActionAccuse>(accuse.PlayerId(), accuse.Accusation());
  run->Do(table.Data(), *table.store, true);
  EXPECT_EQ(table.Data().WinnerPlayerId(), table.Id(1));
}

TEST_F(DebugHelperTest, F2MakesAWellFormedWrongAccusationWithACardOfTheOwnHand) {
  const GameCardSet hand = table.Seat(1).CardHand();
  const GameCardSet solution = table.Data().Solution();
  const auto& categories = table.Data().CardDeck()->Categories();
  // With three categories, an accusation of one card from each has three cards.
  ASSERT_EQ(categories.size(), 3u);
  // Forty seeds vary the draw on an unchanged table. Each press adds one action, so seed 1 is
  // found at index 0 and seed 40 at index 39.
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Engine::Random::InitState(seed);
    Frame(KeyCode::F2);
    ASSERT_EQ(logic.actions.size(), static_cast<std::size_t>(seed));
    const GameCardSet accusation = Accusation(seed - 1).Accusation();
    for (const auto& category : categories)
      EXPECT_EQ(accusation.Intersection(category.CardSet).GetNumCards(), 1) << "one " << category.Name;
    // A card in the player's own hand can't be in the envelope, so one such card is enough to make
    // the accusation wrong. The next check goes further: the cards from elsewhere must not match
    // the envelope either.
    EXPECT_FALSE(accusation.Intersection(hand).Empty()) << "a card of the own hand";
    EXPECT_TRUE(accusation.Subtract(hand).Intersection(solution).Empty()) << "the others outside the envelope";
    EXPECT_TRUE(table.Data().CardDeck()->IsValidSuggestionSet(accusation));
  }
  // Run only after the loop, because it changes the table: the wrong accusation puts the player
  // out and leaves the match without a winner.
  auto run = std::make_shared<Vesko::Action::ActionAccuse>(table.Id(1), Accusation(0).Accusation());
  run->Do(table.Data(), *table.store, true);
  EXPECT_TRUE(table.Seat(1).Out());
  EXPECT_FALSE(table.Data().WinnerPlayerId().has_value());
}

TEST_F(DebugHelperTest, TheDrawsComeFromTheEnginesSharedGenerator) {
  Engine::Random::InitState(5);
  const auto first = DebugHelper::DrawWrongAccusation(table.Data(), table.Id(1));
  // Back to the same seed: equal draws are only certain if every choice comes from Engine::Random
  // and none from a generator of the helper's own.
  Engine::Random::InitState(5);
  const auto again = DebugHelper::DrawWrongAccusation(table.Data(), table.Id(1));
  // The draw can come back without a value, so both are checked before they are dereferenced.
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->Value(), again->Value());
}

TEST_F(DebugHelperTest, F2WithAnEmptyHandLogsAndDoesNothing) {
  // With no card of the own hand to build on, no wrong accusation can be made; the key must log
  // the reason and register no action.
  table.Seat(1).ACTION_SetCardHand(GameCardSet());
  Testing::LogCapture log;
  Frame(KeyCode::F2);
  EXPECT_TRUE(logic.actions.empty());
  EXPECT_TRUE(log.Contains("[DebugHelper] F2: player " + table.Id(1) + " holds no cards"));
}

TEST_F(DebugHelperTest, PrintSolutionNamesTheCardsInCardOrder) {
  std::string expected = "[DebugHelper] Solution: ";
  // Builds the line in the order in which Unpack gives the cards. Each name is followed by a comma
  // and a space, the last one too.
  for (const std::int64_t card : table.Data().Solution().Unpack())
    expected += table.Data().CardDeck()->GetCardByGameCardId(*table.store, card)->Name + ", ";
  Testing::LogCapture log;
  DebugHelper::PrintSolution(*table.store, table.Data(), table.Data().Solution());
  EXPECT_TRUE(log.Contains(expected)) << expected;
}

}  // namespace
