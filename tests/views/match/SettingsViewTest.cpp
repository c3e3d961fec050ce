// The match screen's settings button: Escape opens the in-game settings menu
// only between the show and the hide event, only while the button is
// interactable and only while no menu it opened is alive; a click opens it
// with the match's context.

#include "views/match/SettingsView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuTestSupport.h"
#include "ui/menus/settings/SettingsMenu.h"

namespace {

using namespace Vesko;
using MenuTesting::MenuTestSystem;

// Stands in for the real settings menu: it builds no widgets and only records the context it was
// given and how often it was set up.
struct FakeSettingsMenu : UI::MenuSystem::SettingsMenu {
  void SetupFrontEndMenu() override {}
  void SetupInGameMenu(Logic::GameContext* gameContext) override {
    context = gameContext;
    ++(*setups);
  }
  // Only the in-game form is opened here.
  void SetupFrontEndMenu() override { ADD_FAILURE() << "the front-end form was asked for"; }
  Logic::GameContext* context = nullptr;
  // Shared with the fixture, so the count outlives each menu. It must be filled in before
  // SetupInGameMenu, which increments through it unchecked; the factory in SetUp does that.
  std::shared_ptr<int> setups;
};

// Puts a view and its button on a menu system whose settings menu is the fake. The registry is
// declared before the context that points to it, so it is destroyed after it.
class SettingsViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    menus.Register(FakeSettingsMenu::kMenuName, [this] {
      auto menu = std::make_shared<FakeSettingsMenu>();
      menu->setups = setups;
      // Only a weak reference is kept, so the fixture itself never keeps a menu alive.
      made.push_back(menu);
      return menu;
    });
    // Init is given nothing but the context, so the registry has to be in it by then.
    context.SetEventDispatcher(&registry);
    Engine::SceneObject* object = Engine::SceneObject::Create("SettingsView");
    object->AddComponent<Engine::UI::RectTransform>();
    Engine::SceneObject* buttonObject = Engine::SceneObject::Create("SettingsButton", object);
    buttonObject->AddComponent<Engine::UI::RectTransform>();
    button = buttonObject->AddComponent<UI::VeskoButton>();
    view = object->AddComponent<View::SettingsView>();
    view->SetSettingButton(button);
    view->Init(context);
  }
  void TearDown() override { view->Cleanup(); }

  // Runs one feedback step for at most ten frames. A step still unfinished by then is dropped
  // without a failure, so callers check the view's state afterwards.
  void Play(Feedback::FeedbackPtr step) {
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    for (int frame = 0; frame < 10; ++frame) {
      controller.OnUpdate();
      MenuTestSystem::Frames(1);
      if (controller.IsFinished()) break;
    }
  }
  // Escape pressed and released; the menus settle afterwards.
  void Escape() {
    // A frame runs with the key down so that the press can be noticed; the release then makes the
    // next call a new press.
    Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
    MenuTestSystem::Frames(1);
    Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
    MenuTestSystem::Frames(1);
    EXPECT_TRUE(menus.Settle());
  }

  MenuTestSystem menus;
  std::shared_ptr<int> setups = std::make_shared<int>(0);
  std::vector<std::weak_ptr<FakeSettingsMenu>> made;
  Events::EventDispatcherRegistry registry;
  Logic::GameContext context;
  UI::VeskoButton* button = nullptr;
  View::SettingsView* view = nullptr;
};

TEST_F(SettingsViewTest, EscapeOpensOneMenuOnlyBetweenTheShowAndTheHideEvent) {
  EXPECT_TRUE(view->Blocked());
  EXPECT_TRUE(button->interactable());
  // The button is interactable here, so the refusal comes from the block alone.
  EXPECT_FALSE(view->_CanOpenSettings()) << "blocked before the game-start presentation";

  Play(registry.ViewFeedbackDispatchers.ShowSettingsView.Dispatch());
  ASSERT_TRUE(view->Visible());
  Escape();
  ASSERT_EQ(*setups, 1);
  auto first = made.back().lock();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->context, &context);
  EXPECT_TRUE(first->IsOpen());

  Escape();  // the menu is still alive
  EXPECT_EQ(*setups, 1);

  menus.manager.CloseMenu(first, false);
  // The test's own strong reference has to go first; otherwise the weak one could not expire.
  first.reset();
  ASSERT_TRUE(menus.Settle());
  ASSERT_TRUE(made.back().expired()) << "the menu manager destroyed the closed menu";
  Escape();
  EXPECT_EQ(*setups, 2) << "a new menu once the last one is gone";
  // Closed here so that no living menu can be the reason why the next Escape opens nothing.
  if (auto second = made.back().lock()) menus.manager.CloseMenu(second, false);
  ASSERT_TRUE(menus.Settle());

  view->SetInteractable(false);
  EXPECT_FALSE(button->interactable());
  Escape();
  EXPECT_EQ(*setups, 2) << "a non-interactable button blocks Escape";
  // Interactable again, which leaves the hide event as the only reason for the refusals below.
  view->SetInteractable(true);

  Play(registry.ViewFeedbackDispatchers.HideSettingsView.Dispatch());
  EXPECT_TRUE(view->Blocked());
  EXPECT_FALSE(view->_CanOpenSettings()) << "blocked after the game-end presentation";
  view->SetVisible(true);  // even a view left on screen
  Escape();
  EXPECT_EQ(*setups, 2);
}

TEST_F(SettingsViewTest, AClickOpensTheMenuAndCleanupUnwiresTheButton) {
  // No show event was played: a click opens the menu even while Escape would be blocked. The count
  // is read without a frame in between, so the setup happens within the click.
  button->onClick().Invoke();
  EXPECT_EQ(*setups, 1);
  view->Cleanup();
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowSettingsView.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.HideSettingsView.SubscriberCount(), 0);
  button->onClick().Invoke();
  EXPECT_EQ(*setups, 1);
  view->Init(context);  // TearDown cleans up again
}

}  // namespace

namespace {

TEST(SettingsViewWithoutMenu, AClickWithNoSettingsMenuInTheBuildIsLoggedAndOpensNothing) {
  // A menu system of its own, since the fixture's has a class registered under the menu's name.
  MenuTesting::MenuTestSystem menus;
  menus.AddContent(Vesko::UI::MenuSystem::SettingsMenu::kMenuName);  // a template, but no class made for it
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  context.SetEventDispatcher(&registry);
  Engine::SceneObject* object = Engine::SceneObject::Create("SettingsView");
  object->AddComponent<Engine::UI::RectTransform>();
  auto* button = object->AddComponent<Vesko::UI::VeskoButton>();
  auto* view = object->AddComponent<Vesko::View::SettingsView>();
  view->SetSettingButton(button);
  view->Init(context);
  button->onClick().Invoke();
  // A failed opening must leave nothing pending that would keep the menus from settling.
  EXPECT_TRUE(menus.Settle());
  EXPECT_EQ(menus.Shown(), "");
  EXPECT_TRUE(view->Blocked());
  view->Cleanup();
}

}  // namespace
