// One single-player match on the real match logic, from the lobby to its
// end: the human seat (this device's) is played through the inputs its
// states subscribe to, the computer seats by their own states, and the flow
// (ready mirroring, countdown, start, every turn change) by the master
// client logic. The finished match then replays to the same state.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/actions/PlayerAction.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/IDiceController.h"
#include "game/host/EAppType.h"
#include "game/host/IGameView.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/MatchTestSupport.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/players/PlayerLogic.h"
#include "game/players/human/ScriptedHuman.h"
#include "game/simulation/Simulation.h"
#include "game/state/CoinLedgerSupport.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"

namespace {

using namespace Vesko;
using Logic::EPlayerLogicType;
using Vesko::Simulation::Simulation;

constexpr const char* kHuman = "player_0";

// Two six-sided dice (face f shows f + 1) that a computer seat throws; the
// test lets them land.
class ThrownDice : public View::IDiceController {
public:
  int DieCount() const override { return 2; }
  int GetValueForFaceIndex(int dieIndex, int faceIndex) const override {
    return dieIndex >= 0 && dieIndex < 2 && faceIndex >= 0 && faceIndex <= 5 ? faceIndex + 1 : 0;
  }
  std::shared_ptr<View::DiceRollReplayData> FetchSimulationRollReplayData() override {
    return std::make_shared<View::DiceRollReplayData>();
  }
  void Roll(const std::optional<std::vector<int>>& /*wantedFaces*/) override { ++thrown; }
  int thrown = 0;
};

// The dice view the seats' states talk to; nothing is drawn. The human's
// board picks are the input events a board view raises.
class TableView : public View::IGameView {
public:
  Host::EAppType GetAppType() const override { return Host::EAppType::MainBinary; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
  View::IDiceController* GetDiceController() override { return &dice; }
  ThrownDice dice;
};

// The match objects as the game controller wires them for a single-player
// match on this device, with fake dice for the human's inputs and no
// presentation.
struct SinglePlayerMatch {
  explicit SinglePlayerMatch(int seats)
      : store(Simulation::LoadContent()),
        logic(seats),
        context(std::make_shared<Data::GameData>(), local, &logic, nullptr, &view, &clock, &multiplayer, store,
                &registry, nullptr, nullptr) {
    QztLogger::M::Init();
    MatchTesting::InstallSaves();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    local->SetLocalPlayerId(std::string(kHuman));
  }
  ~SinglePlayerMatch() { Qzt::Storage::PersistentStorage::Init(nullptr); }

  Data::GameData& Data() const { return *context.GetGameData(); }

  std::shared_ptr<const DataStore::VeskoDataStore> store;
  std::shared_ptr<LocalGameData> local = std::make_shared<LocalGameData>();
  Logic::GameLogic logic;
  TableView view;
  Logic::SimulationTimeProvider clock;
  Host::OfflineMatchNetwork multiplayer;
  Events::EventDispatcherRegistry registry;
  Logic::GameContext context;
};

// Root actions of the board by class name and seat.
std::map<std::string, std::set<std::string>> SeatsByAction(const Data::GameData& g) {
  std::map<std::string, std::set<std::string>> seats;
  for (const auto& root : g.GameHistory().Actions()) {
    const auto* playerAction = dynamic_cast<const Action::PlayerAction*>(root.get());
    seats[root->JsonTypeName()].insert(playerAction ? playerAction->PlayerId() : "");
  }
  return seats;
}

TEST(HumanAndComputerSeatsMatch, PlaysFromTheLobbyToAWinnerAndReplaysToTheSameState) {
  // The longer match takes about 1,450 frames: a rule that keeps a match
  // going fails at twice that, within seconds.
  constexpr int kMaxFrames = 3000;
  // The human accuses early in one match and late in the other, when a
  // computer seat may have solved the case first.
  const std::vector<std::pair<unsigned, int>> matches{{5u, 4}, {17u, 40}};
  for (const auto& [seed, accuseAfterTurns] : matches) {
    SCOPED_TRACE(seed);
    Engine::Random::InitState(static_cast<int>(seed));
    SinglePlayerMatch match(4);
    match.logic.StartGame(match.context, std::make_shared<Action::ActionCreateLobby>(
                                             kHuman, Data::EGameType::SinglePlayer, Data::EGameMode::Classic,
                                             match.store->DefaultThemeId(), 4, "Normal", "Assisted"));
    HumanSeatTesting::ScriptedHuman human(match.context, kHuman, seed);
    human.accuseAfterTurns = accuseAfterTurns;
    int frames = 0;
    std::mt19937 landing(seed);
    int throws = 0;
    for (; frames < kMaxFrames && !match.Data().Ended(); ++frames) {
      human.Act();
      if (match.view.dice.thrown > 0) {
        // A computer seat threw the dice; they land.
        throws += match.view.dice.thrown;
        match.view.dice.thrown = 0;
        const int first = std::uniform_int_distribution<int>(0, 5)(landing);
        const int second = std::uniform_int_distribution<int>(0, 5)(landing);
        match.registry.InputDispachers.ValidDiceRollDispatcher.Dispatch({first, second});
      }
      match.logic.Update(match.context);
      match.clock.Update();
    }
    const Data::GameData& g = match.Data();
    ASSERT_TRUE(g.Ended()) << "after " << frames << " frames";
    ASSERT_TRUE(g.WinnerPlayerId().has_value());
    EXPECT_GT(throws, 0) << "the computer seats threw the dice";

    // The human seat ran on its human states, the others on computer states.
    for (const auto& seat : g.Players()) {
      const Logic::PlayerLogic* controller = match.logic.GetPlayerLogic(seat->PlayerId());
      ASSERT_NE(controller, nullptr) << seat->PlayerId();
      EXPECT_EQ(controller->LogicType(), seat->PlayerId() == kHuman ? EPlayerLogicType::Human : EPlayerLogicType::AI)
          << seat->PlayerId();
    }
    const auto bySeat = SeatsByAction(g);
    EXPECT_EQ(bySeat.at(Action::ActionRollDice::kJsonTypeName).size(), 4u) << "every seat rolled";
    EXPECT_TRUE(bySeat.at(Action::ActionSuggest::kJsonTypeName).count(kHuman));
    EXPECT_GT(human.suggestions + human.replies, 0);
    // The master started the board once and moved every turn on.
    EXPECT_EQ(bySeat.at(Action::ActionStartGame::kJsonTypeName).size(), 1u);
    EXPECT_GT(bySeat.at(Action::ActionEndTurn::kJsonTypeName).size(), 0u);
    EXPECT_EQ(CoinTesting::CoinsUnbalanced(g), "");

    std::string error;
    const auto replayed = Simulation::Replay(g, match.store, &error);
    ASSERT_TRUE(replayed) << error;
    EXPECT_EQ(Simulation::CompareReplay(g, replayed.get()), "");
  }
}

}  // namespace
