/*
 * Keeps an indicator's view of the input manager up to date and leaves the drawing to derived
 * classes. Start attaches to the manager and calls _CatchUp, which takes the scheme, resolves the
 * action and then calls the two virtual hooks, reload before visibility. Manager events afterwards
 * refresh just the part they affect. Events ignored while the component is inactive are made up
 * for by _CatchUp in OnEnable.
 */
#include "ui/widgets/VeskoInputIndicator.h"

#include "core/logging/M.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/input/glyphs/InputIndicatorUtils.h"
#include "ui/utils/RectTransformExtensions.h"

namespace Vesko::UI {

using Input::EControlScheme;
using Input::EInputAction;
using Input::EInputActionMap;
using Input::VeskoInputManager;
using QztLogger::M;

// m_Started, the manager and the resolved action keep their defaults, so the copy attaches and
// looks up its action in its own Start.
VeskoInputIndicator::VeskoInputIndicator(const VeskoInputIndicator& other)
    : Component(other),
      m_Action(other.m_Action),
      m_FallbackScenode(other.m_FallbackScenode),
      m_TargetNavigable(other.m_TargetNavigable),
      m_TargetNavigableProvider(other.m_TargetNavigableProvider),
      m_ShowOnlyWhenResponding(other.m_ShowOnlyWhenResponding),
      DEBUG_LogStatusUpdates(other.DEBUG_LogStatusUpdates) {}

VeskoInputIndicator::~VeskoInputIndicator() { _Detach(); }

// ---------------------------------------------------------------------------
// [SECTION] Life

void VeskoInputIndicator::Start() {
  // Set before anything else, because OnEnable and SetInputAction do nothing more than store or
  // return until it is true. Without a manager _CatchUp still runs, so the derived class gets to
  // hide its glyph.
  m_Started = true;
  if (VeskoInputManager* manager = VeskoInputManager::Instance()) _Attach(*manager);
  _CatchUp();
}

void VeskoInputIndicator::OnEnable() {
  // Events that came while the indicator was off were not acted on.
  if (m_Started) _CatchUp();
}

void VeskoInputIndicator::OnDestroy() { _Detach(); }

// Every handler added here has its matching Remove in _Detach; a new subscription needs both. The
// glyph source may be absent, and then newly loaded sprite assets are not heard of.
void VeskoInputIndicator::_Attach(VeskoInputManager& manager) {
  m_Manager = &manager;
  manager.EventSystemSelectionChangedEvent.Add(this, &VeskoInputIndicator::InputManagerOnEventSystemSelectionChangedEvent);
  manager.ActiveNavigableProviderChangedEvent.Add(this,
                                                  &VeskoInputIndicator::InputManagerOnActiveNavigableProviderChangedEvent);
  manager.InputActionMapChangedEvent.Add(this, &VeskoInputIndicator::_OnActionMapChanged);
  manager.ControlSchemeChangedEvent.Add(this, &VeskoInputIndicator::_OnControlSchemeChanged);
  if (VeskoInputManager::IndicatorProvider* glyphs = manager.InputIndicatorProvider())
    glyphs->InputIndicatorAssetLoadedEvent.Add(this, &VeskoInputIndicator::InputManagerOnIndicatorSpriteAssetLoadedEvent);
}

void VeskoInputIndicator::_Detach() {
  VeskoInputManager* manager = m_Manager.get();
  // Cleared before the early return, so the destructor's call after OnDestroy finds no manager and
  // stops. The same return covers a manager that has gone before the indicator.
  m_Manager = nullptr;
  if (!manager) return;
  manager->EventSystemSelectionChangedEvent.Remove(this,
                                                   &VeskoInputIndicator::InputManagerOnEventSystemSelectionChangedEvent);
  manager->ActiveNavigableProviderChangedEvent.Remove(
      this, &VeskoInputIndicator::InputManagerOnActiveNavigableProviderChangedEvent);
  manager->InputActionMapChangedEvent.Remove(this, &VeskoInputIndicator::_OnActionMapChanged);
  manager->ControlSchemeChangedEvent.Remove(this, &VeskoInputIndicator::_OnControlSchemeChanged);
  if (VeskoInputManager::IndicatorProvider* glyphs = manager->InputIndicatorProvider())
    glyphs->InputIndicatorAssetLoadedEvent.Remove(this,
                                                  &VeskoInputIndicator::InputManagerOnIndicatorSpriteAssetLoadedEvent);
}

void VeskoInputIndicator::_CatchUp() {
  const VeskoInputManager* manager = _Manager();
  // Falling back to KeyboardMouse keeps _IsGlyphSchemeActive false when there is no manager. The
  // scheme and action must be fresh before the reload, and the reload must come before the
  // visibility update that shows its result.
  m_CurrentControlScheme = manager ? manager->CurrentControlSchemeValue() : EControlScheme::KeyboardMouse;
  _ResolveAction();
  _ReloadIndicator();
  _UpdateIndicatorVisibility();
}

VeskoInputManager* VeskoInputIndicator::_Manager() const { return m_Manager.get(); }

// ---------------------------------------------------------------------------
// [SECTION] Action

void VeskoInputIndicator::SetInputAction(EInputAction actionValue) {
  // Before Start the value is just stored, and Start resolves it.
  m_Action = actionValue;
  if (m_Started) _CatchUp();
}

void VeskoInputIndicator::_ResolveAction() {
  const VeskoInputManager* manager = _Manager();
  // The pointer is looked up in the manager and not owned here. It has to be set before
  // _ActionMapFlag, which reads the map from it.
  m_InputAction = manager ? manager->FindAction(m_Action) : nullptr;
  const std::optional<EInputActionMap> map = _ActionMapFlag();
  // False when the manager, the action or a named map is lacking, so with
  // show-only-when-responding the glyph then stays hidden.
  m_IsActionMapActive = manager && map && manager->IsActionMapActive(*map);
}

std::optional<EInputActionMap> VeskoInputIndicator::_ActionMapFlag() const {
  if (!m_InputAction || !m_InputAction->actionMap()) return std::nullopt;
  // The map's name is matched to an enum value, so renaming a map in the input asset without the
  // enum gives no flag.
  return Input::InputEnumNamed<EInputActionMap>(m_InputAction->actionMap()->name());
}

bool VeskoInputIndicator::_IsGlyphSchemeActive() const {
  if (!_Manager() || m_CurrentControlScheme != EControlScheme::Gamepad) return false;
  // Under Gamepad with the map off, the result is true if m_ShowOnlyWhenResponding is false and
  // false if it is true. Under KeyboardMouse it is false either way.
  return !m_ShowOnlyWhenResponding || m_IsActionMapActive;
}

// ---------------------------------------------------------------------------
// [SECTION] Handlers

void VeskoInputIndicator::InputManagerOnEventSystemSelectionChangedEvent(Engine::SceneObject* /*selection*/) {
  // Selection does not affect which glyph is loaded, so visibility alone is updated.
  if (isActiveAndEnabled()) _UpdateIndicatorVisibility();
}

void VeskoInputIndicator::InputManagerOnActiveNavigableProviderChangedEvent(Input::INavigableProvider* /*provider*/) {
  if (isActiveAndEnabled()) _UpdateIndicatorVisibility();
}

void VeskoInputIndicator::_OnActionMapChanged(EInputActionMap actionMap) {
  // Logged ahead of the active check, so changes reaching an inactive indicator show up in the log
  // too.
  if (DEBUG_LogStatusUpdates) {
    M::LogF(kLogChannel, "_OnActionMapChanged on {0}, new action map {1}",
            Utils::RectTransformExtensions::GetPath(transform()), Input::ToString(actionMap));
  }
  if (!isActiveAndEnabled()) return;
  if (m_InputAction && m_ShowOnlyWhenResponding) {
    const std::optional<EInputActionMap> map = _ActionMapFlag();
    // The argument can combine several maps, so the action's own flag is tested for within it
    // instead of comparing for equality.
    m_IsActionMapActive = map && Input::HasFlags(actionMap, *map);
  }
  _UpdateIndicatorVisibility();
}

void VeskoInputIndicator::_OnControlSchemeChanged(EControlScheme scheme) {
  // A scheme that arrives while inactive is not stored; OnEnable reads the current one from the
  // manager.
  if (!isActiveAndEnabled()) return;
  m_CurrentControlScheme = scheme;
  // Another scheme may come with another gamepad, and so other glyphs.
  _ReloadIndicator();
  _UpdateIndicatorVisibility();
}

void VeskoInputIndicator::InputManagerOnIndicatorSpriteAssetLoadedEvent(
    const std::shared_ptr<Engine::UI::TextSpriteAsset>& /*asset*/) {
  if (!isActiveAndEnabled()) return;
  // The new asset is not inspected; the derived class looks its glyph up again whichever asset was
  // loaded.
  _ReloadIndicator();
  _UpdateIndicatorVisibility();
}

// ---------------------------------------------------------------------------
// [SECTION] Texts

std::string VeskoInputIndicator::_GetActiveControlSchemeIndicatorString() const {
  const std::string name = Engine::Json::EnumToString(m_CurrentControlScheme);
  if (m_CurrentControlScheme != EControlScheme::Gamepad) return name;
  const VeskoInputManager* manager = _Manager();
  const Engine::Gamepad* gamepad = manager ? manager->GetCurrentGamepad() : nullptr;
  // The scheme's name and the layout are joined by an underscore; without a manager or a gamepad
  // the plain name is returned.
  return gamepad ? name + "_" + Input::InputIndicatorUtils::GetLayoutNameForGamepad(*gamepad) : name;
}

std::string VeskoInputIndicator::PrintInputConfig() const {
  if (!m_InputAction || !_Manager()) return {};
  std::string text = "Bindings: ";
  bool first = true;
  for (const Engine::InputBinding& binding : m_InputAction->bindings()) {
    // The comma goes before each entry but the first, so paths a and b with one control c give
    // "Bindings: a,b", a line break and "Controls: c". Empty lists leave the bare headings.
    if (!first) text += ",";
    text += binding.path();
    first = false;
  }
  text += "\nControls: ";
  first = true;
  for (const Engine::InputControl* control : m_InputAction->controls()) {
    if (!first) text += ",";
    text += control->name();
    first = false;
  }
  return text;
}

}  // namespace Vesko::UI
