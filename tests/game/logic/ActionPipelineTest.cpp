// The action pipeline of the phase logics and the frame order around it, on
// a headless single-player match with scripted seats.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "game/actions/ActionInvariantError.h"
#include "game/events/GameFlowEventDispatchers.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/BoardPhaseLogic.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/MatchTestSupport.h"
#include "game/state/ScoreController.h"
#include "game/utils/Deck.h"

namespace {

using namespace Vesko;
using Data::EGameType;
using Data::EPhase;
using MatchTesting::Journal;
using MatchTesting::Match;
using MatchTesting::RoomMatch;
using Vesko::Action::BaseAction;
using MatchTesting::StepAction;
using Strings = std::vector<std::string>;

// Seat states are plain ints here because the step actions and the script table key on them. kMove
// is the 5 in the script log, so "me:enter 5" means the human seat entered Move.
constexpr int kRoll = static_cast<int>(Players::EPlayerState::RollDice);
constexpr int kMove = static_cast<int>(Players::EPlayerState::Move);

// Collects what OnActionExecuted announces. The subscription holds the listener's address, and the
// listener is a local declared after its match and so destroyed first, which is why the tests
// unsubscribe as their last step.
struct ExecutedListener {
  struct Call {
    // A raw pointer kept for comparing identity with the root. It does not keep the action alive;
    // the test holds a shared pointer from the history while it compares.
    BaseAction* action;
    bool replicate;
  };
  void OnExecuted(Logic::GameContext* const& /*context*/, Action::BaseAction* const& action, const bool& replicate) {
    calls.push_back({action, replicate});
  }
  std::vector<Call> calls;
};

// Lists the top-level actions of a history in order. Consequences are left out: a received tree of
// four actions with root 700 gives {700}, so a check on a consequence's id has to go through
// FindAction or Flatten.
std::vector<int> RootIds(const ActionHistory& history) {
  std::vector<int> ids;
  for (const auto& action : history.Actions()) ids.push_back(action->ActionId());
  return ids;
}

// Every action of the tree, depth first.
void Flatten(const BaseAction::Ptr& action, std::vector<BaseAction::Ptr>& out) {
  // The parent goes in before its consequences, which matches the order in which the pipeline runs
  // a tree: [1 {11 {111}, 12}] flattens to 1, 11, 111, 12.
  out.push_back(action);
  for (const auto& consequence : action->Consequences()) Flatten(consequence, out);
}

// Reads the bytes unchanged, so two saves can be compared exactly. A file that cannot be opened
// gives an empty string rather than an error, hence the separate exists check where a missing
// autosave must be told apart.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds an action as a peer would have numbered and stamped it, for the seat player_1. The fixed
// time 5.0 differs from the clock of the receiving match, so a pipeline that stamped it again
// would be noticed. The value is what the journal shows as "run N".
std::shared_ptr<StepAction> Received(int id, int value) {
  auto action = std::make_shared<StepAction>("player_1", value);
  action->SetActionId(id);
  action->SetTimestamp(5.0);
  return action;
}

// Changes what a consequence can change: the seat's coins, square and out
// flag, the game's winner, the viri-card pile and the score register.
class SpendAction : public Vesko::Action::PlayerAction {
public:
  // The type name goes into the JSON as $type. A test that sends this action as a message must
  // register the type first, or the receiving side cannot build it.
  ENGINE_JSON_TYPE("Vesko.Tests.SpendAction, VeskoTests")
  SpendAction() = default;
  explicit SpendAction(std::string playerId) : PlayerAction(std::move(playerId)) {}
  // Touches state of several kinds in one run so that an undo that forgets one of them shows up.
  // The journal entry comes first and proves that Do was reached.
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool) override {
    Journal().push_back("spend");
    const auto seat = gameData.GetPlayerById(m_PlayerId);
    seat->ACTION_TakeCoin();
    seat->ACTION_SetOut();
    seat->ACTION_SetBoardPosition(Utils::Coord(3, 4));
    gameData.ACTION_SetWinnerPlayerId(m_PlayerId);
    gameData.ViriCardDeckPile()->Draw(1, true);
    // The score register is reached through static calls and not through the game data, so
    // restoring the game data alone would leave this entry behind.
    Data::ScoreController::CalculateIndividualScore(gameData, dataStore, m_PlayerId, true, {});
  }
};

class ActionPipelineTest : public ::testing::Test {
protected:
  // Gives the test its save folder before any match is built. The path helper below relies on it,
  // and the file name joins "auto_" with the name of the game type.
  void SetUp() override { m_SaveFolder = MatchTesting::InstallSaves(); }
  std::string AutoSavePath() const { return m_SaveFolder + "/auto_SinglePlayer.vz2"; }

  std::string m_SaveFolder;
};

TEST_F(ActionPipelineTest, ASinglePlayerBoardActionRunsThroughTheWholePipeline) {
  Match match;
  ExecutedListener listener;
  match.registry.GameFlowEventDispatchers.OnActionExecuted.Subscribe<&ExecutedListener::OnExecuted>(&listener);
  // On its roll the human plays a move whose tree is [1 {11 {111}, 12}] and
  // whose own presentation lasts three frames; then the seat waits in Move.
  match.scripts.states = {{kRoll,
                           [](const std::string& id) {
                             auto action = std::make_shared<StepAction>(id, 1, kMove, 2, true);
                             action->m_FeedbackFrames = 3;
                             return action;
                           }},
                          {kMove, [](const std::string&) { return BaseAction::Ptr(); }}};
  match.Start();
  // The ticks must come before the action is registered, since the stamp is read from the clock at
  // that moment. The clock then stands at 0.4 as a float, which widens to the 0.4000000059604645
  // compared below.
  for (int i = 0; i < 4; ++i) match.clock.Update();
  // Puts the seat on its roll by hand, so the next update calls the kRoll script and registers the
  // tree that the script returns.
  match.Data().GetPlayerById("me")->ACTION_SetLogicState(kRoll);

  match.logic.Update(match.context);

  // Run depth first, each consequence tree before the next sibling.
  EXPECT_EQ(Journal(), (Strings{"run 1", "run 11", "run 111", "run 12"}));
  ASSERT_EQ(match.Data().GameHistory().Count(), 1);
  const BaseAction::Ptr root = match.Data().GameHistory().Actions()[0];
  std::vector<BaseAction::Ptr> tree;
  Flatten(root, tree);
  ASSERT_EQ(tree.size(), 4u);
  std::set<int> ids;
  for (const auto& action : tree) {
    EXPECT_TRUE(action->Executed());
    // The top five bits of an id hold the client number. For -1 they are all ones, 31, which also
    // makes the id negative, so the cast to unsigned is needed: shifting the signed value would
    // drag the sign along and give -1 instead of 31.
    EXPECT_EQ(static_cast<std::uint32_t>(action->ActionId()) >> 27, 0b11111u) << "offline client number -1";
    EXPECT_EQ(action->Timestamp(), 0.4000000059604645) << "stamped with the match clock";
    ids.insert(action->ActionId());
  }
  EXPECT_EQ(ids.size(), 4u) << "every action has its own id";

  // Autosaved, sent to the offline sink, and announced once.
  ASSERT_TRUE(std::filesystem::exists(AutoSavePath()));
  EXPECT_NE(ReadFile(AutoSavePath()).find(R"("$type":"Vesko.Tests.StepAction, VeskoTests")"), std::string::npos);
  ASSERT_EQ(match.Sink().SentMessages().size(), 1u);
  const auto& sent = match.Sink().SentMessages()[0];
  // Code 0 marks a message that carries one action tree. The tests below use the same code to feed
  // actions in, and code 1 for a whole game state.
  EXPECT_EQ(sent.Code, 0);
  EXPECT_EQ(Engine::ToString(sent.Message), Data::WriteState(root)) << "the root, consequences inside";
  ASSERT_EQ(listener.calls.size(), 1u);
  EXPECT_EQ(listener.calls[0].action, root.get());
  EXPECT_TRUE(listener.calls[0].replicate);

  // One presentation step per action, played in depth-first order. While the
  // root's step plays, the seat that moved on does not enter its new state.
  Journal().clear();
  match.scripts.log.clear();
  int frames = 0;
  // The script log stays empty as long as the presentation holds the seats back, so its first
  // entry marks the end of the wait. The limit of 20 frames turns a queue that never finishes into
  // a failure instead of an endless loop.
  while (match.scripts.log.empty()) {
    match.logic.Update(match.context);
    ASSERT_LT(++frames, 20);
  }
  EXPECT_GE(frames, 3) << "the root's three frames gate the seats";
  EXPECT_TRUE(match.feedback.IsFinished());
  EXPECT_EQ(Journal(), (Strings{"present 1", "present 11", "present 111", "present 12"}));
  // Entering and the first update of the new state land in the same frame, the one in which the
  // loop ends.
  EXPECT_EQ(match.scripts.log, (Strings{"me:enter 5", "me:update 5"}));
  match.registry.GameFlowEventDispatchers.OnActionExecuted.Unsubscribe<&ExecutedListener::OnExecuted>(&listener);
}

TEST_F(ActionPipelineTest, AReceivedActionKeepsItsIdsTimesAndConsequencesAndIsNotSentAgain) {
  Match match;
  ExecutedListener listener;
  match.registry.GameFlowEventDispatchers.OnActionExecuted.Subscribe<&ExecutedListener::OnExecuted>(&listener);
  match.Start();
  // As the JSON of another device brings it: [7 {71 {711}, 72}].
  auto root = Received(700, 7);
  auto first = Received(710, 71);
  first->AddConsequence(Received(711, 711));
  root->AddConsequence(first);
  root->AddConsequence(Received(720, 72));
  BaseAction::Ptr decoded;
  // The decoded tree, not the one built above, is what gets registered. Ids, times and nesting
  // therefore have to survive the JSON before the pipeline can be blamed for changing them.
  ASSERT_TRUE(Data::TryReadState(Data::WriteState(BaseAction::Ptr(root)), decoded));

  // The last argument says whether the action originates here. With false the pipeline keeps the
  // ids and times it finds and sends nothing, while running, saving, announcing and presenting go
  // on as usual.
  match.logic.RegisterAction(match.context, decoded, false);

  EXPECT_EQ(Journal(), (Strings{"run 7", "run 71", "run 711", "run 72"}));
  std::vector<BaseAction::Ptr> tree;
  Flatten(decoded, tree);
  std::vector<int> ids;
  for (const auto& action : tree) {
    ids.push_back(action->ActionId());
    EXPECT_EQ(action->Timestamp(), 5.0);
    EXPECT_TRUE(action->Executed());
  }
  EXPECT_EQ(ids, (std::vector<int>{700, 710, 711, 720}));
  EXPECT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{700}));
  EXPECT_TRUE(match.Sink().SentMessages().empty());
  ASSERT_EQ(listener.calls.size(), 1u);
  EXPECT_FALSE(listener.calls[0].replicate);
  EXPECT_EQ(match.feedback.Count(), 4) << "presented like any other";
  EXPECT_TRUE(std::filesystem::exists(AutoSavePath()));
  match.registry.GameFlowEventDispatchers.OnActionExecuted.Unsubscribe<&ExecutedListener::OnExecuted>(&listener);
}

TEST_F(ActionPipelineTest, AnActionIsNeverRunTwice) {
  Match match;
  match.Start();
  auto action = Received(42, 1);
  match.logic.RegisterAction(match.context, action, false);
  // Clears the first, legitimate run from the journal, so that an empty journal at the end proves
  // the second call stopped before Do.
  Journal().clear();
  // Caught by hand because the exact text matters as well as the type. FAIL covers the case where
  // nothing is thrown, and an exception of another type leaves the test as a failure.
  try {
    match.logic.RegisterAction(match.context, action, false);
    FAIL() << "no error";
  } catch (const Action::ActionInvariantError& e) {
    EXPECT_STREQ(e.what(),
                 "Action #42: action was already executed. Executing an action multiple times can lead to serious "
                 "consequences, you shouldn't be doing that.");
  }
  EXPECT_TRUE(Journal().empty()) << "refused before its Do";
}

TEST_F(ActionPipelineTest, WhatEachPhaseDoesWithAnAction) {
  struct Case {
    EPhase phase;
    // A pointer to the accessor of the history in which the phase should file its actions. It is
    // called on each case's own match, so the table needs no game data of its own.
    ActionHistory& (Data::BaseGameData::*history)();
    bool autosaved;
    bool announced;
  };
  const std::vector<Case> cases = {
      {EPhase::Lobby, &Data::BaseGameData::LobbyHistory, false, false},
      {EPhase::Board, &Data::BaseGameData::GameHistory, true, true},
      {EPhase::PostGameAnalysis, &Data::BaseGameData::PostGameHistory, true, false},
  };
  for (const Case& c : cases) {
    // The cases share one autosave path, so a file left by the board case would otherwise count as
    // written by the next.
    std::filesystem::remove(AutoSavePath());
    Match match(EGameType::SinglePlayer, c.phase);
    ExecutedListener listener;
    match.registry.GameFlowEventDispatchers.OnActionExecuted.Subscribe<&ExecutedListener::OnExecuted>(&listener);
    match.Start();
    match.logic.RegisterAction(match.context, std::make_shared<StepAction>("me", 1), true);
    const std::string name = Engine::Json::EnumToString(c.phase);
    EXPECT_EQ(((match.Data()).*(c.history))().Count(), 1) << name;
    // The sum over the three histories is 1, so together with the check above it the action was
    // filed in the expected history and in no other.
    EXPECT_EQ(match.Data().LobbyHistory().Count() + match.Data().GameHistory().Count() +
                  match.Data().PostGameHistory().Count(),
              1)
        << name;
    EXPECT_EQ(std::filesystem::exists(AutoSavePath()), c.autosaved) << name;
    EXPECT_EQ(listener.calls.size(), c.announced ? 1u : 0u) << name;
    EXPECT_EQ(match.Sink().SentMessages().size(), 1u) << name << ": every phase replicates";
    match.registry.GameFlowEventDispatchers.OnActionExecuted.Unsubscribe<&ExecutedListener::OnExecuted>(&listener);
  }
}

TEST_F(ActionPipelineTest, AnEndedOrOnlineGameDeletesTheAutosave) {
  Match match;
  match.Start();
  match.logic.RegisterAction(match.context, std::make_shared<StepAction>("me", 1), true);
  ASSERT_TRUE(std::filesystem::exists(AutoSavePath()));
  // The save from the previous step was asserted to exist, so its absence after the ending action
  // shows a deletion and not merely a skipped write.
  match.logic.RegisterAction(match.context, std::make_shared<MatchTesting::EndAction>(), true);
  EXPECT_FALSE(std::filesystem::exists(AutoSavePath()));

  Match online(EGameType::Online);
  online.Start();
  // Plants a save by hand. Without it the check below would pass even if an online match just
  // never wrote one and left old files alone.
  MatchTesting::LoadGameSaves::SaveGame(Data::LoadGameData(online.gameData, online.localGameData), "auto_Online");
  online.logic.RegisterAction(online.context, std::make_shared<StepAction>("me", 1), true);
  EXPECT_FALSE(MatchTesting::LoadGameSaves::SaveExists("auto_Online"));
}

TEST_F(ActionPipelineTest, PostGamePresentationPlaysAlongsideTheSeatsAndASimulationNeverTicksIt) {
  auto longStep = [](const std::string& id) {
    auto action = std::make_shared<StepAction>(id, 1, kMove);
    // Fifty frames are far more than the two or three updates made below, so the step is surely
    // still playing when the seats are checked.
    action->m_FeedbackFrames = 50;
    return action;
  };
  auto wait = [](const std::string&) { return BaseAction::Ptr(); };
  for (EPhase phase : {EPhase::PostGameAnalysis, EPhase::Board}) {
    Match match(EGameType::SinglePlayer, phase);
    match.scripts.states = {{kRoll, longStep}, {kMove, wait}};
    match.Start();
    match.Data().GetPlayerById("me")->ACTION_SetLogicState(kRoll);
    match.logic.Update(match.context);  // registers the long step
    match.logic.Update(match.context);
    match.logic.Update(match.context);
    // After three updates the step is in its early frames. A board seat must not have entered Move
    // yet, while a post-game seat must have, although both queues have begun to present.
    const bool entered = std::find(match.scripts.log.begin(), match.scripts.log.end(), "me:enter 5") !=
                         match.scripts.log.end();
    EXPECT_EQ(entered, phase == EPhase::PostGameAnalysis) << Engine::Json::EnumToString(phase);
    EXPECT_EQ(Journal().back(), "present 1") << "the queue is ticked in both";
  }
  Match simulation(EGameType::Simulation);
  simulation.scripts.states = {{kRoll, longStep}, {kMove, wait}};
  simulation.Start();
  simulation.Data().GetPlayerById("me")->ACTION_SetLogicState(kRoll);
  // The first update runs the step and the second already updates the seat in Move, even though
  // the step asks for fifty frames of presentation.
  simulation.logic.Update(simulation.context);
  simulation.logic.Update(simulation.context);
  EXPECT_EQ(Journal(), (Strings{"run 1"})) << "never presented";
  EXPECT_TRUE(simulation.Sink().SentMessages().empty()) << "a simulation sends nothing";
  EXPECT_EQ(simulation.scripts.log.back(), "me:update 5") << "and never waits for presentation";
}

TEST_F(ActionPipelineTest, NoMessageIsReadWhileTheBoardPresentationPlays) {
  RoomMatch match;
  match.Start();
  auto longStep = std::make_shared<StepAction>("me", 1);
  longStep->m_FeedbackFrames = 3;
  match.logic.RegisterAction(match.context, longStep, true);
  // Waits in the message queue from before the first update, so only the playing presentation can
  // explain why the two updates below do not read it.
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(90, 9))));
  match.logic.Update(match.context);
  match.logic.Update(match.context);
  EXPECT_EQ(match.Data().GameHistory().FindAction(90), nullptr);
  // Stops as soon as the action is found. The small bound lets the check after it report a message
  // that is never read, instead of hanging.
  for (int i = 0; i < 5 && !match.Data().GameHistory().FindAction(90); ++i) match.logic.Update(match.context);
  EXPECT_NE(match.Data().GameHistory().FindAction(90), nullptr) << "read once the queue has played";
}

TEST_F(ActionPipelineTest, TheQuitSaveWritesTheBoardButNeverTheLobby) {
  for (EPhase phase : {EPhase::Lobby, EPhase::Board}) {
    std::filesystem::remove(AutoSavePath());
    Match match(EGameType::SinglePlayer, phase);
    match.Start();
    // Goes straight to the phase logic without registering any action, so a file that appears
    // comes from this call and not from the autosave after an action.
    match.logic.GetCurrentPhaseLogic()->SaveGame(match.gameData, match.localGameData, EGameType::SinglePlayer);
    EXPECT_EQ(std::filesystem::exists(AutoSavePath()), phase == EPhase::Board) << Engine::Json::EnumToString(phase);
  }
}

TEST_F(ActionPipelineTest, TwoQueuedMessagesAroundAPhaseChangeGoToTheirOwnPhaseLogics) {
  RoomMatch match;
  match.Start();
  auto toPostGame = std::make_shared<MatchTesting::PhaseAction>(EPhase::PostGameAnalysis);
  toPostGame->SetActionId(100);
  match.Receive(0, Data::WriteState(BaseAction::Ptr(toPostGame)));
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(101, 1))));

  // One update reads the first message and then leaves the queue, although the second is ready.
  // The phase action is filed with the board, whose logic ran it. Action 101 waits for the next
  // update and lands in the post-game history; draining the queue in one go would have filed it
  // with the board.
  match.logic.Update(match.context);
  EXPECT_EQ(match.logic.GetCurrentPhaseType(), EPhase::PostGameAnalysis);
  EXPECT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{100}));
  EXPECT_EQ(match.Data().PostGameHistory().Count(), 0) << "left for the new phase logic";
  match.logic.Update(match.context);
  EXPECT_EQ(RootIds(match.Data().PostGameHistory()), (std::vector<int>{101}));
}

TEST_F(ActionPipelineTest, AnUnreadableOrRefusedMessageIsLoggedAndDroppedAndTheFrameGoesOn) {
  class RefuseThirteen : public IGameMessageValidator {
  public:
    bool AcceptAction(const Logic::GameContext&, const Qzt::Network::NetworkMessage&,
                      const Action::BaseAction& action) override {
      // Actions of other types pass, since the cast gives null for them. Among the steps, value 13
      // is the one turned down, so the message below with id and value 13 reads well but must
      // still not run.
      auto* step = dynamic_cast<const StepAction*>(&action);
      return !step || step->m_Value != 13;
    }
  };
  RoomMatch match;
  match.multiplayer.SetMessageValidator(std::make_shared<RefuseThirteen>());
  match.Start();
  Testing::LogCapture log;
  match.Receive(0, "not json");
  match.Receive(0, R"({"$type":"Vesko.Tests.NoSuchAction, VeskoTests","m_ActionId":5})");
  match.Receive(1, "{");
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(13, 13))));
  auto failing = std::make_shared<MatchTesting::FailingAction>();
  failing->SetActionId(15);
  match.Receive(0, Data::WriteState(BaseAction::Ptr(failing)));
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(14, 14))));
  // A member twice: the last one would otherwise win without a word.
  std::string repeated = Data::WriteState(BaseAction::Ptr(Received(16, 16)));
  // Inserts just before the closing brace, so the object stays well formed and has the member
  // twice. Neither 16 nor 17 may turn up in the history.
  repeated.insert(repeated.size() - 1, R"(,"m_ActionId":17)");
  match.Receive(0, repeated);
  // A huge unreadable message goes on the log as its beginning only.
  const std::string flood = "[" + std::string(1 << 20, '{');
  match.Receive(0, flood);
  const EPhase phase = match.Data().CurrentPhase();
  std::string history = Data::WriteState(match.Data());
  // Same splice on a whole game state. The repeated phase differs from the current one, so a
  // reader that let the last member win would move the match to the lobby.
  history.insert(history.size() - 1, R"(,"m_CurrentPhase":"Lobby")");
  match.Receive(1, history);

  match.logic.Update(match.context);

  // Action 14 was queued behind several bad messages and ahead of others. As the last root it
  // shows both that the queue went on after the failures and that nothing behind it was run.
  EXPECT_EQ(RootIds(match.Data().GameHistory()).back(), 14) << "the rest of the queue ran";
  EXPECT_EQ(match.Data().GameHistory().FindAction(13), nullptr);
  EXPECT_TRUE(log.Contains("Could not run incoming action Vesko.Tests.FailingAction: no such square"));
  EXPECT_TRUE(log.Contains("Got exception while deserializing incoming action: not json"));
  EXPECT_TRUE(log.Contains("Got exception while deserializing incoming action: {\"$type\":\"Vesko.Tests.NoSuchAction"));
  EXPECT_TRUE(log.Contains("Got exception while deserializing game history: {"));
  EXPECT_EQ(match.Data().GameHistory().FindAction(16), nullptr);
  EXPECT_EQ(match.Data().GameHistory().FindAction(17), nullptr);
  EXPECT_TRUE(log.Contains(R"(JSON error at $.m_ActionId: duplicate key "m_ActionId")"));
  EXPECT_TRUE(log.Contains(R"(JSON error at $.m_CurrentPhase: duplicate key "m_CurrentPhase")"));
  EXPECT_EQ(match.Data().CurrentPhase(), phase);
  EXPECT_TRUE(log.Contains("Refused incoming action"));
  EXPECT_TRUE(log.Contains("... (1048577 bytes in all) ("));
  // The bound holds for every captured line, so a large message cannot reach the log in full
  // through some other line either.
  for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 2048u) << line.text.substr(0, 80);
  EXPECT_FALSE(match.multiplayer.DequeueNetworkMessage());
  match.multiplayer.SetMessageValidator(nullptr);
}

// A peer that sends refusals without end: every one is consumed in the
// frame, the first few are logged in full, the rest only counted.
TEST_F(ActionPipelineTest, AFloodOfRefusedMessagesIsLoggedInSummary) {
  RoomMatch match;
  match.Start();
  Testing::LogCapture log;
  constexpr int kFlood = 20000;
  // Odd numbers go out as unreadable actions with code 0, even ones with the unknown code 99, so
  // two kinds of refusal share the flood. Message 1 is the first unreadable action and is logged
  // in full; 9999 is also odd, so its absence shows the counting and not a different code.
  for (int i = 0; i < kFlood; ++i) match.Receive(i % 2 ? 0 : 99, "not json " + std::to_string(i));
  match.logic.Update(match.context);
  EXPECT_FALSE(match.multiplayer.DequeueNetworkMessage()) << "the whole flood was consumed";
  EXPECT_TRUE(log.Contains("Dropped a message of unknown code 99"));
  EXPECT_TRUE(log.Contains("Got exception while deserializing incoming action: not json 1"));
  EXPECT_TRUE(log.Contains("refused incoming messages: the next are counted"));
  EXPECT_FALSE(log.Contains("not json 9999"));
  EXPECT_LT(log.Lines().size(), 60u) << "a line or two per refusal would be " << kFlood;
}

// A peer's action whose tree fails after its root and first consequence
// ran: the history, the state (the same seat objects included), the score
// register and the autosave are as before it, and the next action from the
// peer runs and is saved as if the failed one had never come.
TEST_F(ActionPipelineTest, AReceivedActionThatFailsHalfWayLeavesNoTrace) {
  Engine::Json::TypeRegistry::Instance().Register<SpendAction>();
  // Names the parent type, the consequence type and how their seats must relate. Both actions
  // below belong to player_1, as SameSeat asks.
  Action::AllowConsequenceForTests({StepAction::kJsonTypeName, SpendAction::kJsonTypeName, Action::ESeatRelation::SameSeat});
  // Gives the test a score register of its own. It is declared before the match and so outlives
  // it.
  Data::ScoreController::Scope scores(std::make_shared<Data::ScoreControllerInstance>());
  RoomMatch match;
  match.Start();
  match.Data().ACTION_SetViriCardDeck(
      std::make_shared<Data::GameData::ViriCardDeck>(std::vector<Data::GameData::ViriCardPtr>(3)));
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(13, 13))));
  // The presentation of 13 has to be over before the failing tree is sent, because the board reads
  // no message while it plays; the single update further down would then not reach the tree.
  for (int i = 0; i < 3; ++i) match.logic.Update(match.context);  // run, then presented
  ASSERT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{13}));
  const std::string savedBefore = ReadFile(AutoSavePath());
  const std::string stateBefore = Data::WriteState(match.Data());
  // Holds the seat object itself, so the test can tell a seat restored in place from an equal copy
  // put in its stead.
  const auto seat = match.Data().GetPlayerById("player_1");
  const int coins = seat->NumCoins();
  const auto square = seat->BoardPosition();
  const int state = seat->LogicStateIndex();

  // [30 {spend 31, fail 32}]
  auto root = std::make_shared<StepAction>("player_1", 30, kMove);
  root->SetActionId(30);
  root->SetTimestamp(5.0);
  auto spend = std::make_shared<SpendAction>("player_1");
  spend->SetActionId(31);
  root->AddConsequence(spend);
  auto failing = std::make_shared<MatchTesting::FailingAction>();
  failing->SetActionId(32);
  // Added after the spending action on purpose: siblings run in order, so the changes are made
  // before the failure comes.
  root->AddConsequence(failing);
  Journal().clear();
  Testing::LogCapture log;
  match.Receive(0, Data::WriteState(BaseAction::Ptr(root)));
  match.logic.Update(match.context);

  // The journal lies outside the match and is not rolled back, which makes it the witness that the
  // tree really ran part of the way.
  EXPECT_EQ(Journal(), (Strings{"run 30", "spend"})) << "the first part of the tree did run";
  EXPECT_TRUE(log.Contains("Could not run incoming action Vesko.Tests.StepAction: no such square"));
  EXPECT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{13}));
  // Ids 31 and 32 belong to consequences, which the list of roots would not show.
  for (int id : {30, 31, 32}) EXPECT_EQ(match.Data().GameHistory().FindAction(id), nullptr) << id;
  ASSERT_EQ(match.Data().GetPlayerById("player_1"), seat) << "the same seat object, put back";
  EXPECT_EQ(seat->NumCoins(), coins);
  EXPECT_EQ(seat->BoardPosition(), square);
  EXPECT_EQ(seat->LogicStateIndex(), state);
  EXPECT_FALSE(seat->Out());
  EXPECT_FALSE(match.Data().WinnerPlayerId());
  // The pile started with three null cards, as only their number matters here. The spending action
  // drew one, so 3 means the draw was undone.
  EXPECT_EQ(match.Data().ViriCardDeckPile()->Size(), 3);
  EXPECT_TRUE(Data::ScoreController::ScoreEntries().empty());
  EXPECT_FALSE(Data::ScoreController::WinnerId());
  EXPECT_EQ(Data::WriteState(match.Data()), stateBefore);
  EXPECT_EQ(ReadFile(AutoSavePath()), savedBefore);

  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(14, 14))));
  // A single update is enough to run 14. Had the failed tree left presentation steps in the queue,
  // the message would still be waiting.
  match.logic.Update(match.context);
  EXPECT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{13, 14}));
  const std::string saved = ReadFile(AutoSavePath());
  EXPECT_NE(saved.find(R"("m_ActionId":14)"), std::string::npos);
  for (const char* id : {R"("m_ActionId":30)", R"("m_ActionId":31)", R"("m_ActionId":32)"})
    EXPECT_EQ(saved.find(id), std::string::npos) << id;
}

// A peer can send a tree that trips one of the pipeline's invariants on this
// device; it is undone and dropped like any failing tree, never thrown out of
// the frame.
class InvariantBreakingAction : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.InvariantBreakingAction, VeskoTests")
  void Do(Data::GameData&, const DataStore::VeskoDataStore&, bool) override {
    // The same error type reaches the caller when an action is registered twice directly. Here it
    // is raised inside a tree that arrived as a message, where the update has to contain it.
    throw Action::ActionInvariantError("a consequence added after the run");
  }
};

TEST_F(ActionPipelineTest, AReceivedActionThatBreaksAnInvariantIsUndoneAndTheFrameGoesOn) {
  Engine::Json::TypeRegistry::Instance().Register<InvariantBreakingAction>();
  // AnySeat, because the breaking action derives from BaseAction and carries no player id to
  // compare with its parent's.
  Action::AllowConsequenceForTests(
      {StepAction::kJsonTypeName, InvariantBreakingAction::kJsonTypeName, Action::ESeatRelation::AnySeat});
  RoomMatch match;
  match.Start();
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(13, 13))));
  for (int i = 0; i < 3; ++i) match.logic.Update(match.context);
  const std::string stateBefore = Data::WriteState(match.Data());

  auto root = std::make_shared<StepAction>("player_1", 30, kMove);
  root->SetActionId(30);
  root->SetTimestamp(5.0);
  auto breaking = std::make_shared<InvariantBreakingAction>();
  breaking->SetActionId(31);
  root->AddConsequence(breaking);
  Testing::LogCapture log;
  match.Receive(0, Data::WriteState(BaseAction::Ptr(root)));
  EXPECT_NO_THROW(match.logic.Update(match.context));

  EXPECT_TRUE(log.Contains("which breaks an invariant: a consequence added after the run"));
  EXPECT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{13}));
  EXPECT_EQ(Data::WriteState(match.Data()), stateBefore);
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(14, 14))));
  match.logic.Update(match.context);
  EXPECT_EQ(RootIds(match.Data().GameHistory()), (std::vector<int>{13, 14})) << "the match goes on";
}

TEST_F(ActionPipelineTest, ReceivedIdsCarryTheActorNumberOfTheOrigin) {
  RoomMatch match;
  match.Start();
  match.logic.RegisterAction(match.context, std::make_shared<StepAction>("me", 1), true);
  // The action originates on this device, so the pipeline numbers it. The top five bits give 3,
  // against the 31 of an offline match.
  EXPECT_EQ(static_cast<std::uint32_t>(match.Data().GameHistory().Actions()[0]->ActionId()) >> 27, 3u);
}

TEST_F(ActionPipelineTest, AWholeGameStateReloadsOnlyWhenItDiffers) {
  // The shell's task runner, which takes the reload.
  class ReloadingShell : public Host::IMatchShell {
  public:
    Host::EAppType AppType() const override { return Host::EAppType::MainBinary; }
    void SetSceneLoading(bool) override {}
    // Records the request and accepts it without loading anything. The test plays the loader
    // itself further down, which lets it look at the time between the reload and the loaded game.
    bool ReloadReceivedGame(Logic::GameContext& context, std::shared_ptr<Data::GameData> received) override {
      reloads.push_back({&context, received});
      return true;
    }
    bool LeaveMatchToCaseFileProgress(Logic::GameContext&) override { return false; }
    std::vector<std::pair<Logic::GameContext*, std::shared_ptr<Data::GameData>>> reloads;
  } shell;
  RoomMatch match;
  Host::MatchServices services = Host::HeadlessServices();
  // The services keep a plain pointer to the shell. The shell is declared before the match and
  // therefore outlives it.
  services.Shell = &shell;
  match.context.SetServices(services);
  match.Start();
  match.logic.RegisterAction(match.context, Received(50, 1), false);
  Testing::LogCapture log;

  // The same game: only logged.
  match.Receive(1, Data::WriteState(*match.gameData));
  match.logic.Update(match.context);
  EXPECT_TRUE(log.Contains("ActionHistory received, but loading was not required, game was up to date"));
  EXPECT_EQ(match.context.GetGameDataPtr(), match.gameData);
  EXPECT_TRUE(shell.reloads.empty());

  // One more action on the master: the received game replaces this one and is replayed.
  Data::GameData ahead = *match.gameData;
  auto extra = Received(51, 2);
  // Marked as executed because the sender has already run it; it is filed straight into the copied
  // history without passing through a pipeline.
  extra->SetExecuted(true);
  ahead.GameHistory().RegisterAction(extra);
  match.Receive(1, Data::WriteState(ahead));
  match.logic.Update(match.context);
  // From here on the context holds another game than match.gameData, so the checks read the game
  // through the context.
  EXPECT_NE(match.context.GetGameDataPtr(), match.gameData);
  EXPECT_EQ(RootIds(match.context.GetGameData()->GameHistory()), (std::vector<int>{50, 51}));
  ASSERT_EQ(shell.reloads.size(), 1u);
  EXPECT_EQ(shell.reloads[0].first, &match.context);
  EXPECT_EQ(shell.reloads[0].second, match.context.GetGameDataPtr());

  // A received game is a snapshot the load completes (each seat's next
  // state, for one, is rebuilt by the replay): what came after it waits in
  // the queue, neither run against the snapshot nor refused, until the
  // loaded game is in place.
  match.Receive(0, Data::WriteState(BaseAction::Ptr(Received(60, 4))));
  // Two updates without a loaded game leave 60 in the queue. It is neither run nor refused, since
  // refusing would lose it for good.
  match.logic.Update(match.context);
  match.logic.Update(match.context);
  EXPECT_EQ(RootIds(match.context.GetGameData()->GameHistory()), (std::vector<int>{50, 51}));
  EXPECT_FALSE(log.Contains("Refused incoming action"));
  auto loaded = std::make_shared<Data::GameData>(*match.context.GetGameData());
  // Putting a different game object into the context ends the wait, and the next update runs 60 on
  // it.
  match.context.SetGameData(loaded);
  match.logic.Update(match.context);
  EXPECT_EQ(RootIds(loaded->GameHistory()), (std::vector<int>{50, 51, 60}));

  // Without a task runner the reload is refused and logged; the state is taken all the same.
  match.context.SetServices(Host::HeadlessServices());
  Data::GameData further = *match.context.GetGameData();
  auto another = Received(52, 3);
  another->SetExecuted(true);
  further.GameHistory().RegisterAction(another);
  match.Receive(1, Data::WriteState(further));
  match.logic.Update(match.context);
  EXPECT_TRUE(log.Contains("No application task runner to reload the received game"));
  // Action 52 follows 60 because it was added to a copy of the game in which 60 had already run.
  EXPECT_EQ(RootIds(match.context.GetGameData()->GameHistory()), (std::vector<int>{50, 51, 60, 52}));
}

TEST(LoadGameLogic, LoadingRequired) {
  MatchTesting::RegisterTypes();
  // Builds a game from a phase and two lists of root ids. The value is 0 throughout, so the games
  // in a case differ in their ids or phase and not in what the actions do.
  auto board = [](std::vector<int> rootIds, std::vector<int> postIds, EPhase phase = EPhase::Board) {
    Data::GameData data;
    data.ACTION_SetCurrentPhase(phase);
    for (int id : rootIds) data.GameHistory().RegisterAction(Received(id, 0));
    for (int id : postIds) data.PostGameHistory().RegisterAction(Received(id, 0));
    return data;
  };
  struct Case {
    const char* name;
    Data::GameData a, b;
    bool required;
  };
  const std::vector<Case> cases = {
      {"identical", board({1, 2}, {}), board({1, 2}, {}), false},
      {"current still in the lobby", board({}, {}, EPhase::Lobby), board({}, {}, EPhase::Lobby), true},
      {"other phase", board({1}, {}), board({1}, {}, EPhase::PostGameAnalysis), true},
      {"more board roots", board({1}, {}), board({1, 2}, {}), true},
      {"a board id missing", board({1, 2}, {}), board({1, 3}, {}), true},
      {"more post-game roots", board({1}, {}), board({1}, {9}), true},
      {"a post-game id missing", board({1}, {8}), board({1}, {9}), true},
  };
  // Two equal games in the lobby still require loading, unlike two equal games on the board. Pairs
  // such as {1, 2} and {1, 3} have equal counts, so comparing the number of roots would not be
  // enough; the ids have to be compared too.
  for (const Case& c : cases) EXPECT_EQ(Logic::LoadGameLogic::LoadingRequired(c.a, c.b), c.required) << c.name;
}

}  // namespace
