#pragma once
// The viri sheet's note tools. A sheet holds two: the sidebar (a tool is
// picked and stays selected, then cells are tapped; the seven numbers sit
// in a submenu that slides out beside it) and the floating bar (a tapped
// cell opens it, a press applies one tool to that cell and asks to close;
// the numbers form its second column). The toolbar never changes notes: it
// tells the sheet through its events. It lays itself out again for the
// input manager's control scheme (gamepads get a close glyph below).
// Under a gamepad its buttons are linked: the tools top to bottom, the
// numbers likewise (the sidebar's only while its submenu is open, reached
// sideways from the Numbers button; the floating bar's second column
// beside the first).
// While it owns gamepad navigation no BaseNavigableProvider takes it over:
// its exact type is registered with NavigationKeepingTypes when one is made
// (a subclass does not count).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/state/ViriSheetChangeManualAction.h"
#include "game/utils/BitSet32.h"
#include "game/utils/RectOffsetF.h"
#include "ui/input/InputEnums.h"
#include "ui/navigation/BaseNavigableProvider.h"
#include "views/virisheet/CloneFreshEvent.h"

namespace Engine {
class Sprite;
class SpriteSheet;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::UI::Input {
class VeskoInputManager;
}

namespace Vesko::View {

class ItemPlayerHypothesisView;
class ViriSheetToolBarFocusPlane;
class ViriSheetToolButton;

enum class EToolbarType : int { SidebarWithSubmenu = 0, FloatingNoSubmenu = 1 };
enum class EToolbarStatus : int { Open = 0, Closed = 1 };

class ViriSheetToolbar : public Engine::Cloneable<ViriSheetToolbar, UI::Input::BaseNavigableProvider> {
public:
  static constexpr float RegularToolbarOpenCloseDuration = 0.25f;
  static constexpr float FloatingToolbarOpenCloseDuration = 0.0875f;
  static constexpr float AnimationDuration = 0.15f;
  static constexpr const char* kOpenSound = "SFX_ButtonPress";

  struct _ToolbarLayoutParams {
    EToolbarType ToolbarType = EToolbarType::SidebarWithSubmenu;
    Utils::RectOffsetF ToolbarBorder{27.0f, 90.0f, 0.0f, 0.0f};
    float ToolButtonHeight = 150.0f;
    // Also the gap between the floating bar's two columns.
    float ToolButtonSpacing = 15.0f;
    Utils::RectOffsetF SubmenuBorder{83.0f, 90.0f, 45.0f, 90.0f};
    float SubmenuButtonHeight = 150.0f;
    float SubmenuButtonSpacing = 40.0f;
    // Below the floating bar's buttons for the close glyph, with a gamepad.
    float InputIndicatorSpacing = 300.0f;
  };
  struct _BehaviourOptions {
    bool SubmenuClosesOnSubmenuAction = true;
    bool AutoCloseOnToolbarButtonPressed = true;
  };

  ViriSheetToolbar();
  ViriSheetToolbar(const ViriSheetToolbar& other);
  ~ViriSheetToolbar() override;

  // After every press, with the pressed tool.
  CloneFreshEvent<ViriSheetToolbar*, const ViriSheetChangeManualAction&> OnToolButtonPressed;
  // The focus plane was tapped, a floating bar with auto-close was pressed,
  // or the gamepad's cancel came to a floating bar's button.
  CloneFreshEvent<ViriSheetToolbar*> OnToolbarCloseButtonPressed;

  // The owner's tools in toolbar order: Tick, Cross, HesitantCross,
  // HesitantTick, Eye (unless the owner's assistant sets it), the eraser and,
  // with withSubmenu and number tools, the sub-menu; the number tools 1 to 7
  // (none where the assistant sets numbers) go in numbers.
  static std::vector<ViriSheetChangeManualAction> OwnerTools(Logic::GameContext& gameContext,
                                                             const std::string& ownerId, bool withSubmenu,
                                                             std::vector<ViriSheetChangeManualAction>& numbers);
  // The owner's tools (no Eye or number tools where the owner's assistant
  // sets those notes itself), then bound and cleared.
  void FillToolbarButtons(Logic::GameContext& gameContext, const std::string& ownerId);
  // Binding twice leaves one subscription.
  void BindToolbarButtons(bool bind);
  void ClearToolbar();
  void SetEnabled(bool enabled);
  bool IsEnabled() const;
  void LayoutToolbar();
  // The floating bar for one cell (null: no focus).
  void FillToolbarWithNotes(ItemPlayerHypothesisView* cell, Utils::BitSet32 automaticNotes,
                            Utils::BitSet32 manualNotes);
  void ChangeSubmenuStatus(EToolbarStatus status, float delay);
  // The slides start at once; the steps returned are empty.
  Feedback::FeedbackPtr CreateOpenSubmenuFeedback(float delay);
  Feedback::FeedbackPtr CreateCloseSubmenuFeedback(float delay);
  // Change the status when made, not when played.
  Feedback::FeedbackPtr CreateOpenToolbarFeedback();
  Feedback::FeedbackPtr CreateCloseToolbarFeedback();
  // The bar's background picture of the sheet's style; null: the bar's own.
  void Stylise(std::shared_ptr<Engine::Sprite> background);
  // The symbols of the buttons and of the buttons' templates.
  void SetSymbolAtlas(const std::shared_ptr<Engine::SpriteSheet>& atlas);
  // Links the buttons (see above); LayoutToolbar and the submenu's changes
  // link them again.
  void SetupNavigation() override;
  // The active tool, else the first button that takes the selection.
  Engine::SceneObject* GetDefaultNavigable() override;

  // Stores the scheme and lays the toolbar out for it.
  void InputManagerOnControlSchemeChanged(UI::Input::EControlScheme scheme);

  EToolbarStatus ToolbarStatus() const { return m_ToolbarStatus; }
  EToolbarStatus SubmenuStatus() const { return m_SubmenuStatus; }
  ViriSheetToolButton* ActiveToolButton() const;
  // The Numbers button, or null.
  ViriSheetToolButton* SubmenuToolButton() const;
  ViriSheetToolBarFocusPlane* FocusPlane() const;
  UI::Input::EControlScheme ControlScheme() const { return m_ControlScheme; }
  const std::vector<Engine::Ref<ViriSheetToolButton>>& ToolButtons() const { return m_ToolButtons; }
  const std::vector<Engine::Ref<ViriSheetToolButton>>& SubmenuToolButtons() const { return m_SubmenuToolButtons; }

  ViriSheetToolButton* _FindToolButton(EViriSheetActionType type) const;
  ViriSheetToolButton* _FindToolButton(Data::EViriSheetNote note) const;

  // Scene settings and parts.
  _ToolbarLayoutParams m_LayoutParams;
  _BehaviourOptions m_BehaviourOptions;
  Engine::Ref<ViriSheetToolButton> m_ToolButtonTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_ToolButtonContainer;
  Engine::Ref<ViriSheetToolButton> m_SubmenuToolButtonTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_SubmenuToolButtonContainer;
  Engine::Ref<ViriSheetToolBarFocusPlane> m_FocusPlane;
  Engine::Ref<Engine::UI::Image> m_BackgroundImage;
  // The background's colour before a style first set its picture (kept
  // once a style has come; zero before, so no stale bytes are copied).
  Engine::Color m_UnstyledColour{0.0f, 0.0f, 0.0f, 0.0f};
  bool m_HasUnstyledColour = false;
  Engine::Ref<Engine::UI::RectTransform> m_CloseInputIndicatorParent;

protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

private:
  void _OnToolButtonPressed(ViriSheetToolButton* button);
  void _OnToolButtonCancelled(ViriSheetToolButton* button);
  void _OnFocusPlaneClicked(ViriSheetToolBarFocusPlane* plane);
  void _ChangeActiveButton(ViriSheetToolButton* button);
  void _AttachInputManager();
  void _DetachInputManager();
  bool _IsFloating() const { return m_LayoutParams.ToolbarType == EToolbarType::FloatingNoSubmenu; }

  std::vector<Engine::Ref<ViriSheetToolButton>> m_ToolButtons;
  std::vector<Engine::Ref<ViriSheetToolButton>> m_SubmenuToolButtons;
  UI::Input::EControlScheme m_ControlScheme = UI::Input::EControlScheme::KeyboardMouse;
  EToolbarStatus m_ToolbarStatus = EToolbarStatus::Open;
  EToolbarStatus m_SubmenuStatus = EToolbarStatus::Open;
  std::vector<Engine::Ref<ViriSheetToolButton>> m_AllButtons;
  Engine::Ref<ViriSheetToolButton> m_SubmenuToolButton;
  Engine::Ref<ViriSheetToolButton> m_ActiveToolButton;
  Engine::Ref<UI::Input::VeskoInputManager> m_InputManager;
};

}  // namespace Vesko::View
