#pragma once
// PlayerInput: one player's use of an action asset. It owns the player's
// InputUser (paired devices and control scheme), applies the scheme to the
// asset (only bindings of the scheme's group, only the paired devices), and
// reports what happens:
//
//   onActionTriggered  started, performed and canceled of every action of
//                      its asset
//   onControlsChanged  the control scheme or its devices were switched
//   onDeviceLost       a paired device disconnected
//   onDeviceRegained   it came back (and is paired again)
//
// When first enabled with an asset it pairs the devices of its default
// control scheme (else the first scheme the connected devices can satisfy);
// each time it is enabled with a default action map it activates input. Unless automatic switching is off,
// using a device it has not paired switches to the first scheme that
// supports that device (while it is the only player and enabled).
//
// Its operations work while its object is inactive too; only automatic
// switching waits for it to be enabled.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionEvent.h"
#include "engine/input/InputUser.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

// Both raise the same events here: the engine has one kind of callback.
enum class PlayerNotifications { InvokeEvents, DirectCallbacks };

class PlayerInput : public Cloneable<PlayerInput> {
public:
  PlayerInput();
  PlayerInput(const PlayerInput& other);
  ~PlayerInput() override;

  static std::vector<PlayerInput*> all();

  const std::shared_ptr<InputActionAsset>& actions() const { return m_Actions; }
  // Deactivates input on the old asset; the new one gets the current scheme
  // and devices.
  void SetActions(std::shared_ptr<InputActionAsset> actions);

  // Empty: the asset's own default.
  const std::string& defaultControlScheme() const { return m_DefaultControlScheme; }
  void SetDefaultControlScheme(std::string scheme) { m_DefaultControlScheme = std::move(scheme); }
  const std::string& defaultActionMap() const { return m_DefaultActionMap; }
  void SetDefaultActionMap(std::string map) { m_DefaultActionMap = std::move(map); }
  bool neverAutoSwitchControlSchemes() const { return m_NeverAutoSwitch; }
  void SetNeverAutoSwitchControlSchemes(bool never) { m_NeverAutoSwitch = never; }
  PlayerNotifications notificationBehavior() const { return m_Notifications; }
  void SetNotificationBehavior(PlayerNotifications behavior) { m_Notifications = behavior; }

  InputUser& user();
  std::vector<InputDevice*> devices() const;
  // The scheme's name; empty when there is none.
  const std::string& currentControlScheme() const;

  // Pairs devices (none given: what the scheme needs among the connected
  // ones), makes the scheme current and raises onControlsChanged. False,
  // with a logged error, for an unknown scheme or missing devices.
  bool SwitchCurrentControlScheme(std::string_view scheme, const std::vector<InputDevice*>& devices = {});
  // The first scheme of the asset that the devices can work.
  bool SwitchCurrentControlScheme(const std::vector<InputDevice*>& devices);

  InputActionMap* currentActionMap() const;
  void SwitchCurrentActionMap(std::string_view map);
  // Enables the current action map (the default one at first).
  void ActivateInput();
  void DeactivateInput();
  bool inputIsActive() const { return m_InputActive; }

  Event<const InputActionContext&> onActionTriggered;
  Event<PlayerInput&> onControlsChanged;
  Event<PlayerInput&> onDeviceLost;
  Event<PlayerInput&> onDeviceRegained;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Pairs the initial devices; runs once, when first enabled.
  virtual void AssignInitialDevices();
  // Called for every device use; switches schemes unless told not to.
  virtual void OnDeviceActuated(InputDevice& device);
  void ApplyScheme(const InputControlScheme& scheme, const std::vector<InputDevice*>& devices);
  void ApplyDeviceFilter();

private:
  void InitializeIfReady();
  void Subscribe();
  void Unsubscribe();
  void OnUserChanged(InputUserChange change);

  std::shared_ptr<InputActionAsset> m_Actions;
  std::string m_DefaultControlScheme;
  std::string m_DefaultActionMap;
  std::string m_CurrentActionMap;
  bool m_NeverAutoSwitch = false;
  PlayerNotifications m_Notifications = PlayerNotifications::InvokeEvents;
  std::unique_ptr<InputUser> m_User;
  bool m_Initialized = false;
  bool m_InputActive = false;
  ListenerId m_ActionListener = 0;
  ListenerId m_ActuationListener = 0;
  ListenerId m_UserListener = 0;
};

}  // namespace Engine
