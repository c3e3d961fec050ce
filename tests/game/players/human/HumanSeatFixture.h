#pragma once
// A human seat on the origin device of a two-device match: the views are
// fakes that the tests drive (dice with fixed pip values, a game view that
// counts invalid-roll messages; board picks are the input events the board
// view raises), and every action a seat state registers goes through the
// replay harness, so the mirror device checks it as a peer would.

#include <memory>
#include <string>
#include <vector>

#include "game/actions/DiceRollReplayData.h"
#include "game/actions/MatchDriver.h"
#include "game/actions/ReplayHarness.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IDiceController.h"
#include "game/host/EAppType.h"
#include "game/host/IGameView.h"
#include "game/logic/GameLogic.h"
#include "game/players/PlayerState.h"

namespace HumanSeatTesting {

// Face f of every die shows f + 1 pips.
class FakeDice : public Vesko::View::IDiceController {
public:
  int DieCount() const override { return dice; }
  int GetValueForFaceIndex(int dieIndex, int faceIndex) const override {
    if (dieIndex < 0 || dieIndex >= dice || faceIndex < 0 || faceIndex > 5) return 0;
    return faceIndex + 1;
  }
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override {
    ++fetches;
    return std::make_shared<Vesko::View::DiceRollReplayData>(
        true, Vesko::View::DiceRollReplayData::Records(static_cast<std::size_t>(dice), {Vesko::View::SDieParameters{}}));
  }
  int dice = 2;
  int fetches = 0;
};

class FakeGameView : public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return {}; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::IDiceController* GetDiceController() override { return &dice; }
  std::shared_ptr<Vesko::Feedback::IFeedback> ShowInvalidDiceRoll(const std::string& playerId) override {
    invalidRollsShown.push_back(playerId);
    return nullptr;
  }

  FakeDice dice;
  std::vector<std::string> invalidRollsShown;
};

// Runs each registered action through the harness and keeps it.
class HarnessGameLogic : public Vesko::Logic::GameLogic {
public:
  explicit HarnessGameLogic(ReplayTesting::ReplayHarness& harness) : m_Harness(harness) {}
  void RegisterAction(Vesko::Logic::GameContext&, Vesko::Action::BaseAction::Ptr action, bool replicate) override {
    registered.push_back(action);
    replicated.push_back(replicate);
    if (forward && !m_Harness.Run(action)) ++failures;
  }
  // Off: the actions are only kept (for choices tested outside a real flow).
  bool forward = true;
  std::vector<Vesko::Action::BaseAction::Ptr> registered;
  std::vector<bool> replicated;
  int failures = 0;

private:
  ReplayTesting::ReplayHarness& m_Harness;
};

struct HumanSeatMatch {
  explicit HumanSeatMatch(Vesko::Data::EGameMode mode = Vesko::Data::EGameMode::Classic,
                          Vesko::Data::EGameType type = Vesko::Data::EGameType::SinglePlayer, int seats = 3,
                          unsigned seed = 7);

  Vesko::Logic::GameContext& Context() const { return harness.OriginDevice().context; }
  Vesko::Events::Input::InputEventDispatchers& Input() const {
    return harness.OriginDevice().registry.InputDispachers;
  }
  Vesko::Events::State::StateEventDispatchers& States() const {
    return harness.OriginDevice().registry.StateDispatchers;
  }
  Vesko::Data::GameData& Data() const { return harness.Origin(); }
  Vesko::Data::PlayerData& Host() const;
  int HostState() const;

  // Lets the scripted players (the host too) play until the host's seat is
  // in that state; false when the match ended or got stuck first.
  bool PlayUntilHostIn(Vesko::Players::EPlayerState state, int maxActions = 400);

  ReplayTesting::ReplayHarness harness;
  ReplayTesting::MatchDriver driver;
  HarnessGameLogic logic;
  FakeGameView view;
  Vesko::Feedback::FeedbackController feedback;
};

}  // namespace HumanSeatTesting
