#pragma once
// A match on the built Harrowmere board for the token step tests: two
// players (p1 walks, p2 stands by) with their tokens on a fake 3D board,
// the view events' dispatchers, and one audio recorder for both audio
// seams. Steps are described in a short text for the order tables.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/board/BoardTestSupport.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"

namespace TokenTesting {

using Vesko::Utils::Coord;

// Harrowmere: Boathouse (doors animate), WineCellar and Bathhouse (they do
// not), a corridor between them, and a secret passage from the Boathouse to
// the Bathhouse.
constexpr Coord kBoathouse{2, 2};
constexpr Coord kBoathouseCorner{1, 4};
constexpr Coord kWineCellar{2, 11};
constexpr Coord kBathhouse{20, 21};
constexpr Coord kCorridorA{7, 7};
constexpr Coord kCorridorB{10, 7};

class TokenTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // p1 was on from and is on to now.
  void Place(const std::string& playerId, Coord from, Coord to);
  std::shared_ptr<Vesko::Data::PlayerData> Player(const std::string& playerId) const {
    return gameData->GetPlayerById(playerId);
  }
  // A short text of the step: "walk", "anim Token_Door", "anim Token_Stop at
  // destination", "sound SFX_TokenStart", "movement audio", "fade 0.3",
  // "collider on", "door trigger off 2" (with the doors' count), "open door
  // <room>", "door reset 2", "[a, b]" for a parallel container.
  std::string Describe(const Vesko::Feedback::FeedbackPtr& step) const;
  std::vector<std::string> DescribeAll(const std::vector<Vesko::Feedback::FeedbackPtr>& steps) const;
  float FadeOf(const std::string& playerId) const;

  std::shared_ptr<Vesko::Data::GameData> gameData;
  Vesko::Events::EventDispatcherRegistry registry;
  BoardSceneFakes::FakeBoardSceneView board;
  BoardSceneFakes::FakeGameView gameView;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  std::shared_ptr<BoardSceneFakes::AudioRecorder> audio;
  BoardSceneFakes::Token walker;
  BoardSceneFakes::Token other;
};

}  // namespace TokenTesting
