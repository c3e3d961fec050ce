// What the input manager does with devices and the platform: rumble gated
// by the vibration setting and the application type, the platform gamepad
// handler and the switch that keeps it off, the control schemes each menu
// variant supports, glyph lookups for the paired pad, and the shipped
// action asset.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "InputManagerTestSupport.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "ui/menus/MenuFactory.h"

namespace {

using namespace InputManagerTesting;
using Vesko::Host::EAppType;
using Vesko::UI::Input::EControlScheme;
using Vesko::UI::Input::EInputAction;
using Vesko::UI::Input::IDeviceRumbler;
using EMenuType = Vesko::UI::MenuSystem::MenuFactory::EMenuType;

class InputDevicesTest : public InputManagerTest {
protected:
  // A manager with a recording handler, the given vibration setting (none:
  // never written) and application type.
  VeskoInputManager& WithHandler(std::optional<int> vibration = std::nullopt,
                                 EAppType app = EAppType::MainBinary, bool withHandler = true) {
    VeskoInputManager::SServices services;
    if (withHandler) {
      auto fake = std::make_unique<FakeGamepadHandler>(record);
      // The raw pointer has to be taken before the move below, which leaves fake empty.
      handler = fake.get();
      services.GamepadHandler = std::move(fake);
    }
    // Vibration is captured by value because the manager calls this after WithHandler has
    // returned. With no value given, the manager gets back the default it passed in, so the "unset
    // setting" row tests the manager's own default.
    services.GetSettingInt = [vibration](const std::string& key, int defaultValue) {
      return key == VeskoInputManager::kVibrationSettingKey && vibration ? *vibration : defaultValue;
    };
    services.AppType = [app] { return app; };
    return CreateManager(ShippedAsset(), std::move(services));
  }

  // Shared with the fake, so a test can read the counts although the manager owns the handler.
  std::shared_ptr<FakeGamepadHandler::Record> record = std::make_shared<FakeGamepadHandler::Record>();
  // Not owned; tests use it to raise the handler's events by hand.
  FakeGamepadHandler* handler = nullptr;
};

TEST_F(InputDevicesTest, RumbleFollowsTheVibrationSettingAndTheApplication) {
  using R = IDeviceRumbler::ERumbleMode;
  struct Row {
    const char* what;
    std::optional<int> vibration;
    EAppType app;
    bool handler;
    int vibrations;          // of the phone, for RumbleHandheld
    std::vector<R> rumbles;  // of the pad, for RumbleGamepad(Hard) then RumbleGamepad(Soft)
  };
  // Each row makes one phone request and two pad requests. The phone needs both the setting and
  // the companion app, while the pad needs the setting and a handler: with setting 1 in the main
  // game the phone count is 0, yet both pad modes arrive.
  const Row rows[] = {
      {"unset setting: on", std::nullopt, EAppType::MainBinary, true, 0, {R::Hard, R::Soft}},
      {"main game: no phone", 1, EAppType::MainBinary, true, 0, {R::Hard, R::Soft}},
      {"companion app", 1, EAppType::CompanionApp, true, 1, {R::Hard, R::Soft}},
      {"switched off", 0, EAppType::CompanionApp, true, 0, {}},
      {"any other value is on", 2, EAppType::CompanionApp, true, 1, {R::Hard, R::Soft}},
      {"no handler: no pad", 1, EAppType::CompanionApp, false, 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh record for each row, set before WithHandler because the fake takes its copy of the
    // pointer there. In the row without a handler nothing writes to it, so its rumbles stay empty.
    record = std::make_shared<FakeGamepadHandler::Record>();
    // The phone's count is static and SetUp clears it only once per test. Without this reset the
    // "switched off" row would still see the 1 left by the "companion app" row.
    Engine::Handheld::ResetForTests();
    IDeviceRumbler& rumbler = WithHandler(row.vibration, row.app, row.handler);
    rumbler.RumbleHandheld(R::Hard);
    rumbler.RumbleGamepad(R::Hard);
    rumbler.RumbleGamepad(R::Soft);
    EXPECT_EQ(Engine::Handheld::vibrateCount(), row.vibrations);
    EXPECT_EQ(record->rumbles, row.rumbles);
  }
}

TEST_F(InputDevicesTest, TheHandlerOwnsPairingAndTheEvents) {
  VeskoInputManager& m = WithHandler();
  // Init has already run inside WithHandler; from here each frame step adds one update, so two
  // steps give 2.
  EXPECT_EQ(record->inits, 1);
  Step();
  Step();
  EXPECT_EQ(record->updates, 2);

  Engine::Gamepad* pad = AddGamepad();
  m.SetCurrentGamepad(pad);
  // With a handler the manager only passes the pad on. Without one, as in the navigation tests,
  // the same call switches the player input to the Gamepad scheme.
  EXPECT_EQ(record->gamepads, (std::vector<Engine::Gamepad*>{pad}));
  EXPECT_EQ(playerInput->currentControlScheme(), "KeyboardMouse");  // the handler's to pair
  EXPECT_EQ(playerInput->notificationBehavior(), Engine::PlayerNotifications::InvokeEvents);

  // The handler's events reach the manager; the player input's own do not.
  std::vector<EInputAction> heard;
  m.RegisterActionCallback([&heard](EInputAction a, const Engine::InputActionContext&) { heard.push_back(a); });
  Engine::InputAction* submit = m.FindAction(EInputAction::Submit);
  ASSERT_NE(submit, nullptr);
  // Raised on the player input directly. If the manager listened here as well as to the handler,
  // one press could be reported twice.
  playerInput->onActionTriggered.Invoke({*submit, Engine::InputActionPhase::Performed});
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(m.InputActionPerformedThisFrame());
  handler->m_ActionTriggered.Invoke({*submit, Engine::InputActionPhase::Performed});
  EXPECT_EQ(heard, (std::vector<EInputAction>{EInputAction::Submit}));
  // The flag is set as soon as the event is raised, with no frame step in between.
  EXPECT_TRUE(m.InputActionPerformedThisFrame());

  // A scheme change the handler reports is taken, with one event.
  std::vector<EControlScheme> schemes;
  m.ControlSchemeChangedEvent.Add([&schemes](EControlScheme s) { schemes.push_back(s); });
  // Changing the player input's scheme is not enough: the manager keeps its old scheme until the
  // handler reports the change.
  playerInput->SwitchCurrentControlScheme("Gamepad", {pad});
  EXPECT_FALSE(m.IsUsingGamePad());
  handler->m_ControlsChanged.Invoke(*playerInput);
  // The repeated report carries the scheme already taken, so schemes still holds a single entry.
  handler->m_ControlsChanged.Invoke(*playerInput);
  EXPECT_TRUE(m.IsUsingGamePad());
  EXPECT_EQ(schemes, (std::vector<EControlScheme>{EControlScheme::Gamepad}));
  EXPECT_EQ(m.GetCurrentGamepad(), pad);
  EXPECT_EQ(m.GetCurrentControlScheme().name(), "Gamepad");
}

TEST_F(InputDevicesTest, TheControllerAppletSwitchKeepsTheHandlerIdle) {
  // Has to come before WithHandler, which initialises the manager; set later, the switch could not
  // prevent the handler's Init. TearDown restores the plain command line.
  Engine::Application::SetCommandLine(
      std::vector<std::string>{"vesko", VeskoInputManager::kDisableControllerAppletArgument});
  VeskoInputManager& m = WithHandler();
  Step();
  EXPECT_EQ(record->inits, 0);
  EXPECT_EQ(record->updates, 0);
  // Still the handler's to pair and rumble.
  m.SetCurrentGamepad(AddGamepad());
  m.RumbleGamepad(IDeviceRumbler::ERumbleMode::Soft);
  EXPECT_EQ(record->gamepads.size(), 1u);
  EXPECT_EQ(record->rumbles.size(), 1u);
}

// A menu factory of one variant.
using VariantFactory = Vesko::UI::MenuSystem::MenuFactory;

TEST_F(InputDevicesTest, EachMenuVariantSupportsItsControlSchemes) {
  VeskoInputManager& m = CreateManager();
  VariantFactory factory;
  // The manager was created before this factory was installed, and the loop changes the type on
  // the same object, so the answers have to follow the current type on each call.
  Vesko::UI::MenuSystem::MenuFactory::SetInstance(&factory);
  struct Row {
    EMenuType type;
    bool keyboardMouse, touch, gamepad, multiple;
  };
  // The last column is true exactly where more than one scheme is supported: Steam has two and
  // Mobile has one. None answers like Default, with the gamepad alone.
  const Row rows[] = {
      {EMenuType::Default, false, false, true, false}, {EMenuType::Steam, true, false, true, true},
      {EMenuType::Switch, false, true, true, true},    {EMenuType::Mobile, false, true, false, false},
      {EMenuType::Console, false, false, true, false}, {EMenuType::None, false, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    factory.SetMenuType(row.type);
    EXPECT_EQ(m.IsControlSchemeSupported(EControlScheme::KeyboardMouse), row.keyboardMouse);
    EXPECT_EQ(m.IsControlSchemeSupported(EControlScheme::Touch), row.touch);
    EXPECT_EQ(m.IsControlSchemeSupported(EControlScheme::Gamepad), row.gamepad);
    EXPECT_EQ(m.PlatformSupportsMultipleControlSchemes(), row.multiple);
    // Pen is a scheme of the enum, but asking about it throws for every variant. A try block is
    // used so that the message can be checked for the argument's name; ADD_FAILURE is reached only
    // if nothing was thrown.
    try {
      m.IsControlSchemeSupported(EControlScheme::Pen);
      ADD_FAILURE() << "Pen is out of range";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("controlScheme"), std::string::npos);
    }
  }
  // Without a factory the build's variant is the default one, Mobile.
  Vesko::UI::MenuSystem::MenuFactory::SetInstance(nullptr);
  // Both answers are the opposite of the None row that ran last, so a type remembered from the
  // loop would fail here.
  EXPECT_FALSE(m.IsControlSchemeSupported(EControlScheme::Gamepad));
  EXPECT_TRUE(m.IsControlSchemeSupported(EControlScheme::Touch));
}

// A glyph source with fixed names, of which only some have sprites.
class StandInGlyphs : public VeskoInputManager::IndicatorProvider {
public:
  std::shared_ptr<Engine::UI::TextSpriteAsset> GetCurrentAsset() const override { return nullptr; }
  void LoadDefaultIndicatorAssetCurrentPlatform() override { log.push_back("default"); }
  void UpdateIndicatorAssetForGamepad(const Engine::Gamepad* gamepad) override {
    log.push_back("for " + gamepad->displayName());
  }
  std::optional<std::vector<std::string>> GetSpriteNamesForInputAction(const Engine::InputAction* action,
                                                                       const Engine::Gamepad*) const override {
    if (!action) return std::nullopt;
    // The first name has no sprite according to HasSprite, so the manager has to go on to the
    // second to find a usable one.
    return std::vector<std::string>{"XBoxOne_buttonSouth", "XBoxOne_a"};
  }
  std::shared_ptr<Engine::Sprite> GetSpriteForInputAction(const Engine::InputAction*,
                                                         const Engine::Gamepad*) const override {
    return nullptr;
  }
  std::shared_ptr<Engine::Sprite> GetSpriteByName(const std::string&) const override { return nullptr; }
  bool HasSprite(const std::string& name) const override { return name == "XBoxOne_a"; }

  // A reference to the test's own vector, since the provider itself belongs to the manager. The
  // vector has to outlive every call that logs.
  std::vector<std::string>& log;
  explicit StandInGlyphs(std::vector<std::string>& l) : log(l) {}
};

TEST_F(InputDevicesTest, GlyphsAreLookedUpForThePairedGamepad) {
  std::vector<std::string> glyphLog;
  VeskoInputManager::SServices services;
  services.CreateIndicatorProvider = [&glyphLog] { return std::make_unique<StandInGlyphs>(glyphLog); };
  VeskoInputManager& m = CreateManager(ShippedAsset(), std::move(services));
  Engine::InputAction* submit = m.FindAction(EInputAction::Submit);
  // The default glyphs are loaded during CreateManager, before any pad is paired.
  EXPECT_EQ(glyphLog, (std::vector<std::string>{"default"}));
  EXPECT_EQ(m.GetSpriteNameForInputAction(submit), std::nullopt);  // no gamepad yet

  m.SetCurrentGamepad(AddGamepad("Pad One"));
  EXPECT_EQ(glyphLog, (std::vector<std::string>{"default", "for Pad One"}));
  // XBoxOne_buttonSouth is offered first but skipped for want of a sprite.
  EXPECT_EQ(m.GetSpriteNameForInputAction(submit), "XBoxOne_a");
  EXPECT_EQ(m.GetSpriteNameForInputAction(nullptr), std::nullopt);
}

// The asset the game ships: every map, action and scheme named exactly as
// the enums, each action in one map, and bindings for how it is played.
TEST(ShippedInputActionsTest, NamesEveryMapActionAndSchemeOfTheGame) {
  // Capturing starts before the load so that errors logged while reading the asset are counted.
  Testing::LogCapture log;
  const auto asset = ShippedAsset();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_EQ(asset->defaultActionMap(), "UI_Core");

  std::vector<std::string> maps;
  for (const auto& map : asset->actionMaps()) maps.push_back(map->name());
  std::vector<std::string> expected;
  for (const auto map : Vesko::UI::Input::kInputActionMapValues) expected.push_back(Engine::Json::EnumToString(map));
  // The vectors are compared in order, so the asset has to list its maps in the order of
  // kInputActionMapValues, not merely contain them all.
  EXPECT_EQ(maps, expected);

  std::vector<std::string> schemes;
  for (const auto& scheme : asset->controlSchemes()) schemes.push_back(scheme.name());
  EXPECT_EQ(schemes, (std::vector<std::string>{"KeyboardMouse", "Touch", "Gamepad", "Pen"}));

  // Played with the mouse only; every other action has keys and pad
  // buttons (the board cursor moves by the arrows and WASD as by the stick).
  const std::vector<EInputAction> mouseOnly = {EInputAction::Point, EInputAction::Click, EInputAction::ScrollWheel,
                                               EInputAction::MiddleClick, EInputAction::RightClick};
  // Empty at present, so every action is expected to have a KeyboardMouse binding. An action
  // listed here would be expected to have none.
  const std::vector<EInputAction> padOnly = {};
  std::map<std::string, int> seen;
  for (const auto& map : asset->actionMaps())
    for (const auto& action : map->actions()) ++seen[action->name()];
  // Checked before the loop because seen[name] inserts a zero entry for a missing name and would
  // change the size. The size alone would miss one absent action balanced by one unknown action;
  // the count of 1 for each name below catches that.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(Vesko::UI::Input::kInputActionCount));
  for (int i = 0; i < Vesko::UI::Input::kInputActionCount; ++i) {
    const auto value = static_cast<EInputAction>(i);
    const std::string name = Engine::Json::EnumToString(value);
    SCOPED_TRACE(name);
    EXPECT_EQ(seen[name], 1);
    const Engine::InputAction* action = asset->FindAction(name);
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->name(), name);
    bool keyboardMouse = false, gamepad = false;
    for (const Engine::InputBinding& binding : action->bindings()) {
      // One matching binding is enough, and a single binding may count for both groups.
      keyboardMouse |= binding.InGroup("KeyboardMouse");
      gamepad |= binding.InGroup("Gamepad");
    }
    const bool isMouseOnly = std::find(mouseOnly.begin(), mouseOnly.end(), value) != mouseOnly.end();
    const bool isPadOnly = std::find(padOnly.begin(), padOnly.end(), value) != padOnly.end();
    EXPECT_EQ(keyboardMouse, !isPadOnly);
    // ScrollWheel is the exception among the mouse actions: Point gives false, while ScrollWheel
    // and any action outside the list, such as Submit, give true.
    EXPECT_EQ(gamepad, !isMouseOnly || value == EInputAction::ScrollWheel);
  }
}

}  // namespace
