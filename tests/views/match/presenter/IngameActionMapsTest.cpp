// The in-game action maps follow this device's person's steps: each seat
// state's entry switches its map on in the shipped asset and its exit off,
// other seats change nothing, the board phase's Ingame_Core stays, a map two
// steps share stays on until both have gone, and Stop leaves nothing on.

#include "views/match/presenter/IngameActionMaps.h"

#include <gtest/gtest.h>

#include <string>

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "tests/ui/input/InputManagerTestSupport.h"

namespace {

using namespace InputManagerTesting;
using Vesko::Events::EventDispatcherRegistry;
using Vesko::Events::State::StateEventDispatchers;
using Vesko::View::IngameActionMaps;
using Dispatcher = Vesko::Events::State::StateEventDispatcher<std::string, bool>;

constexpr EInputActionMap kBase = EInputActionMap::UI_Core | EInputActionMap::Ingame_Core;

class IngameActionMapsTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    CreateManager();
    VeskoInputManager::Instance() = manager;
    manager->EnableActionMap(kBase);
    maps.Start(registry, [](const std::string& seat) { return seat == "me"; });
  }

  EventDispatcherRegistry registry;
  IngameActionMaps maps;
};

TEST_F(IngameActionMapsTest, EachStepOfThisDevicesPersonHasItsMap) {
  ASSERT_EQ(EnabledMaps(), kBase);
  struct Case {
    const char* name;
    Dispatcher StateEventDispatchers::*dispatcher;
    EInputActionMap map;
  };
  const Case cases[] = {
      {"roll", &StateEventDispatchers::RollDiceStateDispatcher, EInputActionMap::Ingame_RollDice},
      {"move", &StateEventDispatchers::MoveStateDispatcher, EInputActionMap::Ingame_Move},
      {"viri-card location", &StateEventDispatchers::ViriCardPickLocationStateDispatcher, EInputActionMap::Ingame_Move},
      {"suggestion", &StateEventDispatchers::PickSuggestionStateDispatcher, EInputActionMap::Ingame_PickSuggestion},
      {"accusation", &StateEventDispatchers::PickAccusationStateDispatcher, EInputActionMap::Ingame_PickAccusation},
      {"ready or key question", &StateEventDispatchers::PickReadyOrFollowUpStateDispatcher,
       EInputActionMap::Ingame_KeyQuestion | EInputActionMap::Ingame_ConfirmReady},
      {"confirm ready", &StateEventDispatchers::ConfirmReadyStateDispatcher, EInputActionMap::Ingame_ConfirmReady},
      {"turn end", &StateEventDispatchers::PickTurnEndOptionStateDispatcher, EInputActionMap::Ingame_PickTurnEndOption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dispatcher& dispatcher = registry.StateDispatchers.*c.dispatcher;
    dispatcher.Dispatch("someone else", true);
    EXPECT_EQ(EnabledMaps(), kBase);
    dispatcher.Dispatch("me", true);
    EXPECT_EQ(EnabledMaps(), kBase | c.map);
    EXPECT_EQ(maps.HeldMaps(), c.map);
    dispatcher.Dispatch("someone else", false);
    EXPECT_EQ(EnabledMaps(), kBase | c.map);
    dispatcher.Dispatch("me", false);
    EXPECT_EQ(EnabledMaps(), kBase);
    // A second exit takes nothing more away.
    dispatcher.Dispatch("me", false);
    EXPECT_EQ(EnabledMaps(), kBase);
  }
}

TEST_F(IngameActionMapsTest, ASharedMapStaysOnUntilEveryStepHasGoneAndStopLeavesNothingOn) {
  auto& states = registry.StateDispatchers;
  states.PickReadyOrFollowUpStateDispatcher.Dispatch("me", true);
  states.ConfirmReadyStateDispatcher.Dispatch("me", true);
  states.PickReadyOrFollowUpStateDispatcher.Dispatch("me", false);
  EXPECT_EQ(EnabledMaps(), kBase | EInputActionMap::Ingame_ConfirmReady);
  states.ConfirmReadyStateDispatcher.Dispatch("me", false);
  EXPECT_EQ(EnabledMaps(), kBase);

  // The match ends in the middle of a move: the move's map goes with it and
  // the states are no longer heard.
  states.MoveStateDispatcher.Dispatch("me", true);
  maps.Stop();
  EXPECT_EQ(EnabledMaps(), kBase);
  EXPECT_EQ(maps.HeldMaps(), EInputActionMap::None);
  states.MoveStateDispatcher.Dispatch("me", true);
  EXPECT_EQ(EnabledMaps(), kBase);
  EXPECT_EQ(states.MoveStateDispatcher.SubscriberCount(), 0);
}

// While the viri sheet has the input to itself, the step's map waits and
// comes on when the sheet lets go.
TEST_F(IngameActionMapsTest, AStepDuringTheSheetsPriorityGetsItsMapAfterwards) {
  manager->ToggleViriSheetPriority(true);
  registry.StateDispatchers.MoveStateDispatcher.Dispatch("me", true);
  EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_Move));
  manager->ToggleViriSheetPriority(false);
  EXPECT_EQ(EnabledMaps(), kBase | EInputActionMap::Ingame_Move);
}

}  // namespace
