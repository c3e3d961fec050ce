/*
 * Ties the player input, the action asset and the gamepad to the UI. Init reads what
 * SetPlayerInput and SetServices stored, so it must run after them. From then on input arrives
 * through the two _OnPlayer callbacks, while Update polls the event system's selection and clears
 * out destroyed providers. The wanted action maps live in m_ActiveActionMaps, which a list of
 * overrides can cover for a time. The navigable providers live in a current slot, a menu slot and
 * a sorted list of views.
 */
#include "ui/input/VeskoInputManager.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/input/CaseInsensitive.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Handheld.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuFactory.h"
#include "ui/navigation/INavigable.h"
#include "ui/navigation/INavigableProvider.h"

namespace Vesko::UI::Input {

namespace {

using QztLogger::M;
using EMenuType = MenuSystem::MenuFactory::EMenuType;

// A scheme whose name is none of the four counts as KeyboardMouse.
EControlScheme SchemeValueOf(const std::string& name) {
  // An empty name matches no member either, so a player without a scheme also reads as
  // KeyboardMouse.
  return InputEnumNamed<EControlScheme>(name).value_or(EControlScheme::KeyboardMouse);
}

std::string MapName(EInputActionMap map) { return Engine::Json::EnumToString(map); }

EMenuType PlatformMenuType() {
  // Without a menu factory the build's variant is the factory's default.
  const MenuSystem::MenuFactory* factory = MenuSystem::MenuFactory::Instance();
  return factory ? factory->MenuType() : EMenuType::Mobile;
}

// The dynamic type decides whether a provider takes the single menu slot or joins the view list.
bool IsMenu(const INavigableProvider* provider) {
  return dynamic_cast<const MenuSystem::Menu*>(provider) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Set-up

VeskoInputManager::VeskoInputManager() = default;

// Repeats the clean-up of the hook and the instances in case OnDestroy did not run; the hook
// captures this and must not outlive the manager. The identity checks keep another manager's
// registration intact.
VeskoInputManager::~VeskoInputManager() {
  Engine::FrameLoop::RemoveHook(m_EndOfFrameHook);
  if (Instance() == this) Instance() = nullptr;
  if (IDeviceRumbler::Instance() == this) IDeviceRumbler::Instance() = nullptr;
}

void VeskoInputManager::OnDestroy() {
  Engine::FrameLoop::RemoveHook(m_EndOfFrameHook);
  m_EndOfFrameHook = 0;
  // Init fills the two listener ids only when there is no gamepad handler, so with one there is
  // nothing to take off the player input.
  if (Engine::PlayerInput* playerInput = m_PlayerInput.get(); playerInput && !m_Services.GamepadHandler) {
    playerInput->onControlsChanged.Remove(m_ControlsChangedListener);
    playerInput->onActionTriggered.Remove(m_ActionTriggeredListener);
  }
  if (Instance() == this) Instance() = nullptr;
  if (IDeviceRumbler::Instance() == this) IDeviceRumbler::Instance() = nullptr;
}

void VeskoInputManager::SetPlayerInput(Engine::PlayerInput* playerInput) { m_PlayerInput = playerInput; }
Engine::PlayerInput* VeskoInputManager::GetPlayerInput() const { return m_PlayerInput.get(); }

void VeskoInputManager::SetServices(SServices services) { m_Services = std::move(services); }

// Returns true without a player input, with no map touched, and false when the default map's name
// is None or unknown to the game.
bool VeskoInputManager::Init() {
  if (m_Initialized) {
    M::LogWarning(kLogChannel, "Init called again; the input manager is set up once");
    return true;
  }
  m_Initialized = true;

  if (Engine::SceneObject* open = Engine::SceneObject::Find(kDebugLogOpenButtonPath)) {
    if (auto* button = open->GetComponent<Engine::UI::Selectable>()) {
      Engine::UI::Navigation none;
      none.mode = Engine::UI::Navigation::Mode::None;
      button->SetNavigation(none);
    }
  }
  M::Log(kLogChannel, "Init called");
  m_DisableControllerApplet = Engine::Application::HasFlag(kDisableControllerAppletArgument);

  // The factory callback may be unset or return null, which is why the glyph methods check the
  // provider before they use it.
  if (m_Services.CreateIndicatorProvider) m_InputIndicatorProvider = m_Services.CreateIndicatorProvider();
  if (m_InputIndicatorProvider) m_InputIndicatorProvider->LoadDefaultIndicatorAssetCurrentPlatform();

  // The action-performed flag lives one frame, whatever else runs.
  m_EndOfFrameHook = Engine::FrameLoop::AddHook(Engine::FrameHook::EndFrame,
                                                [this] { m_PlayerInputActionPerformedThisFrame = false; });

  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (!playerInput) return true;
  M::Log(kLogChannel, "PlayerInput exists");
  // Only one source is subscribed, since the handler's events stand in for the player input's. The
  // applet switch skips the handler's Init and Update alone; its events, pairing and rumble stay
  // in use.
  if (IInputGamepadHandler* handler = m_Services.GamepadHandler.get()) {
    handler->ControlsChanged().Add(this, &VeskoInputManager::_OnPlayerControlChanged);
    handler->ActionTriggered().Add(this, &VeskoInputManager::_OnPlayerInputActionTriggered);
    if (!m_DisableControllerApplet) handler->Init();
  } else {
    playerInput->SetNotificationBehavior(Engine::PlayerNotifications::DirectCallbacks);
    m_ActionTriggeredListener =
        playerInput->onActionTriggered.Add(this, &VeskoInputManager::_OnPlayerInputActionTriggered);
    m_ControlsChangedListener = playerInput->onControlsChanged.Add(this, &VeskoInputManager::_OnPlayerControlChanged);
  }

  const Engine::InputActionAsset* asset = playerInput->actions().get();
  if (asset) {
    // FindAction indexes this cache by the enum's number, which relies on the values running from
    // 0 to 41 without gaps. Nothing refreshes it later, so it reflects the asset that the player
    // input held at Init.
    for (int i = 0; i < kInputActionCount; ++i) m_InputActionCache[i] = asset->FindAction(static_cast<EInputAction>(i));
  }

  // The player input's own default map, else the asset's. The manager, not
  // the player input, switches the maps on.
  std::string defaultMap = playerInput->defaultActionMap();
  if (defaultMap.empty() && asset) defaultMap = asset->defaultActionMap();
  const std::optional<EInputActionMap> parsed = InputEnumNamed<EInputActionMap>(defaultMap);
  // None is a member of the enum and therefore parses, so it has to be turned away separately.
  if (!parsed || *parsed == EInputActionMap::None) {
    M::LogError(kLogChannel, "the default action map \"" + defaultMap +
                                 "\" names no action map of the game: no map is active");
    return false;
  }
  // Applying the set also switches off the game's other maps, whatever state they were in. No
  // InputActionMapChangedEvent is raised for this first set.
  m_ActiveActionMaps = *parsed;
  _ApplyActionMaps(m_ActiveActionMaps);
  // The scheme the player input already has (its first pairing).
  _OnPlayerControlChanged(*playerInput);
  return true;
}

Engine::InputActionAsset* VeskoInputManager::InputActionAsset() const {
  const Engine::PlayerInput* playerInput = m_PlayerInput.get();
  return playerInput ? playerInput->actions().get() : nullptr;
}

bool VeskoInputManager::PlatformSupportsMultipleControlSchemes() const {
  // Decided by the menu type, not by the devices connected; without a factory the type is Mobile
  // and the answer is false.
  const EMenuType type = PlatformMenuType();
  return type == EMenuType::Steam || type == EMenuType::Switch;
}

// ---------------------------------------------------------------------------
// [SECTION] Action maps

void VeskoInputManager::EnableActionMap(EInputActionMap inputActionMap) {
  // Adds maps to the active set and, while no override is in force, switches them on in the asset.
  // With UI_Core (1) active, enabling Ingame_Core (32) makes the set 33 and leaves UI_Core on.
  M::LogF(kLogChannel, "EnableActionMap - {0}", ToString(inputActionMap));
  // Asking for exactly the active set raises no event. Asking for a part of it goes through the
  // loop, finds those maps on and still raises one.
  if (inputActionMap == m_ActiveActionMaps) return;
  const Engine::InputActionAsset* asset = InputActionAsset();
  for (const EInputActionMap value : kInputActionMapValues) {
    M::LogF(kLogChannel, "cycle action - {0}", MapName(value));
    if (!HasFlags(inputActionMap, value)) continue;
    // Under an override only the wish is recorded; the asset keeps the override's maps until
    // _RemoveInputActionMapOverrides applies the recorded set.
    if (!m_InputActionMapOverrides.empty()) {
      m_ActiveActionMaps |= value;
      continue;
    }
    Engine::InputActionMap* map = asset ? asset->FindActionMap(value) : nullptr;
    // A map the asset lacks does not enter the active set here. Neither does one that was switched
    // on elsewhere, which the check after the loop then reports.
    if (!map || map->enabled()) continue;
    m_ActiveActionMaps |= value;
    map->Enable();
    M::LogF(kLogChannel, "cycle action - {0} ENABLED", MapName(value));
    std::string actions;
    for (const auto& action : map->actions()) {
      if (!actions.empty()) actions += ' ';
      actions += action->name();
    }
    M::Log(kLogChannel, "enabled actions " + actions);
  }
  _CheckActionMapsMatchActiveSet();
  InputActionMapChangedEvent.Invoke(m_ActiveActionMaps);
}

void VeskoInputManager::DisableActionMap(EInputActionMap inputActionMap) {
  M::LogF(kLogChannel, "DisableActionMap - {0}", ToString(inputActionMap));
  if (inputActionMap == m_ActiveActionMaps) {
    // Exactly the active set is left as it is: a caller that meant to switch
    // its maps off here leaves them on.
    if (inputActionMap != EInputActionMap::None)
      M::LogWarning(kLogChannel, "DisableActionMap of exactly the active set (" + ToString(inputActionMap) +
                                     ") changes nothing; those maps stay on");
    return;
  }
  const Engine::InputActionAsset* asset = InputActionAsset();
  for (const EInputActionMap value : kInputActionMapValues) {
    if (!HasFlags(inputActionMap, value)) continue;
    // As in EnableActionMap, an override turns this into bookkeeping. With 33 active and 32 to be
    // disabled, 33 & ~32 leaves 1.
    if (!m_InputActionMapOverrides.empty()) {
      m_ActiveActionMaps &= ~value;
      continue;
    }
    Engine::InputActionMap* map = asset ? asset->FindActionMap(value) : nullptr;
    if (!map || !map->enabled()) continue;
    m_ActiveActionMaps &= ~value;
    map->Disable();
  }
  _CheckActionMapsMatchActiveSet();
  InputActionMapChangedEvent.Invoke(m_ActiveActionMaps);
}

bool VeskoInputManager::IsActionMapActive(EInputActionMap atomicMap) const {
  // Asks the asset, not the active set, so under an override the answer tells what is on now.
  const Engine::InputActionAsset* asset = InputActionAsset();
  const Engine::InputActionMap* map = asset ? asset->FindActionMap(atomicMap) : nullptr;
  return map && map->enabled();
}

void VeskoInputManager::ToggleViriSheetPriority(bool enablePriority) {
  // Both branches pass the same constant because an override is found again by its value.
  if (enablePriority)
    _AddInputActionMapOverrides(kViriSheetPriorityMaps);
  else
    _RemoveInputActionMapOverrides(kViriSheetPriorityMaps);
}

void VeskoInputManager::ToggleIngameSettingsPriority(bool enablePriority) {
  if (enablePriority)
    _AddInputActionMapOverrides(kIngameSettingsPriorityMaps);
  else
    _RemoveInputActionMapOverrides(kIngameSettingsPriorityMaps);
}

void VeskoInputManager::ApplyFrontendInputActionMaps() {
  // The order matters: the reset applies the old active set once more, and the clear then switches
  // all of it off before UI_Core goes on. Clearing first would let the reset bring the old maps
  // back.
  _ResetInputActionMapOverrides();
  _ClearActionMaps();
  if (const Engine::InputActionAsset* asset = InputActionAsset()) {
    if (Engine::InputActionMap* core = asset->FindActionMap(EInputActionMap::UI_Core)) core->Enable();
  }
  m_ActiveActionMaps = EInputActionMap::UI_Core;
}

void VeskoInputManager::_AddInputActionMapOverrides(EInputActionMap maps) {
  // An override is held at most once, so a single removal ends it however often it was requested.
  if (std::find(m_InputActionMapOverrides.begin(), m_InputActionMapOverrides.end(), maps) ==
      m_InputActionMapOverrides.end())
    m_InputActionMapOverrides.push_back(maps);
  // An override replaces the active maps instead of adding to them. m_ActiveActionMaps is left
  // alone, so that there is a set to return to.
  _ApplyActionMaps(maps);
  InputActionMapChangedEvent.Invoke(maps);
}

void VeskoInputManager::_RemoveInputActionMapOverrides(EInputActionMap maps) {
  const auto it = std::find(m_InputActionMapOverrides.begin(), m_InputActionMapOverrides.end(), maps);
  if (it != m_InputActionMapOverrides.end()) m_InputActionMapOverrides.erase(it);
  // The last override in the list wins; with none left the active set returns, including changes
  // recorded meanwhile. After adding A and then B, removing B goes back to A, while removing A
  // leaves B in force.
  const EInputActionMap effective =
      m_InputActionMapOverrides.empty() ? m_ActiveActionMaps : m_InputActionMapOverrides.back();
  _ApplyActionMaps(effective);
  InputActionMapChangedEvent.Invoke(effective);
}

void VeskoInputManager::_ResetInputActionMapOverrides() {
  m_InputActionMapOverrides.clear();
  _ApplyActionMaps(m_ActiveActionMaps);
  InputActionMapChangedEvent.Invoke(m_ActiveActionMaps);
}

void VeskoInputManager::_ClearActionMaps() {
  if (const Engine::InputActionAsset* asset = InputActionAsset()) {
    // Walks the asset's own maps, so those without an enum value are switched off as well. The
    // active set is left for the caller to update.
    for (const auto& map : asset->actionMaps()) map->Disable();
  }
}

void VeskoInputManager::_ApplyActionMaps(EInputActionMap maps) {
  const Engine::InputActionAsset* asset = InputActionAsset();
  if (!asset) return;
  for (const EInputActionMap value : kInputActionMapValues) {
    Engine::InputActionMap* map = asset->FindActionMap(value);
    if (!map) continue;
    // None contains no flag, so it switches off each of the sixteen maps the asset has.
    if (HasFlags(maps, value))
      map->Enable();
    else
      map->Disable();
  }
}

void VeskoInputManager::_CheckActionMapsMatchActiveSet() const {
  // Under an override the asset differs from the active set on purpose, so comparing them would
  // only give false warnings.
  if (!m_InputActionMapOverrides.empty()) return;
  const Engine::InputActionAsset* asset = InputActionAsset();
  if (!asset) return;
  EInputActionMap enabled = EInputActionMap::None;
  for (const EInputActionMap value : kInputActionMapValues) {
    const Engine::InputActionMap* map = asset->FindActionMap(value);
    if (map && map->enabled()) enabled |= value;
  }
  // Flags of maps the asset lacks are never on: they do not count.
  EInputActionMap present = EInputActionMap::None;
  for (const EInputActionMap value : kInputActionMapValues)
    if (asset->FindActionMap(value)) present |= value;
  // With 33 active and an asset that lacks Ingame_Core (32), the mask reduces 33 to 1, which
  // matches an asset with just UI_Core on. A mismatch is only reported; no map is switched here.
  if (enabled == (m_ActiveActionMaps & present)) return;
  M::LogWarning(kLogChannel, "the asset's enabled maps (" + ToString(enabled) + ") differ from the active set (" +
                                 ToString(m_ActiveActionMaps) +
                                 "): a map was switched outside the input manager");
}

// ---------------------------------------------------------------------------
// [SECTION] Actions

Engine::InputAction* VeskoInputManager::FindAction(EInputAction actionValue) const {
  const int index = static_cast<int>(actionValue);
  // A value outside the enum's range, or an action the cache has no entry for, falls through to a
  // lookup in the asset.
  if (index >= 0 && index < kInputActionCount && m_InputActionCache[index]) return m_InputActionCache[index];
  const Engine::InputActionAsset* asset = InputActionAsset();
  return asset ? asset->FindAction(actionValue) : nullptr;
}

// Callbacks added here hear of each triggered action that has an EInputAction value. The overload
// below attaches to the performed event of one action instead.
Engine::ListenerId VeskoInputManager::RegisterActionCallback(ActionCallback callback) {
  return m_RegisteredActionCallbacks.Add(std::move(callback));
}

int VeskoInputManager::RegisterActionCallback(EInputAction action, Engine::InputActionEvent::Callback callback) {
  Engine::InputAction* found = FindAction(action);
  if (!found) {
    M::LogWarning(kLogChannel, "no action " + Engine::Json::EnumToString(action) + " to listen to");
    return 0;
  }
  return found->performed.Add(std::move(callback));
}

void VeskoInputManager::UnregisterActionCallback(EInputAction action, int callbackId) {
  // The id is looked for only in this action's performed event, so the action must be the one it
  // was registered with.
  if (Engine::InputAction* found = FindAction(action)) found->performed.Remove(callbackId);
}

void VeskoInputManager::_OnPlayerInputActionTriggered(const Engine::InputActionContext& context) {
  // Set before the name is matched, so actions without an enum value count as activity too,
  // although the registered callbacks do not hear of them. The hook added in Init clears it at the
  // end of the frame.
  m_PlayerInputActionPerformedThisFrame = true;
  if (const std::optional<EInputAction> value = InputEnumNamed<EInputAction>(context.action.name()))
    m_RegisteredActionCallbacks.Invoke(*value, context);
}

// ---------------------------------------------------------------------------
// [SECTION] Selection and navigation

bool VeskoInputManager::ProviderSlot::IsGone() const {
  // The handle tells whether the provider still exists without touching its pointer. A provider
  // that is not an engine object has no handle and never reads as gone, so it must be deactivated
  // before it is deleted.
  return provider && object && Engine::Object::Resolve(object) == nullptr;
}

VeskoInputManager::ProviderSlot VeskoInputManager::_SlotOf(INavigableProvider* provider) {
  ProviderSlot slot;
  slot.provider = provider;
  // The handle has to be taken now, while the provider is alive; the cast reads the object and
  // could not be done after its destruction.
  if (const auto* object = dynamic_cast<const Engine::Object*>(provider)) slot.object = object->handle();
  return slot;
}

void VeskoInputManager::_SetCurrentProvider(ProviderSlot slot) {
  // The slot is filled before the provider is told, so a call back into the manager from
  // SetActiveProvider already finds it current.
  m_CurrentNavigableProvider = slot;
  if (slot) slot.provider->SetActiveProvider(true);
}

// Makes the provider current if there is no current one or it has priority over it. It is
// registered in either case, so a provider that lost waits in the menu slot or view list for
// _DeactivateProvider to hand over to it.
void VeskoInputManager::RequestInputSelectableProviderActivation(INavigableProvider* provider) {
  if (!provider) return;
  // Must come before the current provider is read, because that pointer is called below.
  _DropDestroyedProviders();
  INavigableProvider* previous = m_CurrentNavigableProvider.provider;
  if (!previous || provider->HasPriorityOver(previous)) {
    // The old provider is switched off before the new one is switched on, so the two are not
    // active together.
    if (previous) previous->SetActiveProvider(false);
    _SetCurrentProvider(_SlotOf(provider));
  }
  if (m_CurrentNavigableProvider.provider != previous)
    ActiveNavigableProviderChangedEvent.Invoke(m_CurrentNavigableProvider.provider);

  if (IsMenu(provider)) {
    // There is one menu slot: a later menu replaces an earlier one even when it did not become
    // current.
    m_MenuSelectableProvider = _SlotOf(provider);
    return;
  }
  auto& list = m_ViewSelectableProviderList;
  if (std::any_of(list.begin(), list.end(), [provider](const ProviderSlot& s) { return s.provider == provider; }))
    return;
  // Inserting before the first entry with priority over the new one keeps the list in rising
  // order, with equals in order of arrival. If views of rank 1 and 3 are held, one of rank 2 goes
  // between them, and back() is the highest.
  const auto higher = std::find_if(list.begin(), list.end(),
                                   [provider](const ProviderSlot& s) { return s.provider->HasPriorityOver(provider); });
  list.insert(higher, _SlotOf(provider));
}

void VeskoInputManager::RequestInputSelectableProviderDeactivation(INavigableProvider* provider) {
  if (!provider) return;
  _DropDestroyedProviders();
  _DeactivateProvider(provider, false);
}

// Unregisters the provider and, if it was the current one, looks for a successor. With
// providerGone the object no longer exists: its pointer may be compared but not called.
void VeskoInputManager::_DeactivateProvider(INavigableProvider* provider, bool providerGone) {
  INavigableProvider* previous = m_CurrentNavigableProvider.provider;
  if (m_MenuSelectableProvider.provider == provider) {
    m_MenuSelectableProvider = {};
  } else {
    std::erase_if(m_ViewSelectableProviderList, [provider](const ProviderSlot& s) { return s.provider == provider; });
  }
  if (previous == provider) {
    if (!providerGone) provider->SetActiveProvider(false);
    m_CurrentNavigableProvider = {};
    // A successor is chosen only on the gamepad scheme; otherwise the current slot stays empty
    // until a provider requests activation. The menu comes first, then the highest view, and with
    // neither the selection is cleared.
    if (_PlayerIsOnGamepadScheme()) {
      if (m_MenuSelectableProvider)
        _SetCurrentProvider(m_MenuSelectableProvider);
      else if (!m_ViewSelectableProviderList.empty())
        _SetCurrentProvider(m_ViewSelectableProviderList.back());
      else
        RequestEventSystemSelection(nullptr);
    }
  }
  // Compared after the hand-over, so listeners get one event with the final provider, and removing
  // a waiting provider raises none.
  if (m_CurrentNavigableProvider.provider != previous)
    ActiveNavigableProviderChangedEvent.Invoke(m_CurrentNavigableProvider.provider);
}

void VeskoInputManager::_DropDestroyedProviders() {
  // Those out of the lists first, so that the current one's departure hands
  // over to a live provider only.
  std::erase_if(m_ViewSelectableProviderList, [this](const ProviderSlot& s) {
    return s.IsGone() && s.provider != m_CurrentNavigableProvider.provider;
  });
  if (m_MenuSelectableProvider.IsGone() && m_MenuSelectableProvider.provider != m_CurrentNavigableProvider.provider)
    m_MenuSelectableProvider = {};
  // The destroyed current provider was spared above so that _DeactivateProvider can remove it,
  // pass on to a successor and raise the event in one go.
  if (m_CurrentNavigableProvider.IsGone()) {
    M::LogWarning(kLogChannel, "the current navigable provider was destroyed without being deactivated");
    _DeactivateProvider(m_CurrentNavigableProvider.provider, true);
  }
}

// Forgets the views of a finished game and keeps the menu slot. The current provider is switched
// off only if it is one of those views, so a current menu stays. No successor is chosen, and the
// event is raised even when nothing changed.
void VeskoInputManager::EndGameCleanup() {
  _DropDestroyedProviders();
  INavigableProvider* current = m_CurrentNavigableProvider.provider;
  const auto& list = m_ViewSelectableProviderList;
  if (current &&
      std::any_of(list.begin(), list.end(), [current](const ProviderSlot& s) { return s.provider == current; })) {
    current->SetActiveProvider(false);
    m_CurrentNavigableProvider = {};
  }
  m_ViewSelectableProviderList.clear();
  ActiveNavigableProviderChangedEvent.Invoke(m_CurrentNavigableProvider.provider);
}

void VeskoInputManager::RequestEventSystemSelection(Engine::SceneObject* selection) {
  if (Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::current())
    eventSystem->SetSelectedGameObject(selection);
}

Engine::SceneObject* VeskoInputManager::GetCurrentEventSystemSelection() const {
  const Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::current();
  return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

bool VeskoInputManager::IsSelected(const Engine::SceneObject* object) {
  // Without this check null would equal an empty selection and count as selected.
  if (!object) return false;
  const Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::current();
  return eventSystem && eventSystem->currentSelectedGameObject() == object;
}

INavigable* VeskoInputManager::_NavigableOf(Engine::SceneObject* object) {
  if (!object) return nullptr;
  for (Engine::Component* component : object->components()) {
    // Destroyed components can still be in the list, so they are passed over; the first live
    // navigable one wins.
    if (component->IsDestroyed()) continue;
    if (auto* navigable = dynamic_cast<INavigable*>(component)) return navigable;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Per frame

void VeskoInputManager::Update() {
  if (IInputGamepadHandler* handler = m_Services.GamepadHandler.get(); handler && !m_DisableControllerApplet)
    handler->Update();
  // Comes before the selection is watched, since that step calls the current provider.
  _DropDestroyedProviders();
  _WatchEventSystemSelection();
  if (const Engine::PlayerInput* playerInput = m_PlayerInput.get(); playerInput && playerInput->currentControlScheme().empty())
    M::LogError(kLogChannel, kNoControlSchemeError);
}

void VeskoInputManager::_WatchEventSystemSelection() {
  const Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::current();
  if (!eventSystem) return;
  Engine::SceneObject* selection = eventSystem->currentSelectedGameObject();
  // By identity: a selection destroyed since the last frame reads as a change
  // to none.
  const Engine::ObjectHandle selectionHandle = selection ? selection->handle() : Engine::ObjectHandle{};
  if (selectionHandle != m_PreviousEventSystemSelection) {
    // The provider is updated before the event goes out, so listeners find its tracked navigable
    // up to date. A selection of none is not passed on, which leaves the last tracked object for
    // the check below.
    if (m_CurrentNavigableProvider && selection) m_CurrentNavigableProvider.provider->UpdateTrackedNavigable(selection);
    EventSystemSelectionChangedEvent.Invoke(selection);
  }
  // A listener may have dropped the provider.
  if (m_CurrentNavigableProvider && !m_CurrentNavigableProvider.IsGone() && IsUsingGamePad()) {
    INavigableProvider* provider = m_CurrentNavigableProvider.provider;
    if (Engine::SceneObject* tracked = provider->GetTrackedNavigable()) {
      // The tracked object is lost when it is inactive, by itself or through a parent, or when the
      // selection went from it to nothing since the last frame. A move to another object is no
      // loss.
      const bool deselected = !selection && m_PreviousEventSystemSelection == tracked->handle();
      if (!tracked->activeSelf() || !tracked->activeInHierarchy() || deselected)
        provider->HandleSelectionLost(_NavigableOf(tracked));
    }
  }
  // Stored last because the deselected test needs the old handle. A selection made inside
  // HandleSelectionLost is not in this value, so it shows up as a change in the next frame.
  m_PreviousEventSystemSelection = selectionHandle;
}

// ---------------------------------------------------------------------------
// [SECTION] Control schemes and gamepads

Engine::InputControlScheme VeskoInputManager::GetCurrentControlScheme() const {
  const Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (!playerInput) return {};
  const std::string& name = playerInput->currentControlScheme();
  // all_of is true for an empty string as well, so an empty and a blank name both give a default
  // scheme.
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; })) return {};
  if (const Engine::InputActionAsset* asset = playerInput->actions().get()) {
    if (const Engine::InputControlScheme* scheme = asset->FindControlScheme(name)) return *scheme;
  }
  return {};
}

bool VeskoInputManager::IsControlSchemeSupported(EControlScheme controlScheme) const {
  // Steam has gamepad and keyboard, Switch gamepad and touch, Mobile touch alone. Pen and values
  // outside the enum are logged and throw, so callers must not ask about them.
  const EMenuType type = PlatformMenuType();
  switch (controlScheme) {
    case EControlScheme::Gamepad:
      return type != EMenuType::Mobile;
    case EControlScheme::Touch:
      return type == EMenuType::Mobile || type == EMenuType::Switch;
    case EControlScheme::KeyboardMouse:
      return type == EMenuType::Steam;
    default:
      M::LogError(kLogChannel, "IsControlSchemeSupported: controlScheme " + Engine::Json::EnumToString(controlScheme) +
                                   " is out of range");
      throw std::out_of_range("controlScheme");
  }
}

bool VeskoInputManager::_PlayerIsOnGamepadScheme() const {
  const Engine::PlayerInput* playerInput = m_PlayerInput.get();
  // Reads the player input itself, because m_CurrentControlSchemeValue changes only when
  // _OnPlayerControlChanged runs.
  return playerInput && SchemeValueOf(playerInput->currentControlScheme()) == EControlScheme::Gamepad;
}

void VeskoInputManager::_OnPlayerControlChanged(Engine::PlayerInput& /*playerInput*/) {
  M::Log(kLogChannel, "_OnPlayerControlChanged");
  // Comes before the scheme comparison because the player can change pads and stay on the Gamepad
  // scheme, and before the event so that listeners already get the new pad.
  _RefreshActiveGamepad();
  const EControlScheme scheme = SchemeValueOf(GetCurrentControlScheme().name());
  if (scheme == m_CurrentControlSchemeValue) return;
  m_CurrentControlSchemeValue = scheme;
  ControlSchemeChangedEvent.Invoke(scheme);
}

void VeskoInputManager::_RefreshActiveGamepad() {
  Engine::Gamepad* paired = nullptr;
  if (const Engine::PlayerInput* playerInput = m_PlayerInput.get()) {
    for (Engine::InputDevice* device : playerInput->devices()) {
      if ((paired = dynamic_cast<Engine::Gamepad*>(device))) break;
    }
  }
  // An unchanged pad ends here, which spares the indicator provider a needless update.
  if (paired == GetCurrentGamepad()) return;
  // Held weakly, so the manager does not keep a removed pad alive; GetCurrentGamepad then gives
  // null.
  m_ActiveGamepad = paired ? std::weak_ptr<Engine::InputDevice>(paired->shared_from_this())
                           : std::weak_ptr<Engine::InputDevice>();
  if (paired && m_InputIndicatorProvider) m_InputIndicatorProvider->UpdateIndicatorAssetForGamepad(paired);
}

void VeskoInputManager::SetCurrentGamepad(Engine::Gamepad* gamepad) {
  // A handler takes over pairing entirely; the manager hears of the result through its
  // ControlsChanged event.
  if (IInputGamepadHandler* handler = m_Services.GamepadHandler.get()) {
    handler->SetCurrentGamepad(gamepad);
    return;
  }
  Engine::PlayerInput* playerInput = m_PlayerInput.get();
  if (!gamepad || !playerInput) {
    M::LogWarning(kLogChannel, gamepad ? "SetCurrentGamepad: no player input to pair the gamepad with"
                                       : "SetCurrentGamepad: no gamepad");
    return;
  }
  Engine::InputUser& user = playerInput->user();
  user.PerformPairingWithDevice(gamepad, Engine::InputUserPairingOptions::UnpairCurrentDevicesFromUser |
                                             Engine::InputUserPairingOptions::ForceNoPlatformUserAccountSelection);
  const auto& scheme = user.controlScheme();
  // The scheme is switched only if pairing did not already bring the user to Gamepad.
  if (!scheme || SchemeValueOf(scheme->name()) != EControlScheme::Gamepad)
    playerInput->SwitchCurrentControlScheme(Engine::Json::EnumToString(EControlScheme::Gamepad), {gamepad});
  gamepad->MakeCurrent();
  playerInput->ActivateInput();
  // Called directly so that the active pad and scheme are up to date on return. If the player
  // input's own event already did this, the repeat finds nothing changed and raises nothing.
  _OnPlayerControlChanged(*playerInput);
}

Engine::Gamepad* VeskoInputManager::GetCurrentGamepad() const {
  return dynamic_cast<Engine::Gamepad*>(m_ActiveGamepad.lock().get());
}

// ---------------------------------------------------------------------------
// [SECTION] Glyphs and rumble

std::shared_ptr<Engine::Sprite> VeskoInputManager::GetSpriteForInputAction(const Engine::InputAction* action) const {
  Engine::Gamepad* gamepad = GetCurrentGamepad();
  if (!m_InputIndicatorProvider || !gamepad) return nullptr;
  return m_InputIndicatorProvider->GetSpriteForInputAction(action, gamepad);
}

std::optional<std::string> VeskoInputManager::GetSpriteNameForInputAction(const Engine::InputAction* action) const {
  Engine::Gamepad* gamepad = GetCurrentGamepad();
  if (!m_InputIndicatorProvider || !gamepad) return std::nullopt;
  const auto names = m_InputIndicatorProvider->GetSpriteNamesForInputAction(action, gamepad);
  if (!names) return std::nullopt;
  // The names are tried in the provider's order and the first one with a sprite wins; if none has
  // a sprite, the result is empty.
  for (const std::string& name : *names)
    if (m_InputIndicatorProvider->HasSprite(name)) return name;
  return std::nullopt;
}

int VeskoInputManager::_SettingInt(const std::string& key, int defaultValue) const {
  return m_Services.GetSettingInt ? m_Services.GetSettingInt(key, defaultValue) : defaultValue;
}

void VeskoInputManager::RumbleHandheld(ERumbleMode /*mode*/) {
  // Only a stored 0 turns vibration off. Without a settings callback the default decides.
  if (_SettingInt(kVibrationSettingKey, kVibrationSettingDefault) == 0) return;
  // The device vibrates only in the companion app; without a callback the app counts as the main
  // binary and stays still.
  const Host::EAppType app = m_Services.AppType ? m_Services.AppType() : Host::EAppType::MainBinary;
  if (app == Host::EAppType::CompanionApp) Engine::Handheld::Vibrate();
}

void VeskoInputManager::RumbleGamepad(ERumbleMode mode) {
  if (_SettingInt(kVibrationSettingKey, kVibrationSettingDefault) == 0) return;
  // The motors are reached through the handler alone, so without one this does nothing.
  if (IInputGamepadHandler* handler = m_Services.GamepadHandler.get()) handler->Rumble(mode);
}

}  // namespace Vesko::UI::Input
