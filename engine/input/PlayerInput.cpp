/*
 * Connects one player's devices and control scheme to an action asset. Global InputSystem events
 * come in through listeners, are filtered down to this player's asset, and go out as the player's
 * own events. Pairing changes in the user lead back to the asset's device filter, while scheme
 * changes also set its binding mask. All living players share one list, which decides whether
 * automatic switching is allowed. Initial pairing waits until the player is enabled and has an
 * asset, whichever comes last.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// A function-local static exists from its first use, so a player constructed during static
// initialization still finds the list ready.
std::vector<PlayerInput*>& Players() {
  static std::vector<PlayerInput*> players;
  return players;
}

// currentControlScheme returns a reference, so the case without a scheme needs a string that
// outlives the call.
const std::string kNoScheme;

}  // namespace

PlayerInput::PlayerInput() { Subscribe(); }

// Copies the settings and shares the asset. User, current map, active state and event listeners
// start fresh, so the copy pairs devices for itself. It needs its own subscription because the
// listeners capture this.
PlayerInput::PlayerInput(const PlayerInput& other)
    : Cloneable<PlayerInput>(other),
      m_Actions(other.m_Actions),
      m_DefaultControlScheme(other.m_DefaultControlScheme),
      m_DefaultActionMap(other.m_DefaultActionMap),
      m_NeverAutoSwitch(other.m_NeverAutoSwitch),
      m_Notifications(other.m_Notifications) {
  Subscribe();
}

PlayerInput::~PlayerInput() { Unsubscribe(); }

// Runs from OnDestroy and again from the destructor; the second run finds the ids at 0, no user
// and nothing to erase.
void PlayerInput::Unsubscribe() {
  InputSystem::onActionChange().Remove(m_ActionListener);
  InputSystem::onDeviceActuated().Remove(m_ActuationListener);
  m_ActionListener = m_ActuationListener = 0;
  // A destroyed player no longer holds its devices or hears about them.
  if (m_User) {
    // Has to come before unpairing, otherwise OnUserChanged would put a device filter back on the
    // asset that OnDestroy has just freed of it.
    m_User->changed.Remove(m_UserListener);
    m_User->UnpairDevices();
    m_User.reset();
  }
  std::erase(Players(), this);
}

void PlayerInput::OnDestroy() {
  DeactivateInput();
  if (m_Actions) {
    m_Actions->SetBindingMask(std::nullopt);
    m_Actions->SetDevices(std::nullopt);
  }
  Unsubscribe();
}

void PlayerInput::Subscribe() {
  Players().push_back(this);
  m_ActionListener = InputSystem::onActionChange().Add([this](InputAction* action, InputActionChange change) {
    if (!action || !m_Actions || !m_Actions->Contains(*action)) return;
    const InputActionPhase phase = change == InputActionChange::ActionStarted     ? InputActionPhase::Started
                                   : change == InputActionChange::ActionPerformed ? InputActionPhase::Performed
                                                                                  : InputActionPhase::Canceled;
    onActionTriggered.Invoke(InputActionContext{*action, phase, action->activeControl()});
  });
  m_ActuationListener =
      InputSystem::onDeviceActuated().Add([this](InputDevice* device) { if (device) OnDeviceActuated(*device); });
}

std::vector<PlayerInput*> PlayerInput::all() { return Players(); }

// Created on first request. The const getters test m_User instead of calling this, so asking for
// devices or the scheme does not create a user.
InputUser& PlayerInput::user() {
  if (!m_User) {
    m_User = std::make_unique<InputUser>();
    m_UserListener = m_User->changed.Add(
        [this](InputUser&, InputUserChange change, InputDevice*) { OnUserChanged(change); });
  }
  return *m_User;
}

std::vector<InputDevice*> PlayerInput::devices() const {
  return m_User ? m_User->pairedDevices() : std::vector<InputDevice*>{};
}

const std::string& PlayerInput::currentControlScheme() const {
  return m_User && m_User->controlScheme() ? m_User->controlScheme()->name() : kNoScheme;
}

void PlayerInput::SetActions(std::shared_ptr<InputActionAsset> actions) {
  if (actions == m_Actions) return;
  const bool wasActive = m_InputActive;
  // The map is looked up through m_Actions, so this must happen before the asset is replaced. It
  // also clears m_InputActive, hence the saved wasActive.
  if (wasActive) DeactivateInput();
  if (m_Actions) {
    m_Actions->SetBindingMask(std::nullopt);
    m_Actions->SetDevices(std::nullopt);
  }
  m_Actions = std::move(actions);
  // The old map name belongs to the old asset; cleared, the player falls back to its default map.
  m_CurrentActionMap.clear();
  if (m_Actions && m_User) {
    if (m_User->controlScheme()) m_Actions->SetBindingMask(m_User->controlScheme()->bindingGroup());
    ApplyDeviceFilter();
  }
  if (wasActive) ActivateInput();
  // Does the initial pairing when the player was enabled before it had an asset.
  InitializeIfReady();
}

void PlayerInput::InitializeIfReady() {
  if (m_Initialized || !m_Actions || !isActiveAndEnabled()) return;
  // Set even if no scheme can be satisfied, so the initial choice is not retried; from then on
  // OnDeviceActuated may pick a scheme.
  m_Initialized = true;
  AssignInitialDevices();
}

void PlayerInput::ApplyScheme(const InputControlScheme& scheme, const std::vector<InputDevice*>& devices) {
  InputUser& u = user();
  // Pair first: the filter is applied once, when the scheme is in place.
  u.UnpairDevices();
  for (InputDevice* d : devices) u.PerformPairingWithDevice(d);
  u.ActivateControlScheme(scheme);
  if (m_Actions) m_Actions->SetBindingMask(scheme.bindingGroup());
  // Pairing calls also reach OnUserChanged through the user's event; this last call leaves the
  // asset with the final device list.
  ApplyDeviceFilter();
}

// nullopt means no limit, whereas an empty list means no devices. An asset with schemes but
// nothing paired gets the empty list; one without schemes is limited only once a device has been
// paired by hand.
void PlayerInput::ApplyDeviceFilter() {
  if (!m_Actions) return;
  // Without schemes nothing limits the devices: everything plays.
  if (m_Actions->controlSchemes().empty() && (!m_User || m_User->pairedDevices().empty())) {
    m_Actions->SetDevices(std::nullopt);
    return;
  }
  m_Actions->SetDevices(m_User ? m_User->pairedDevices() : std::vector<InputDevice*>{});
}

void PlayerInput::OnUserChanged(InputUserChange change) {
  // Done first, so handlers of the lost and regained events see the asset with its filter already
  // updated.
  ApplyDeviceFilter();
  if (change == InputUserChange::DeviceLost) onDeviceLost.Invoke(*this);
  if (change == InputUserChange::DeviceRegained) onDeviceRegained.Invoke(*this);
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view name, const std::vector<InputDevice*>& devices) {
  const InputControlScheme* scheme = m_Actions ? m_Actions->FindControlScheme(name) : nullptr;
  if (!scheme) {
    Log::Error("PlayerInput: no control scheme \"" + std::string(name) + "\"");
    return false;
  }
  std::vector<InputDevice*> chosen;
  for (InputDevice* d : devices)
    if (d) chosen.push_back(d);
  // Devices passed in are paired as given, without checking them against the scheme. Only when no
  // non-null device remains is the choice left to the scheme.
  if (chosen.empty()) {
    auto picked = scheme->PickDevicesFrom(InputSystem::devices());
    if (!picked) {
      Log::Error("PlayerInput: the devices of control scheme \"" + scheme->name() + "\" are missing");
      return false;
    }
    chosen = std::move(*picked);
  }
  const InputControlScheme copy = *scheme;  // the asset's list may not move under us, but be safe
  ApplyScheme(copy, chosen);
  onControlsChanged.Invoke(*this);
  return true;
}

// The first device must not be null: it leads the search, with the whole list as the available
// devices. All non-null ones are then paired.
bool PlayerInput::SwitchCurrentControlScheme(const std::vector<InputDevice*>& devices) {
  if (!m_Actions || devices.empty() || !devices.front()) {
    Log::Error("PlayerInput: no devices to find a control scheme for");
    return false;
  }
  const InputControlScheme* scheme =
      InputControlScheme::FindControlSchemeForDevice(*devices.front(), m_Actions->controlSchemes(), devices);
  if (!scheme) {
    Log::Error("PlayerInput: no control scheme works with \"" + devices.front()->name() + "\"");
    return false;
  }
  return SwitchCurrentControlScheme(scheme->name(), devices);
}

// Looked up by name on each call, so no map pointer is kept that could go stale when the asset
// changes.
InputActionMap* PlayerInput::currentActionMap() const {
  if (!m_Actions) return nullptr;
  return m_Actions->FindActionMap(m_CurrentActionMap.empty() ? m_DefaultActionMap : m_CurrentActionMap);
}

void PlayerInput::SwitchCurrentActionMap(std::string_view name) {
  InputActionMap* next = m_Actions ? m_Actions->FindActionMap(name) : nullptr;
  if (!next) {
    Log::Error("PlayerInput: no action map \"" + std::string(name) + "\"");
    return;
  }
  // The current map must be read before the name below changes. While input is inactive only the
  // name is remembered, and ActivateInput enables the map later.
  if (InputActionMap* current = currentActionMap(); current && current != next && m_InputActive) current->Disable();
  m_CurrentActionMap = next->name();
  if (m_InputActive) next->Enable();
}

void PlayerInput::ActivateInput() {
  m_InputActive = true;
  // Pins the name. If "Play" is enabled as the default and the default then becomes "Menu",
  // DeactivateInput still disables "Play".
  if (m_CurrentActionMap.empty()) m_CurrentActionMap = m_DefaultActionMap;
  if (InputActionMap* map = currentActionMap()) map->Enable();
}

void PlayerInput::DeactivateInput() {
  // Without the m_InputActive test, this would also disable a map that other code had enabled.
  if (InputActionMap* map = currentActionMap(); map && m_InputActive) map->Disable();
  m_InputActive = false;
}

void PlayerInput::AssignInitialDevices() {
  if (!m_Actions || m_Actions->controlSchemes().empty()) {
    ApplyDeviceFilter();
    return;
  }
  if (m_User && !m_User->pairedDevices().empty()) return;  // paired before it was enabled
  const std::vector<InputDevice*> available = InputSystem::devices();
  std::vector<const InputControlScheme*> order;
  const std::string& preferred =
      m_DefaultControlScheme.empty() ? m_Actions->defaultControlScheme() : m_DefaultControlScheme;
  if (const InputControlScheme* s = m_Actions->FindControlScheme(preferred)) order.push_back(s);
  // The preferred scheme is listed twice, which costs at most a repeated failed pick. With schemes
  // Keyboard and Gamepad and Gamepad preferred, the order is Gamepad, Keyboard, Gamepad; with no
  // gamepad connected, Keyboard is chosen.
  for (const InputControlScheme& s : m_Actions->controlSchemes()) order.push_back(&s);
  for (const InputControlScheme* s : order) {
    if (auto devices = s->PickDevicesFrom(available)) {
      ApplyScheme(*s, *devices);
      return;
    }
  }
  ApplyDeviceFilter();
}

void PlayerInput::OnEnable() {
  // Comes first so that the map is enabled with its devices and binding mask in place. With
  // neither a default nor a current map, input stays off until ActivateInput is called.
  InitializeIfReady();
  if (!m_DefaultActionMap.empty() || !m_CurrentActionMap.empty()) ActivateInput();
}

void PlayerInput::OnDisable() { DeactivateInput(); }

void PlayerInput::OnDeviceActuated(InputDevice& device) {
  if (m_NeverAutoSwitch || !m_Initialized || !isActiveAndEnabled() || !m_Actions) return;
  // The count includes disabled players, so a second one turns switching off even while it is
  // inactive.
  if (m_Actions->controlSchemes().empty() || Players().size() != 1) return;
  if (m_User && m_User->IsPaired(&device)) return;
  const std::vector<InputDevice*> available = InputSystem::devices();
  const InputControlScheme* scheme =
      InputControlScheme::FindControlSchemeForDevice(device, m_Actions->controlSchemes(), available);
  if (!scheme) return;
  auto devices = scheme->PickDevicesFrom(available, &device);
  if (!devices) return;
  // The found scheme belongs to the asset, and ApplyScheme raises events along the way; the copy
  // stays valid even if a handler alters the asset.
  const InputControlScheme copy = *scheme;
  ApplyScheme(copy, *devices);
  onControlsChanged.Invoke(*this);
}

}  // namespace Engine
