// The icon glyph indicator (when its image shows, what it reports) and the
// action handler that relays an action to a scene event.

#include "ui/widgets/VeskoInputIndicatorIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputIndicatorTestSupport.h"
#include "engine/ui/core/Image.h"
#include "ui/navigation/BaseNavigable.h"
#include "ui/navigation/BaseNavigableProvider.h"
#include "ui/widgets/VeskoInputActionHandler.h"

namespace {

using namespace IndicatorTesting;
using Vesko::UI::VeskoInputActionHandler;
using Vesko::UI::VeskoInputIndicatorIcon;
using Vesko::UI::Input::EInputAction;
using Vesko::UI::Input::EInputActionMap;

class VeskoInputIndicatorIconTest : public InputIndicatorTest {
protected:
  struct Icon {
    VeskoInputIndicatorIcon* indicator;
    Engine::UI::Image* image;
    std::vector<bool> states;
  };
  // An indicator with its image on a child; its reported states are recorded.
  Icon& Add(EInputAction action) {
    Engine::SceneObject* object = UIObject("Icon");
    auto* indicator = object->AddComponent<VeskoInputIndicatorIcon>();
    auto* image = UIObject("Image", object)->AddComponent<Engine::UI::Image>();
    indicator->SetIndicatorIcon(image);
    indicator->SetInputAction(action);
    icons.push_back(std::make_unique<Icon>(Icon{indicator, image, {}}));
    Icon* icon = icons.back().get();
    indicator->OnIndicatorChangedState.Add([icon](bool state) { icon->states.push_back(state); });
    return *icon;
  }
  static bool Shown(const Icon& icon) { return icon.image->sceneObject()->activeSelf(); }

  std::vector<std::unique_ptr<Icon>> icons;
};

// The swap the player sees, with the sprite of the pad's button.
TEST_F(VeskoInputIndicatorIconTest, TheIconShowsExactlyWhileThePadIsInUse) {
  Icon& submit = Add(EInputAction::Submit);
  submit.indicator->SetPreserveTextureAspectRatio(true);
  Icon& cancel = Add(EInputAction::Cancel);  // no sprite for the east button
  Frame();
  EXPECT_FALSE(Shown(submit));
  EXPECT_EQ(submit.states, (std::vector<bool>{false}));

  UsePad();
  EXPECT_TRUE(Shown(submit));
  EXPECT_TRUE(submit.indicator->IsShown());
  EXPECT_EQ(submit.image->sprite(), glyphs->GetSpriteByName("XBoxOne_buttonSouth"));
  EXPECT_TRUE(submit.image->preserveAspect());
  EXPECT_FALSE(Shown(cancel));
  EXPECT_EQ(submit.states, (std::vector<bool>{false, true}));

  UseKeyboard();
  EXPECT_FALSE(Shown(submit));
  EXPECT_EQ(submit.states, (std::vector<bool>{false, true, false}));

  // A new asset brings its own sprite.
  UsePad();
  glyphs->LoadLayout("DualSense");
  EXPECT_EQ(submit.image->sprite(), glyphs->GetSpriteByName("DualSense_buttonSouth"));
  EXPECT_TRUE(Shown(submit));
}

// Each condition on its own hides the icon under the pad.
TEST_F(VeskoInputIndicatorIconTest, TargetsAndTheRespondingMapGateTheIcon) {
  Engine::SceneObject* target = UIObject("Target");
  target->AddComponent<Vesko::UI::Input::BaseNavigable>();
  Engine::SceneObject* other = UIObject("Other");
  other->AddComponent<Vesko::UI::Input::BaseNavigable>();
  Engine::SceneObject* providerObject = UIObject("Provider");
  auto* provider = providerObject->AddComponent<Vesko::UI::Input::BaseNavigableProvider>();

  Icon& navigable = Add(EInputAction::Submit);
  navigable.indicator->SetTargetNavigable(target);
  Icon& byProvider = Add(EInputAction::Submit);
  byProvider.indicator->SetTargetNavigableProvider(providerObject);
  Icon& responding = Add(EInputAction::Ingame_CursorSubmit);
  responding.indicator->SetShowOnlyWhenResponding(true);
  UsePad();
  EXPECT_FALSE(Shown(navigable));
  EXPECT_FALSE(Shown(byProvider));
  EXPECT_FALSE(Shown(responding));

  manager->RequestEventSystemSelection(other);
  Frame();
  EXPECT_FALSE(Shown(navigable));
  manager->RequestEventSystemSelection(target);
  Frame();
  EXPECT_TRUE(Shown(navigable));
  manager->RequestEventSystemSelection(other);
  Frame();
  EXPECT_FALSE(Shown(navigable));

  manager->RequestInputSelectableProviderActivation(provider);
  EXPECT_TRUE(Shown(byProvider));
  manager->RequestInputSelectableProviderDeactivation(provider);
  EXPECT_FALSE(Shown(byProvider));

  manager->EnableActionMap(EInputActionMap::Ingame_Move);
  EXPECT_TRUE(Shown(responding));
  manager->DisableActionMap(EInputActionMap::Ingame_Move);
  EXPECT_FALSE(Shown(responding));

  // A target that is gone is never selected.
  manager->RequestEventSystemSelection(target);
  Frame();
  ASSERT_TRUE(Shown(navigable));
  Engine::Object::DestroyImmediate(target);
  Frame();
  EXPECT_FALSE(Shown(navigable));
}

// Without an image the fallback object follows the state, which reports
// whether it is active in the hierarchy.
TEST_F(VeskoInputIndicatorIconTest, WithoutAnImageTheFallbackFollowsTheState) {
  Engine::SceneObject* hidden = UIObject("Hidden");
  hidden->SetActive(false);
  struct Case {
    Engine::SceneObject* fallback;
    std::vector<bool> states;
  } visible{UIObject("Fallback"), {}}, underHidden{UIObject("Fallback", hidden), {}};
  for (Case* c : {&visible, &underHidden}) {
    auto* indicator = UIObject("Icon")->AddComponent<VeskoInputIndicatorIcon>();
    indicator->SetFallbackScenode(c->fallback);
    indicator->OnIndicatorChangedState.Add([c](bool state) { c->states.push_back(state); });
  }
  Frame();
  EXPECT_FALSE(visible.fallback->activeSelf());
  UsePad();
  EXPECT_TRUE(visible.fallback->activeSelf());
  EXPECT_TRUE(underHidden.fallback->activeSelf());
  UseKeyboard();
  EXPECT_FALSE(visible.fallback->activeSelf());
  EXPECT_EQ(visible.states, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(underHidden.states, (std::vector<bool>{false, false, false}));
}

// An image on the indicator's own object is switched by enabling it, so the
// indicator keeps hearing the events that show it again.
TEST_F(VeskoInputIndicatorIconTest, AnImageOnItsOwnObjectIsEnabledAndDisabled) {
  Engine::SceneObject* object = UIObject("Icon");
  auto* image = object->AddComponent<Engine::UI::Image>();
  auto* indicator = object->AddComponent<VeskoInputIndicatorIcon>();
  indicator->SetIndicatorIcon(image);
  Frame();
  EXPECT_FALSE(image->enabled());
  EXPECT_TRUE(object->activeSelf());
  UsePad();
  EXPECT_TRUE(image->enabled());
  UseKeyboard();
  EXPECT_FALSE(image->enabled());
}

TEST_F(VeskoInputIndicatorIconTest, TheIconClearsItsImageWhenDestroyed) {
  Icon& submit = Add(EInputAction::Submit);
  UsePad();
  ASSERT_NE(submit.image->sprite(), nullptr);
  Engine::Object::DestroyImmediate(submit.indicator);
  EXPECT_EQ(submit.image->sprite(), nullptr);
  UseKeyboard();  // nothing reaches the destroyed indicator
}

TEST_F(VeskoInputIndicatorIconTest, TheConfigurationTextsNameBindingsControlsAndLayout) {
  Icon& submit = Add(EInputAction::Submit);
  Frame();
  EXPECT_EQ(submit.indicator->_GetActiveControlSchemeIndicatorString(), "KeyboardMouse");
  const std::string keyboard = submit.indicator->PrintInputConfig();
  EXPECT_EQ(keyboard.rfind("Bindings: <Gamepad>/buttonSouth,<Keyboard>/enter,", 0), 0u) << keyboard;
  UsePad();
  EXPECT_EQ(submit.indicator->_GetActiveControlSchemeIndicatorString(), "Gamepad_XBoxOne");
  const std::string pad = submit.indicator->PrintInputConfig();
  EXPECT_NE(pad.find("\nControls: buttonSouth"), std::string::npos) << pad;
}

class VeskoInputActionHandlerTest : public VeskoInputIndicatorIconTest {};

// Performed actions reach the scene event while the handler is on; its icon
// shows the handler's action.
TEST_F(VeskoInputActionHandlerTest, RelaysThePerformedActionWhileOn) {
  Icon& icon = Add(EInputAction::Cancel);
  auto* handler = UIObject("Handler")->AddComponent<VeskoInputActionHandler>();
  handler->SetAction(EInputAction::Submit);
  handler->SetInputIndicator(icon.indicator);
  int performed = 0;
  handler->ActionPerformedEvent().Add([&performed] { ++performed; });
  Frame();
  EXPECT_EQ(icon.indicator->Action(), EInputAction::Submit);

  UsePad();  // one press of the south button
  EXPECT_EQ(performed, 1);
  EXPECT_TRUE(Shown(icon));

  handler->SetEnabled(false);
  UsePad();
  EXPECT_EQ(performed, 1);
  handler->SetEnabled(true);

  // The other phases do nothing.
  Engine::InputAction* submit = manager->FindAction(EInputAction::Submit);
  handler->_OnInputActionPerformed({*submit, Engine::InputActionPhase::Started});
  handler->_OnInputActionPerformed({*submit, Engine::InputActionPhase::Canceled});
  EXPECT_EQ(performed, 1);

  Engine::Object::DestroyImmediate(handler->sceneObject());
  UsePad();
  EXPECT_EQ(performed, 1);
}

}  // namespace
