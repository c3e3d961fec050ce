#pragma once
// A tool button of the older viri sheet's side bar. Presses are announced on
// one event shared by every button (OnViriSheetActionButtonPressed, with the
// tool, or nothing when a press deselects), which every initialised button
// also hears to drop its own selection. Undo and redo never stay selected,
// and neither does a number button: any number press resets them all.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/state/ViriSheetChangeManualAction.h"

namespace Engine {
class SpriteSheet;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View {

class ViriSheetActionButton : public Engine::Cloneable<ViriSheetActionButton>,
                              public Engine::UI::IPointerEnterHandler,
                              public Engine::UI::IPointerExitHandler {
public:
  enum class EState { None = 0, Hovered = 1, Selected = 2 };
  using Announcement = std::optional<ViriSheetChangeManualAction>;

  static Engine::Event<ViriSheetActionButton*, const Announcement&>& OnViriSheetActionButtonPressed();

  ViriSheetActionButton() = default;
  ViriSheetActionButton(const ViriSheetActionButton& other);
  ~ViriSheetActionButton() override;

  EViriSheetActionType ActionType() const { return m_ChangeWhichApplies.ActionType; }
  const ViriSheetChangeManualAction& Tool() const { return m_ChangeWhichApplies; }
  EState State() const { return m_State; }
  Engine::UI::RectTransform* Rect() const;
  void Layout(const Engine::Vector2& position, const Engine::Vector2& size);

  void Init(const ViriSheetChangeManualAction& tool);
  void Deactivate();
  void ButtonClicked();
  void ResetState(ViriSheetActionButton* sender, const Announcement& tool);
  void UpdateVisualState();

  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

  std::string_view className() const override { return "ViriSheetActionButton"; }

  Engine::Ref<Engine::UI::Button> m_Button;
  Engine::Ref<Engine::UI::Image> m_ActionSymbol;
  std::shared_ptr<Engine::SpriteSheet> m_HypothesisAtlas;
  Engine::Ref<Engine::UI::Image> m_ButtonSelectedBG;

private:
  void _Announce(const Announcement& tool);

  ViriSheetChangeManualAction m_ChangeWhichApplies;
  EState m_State = EState::None;
  bool m_MouseOver = false;
  bool m_Initialised = false;
  Engine::ListenerId m_ClickListener = 0;
};

}  // namespace Vesko::View
