// The input manager's action maps: the active set, the override stack and
// the front-end reset, as scripted sequences over the shipped asset, and the
// board phase's switching through the match's input seam.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InputManagerTestSupport.h"
#include "engine/input/InputActionMap.h"
#include "ui/host/UiInputActivity.h"

namespace {

using namespace InputManagerTesting;
using M = Vesko::UI::Input::EInputActionMap;

constexpr M kCoreAndIngame = M::UI_Core | M::Ingame_Core;  // 33

// One call and what it must leave: the active set, the asset's enabled
// maps, the override stack's depth and the map events it raised.
struct MapStep {
  const char* what;
  std::function<void(VeskoInputManager&)> call;
  M active;
  M enabled;
  std::size_t overrides;
  std::vector<M> events;
};

class InputActionMapsTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    CreateManager();
    manager->InputActionMapChangedEvent.Add([this](M maps) { events.push_back(maps); });
  }

  void Run(const std::vector<MapStep>& steps) {
    for (const MapStep& step : steps) {
      SCOPED_TRACE(step.what);
      events.clear();
      step.call(*manager);
      EXPECT_EQ(Vesko::UI::Input::ToString(manager->ActiveActionMaps()), Vesko::UI::Input::ToString(step.active));
      EXPECT_EQ(Vesko::UI::Input::ToString(EnabledMaps()), Vesko::UI::Input::ToString(step.enabled));
      EXPECT_EQ(manager->ActionMapOverrides().size(), step.overrides);
      EXPECT_EQ(events, step.events);
    }
  }

  std::vector<M> events;
};

TEST_F(InputActionMapsTest, InitMakesTheDefaultMapTheActiveSet) {
  EXPECT_EQ(manager->ActiveActionMaps(), M::UI_Core);
  EXPECT_EQ(EnabledMaps(), M::UI_Core);
  for (int i = 0; i < Vesko::UI::Input::kInputActionCount; ++i)
    EXPECT_NE(manager->FindAction(static_cast<Vesko::UI::Input::EInputAction>(i)), nullptr) << i;
}

// The viri sheet's priority pushed twice is one entry: one pop restores.
TEST_F(InputActionMapsTest, APriorityPushedTwiceIsUndoneByOnePop) {
  const auto push = [](VeskoInputManager& m) { m.ToggleViriSheetPriority(true); };
  Run({
      {"board phase", [](VeskoInputManager& m) { m.EnableActionMap(M::Ingame_Core); }, kCoreAndIngame, kCoreAndIngame,
       0, {kCoreAndIngame}},
      {"viri sheet", push, kCoreAndIngame, VeskoInputManager::kViriSheetPriorityMaps, 1,
       {VeskoInputManager::kViriSheetPriorityMaps}},
      {"viri sheet again", push, kCoreAndIngame, VeskoInputManager::kViriSheetPriorityMaps, 1,
       {VeskoInputManager::kViriSheetPriorityMaps}},
      {"closed", [](VeskoInputManager& m) { m.ToggleViriSheetPriority(false); }, kCoreAndIngame, kCoreAndIngame, 0,
       {kCoreAndIngame}},
  });
  EXPECT_EQ(static_cast<int>(VeskoInputManager::kViriSheetPriorityMaps), 97);
  EXPECT_EQ(static_cast<int>(VeskoInputManager::kIngameSettingsPriorityMaps), 16417);
}

// Under an override only the active set changes; the asset shows the top
// set until the stack empties, then the edited active set.
TEST_F(InputActionMapsTest, EditsDuringAnOverrideWaitForTheStackToEmpty) {
  const M settings = VeskoInputManager::kIngameSettingsPriorityMaps;
  const M viri = VeskoInputManager::kViriSheetPriorityMaps;
  Run({
      {"board phase", [](VeskoInputManager& m) { m.EnableActionMap(M::Ingame_Core); }, kCoreAndIngame, kCoreAndIngame,
       0, {kCoreAndIngame}},
      {"settings", [](VeskoInputManager& m) { m.ToggleIngameSettingsPriority(true); }, kCoreAndIngame, settings, 1,
       {settings}},
      {"dice while settings", [](VeskoInputManager& m) { m.EnableActionMap(M::Ingame_RollDice); },
       kCoreAndIngame | M::Ingame_RollDice, settings, 1, {kCoreAndIngame | M::Ingame_RollDice}},
      {"viri sheet over settings", [](VeskoInputManager& m) { m.ToggleViriSheetPriority(true); },
       kCoreAndIngame | M::Ingame_RollDice, viri, 2, {viri}},
      {"core off under both", [](VeskoInputManager& m) { m.DisableActionMap(M::Ingame_Core); },
       M::UI_Core | M::Ingame_RollDice, viri, 2, {M::UI_Core | M::Ingame_RollDice}},
      // Popping the lower one leaves the top in force.
      {"settings closed", [](VeskoInputManager& m) { m.ToggleIngameSettingsPriority(false); },
       M::UI_Core | M::Ingame_RollDice, viri, 1, {viri}},
      {"viri sheet closed", [](VeskoInputManager& m) { m.ToggleViriSheetPriority(false); },
       M::UI_Core | M::Ingame_RollDice, M::UI_Core | M::Ingame_RollDice, 0, {M::UI_Core | M::Ingame_RollDice}},
      // A pop of a set never pushed applies the effective set again.
      {"stray pop", [](VeskoInputManager& m) { m.ToggleViriSheetPriority(false); }, M::UI_Core | M::Ingame_RollDice,
       M::UI_Core | M::Ingame_RollDice, 0, {M::UI_Core | M::Ingame_RollDice}},
  });
}

TEST_F(InputActionMapsTest, ExactlyTheActiveSetIsANoOpBothWays) {
  manager->EnableActionMap(M::Ingame_Core);
  Testing::LogCapture log;
  Run({
      {"enable the active set", [](VeskoInputManager& m) { m.EnableActionMap(kCoreAndIngame); }, kCoreAndIngame,
       kCoreAndIngame, 0, {}},
      {"disable the active set", [](VeskoInputManager& m) { m.DisableActionMap(kCoreAndIngame); }, kCoreAndIngame,
       kCoreAndIngame, 0, {}},
  });
  EXPECT_TRUE(log.Contains("EnableActionMap - UI_Core, Ingame_Core"));
  EXPECT_TRUE(log.Contains("DisableActionMap - UI_Core, Ingame_Core"));
  // The disable that does nothing is the one a caller would not expect.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "DisableActionMap of exactly the active set"));
  EXPECT_FALSE(log.Contains("cycle action"));
}

// A map switched on outside the manager keeps its flag out of the active
// set when enabled through the manager; the debug check says so.
TEST_F(InputActionMapsTest, AnAlreadyEnabledMapIsNotAdded) {
  manager->InputActionAsset()->FindActionMap("Ingame_Move")->Enable();
  Testing::LogCapture log;
  Run({
      {"move and dice", [](VeskoInputManager& m) { m.EnableActionMap(M::Ingame_Move | M::Ingame_RollDice); },
       M::UI_Core | M::Ingame_RollDice, M::UI_Core | M::Ingame_RollDice | M::Ingame_Move, 0,
       {M::UI_Core | M::Ingame_RollDice}},
  });
  EXPECT_TRUE(log.Contains("cycle action - Ingame_RollDice ENABLED"));
  EXPECT_TRUE(log.Contains("enabled actions Ingame_RollDice"));
  EXPECT_FALSE(log.Contains("cycle action - Ingame_Move ENABLED"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "differ from the active set"));
  // Disabling what the asset has off keeps the flag; what it has on goes.
  events.clear();
  manager->DisableActionMap(M::Ingame_Move | M::Ingame_RollDice);
  EXPECT_EQ(manager->ActiveActionMaps(), M::UI_Core);
  EXPECT_EQ(EnabledMaps(), M::UI_Core);
}

TEST_F(InputActionMapsTest, TheFrontEndResetLeavesOnlyTheCoreMap) {
  Run({
      {"a match", [](VeskoInputManager& m) {
         m.EnableActionMap(M::Ingame_Core | M::Ingame_PickSuggestion);
         m.ToggleViriSheetPriority(true);
         m.ToggleIngameSettingsPriority(true);
       },
       kCoreAndIngame | M::Ingame_PickSuggestion, VeskoInputManager::kIngameSettingsPriorityMaps, 2,
       {kCoreAndIngame | M::Ingame_PickSuggestion, VeskoInputManager::kViriSheetPriorityMaps,
        VeskoInputManager::kIngameSettingsPriorityMaps}},
      // One event, from the reset of the stack, with the old active set.
      {"front end", [](VeskoInputManager& m) { m.ApplyFrontendInputActionMaps(); }, M::UI_Core, M::UI_Core, 0,
       {kCoreAndIngame | M::Ingame_PickSuggestion}},
      {"front end again", [](VeskoInputManager& m) { m.ApplyFrontendInputActionMaps(); }, M::UI_Core, M::UI_Core, 0,
       {M::UI_Core}},
  });
}

// The board phase reaches the maps through the match's input seam; with
// UI_Core active all match, leaving the phase never disables exactly the
// active set.
TEST_F(InputActionMapsTest, TheBoardPhaseSwitchesTheIngameCoreMapOverUiCore) {
  VeskoInputManager::Instance() = manager;
  Vesko::UI::UiInputActivity input;
  Run({
      {"board phase in", [&input](VeskoInputManager&) { input.SetInGameControls(true); }, kCoreAndIngame,
       kCoreAndIngame, 0, {kCoreAndIngame}},
      {"board phase out", [&input](VeskoInputManager&) { input.SetInGameControls(false); }, M::UI_Core, M::UI_Core, 0,
       {M::UI_Core}},
      // Without UI_Core the exit would be the silent no-op.
      {"core off", [](VeskoInputManager& m) { m.ApplyFrontendInputActionMaps(); m.DisableActionMap(M::Ingame_Core | M::UI_Core); },
       M::None, M::None, 0, {M::UI_Core, M::None}},
      {"in without core", [&input](VeskoInputManager&) { input.SetInGameControls(true); }, M::Ingame_Core,
       M::Ingame_Core, 0, {M::Ingame_Core}},
      {"out without core", [&input](VeskoInputManager&) { input.SetInGameControls(false); }, M::Ingame_Core,
       M::Ingame_Core, 0, {}},
  });
}

// Maps the asset lacks are never switched and their flags never added,
// except while an override only edits the active set.
TEST_F(InputActionMapsTest, MapsTheAssetLacksAreSkipped) {
  constexpr const char* kSmall = R"json({"name": "Small", "defaultActionMap": "UI_Core",
    "maps": [{"name": "UI_Core", "actions": [{"name": "Submit"}]}, {"name": "Ingame_Core", "actions": [{"name": "Core_OpenSettings"}]}]})json";
  events.clear();
  CreateManager(std::shared_ptr<Engine::InputActionAsset>(Engine::InputActionAsset::FromJson(kSmall)));
  manager->InputActionMapChangedEvent.Add([this](M maps) { events.push_back(maps); });
  EXPECT_EQ(manager->FindAction(Vesko::UI::Input::EInputAction::Cancel), nullptr);
  EXPECT_NE(manager->FindAction(Vesko::UI::Input::EInputAction::Submit), nullptr);
  Run({
      {"lobby", [](VeskoInputManager& m) { m.EnableActionMap(M::UI_Lobby | M::Ingame_Core); }, kCoreAndIngame,
       kCoreAndIngame, 0, {kCoreAndIngame}},
      {"lobby under the viri sheet", [](VeskoInputManager& m) {
         m.ToggleViriSheetPriority(true);
         m.EnableActionMap(M::UI_Lobby);
       },
       kCoreAndIngame | M::UI_Lobby, kCoreAndIngame, 1, {VeskoInputManager::kViriSheetPriorityMaps, kCoreAndIngame | M::UI_Lobby}},
  });
  EXPECT_FALSE(manager->IsActionMapActive(M::UI_Lobby));
}

TEST_F(InputActionMapsTest, ADefaultMapThatIsNoMapFailsInitWithAnError) {
  constexpr const char* kBroken = R"json({"name": "Broken", "defaultActionMap": "MainMenu",
    "maps": [{"name": "UI_Core", "actions": [{"name": "Submit"}]}]})json";
  Testing::LogCapture log;
  Engine::SceneObject* object = Engine::SceneObject::Create("Broken");
  auto* player = object->AddComponent<Engine::PlayerInput>();
  player->SetActions(std::shared_ptr<Engine::InputActionAsset>(Engine::InputActionAsset::FromJson(kBroken)));
  auto* broken = object->AddComponent<VeskoInputManager>();
  broken->SetPlayerInput(player);
  EXPECT_FALSE(broken->Init());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"MainMenu\" names no action map"));
  EXPECT_EQ(broken->ActiveActionMaps(), M::None);
  broken->EnableActionMap(M::UI_Core);  // still serves its callers
  EXPECT_EQ(broken->ActiveActionMaps(), M::UI_Core);
}

}  // namespace
