// The set-up screens' common base on a real lobby: the nine lobby actions it
// hears, each answered by one instant step that calls the screen back once
// it ends, the visibility it decides on every step change, and unbinding.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "frontend/lobby/PreGameSetupView.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "tests/game/logic/master/LobbyMatchSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using Vesko::Data::EGameSetupStep;
using Vesko::Data::EGameType;

// A screen serving the theme and mode steps, recording every call back.
class Screen : public Vesko::Lobby::PreGameSetupView {
public:
  explicit Screen(Engine::SceneObject* wrapper) { m_Wrapper = wrapper; }
  void Bind(Vesko::Logic::GameContext& context) {
    m_GameContext = &context;
    ChangeBindingState(&context, true);
  }
  int GetPhaseItBelongsTo() const override {
    return static_cast<int>(EGameSetupStep::CrimeSceneSelection) | static_cast<int>(EGameSetupStep::GameModeSelection);
  }
  int GetFlowType() const override { return Vesko::Lobby::Platform; }
  void FEEDBACK_SetLobbyPlayerData(const Vesko::Data::PlayerData& player, int index) override {
    calls.push_back("seat " + std::to_string(index) + " " + (player.PlayerId().empty() ? "-" : player.PlayerId()));
  }
  void FEEDBACK_UpdateRoomCode(const std::string& code) override { calls.push_back("code " + code); }
  void FEEDBACK_UpdateElements(bool show) override { calls.push_back(show ? "shown" : "hidden"); }

  std::vector<std::string> calls;
};

class PreGameSetupViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    match.JoinRoom(true);
    match.Create(EGameType::PlayWithFriends, 4);
    match.Data().ACTION_SetLobbySetupPhase(EGameSetupStep::GameModeSelection);
    match.Data().ACTION_SetRoomName(std::string("ROOM42"));
    wrapper = Engine::SceneObject::Create("Wrapper");
    wrapper->SetActive(false);
    screen = std::make_unique<Screen>(wrapper);
    screen->Bind(match.context);
  }
  // Plays what the dispatch returned, as the presentation queue would; the
  // step must be one instant step.
  std::vector<std::string> Play(const std::shared_ptr<Vesko::Feedback::ParallelFeedback>& steps) {
    screen->calls.clear();
    EXPECT_EQ(steps ? steps->Count() : 0, 1);
    if (!steps) return {};
    steps->OnStart();
    steps->OnUpdate();
    EXPECT_TRUE(steps->IsFinished());
    steps->OnEnd();
    return screen->calls;
  }
  Vesko::Events::Feedback::ActionFeedbackEventDispatchers& Actions() { return match.registry.ActionFeedbackDispatchers; }

  LobbyTesting::LobbyMatch match;
  MenuTesting::MenuTestSystem menus;
  Engine::SceneObject* wrapper = nullptr;
  std::unique_ptr<Screen> screen;
};

TEST_F(PreGameSetupViewTest, EachLobbyActionIsAnsweredByOneInstantStepThatCallsTheScreenBack) {
  using V = std::vector<std::string>;
  auto player = std::make_shared<Vesko::Data::PlayerData>(*match.Data().GetPlayerByIndex(0));
  Vesko::Action::ActionAddLobbyPlayer add(player->PlayerId(), player);
  // Added: the seat, then the refresh's room code.
  EXPECT_EQ(Play(Actions().ActionAddLobbyPlayerDispatcher.Dispatch(&add)),
            (V{"seat " + std::to_string(add.LobbyIndex()) + " " + player->PlayerId(), "code ROOM42"}));
  Vesko::Action::ActionRemoveLobbyPlayer remove(player->PlayerId());
  EXPECT_EQ(Play(Actions().ActionRemoveLobbyPlayerDispatcher.Dispatch(&remove)),
            (V{"seat " + std::to_string(remove.LobbyIndex()) + " -", "code ROOM42"}));
  Vesko::Action::ActionSetRoomName room("AB12");
  EXPECT_EQ(Play(Actions().ActionSetRoomNameDispatcher.Dispatch(&room)), V{"code AB12"});

  // A step change decides the wrapper: the lobby step is not this screen's.
  Vesko::Action::ActionSetLobbyStep lobby(EGameSetupStep::Lobby);
  EXPECT_EQ(Play(Actions().LobbyChangedStepDispatcher.Dispatch(&lobby)), V{"hidden"});
  EXPECT_FALSE(wrapper->activeSelf());
  Vesko::Action::ActionSetLobbyStep mode(EGameSetupStep::GameModeSelection);
  EXPECT_EQ(Play(Actions().LobbyChangedStepDispatcher.Dispatch(&mode)), V{"shown"});
  EXPECT_TRUE(wrapper->activeSelf());

  // These re-run the rule with the match's current step (mode selection),
  // whatever step the game data moves to later.
  Vesko::Action::ActionLocalPlaySetPrimaryPlayer primary("p", true);
  Vesko::Action::ActionLocalPlaySetConfirmUsername confirm("p", true, false);
  Vesko::Action::ActionSetLocalPlayPlayerName name("p", "Name");
  EXPECT_EQ(Play(Actions().PrimaryPlayerSelectedDispatcher.Dispatch(&primary)), V{"shown"});
  EXPECT_EQ(Play(Actions().PlayerUsernameConfirmationStateChangedDispatcher.Dispatch(&confirm)), V{"shown"});
  EXPECT_EQ(Play(Actions().PlayerChangedNameDispatcher.Dispatch(&name)), V{"shown"});
  EXPECT_TRUE(wrapper->activeSelf());

  // The change flags always pass the lobby step, even during mode selection.
  Vesko::Action::ActionLocalPlaySetChangingThemeFlag theme(true);
  Vesko::Action::ActionLocalPlaySetChangingGameModeFlag gameMode(true);
  EXPECT_EQ(Play(Actions().LobbyChangeThemeEditFlag.Dispatch(&theme)), V{"hidden"});
  EXPECT_FALSE(wrapper->activeSelf());
  EXPECT_EQ(Play(Actions().LobbyChangeGameModeEditFlag.Dispatch(&gameMode)), V{"hidden"});
}

TEST_F(PreGameSetupViewTest, UnbindingRemovesExactlyTheNineAndASecondRegistryLeavesTheFirst) {
  auto& a = Actions();
  const auto counts = [&a] {
    return std::vector<int>{a.ActionAddLobbyPlayerDispatcher.SubscriberCount(),
                            a.ActionSetRoomNameDispatcher.SubscriberCount(),
                            a.LobbyChangedStepDispatcher.SubscriberCount(),
                            a.PrimaryPlayerSelectedDispatcher.SubscriberCount(),
                            a.PlayerUsernameConfirmationStateChangedDispatcher.SubscriberCount(),
                            a.ActionRemoveLobbyPlayerDispatcher.SubscriberCount(),
                            a.PlayerChangedNameDispatcher.SubscriberCount(),
                            a.LobbyChangeThemeEditFlag.SubscriberCount(),
                            a.LobbyChangeGameModeEditFlag.SubscriberCount()};
  };
  const std::vector<int> bound = counts();
  screen->Cleanup();
  std::vector<int> unbound = bound;
  for (int& n : unbound) --n;
  EXPECT_EQ(counts(), unbound);
  screen->Cleanup();
  EXPECT_EQ(counts(), unbound);

  // Bound again, then to another match's registry: the first hears nothing more.
  screen->ChangeBindingState(&match.context, true);
  EXPECT_EQ(counts(), bound);
  LobbyTesting::LobbyMatch other;
  other.Create(EGameType::SinglePlayer, 3);
  screen->ChangeBindingState(&other.context, true);
  EXPECT_EQ(counts(), unbound);
  EXPECT_EQ(screen->BoundRegistry(), &other.registry);
}

}  // namespace
