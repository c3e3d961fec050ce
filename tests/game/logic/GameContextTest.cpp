// The match context: what its construction calls and its diagnostic snapshot.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/host/IGameView.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/logic/MatchTestSupport.h"

namespace {

using namespace Vesko;
using Logic::GameContext;

// Stands in for the game view and stores the address of each context handed to SetContext, in call
// order. The list therefore shows both which context called and how often, which a single stored
// pointer could not.
class CountingView : public View::IGameView {
public:
  Host::EAppType GetAppType() const override { return Host::EAppType::MainBinary; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
  void SetContext(Logic::GameContext& context) override { contexts.push_back(&context); }
  std::vector<Logic::GameContext*> contexts;
};

// Overrides Init without calling the base class, so the real local play setup does not run and the
// hand-over is merely recorded.
class CountingLink : public Network::LocalPlayNetworkHandler {
public:
  void Init(Logic::GameContext& context) override { contexts.push_back(&context); }
  std::vector<Logic::GameContext*> contexts;
};

TEST(GameContext, HandsItselfToTheViewAndTheLocalPlayLinkOnlyWhenGiven) {
  auto gameData = std::make_shared<Data::GameData>();
  auto store = std::make_shared<DataStore::VeskoDataStore>();
  CountingView view;
  CountingLink link;
  Logic::GameLogic logic;
  Logic::SimulationTimeProvider clock;
  Host::OfflineMatchNetwork multiplayer;
  Events::EventDispatcherRegistry registry;
  {
    // The view and the link are both null here, so a constructor that used either without checking
    // would crash. The inner block destroys this context before the second one is built over the
    // same logic, clock and registry.
    GameContext headless(gameData, nullptr, &logic, nullptr, nullptr, &clock, &multiplayer, store, &registry, nullptr,
                         nullptr);
    EXPECT_EQ(headless.GetGameView(), nullptr);
    EXPECT_EQ(headless.GetLocalPlayNetworkHandler(), nullptr);
    EXPECT_EQ(headless.GetFeedbackController(), nullptr);
  }
  GameContext full(gameData, nullptr, &logic, nullptr, &view, &clock, &multiplayer, store, &registry, nullptr, &link);
  // Comparing with a one-element list checks two things at once: a second call would make the list
  // longer, and a wrong context would change the address.
  EXPECT_EQ(view.contexts, (std::vector<GameContext*>{&full}));
  EXPECT_EQ(link.contexts, (std::vector<GameContext*>{&full}));
  EXPECT_EQ(full.GetGameLogic(), &logic);
  EXPECT_EQ(full.GetTimeProvider(), &clock);
  EXPECT_EQ(full.GetEventDispatcher(), &registry);
}

TEST(GameContext, AHeadlessSnapshotLeavesEverythingUnset) {
  MatchTesting::Match match;
  // Removing the controller is what makes the match headless. The match is still started, so the
  // unset fields below do not come from a match that never began.
  match.context.SetFeedbackController(nullptr);
  match.Start();
  const GameContext::DebugData data = match.context.GetDebugData();
  // The fields tested this way are optionals, so the check is for absence: a room name holding an
  // empty string would fail it.
  EXPECT_FALSE(data.RoomName);
  EXPECT_FALSE(data.ActiveGameLogicType);
  EXPECT_FALSE(data.ActiveGamePhaseType);
  EXPECT_FALSE(data.PlayerIds);
  EXPECT_TRUE(data.ActiveFeedbacks.empty());
  EXPECT_TRUE(data.PlayerStates.empty());
  EXPECT_TRUE(data.PlayerLogicTypes.empty());
}

TEST(GameContext, TheSnapshotNamesPhaseSeatsStatesAndControllers) {
  MatchTesting::Match match(Data::EGameType::SinglePlayer, Data::EPhase::Lobby);
  // Before any seat is filled: one null per seat, no states or controllers.
  match.gameData->ACTION_SetPlayers({nullptr, nullptr, nullptr});
  match.gameData->ACTION_SetRoomName(std::string("4711"));
  match.Start();
  GameContext::DebugData data = match.context.GetDebugData();
  EXPECT_EQ(data.ActiveGamePhaseType, "Lobby");
  EXPECT_EQ(data.ActiveGameLogicType, "Vesko.Logic.GameLogic");
  EXPECT_TRUE(data.IsFeedbackControllerFinished);
  EXPECT_EQ(data.RoomName, "4711");
  ASSERT_TRUE(data.PlayerIds);
  // The vector of size 3 holds three empty optionals. An unfilled seat keeps its place among the
  // ids but adds nothing to the states or logic types, so these lists can differ in length.
  EXPECT_EQ(*data.PlayerIds, (std::vector<std::optional<std::string>>(3)));
  EXPECT_TRUE(data.PlayerStates.empty());
  EXPECT_TRUE(data.PlayerLogicTypes.empty());

  MatchTesting::Match board;
  board.Start();
  // No state update runs before the next snapshot, so the name RollDice has to come from the
  // player's data and not from a state the controller has entered.
  board.Data().GetPlayerById("me")->ACTION_SetLogicState(static_cast<int>(Players::EPlayerState::RollDice));
  data = board.context.GetDebugData();
  EXPECT_EQ(data.ActiveGamePhaseType, "Board");
  EXPECT_EQ(data.PlayerStates, (std::vector<std::string>{"RollDice", "Idle", "Idle"}));
  EXPECT_EQ(data.PlayerLogicTypes, (std::vector<std::string>{"Human", "AI", "AI"}));
  // The ordered JSON type keeps the keys as they were written; the default type would sort them by
  // name and the order check below would mean nothing.
  const auto json = nlohmann::ordered_json::parse(data.ToJson());
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"RoomName", "ActiveFeedbacks", "ActiveGameLogicType",
                                            "ActiveGamePhaseType", "IsFeedbackControllerFinished", "PlayerStates",
                                            "PlayerLogicTypes", "PlayerIds"}));
  EXPECT_EQ(json["PlayerIds"], nlohmann::ordered_json::parse(R"(["me","player_1","player_2"])"));
}

}  // namespace
