#pragma once
// One button of a viri-sheet toolbar, carrying one tool. The Numbers button
// also shows the number last chosen: its two symbols slide sideways inside
// a mask, the tool's own symbol and the chosen number's. Under a gamepad it
// is a navigable element: its toolbar links the buttons, the selected one
// shows its hover background, submit presses it and cancel is passed on.

#include <memory>
#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/state/ViriSheetChangeManualAction.h"
#include "ui/navigation/BaseNavigable.h"
#include "views/virisheet/CloneFreshEvent.h"

namespace Engine {
class SpriteSheet;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectMask2D;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoHover;
}

namespace Vesko::View {

class ViriSheetToolButton : public Engine::Cloneable<ViriSheetToolButton, UI::Input::BaseNavigable>,
                            public Engine::UI::IPointerClickHandler,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IPointerUpHandler,
                            public Engine::UI::IPointerEnterHandler,
                            public Engine::UI::IPointerExitHandler {
public:
  // The selection scale's duration.
  static constexpr float SelectionAnimationSpeed = 0.075f;
  // The symbol slide's duration.
  static constexpr float kSlideDuration = 0.15f;
  static constexpr float kNotInteractableAlpha = 0.33f;
  static constexpr float kPressedScale = 0.9f;

  // A tool's symbol in the atlas: the eraser, undo and redo by name, the
  // sub-menu by the numbers' symbol, a number by its own, another note tool
  // by its note; null for anything else or without an atlas.
  static std::shared_ptr<Engine::Sprite> ToolSymbol(const Engine::SpriteSheet* atlas,
                                                    const ViriSheetChangeManualAction& tool);

  // Raised on a click while interactable.
  CloneFreshEvent<ViriSheetToolButton*> OnButtonPressed;
  // Raised on the gamepad's cancel while the button is selected.
  CloneFreshEvent<ViriSheetToolButton*> OnCancelPressed;

  // Takes the tool and its symbol; the mask and the second symbol only for
  // the Numbers button.
  void Init(const ViriSheetChangeManualAction& tool);
  // Anchored position and size; the symbols keep their slide position.
  void Layout(const Engine::Vector2& position, const Engine::Vector2& size);
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return m_Interactable; }
  void SetSelected(bool selected);
  // Null slides back to the tool's own symbol; a tool shows its symbol as
  // the second one.
  void SetSecondary(const ViriSheetChangeManualAction* tool);
  void ShowPrimary(bool animate, float delay);
  void ShowSecondary(bool animate, float delay);

  const ViriSheetChangeManualAction* ToolAction() const { return m_ToolAction ? &*m_ToolAction : nullptr; }
  const ViriSheetChangeManualAction* SecondaryAction() const {
    return m_SecondaryToolAction ? &*m_SecondaryToolAction : nullptr;
  }
  bool IsSelected() const { return m_Selected; }
  EViriSheetActionType ActionType() const {
    return m_ToolAction ? m_ToolAction->ActionType : EViriSheetActionType::None;
  }
  Engine::UI::RectTransform* Rect() const;
  // 0 shows the tool's symbol, 1 the second one.
  float CurrentOffsetT() const { return m_CurrentOffsetT; }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
  // The press itself (the pointer's and the gamepad's).
  void Press();

  // Navigation: only an interactable button takes the selection.
  bool IsNavigable() const override;
  void OnSelect(Engine::UI::BaseEventData& eventData) override;
  void OnDeselect(Engine::UI::BaseEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;
  void OnCancel(Engine::UI::BaseEventData& eventData) override;
  bool IsNavigationSelected() const { return m_NavigationSelected; }

  // Authored on the button's template.
  Engine::Ref<Engine::UI::Image> m_ToolSymbol;
  Engine::Ref<Engine::UI::Image> m_SecondaryToolSymbol;
  Engine::Ref<Engine::UI::RectMask2D> m_Mask;
  std::shared_ptr<Engine::SpriteSheet> m_HypothesisAtlas;
  Engine::Ref<Engine::UI::Image> m_SelectedBackground;
  Engine::Ref<Engine::UI::Image> m_HoveredBackground;
  Engine::Ref<UI::VeskoHover> m_Hover;

private:
  std::shared_ptr<Engine::Sprite> _LoadSprite(const ViriSheetChangeManualAction* tool) const;
  void _Animate(float v, bool showPrimary);
  void _PlaceSymbols();
  void _ScaleSymbols(float scale);

  std::optional<ViriSheetChangeManualAction> m_ToolAction;
  std::optional<ViriSheetChangeManualAction> m_SecondaryToolAction;
  bool m_Selected = false;
  float m_CurrentOffsetT = 0.0f;
  float m_DesiredOffset = 0.0f;
  bool m_Interactable = true;
  bool m_NavigationSelected = false;
};

}  // namespace Vesko::View
