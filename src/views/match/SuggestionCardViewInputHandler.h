#pragma once
// The pointer input of a card widget, on the widget's object (or a child
// with the picture that takes the pointer). A click on an interactable card
// plays "SFX_CardInteraction", raises the card's input dispatcher with the
// card (when it has one) and then OnSuggestionCardClicked; a click on a card
// that is not interactable does nothing. Entering and leaving an
// interactable card raise OnSuggestionCardHovered with the widget and the
// new state.

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Vesko::View {

class SuggestionCardView;

class SuggestionCardViewInputHandler : public Engine::Cloneable<SuggestionCardViewInputHandler, Engine::Component>,
                                       public Engine::UI::IPointerClickHandler,
                                       public Engine::UI::IPointerEnterHandler,
                                       public Engine::UI::IPointerExitHandler {
public:
  static constexpr const char* kClickSound = "SFX_CardInteraction";

  SuggestionCardViewInputHandler() = default;
  // A copy in a copied card belongs to the copy's widget.
  SuggestionCardViewInputHandler(const SuggestionCardViewInputHandler& other)
      : Cloneable(other), m_CardView(other.m_CardView) {}

  void SetCardView(SuggestionCardView* cardView) { m_CardView = cardView; }
  SuggestionCardView* CardView() const { return m_CardView.get(); }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

  // The click as a pointer would make it (also for gamepad submit and tests).
  void Click();
  bool Hovered() const { return m_Hovered; }

  Engine::Event<SuggestionCardView*> OnSuggestionCardClicked;
  Engine::Event<SuggestionCardView*, bool> OnSuggestionCardHovered;

private:
  void _SetHovered(bool hovered);

  Engine::Ref<SuggestionCardView> m_CardView;
  bool m_Hovered = false;
};

}  // namespace Vesko::View
