#pragma once
// The game's use of the input system: the scene component that holds the
// player input and its action asset, switches the asset's action maps by
// EInputActionMap flag sets (with a stack of override sets that win for a
// while: the viri sheet's and the in-game settings'), decides which
// navigable provider owns gamepad navigation, watches the UI event system's
// selection once per frame and repairs a lost one under gamepad control,
// keeps the current control scheme and gamepad, forwards rumble and answers
// glyph queries through the glyph source.
//
// One instance lives under the application's root object; the application
// sets Instance() (and IDeviceRumbler::Instance()) when it installs it, and
// hands over what lives above this layer through SServices: the platform
// gamepad handler, the settings store and the application type. Headless
// matches run without an instance.
//
// Map switching, control-scheme queries and rumble also work while the
// manager's object is inactive (the legacy-input build keeps it so): only the
// per-frame watch needs it active.
//
// Names: maps, actions and schemes are found in the asset by the name of
// their enum value with the engine's rule for every lookup (ASCII case
// insensitive, as the asset's own lookups are); the asset we ship spells
// every name exactly as the enums do.
//
// Main thread only. Events are raised synchronously inside the operation
// that changes the state, once the state is complete.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionEvent.h"
#include "engine/input/InputControlScheme.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/scene/Ref.h"
#include "game/host/EAppType.h"
#include "ui/input/IDeviceRumbler.h"
#include "ui/input/IInputGamepadHandler.h"
#include "ui/input/IInputIndicatorProvider.h"
#include "ui/input/InputEnums.h"

namespace Engine {
class Gamepad;
class InputAction;
class InputActionAsset;
class InputDevice;
class PlayerInput;
class SceneObject;
class Sprite;
namespace UI {
class TextSpriteAsset;
}
}  // namespace Engine

namespace Vesko::UI::Input {

class INavigable;
class INavigableProvider;

class VeskoInputManager : public Engine::Component, public IDeviceRumbler {
public:
  using IndicatorProvider = IInputIndicatorProvider<Engine::UI::TextSpriteAsset>;
  // A general action listener: every action the player input reports.
  using ActionCallback = std::function<void(EInputAction, const Engine::InputActionContext&)>;

  static constexpr const char* kLogChannel = "VeskoInputManager";
  static constexpr const char* kDisableControllerAppletArgument = "--disable-controller-applet";
  // The open button of the debug log window: directional navigation never
  // lands on it.
  static constexpr const char* kDebugLogOpenButtonPath = "LogUI(Clone)/Open";
  static constexpr const char* kVibrationSettingKey = "settings_vibration";
  static constexpr int kVibrationSettingDefault = 1;
  static constexpr const char* kNoControlSchemeError = "TEST: no valid control scheme found for current platform";
  static constexpr EInputActionMap kViriSheetPriorityMaps =
      EInputActionMap::UI_Core | EInputActionMap::Ingame_Core | EInputActionMap::Ingame_ViriSheet;  // 97
  static constexpr EInputActionMap kIngameSettingsPriorityMaps =
      EInputActionMap::UI_Core | EInputActionMap::Ingame_Core | EInputActionMap::UI_SettingsMenu;  // 16417

  // What the application hands over when it installs the manager.
  struct SServices {
    // The platform's gamepad handler; none: the manager pairs gamepads and
    // listens to the player input itself.
    std::unique_ptr<IInputGamepadHandler> GamepadHandler;
    // Reads an integer setting; none: every setting reads its default.
    std::function<int(const std::string& key, int defaultValue)> GetSettingInt;
    // Which application runs; none: the main game.
    std::function<Host::EAppType()> AppType;
    // Makes the glyph source at Init; none: no glyphs.
    std::function<std::unique_ptr<IndicatorProvider>()> CreateIndicatorProvider;
  };

  VeskoInputManager();
  ~VeskoInputManager() override;
  VeskoInputManager(const VeskoInputManager&) = delete;
  VeskoInputManager& operator=(const VeskoInputManager&) = delete;

  // Null when there is no input manager (headless tools, most tests). The
  // instance clears itself when it goes.
  static VeskoInputManager*& Instance() {
    static VeskoInputManager* s_Instance = nullptr;
    return s_Instance;
  }

  // --- set-up (before Init) ---
  void SetPlayerInput(Engine::PlayerInput* playerInput);
  void SetServices(SServices services);
  // One-time set-up: the glyph source, the player input's (or the gamepad
  // handler's) events, the action cache and the default map, which becomes
  // the active set and is switched on. False, with a logged error, when the
  // default map names no EInputActionMap value; a second call does nothing.
  bool Init();

  // --- properties ---
  EInputActionMap ActiveActionMaps() const { return m_ActiveActionMaps; }
  INavigableProvider* ActiveNavigableProvider() const { return m_CurrentNavigableProvider.provider; }
  Engine::InputActionAsset* InputActionAsset() const;
  IndicatorProvider* InputIndicatorProvider() const { return m_InputIndicatorProvider.get(); }
  bool DebugOverrideIndicatorLayout() const { return m_DebugOverrideIndicatorLayout; }
  void SetDebugOverrideIndicatorLayout(bool value) { m_DebugOverrideIndicatorLayout = value; }
  EIndicatorLayout IndicatorLayoutOverride() const { return m_IndicatorLayoutOverride; }
  void SetIndicatorLayoutOverride(EIndicatorLayout layout) { m_IndicatorLayoutOverride = layout; }
  bool InputActionPerformedThisFrame() const { return m_PlayerInputActionPerformedThisFrame; }
  // The menu variant is Steam or Switch.
  bool PlatformSupportsMultipleControlSchemes() const;
  // The override stack, bottom first.
  const std::vector<EInputActionMap>& ActionMapOverrides() const { return m_InputActionMapOverrides; }
  Engine::PlayerInput* GetPlayerInput() const;

  // --- action maps ---
  // Adds the set's maps. Exactly the active set: nothing at all (no event).
  // While the override stack is not empty only the active set changes; else
  // each map of the set the asset has and that is not yet enabled is
  // switched on and joins the active set.
  virtual void EnableActionMap(EInputActionMap inputActionMap);
  // The reverse; exactly the active set is again nothing at all.
  virtual void DisableActionMap(EInputActionMap inputActionMap);
  // The asset's map of that one flag is enabled; false when it has none.
  bool IsActionMapActive(EInputActionMap atomicMap) const;
  // Pushes (true) or pops (false) UI_Core + Ingame_Core + Ingame_ViriSheet.
  void ToggleViriSheetPriority(bool enablePriority);
  // Pushes or pops UI_Core + Ingame_Core + UI_SettingsMenu.
  void ToggleIngameSettingsPriority(bool enablePriority);
  // Back to the front end: no overrides, only UI_Core on and active. The
  // reset of the stack raises the map event; nothing after it does.
  void ApplyFrontendInputActionMaps();

  // --- actions ---
  // The asset's action of that value's name; null when it has none.
  Engine::InputAction* FindAction(EInputAction actionValue) const;
  // General listeners: every action the player input reports, with its
  // value. A receiver's method joins once; RegisterActionCallback(callback)
  // adds a new entry each time and gives the id to remove it by.
  Engine::ListenerId RegisterActionCallback(ActionCallback callback);
  template <class R>
  Engine::ListenerId RegisterActionCallback(R* receiver,
                                            void (R::*method)(EInputAction, const Engine::InputActionContext&)) {
    return m_RegisteredActionCallbacks.Add(receiver, method);
  }
  // Removing an absent listener does nothing.
  void UnregisterActionCallback(Engine::ListenerId id) { m_RegisteredActionCallbacks.Remove(id); }
  template <class R>
  void UnregisterActionCallback(R* receiver, void (R::*method)(EInputAction, const Engine::InputActionContext&)) {
    m_RegisteredActionCallbacks.Remove(receiver, method);
  }
  // The performed notification of one action. 0, with a logged warning, for
  // an action the asset lacks.
  int RegisterActionCallback(EInputAction action, Engine::InputActionEvent::Callback callback);
  void UnregisterActionCallback(EInputAction action, int callbackId);

  // --- selection and navigation ---
  // Makes the provider current when there is none or it has priority over
  // the current one, and records it either way: a menu in the menu slot,
  // any other provider in the list ordered by priority (last = highest).
  void RequestInputSelectableProviderActivation(INavigableProvider* provider);
  // Forgets the provider; when it was current, under Gamepad the menu
  // provider takes over, else the list's last one, else the UI selection is
  // cleared (under other schemes no provider takes over).
  void RequestInputSelectableProviderDeactivation(INavigableProvider* provider);
  // Match end: drops every view provider; the provider event is raised even
  // when nothing changed.
  void EndGameCleanup();
  // Sets the UI event system's selected object (null clears it).
  void RequestEventSystemSelection(Engine::SceneObject* selection);
  Engine::SceneObject* GetCurrentEventSystemSelection() const;
  // False for null; else whether it is the UI event system's selection.
  static bool IsSelected(const Engine::SceneObject* object);

  // --- control schemes ---
  // An empty record without a player input or a scheme; else the asset's
  // scheme of the player's scheme name.
  Engine::InputControlScheme GetCurrentControlScheme() const;
  // Kept current by the controls-changed handler.
  EControlScheme CurrentControlSchemeValue() const { return m_CurrentControlSchemeValue; }
  bool IsUsingGamePad() const { return m_CurrentControlSchemeValue == EControlScheme::Gamepad; }
  // By the menu variant: Gamepad everywhere but Mobile, Touch on Mobile and
  // Switch, KeyboardMouse on Steam only. Any other value throws
  // std::out_of_range naming "controlScheme".
  bool IsControlSchemeSupported(EControlScheme controlScheme) const;

  // --- gamepad, glyphs, rumble ---
  // With a gamepad handler the handler pairs it; else the player is paired
  // with it alone (switching to the Gamepad scheme) and it becomes current.
  void SetCurrentGamepad(Engine::Gamepad* gamepad);
  // The gamepad the player is paired with (its glyphs are shown); kept
  // current by the controls-changed handler.
  Engine::Gamepad* GetCurrentGamepad() const;
  // Null without a glyph source, without a gamepad or without a sprite.
  std::shared_ptr<Engine::Sprite> GetSpriteForInputAction(const Engine::InputAction* action) const;
  // The first of the glyph source's names it has a sprite for.
  std::optional<std::string> GetSpriteNameForInputAction(const Engine::InputAction* action) const;
  // Only with "settings_vibration" on (default 1), and only in the
  // companion app: the phone vibrates once, whatever the mode.
  void RumbleHandheld(ERumbleMode mode) override;
  // Only with "settings_vibration" on and a gamepad handler.
  void RumbleGamepad(ERumbleMode mode) override;

  // --- events ---
  // The UI selection changed (also to none).
  Engine::Event<Engine::SceneObject*> EventSystemSelectionChangedEvent;
  // The effective map set after every switch.
  Engine::Event<EInputActionMap> InputActionMapChangedEvent;
  // The current provider changed (possibly to none).
  Engine::Event<INavigableProvider*> ActiveNavigableProviderChangedEvent;
  // The current control scheme's value changed; raised by the
  // controls-changed handler, before the frame's selection repair reads the
  // new value. The virtual cursor, the viri-sheet toolbar and the
  // player-order view listen.
  Engine::Event<EControlScheme> ControlSchemeChangedEvent;

  // Set when the player input reported an action this frame; cleared at the
  // end of every frame once Init ran. Read by the match's inactivity rules.
  bool m_PlayerInputActionPerformedThisFrame = false;

protected:
  void Update() override;
  void OnDestroy() override;

private:
  // A provider, with the identity of its scene object or component when it
  // is one, so that a provider destroyed without asking to be deactivated
  // is dropped instead of called.
  struct ProviderSlot {
    INavigableProvider* provider = nullptr;
    Engine::ObjectHandle object;
    bool IsGone() const;
    explicit operator bool() const { return provider != nullptr; }
  };
  static ProviderSlot _SlotOf(INavigableProvider* provider);

  void _OnPlayerControlChanged(Engine::PlayerInput& playerInput);
  void _OnPlayerInputActionTriggered(const Engine::InputActionContext& context);
  void _RefreshActiveGamepad();

  void _AddInputActionMapOverrides(EInputActionMap maps);
  void _RemoveInputActionMapOverrides(EInputActionMap maps);
  void _ResetInputActionMapOverrides();
  // Every map of the asset off.
  void _ClearActionMaps();
  // Every map of the asset on exactly when its flag is in the set.
  void _ApplyActionMaps(EInputActionMap maps);
  // Warns when the asset's enabled maps are not the active set while no
  // override is in force (something besides the manager switched a map).
  void _CheckActionMapsMatchActiveSet() const;

  void _SetCurrentProvider(ProviderSlot slot);
  void _DeactivateProvider(INavigableProvider* provider, bool providerGone);
  void _DropDestroyedProviders();
  void _WatchEventSystemSelection();
  static INavigable* _NavigableOf(Engine::SceneObject* object);

  int _SettingInt(const std::string& key, int defaultValue) const;
  bool _PlayerIsOnGamepadScheme() const;

  Engine::Ref<Engine::PlayerInput> m_PlayerInput;
  SServices m_Services;
  bool m_Initialized = false;
  bool m_DebugOverrideIndicatorLayout = false;
  EIndicatorLayout m_IndicatorLayoutOverride = EIndicatorLayout::XBoxOne;
  EInputActionMap m_ActiveActionMaps = EInputActionMap::None;
  ProviderSlot m_CurrentNavigableProvider;
  ProviderSlot m_MenuSelectableProvider;
  std::vector<ProviderSlot> m_ViewSelectableProviderList;
  std::unique_ptr<IndicatorProvider> m_InputIndicatorProvider;
  std::array<Engine::InputAction*, kInputActionCount> m_InputActionCache{};
  Engine::Event<EInputAction, const Engine::InputActionContext&> m_RegisteredActionCallbacks;
  bool m_DisableControllerApplet = false;
  std::vector<EInputActionMap> m_InputActionMapOverrides;
  std::weak_ptr<Engine::InputDevice> m_ActiveGamepad;
  EControlScheme m_CurrentControlSchemeValue = EControlScheme::KeyboardMouse;
  Engine::ObjectHandle m_PreviousEventSystemSelection;
  Engine::ListenerId m_ControlsChangedListener = 0;
  Engine::ListenerId m_ActionTriggeredListener = 0;
  int m_EndOfFrameHook = 0;
};

}  // namespace Vesko::UI::Input
