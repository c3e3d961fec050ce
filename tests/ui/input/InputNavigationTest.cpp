// The input manager's navigation: which provider owns gamepad navigation,
// the hand-over when it goes, the match-end clean-up, and the per-frame
// watch of the UI selection that repairs a lost one under gamepad control,
// driven by a scripted gamepad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputManagerTestSupport.h"
#include "../menus/MenuTestSupport.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/navigation/INavigable.h"
#include "ui/navigation/INavigableProvider.h"

namespace {

using namespace InputManagerTesting;
using Vesko::UI::Input::EControlScheme;
using Vesko::UI::Input::EInputAction;
using Vesko::UI::Input::INavigable;
using Vesko::UI::Input::INavigableProvider;

// A provider that records what the manager tells it. A view gives way to
// menus and to views of a higher rank.
class StandInProvider : public INavigableProvider {
public:
  StandInProvider(std::string name, int rank, std::vector<std::string>& log) : m_Name(std::move(name)), m_Rank(rank), m_Log(log) {}

  void SetupNavigation() override {}
  std::vector<INavigable*> GetNavigables() override { return {}; }
  Engine::SceneObject* GetDefaultNavigable() override { return nullptr; }
  Engine::SceneObject* GetTrackedNavigable() override { return m_Tracked.get(); }
  void SetActiveProvider(bool active) override {
    m_Active = active;
    m_Log.push_back(m_Name + (active ? " on" : " off"));
  }
  void UpdateTrackedNavigable(Engine::SceneObject* selectable) override { m_Tracked = selectable; }
  bool HasPriorityOver(const INavigableProvider* other) const override {
    if (dynamic_cast<const Vesko::UI::MenuSystem::Menu*>(other)) return false;
    const auto* view = dynamic_cast<const StandInProvider*>(other);
    return !view || m_Rank >= view->m_Rank;
  }
  void HandleSelectionLost(INavigable* previousSelection) override {
    lost.push_back(previousSelection);
    m_Log.push_back(m_Name + " lost");
  }

  bool m_Active = false;
  std::vector<INavigable*> lost;

protected:
  std::string m_Name;
  int m_Rank;
  std::vector<std::string>& m_Log;
  Engine::Ref<Engine::SceneObject> m_Tracked;
};

// A popup's provider: a menu, which takes navigation from anything.
class StandInMenuProvider : public Vesko::UI::MenuSystem::Menu, public StandInProvider {
public:
  using StandInProvider::StandInProvider;
  bool HasPriorityOver(const INavigableProvider*) const override { return true; }
};

// A view's provider that is a scene component.
class ComponentProvider : public Engine::Component, public StandInProvider {
public:
  ComponentProvider() : StandInProvider("component", 9, s_Log) {}
  static inline std::vector<std::string> s_Log;
};

// A navigable element.
class StandInNavigable : public Engine::Component, public INavigable {
public:
  void OnSelect(Engine::UI::BaseEventData&) override {}
  void OnDeselect(Engine::UI::BaseEventData&) override {}
  void OnMove(Engine::UI::AxisEventData&) override {}
  void OnSubmit(Engine::UI::BaseEventData&) override {}
  void OnCancel(Engine::UI::BaseEventData&) override {}
  void SetNavigation(const SNavigation& navigation) override { m_Navigation = navigation; }
  SNavigation GetNavigation() const override { return m_Navigation; }
  bool IsNavigable() const override { return isActiveAndEnabled(); }
  Engine::SceneObject* AsScenode() const override { return sceneObject(); }

private:
  SNavigation m_Navigation;
};

class InputNavigationTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    eventSystem = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    CreateManager();
    manager->ActiveNavigableProviderChangedEvent.Add(
        [this](INavigableProvider* p) { log.push_back(std::string("event ") + (p ? Name(p) : "none")); });
  }

  std::string Name(INavigableProvider* p) const {
    if (p == &popup) return "popup";
    if (p == &hud) return "hud";
    if (p == &hand) return "hand";
    return "other";
  }

  // Pairs a pad: the player's scheme becomes Gamepad.
  void UseGamepad() {
    manager->SetCurrentGamepad(AddGamepad());
    ASSERT_EQ(playerInput->currentControlScheme(), "Gamepad");
  }

  Engine::SceneObject* Element(const char* name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->AddComponent<StandInNavigable>();
    return object;
  }

  Engine::UI::EventSystem* eventSystem = nullptr;
  std::vector<std::string> log;
  StandInMenuProvider popup{"popup", 0, log};
  StandInProvider hud{"hud", 1, log};
  StandInProvider hand{"hand", 2, log};
};

// A view's provider activated while a popup's is current does not take
// navigation, raises nothing, and is still recorded for later.
TEST_F(InputNavigationTest, AViewDoesNotTakeNavigationFromAPopup) {
  UseGamepad();
  manager->RequestInputSelectableProviderActivation(&popup);
  EXPECT_EQ(log, (std::vector<std::string>{"popup on", "event popup"}));
  log.clear();
  manager->RequestInputSelectableProviderActivation(&hand);
  manager->RequestInputSelectableProviderActivation(&hud);
  manager->RequestInputSelectableProviderActivation(&hud);  // once in the list
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager->ActiveNavigableProvider(), &popup);

  // The popup closes under Gamepad: the highest view takes over.
  manager->RequestInputSelectableProviderDeactivation(&popup);
  EXPECT_EQ(log, (std::vector<std::string>{"popup off", "hand on", "event hand"}));
  log.clear();
  manager->RequestInputSelectableProviderDeactivation(&hand);
  EXPECT_EQ(log, (std::vector<std::string>{"hand off", "hud on", "event hud"}));
  log.clear();
  // The last one goes: the selection is cleared.
  Engine::SceneObject* button = Element("Button");
  manager->RequestEventSystemSelection(button);
  EXPECT_TRUE(VeskoInputManager::IsSelected(button));
  manager->RequestInputSelectableProviderDeactivation(&hud);
  EXPECT_EQ(log, (std::vector<std::string>{"hud off", "event none"}));
  EXPECT_EQ(manager->GetCurrentEventSystemSelection(), nullptr);
  EXPECT_FALSE(VeskoInputManager::IsSelected(nullptr));
}

TEST_F(InputNavigationTest, UnderGamepadTheMenuWinsOverTheViews) {
  UseGamepad();
  manager->RequestInputSelectableProviderActivation(&hud);
  manager->RequestInputSelectableProviderActivation(&popup);
  manager->RequestInputSelectableProviderActivation(&hand);
  ASSERT_EQ(manager->ActiveNavigableProvider(), &popup);
  // A view that had it goes: the recorded menu comes back, not the list.
  manager->RequestInputSelectableProviderDeactivation(&popup);
  ASSERT_EQ(manager->ActiveNavigableProvider(), &hand);
  manager->RequestInputSelectableProviderActivation(&popup);
  log.clear();
  manager->RequestInputSelectableProviderDeactivation(&hud);  // not current: nothing raised
  EXPECT_TRUE(log.empty());
}

TEST_F(InputNavigationTest, WithoutAGamepadNoProviderTakesOver) {
  ASSERT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");
  manager->RequestInputSelectableProviderActivation(&popup);
  manager->RequestInputSelectableProviderActivation(&hand);
  log.clear();
  manager->RequestInputSelectableProviderDeactivation(&popup);
  EXPECT_EQ(log, (std::vector<std::string>{"popup off", "event none"}));
  EXPECT_EQ(manager->ActiveNavigableProvider(), nullptr);
}

// Match end drops the view providers; its event comes even when nothing
// changed (a menu stays current).
TEST_F(InputNavigationTest, EndGameCleanupDropsTheViewsAndAlwaysRaises) {
  UseGamepad();
  manager->RequestInputSelectableProviderActivation(&hand);
  log.clear();
  manager->EndGameCleanup();
  EXPECT_EQ(log, (std::vector<std::string>{"hand off", "event none"}));

  manager->RequestInputSelectableProviderActivation(&popup);
  manager->RequestInputSelectableProviderActivation(&hud);
  log.clear();
  manager->EndGameCleanup();
  EXPECT_EQ(log, (std::vector<std::string>{"event popup"}));
  // The dropped view does not come back when the popup goes.
  log.clear();
  manager->RequestInputSelectableProviderDeactivation(&popup);
  EXPECT_EQ(log, (std::vector<std::string>{"popup off", "event none"}));
}

// A provider destroyed without asking to be deactivated is dropped, not
// called: the next one takes over.
TEST_F(InputNavigationTest, ADestroyedProviderIsDroppedNotCalled) {
  UseGamepad();
  manager->RequestInputSelectableProviderActivation(&hud);
  auto* view = Engine::SceneObject::Create("View")->AddComponent<ComponentProvider>();
  manager->RequestInputSelectableProviderActivation(view);
  ASSERT_EQ(manager->ActiveNavigableProvider(), view);
  Testing::LogCapture capture;
  Engine::Object::DestroyImmediate(view->sceneObject());
  log.clear();
  Step();
  EXPECT_EQ(manager->ActiveNavigableProvider(), &hud);
  EXPECT_EQ(log, (std::vector<std::string>{"hud on", "event hud"}));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "destroyed without being deactivated"));
}

// The scripted pad: the first press switches the player to the Gamepad
// scheme; the scheme event comes before that frame's watch, which repairs
// the selection lost meanwhile in the same frame.
TEST_F(InputNavigationTest, ALostSelectionIsRepairedInTheSameFrameUnderGamepad) {
  std::vector<std::string> order;
  manager->ControlSchemeChangedEvent.Add([&order](EControlScheme scheme) {
    order.push_back("scheme " + Engine::Json::EnumToString(scheme));
  });
  std::vector<EInputAction> actions;
  manager->RegisterActionCallback([&actions](EInputAction action, const Engine::InputActionContext& context) {
    if (context.performed()) actions.push_back(action);
  });
  Engine::SceneObject* first = Element("First");
  manager->RequestInputSelectableProviderActivation(&hud);
  manager->RequestEventSystemSelection(first);
  Step();
  ASSERT_EQ(hud.GetTrackedNavigable(), first);

  // On the keyboard a hidden element is not repaired.
  first->SetActive(false);
  Step();
  EXPECT_TRUE(hud.lost.empty());

  Engine::Gamepad* pad = AddGamepad();
  log.clear();
  hud.lost.clear();
  pad->SetButton(Engine::GamepadButton::South, true);
  order.push_back("pressed");
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"scheme Gamepad", "pressed"}));
  EXPECT_TRUE(manager->IsUsingGamePad());
  EXPECT_EQ(manager->GetCurrentGamepad(), pad);
  ASSERT_EQ(hud.lost.size(), 1u);
  EXPECT_EQ(hud.lost[0], first->GetComponent<StandInNavigable>());
  EXPECT_EQ(actions, (std::vector<EInputAction>{EInputAction::Submit}));

  // A selection that becomes empty while it was the tracked one.
  first->SetActive(true);
  manager->RequestEventSystemSelection(first);
  Step();
  hud.lost.clear();
  manager->RequestEventSystemSelection(nullptr);
  Step();
  EXPECT_EQ(hud.lost.size(), 1u);
  Step();  // the previous selection is none now
  EXPECT_EQ(hud.lost.size(), 1u);
}

TEST_F(InputNavigationTest, TheSelectionEventFollowsEveryChange) {
  std::vector<Engine::SceneObject*> seen;
  manager->EventSystemSelectionChangedEvent.Add([&seen](Engine::SceneObject* s) { seen.push_back(s); });
  Engine::SceneObject* first = Element("First");
  manager->RequestEventSystemSelection(first);
  Step();
  Step();  // unchanged: nothing
  Engine::Object::DestroyImmediate(first);
  Step();  // destroyed: a change to none
  EXPECT_EQ(seen, (std::vector<Engine::SceneObject*>{first, nullptr}));
}

// Some action of the player's in this frame, and only in this frame.
class FlagProbe : public Engine::Component {
public:
  std::vector<bool> seen;

protected:
  void Update() override { seen.push_back(VeskoInputManager::Instance()->InputActionPerformedThisFrame()); }
};

TEST_F(InputNavigationTest, TheActionFlagLivesOneFrame) {
  VeskoInputManager::Instance() = manager;
  auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<FlagProbe>();
  Engine::Gamepad* pad = AddGamepad();
  Step();
  pad->SetButton(Engine::GamepadButton::East, true);  // Cancel, on the pad's first use
  Step();
  Step();  // held
  pad->SetButton(Engine::GamepadButton::East, false);
  Step();  // released: the action's cancel is reported too
  Step();
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_FALSE(manager->m_PlayerInputActionPerformedThisFrame);
}



// A popup that owns navigation gives it back to the views when the menu
// manager closes it, whether or not the popup's own unload remembers to.
class ProviderPopup final : public Vesko::UI::MenuSystem::Menu, public StandInProvider {
public:
  static constexpr const char* kMenuName = "ProviderPopup";
  explicit ProviderPopup(std::vector<std::string>& log) : StandInProvider("menu", 0, log) {}
  bool HasPriorityOver(const INavigableProvider*) const override { return true; }
  void OnUnload() override {}  // leaves the base out
};

// The menu system first: it starts the frame loop afresh, and the input
// manager's frame hooks come after.
class MenuNavigationTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    menus = std::make_unique<MenuTesting::MenuTestSystem>();
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    CreateManager();
    VeskoInputManager::Instance() = manager;  // the menus reach it as the program does
    manager->ActiveNavigableProviderChangedEvent.Add(
        [this](INavigableProvider* p) { log.push_back(std::string("event ") + (p == &hud ? "hud" : "other")); });
  }
  void TearDown() override {
    menus.reset();
    InputManagerTest::TearDown();
  }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::vector<std::string> log;
  StandInProvider hud{"hud", 1, log};
};

TEST_F(MenuNavigationTest, AClosedMenuGivesNavigationBackToTheViews) {
  manager->SetCurrentGamepad(AddGamepad());
  menus->Register(ProviderPopup::kMenuName, [this] { return std::make_shared<ProviderPopup>(log); });
  auto shown = Vesko::UI::MenuSystem::MenuFactory::CreateInstance<ProviderPopup>("frontend");
  ASSERT_NE(shown, nullptr);
  menus->manager.Show(shown);
  ASSERT_TRUE(menus->Settle());
  manager->RequestInputSelectableProviderActivation(&hud);
  manager->RequestInputSelectableProviderActivation(shown.get());
  EXPECT_EQ(manager->ActiveNavigableProvider(), shown.get());
  log.clear();

  menus->manager.CloseMenu(shown, false);
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(manager->ActiveNavigableProvider(), &hud);
  EXPECT_EQ(log, (std::vector<std::string>{"menu off", "hud on", "event hud"}));
}

}  // namespace
