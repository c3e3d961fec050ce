#pragma once
// The base of the scene components that show the gamepad glyph of one input
// action (an icon, or a sprite tag inside a label). It follows the input
// manager: its current control scheme, its action maps and its selection and
// provider events, and the glyph source's newly loaded sprite assets.
//
// When it starts, the indicator attaches its handlers to the manager of
// that moment (VeskoInputManager::Instance(); none: no glyph is ever shown),
// finds its action there (FindAction), takes the current control scheme
// and whether the action's map is on, and loads and shows its glyph. It
// detaches when destroyed. Handlers do nothing while the component is not
// active and enabled; when it is enabled again it catches up at once, so a
// screen shown again never shows the glyph of a scheme that has passed.
//
// A glyph is shown only under the Gamepad scheme and, with
// show-only-when-responding, only while the action's map is on; each form
// adds its own conditions (see the icon).
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/input/InputEnums.h"

namespace Engine {
class InputAction;
class SceneObject;
namespace UI {
class TextSpriteAsset;
}
}  // namespace Engine

namespace Vesko::UI::Input {
class INavigableProvider;
class VeskoInputManager;
}  // namespace Vesko::UI::Input

namespace Vesko::UI {

class VeskoInputIndicator : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "VeskoInputIndicator";

  ~VeskoInputIndicator() override;

  // Raised with the indicator's state each time it reports it.
  Engine::Event<bool> OnIndicatorChangedState;
  void TriggerOnIndicatorChangedState(bool newState) { OnIndicatorChangedState.Invoke(newState); }

  // --- settings ---
  Input::EInputAction Action() const { return m_Action; }
  // Object switched with the indicator's state where the form has no
  // picture of its own (see the icon).
  void SetFallbackScenode(Engine::SceneObject* object) { m_FallbackScenode = object; }
  // The glyph shows only while this object is the UI selection.
  void SetTargetNavigable(Engine::SceneObject* object) { m_TargetNavigable = object; }
  // The glyph shows only while the navigable provider on this object is the
  // manager's current one.
  void SetTargetNavigableProvider(Engine::SceneObject* object) { m_TargetNavigableProvider = object; }
  void SetShowOnlyWhenResponding(bool value) { m_ShowOnlyWhenResponding = value; }
  void SetLogStatusUpdates(bool value) { DEBUG_LogStatusUpdates = value; }

  // Shows another action: the action is looked up again and, once the
  // component has started, its glyph reloaded and shown.
  virtual void SetInputAction(Input::EInputAction actionValue);

  // --- handlers of the input manager's and the glyph source's events ---
  void InputManagerOnEventSystemSelectionChangedEvent(Engine::SceneObject* selection);
  void InputManagerOnActiveNavigableProviderChangedEvent(Input::INavigableProvider* provider);
  void _OnActionMapChanged(Input::EInputActionMap actionMap);
  void _OnControlSchemeChanged(Input::EControlScheme scheme);
  virtual void InputManagerOnIndicatorSpriteAssetLoadedEvent(const std::shared_ptr<Engine::UI::TextSpriteAsset>& asset);

  // --- state ---
  // The action object of Action() in the manager's asset; null without one.
  Engine::InputAction* InputAction() const { return m_InputAction; }
  Input::EControlScheme CurrentControlScheme() const { return m_CurrentControlScheme; }
  bool IsActionMapActive() const { return m_IsActionMapActive; }

  // For logs: "Gamepad_" and the glyph layout of the manager's gamepad under
  // the Gamepad scheme ("Gamepad" without a gamepad), else the scheme's name.
  std::string _GetActiveControlSchemeIndicatorString() const;
  // Empty without an action; else "Bindings: " and the action's binding
  // paths joined by commas, a line break, "Controls: " and the names of its
  // controls joined by commas.
  std::string PrintInputConfig() const;

protected:
  VeskoInputIndicator() = default;
  // Copies the settings; listeners and state stay with the original.
  VeskoInputIndicator(const VeskoInputIndicator& other);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Looks the glyph up again (after a scheme, action or asset change).
  virtual void _ReloadIndicator() = 0;
  // Shows or hides the glyph for the current state.
  virtual void _UpdateIndicatorVisibility() = 0;

  // The manager the indicator listens to; null before Start, without a
  // manager, or once it is gone.
  Input::VeskoInputManager* _Manager() const;
  // Under the Gamepad scheme and, with show-only-when-responding, while the
  // action's map is on.
  bool _IsGlyphSchemeActive() const;
  bool _HasStarted() const { return m_Started; }

  Input::EInputAction m_Action = Input::EInputAction::Submit;
  Engine::Ref<Engine::SceneObject> m_FallbackScenode;
  Engine::Ref<Engine::SceneObject> m_TargetNavigable;
  Engine::Ref<Engine::SceneObject> m_TargetNavigableProvider;
  bool m_ShowOnlyWhenResponding = false;
  bool DEBUG_LogStatusUpdates = false;

  bool m_IsActionMapActive = false;
  Engine::InputAction* m_InputAction = nullptr;
  Input::EControlScheme m_CurrentControlScheme = Input::EControlScheme::KeyboardMouse;

private:
  // Finds the action and whether its map is on in the manager.
  void _ResolveAction();
  // The map of the action as a flag; none without an action or for a map
  // the enum does not name.
  std::optional<Input::EInputActionMap> _ActionMapFlag() const;
  void _Attach(Input::VeskoInputManager& manager);
  void _Detach();
  // Scheme, map state, glyph and visibility taken afresh.
  void _CatchUp();

  Engine::Ref<Input::VeskoInputManager> m_Manager;
  bool m_Started = false;
};

}  // namespace Vesko::UI
