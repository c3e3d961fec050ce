/*
 * Turns the pointer callbacks into the card's input dispatch and this component's two events. Each
 * path reaches the card through m_CardView and raises nothing while the card is gone or not
 * interactable.
 */
#include "views/match/SuggestionCardViewInputHandler.h"

#include "ui/widgets/UISounds.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

void SuggestionCardViewInputHandler::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }

void SuggestionCardViewInputHandler::Click() {
  SuggestionCardView* card = m_CardView.get();
  if (card == nullptr || !card->Interactable()) return;
  UI::PlayUISound(kClickSound);
  if (auto* dispatcher = card->EventDispatcher()) dispatcher->Dispatch(card->GameCardId());
  // The dispatch may have disposed of the card.
  if ((card = m_CardView.get()) != nullptr) OnSuggestionCardClicked.Invoke(card);
}

void SuggestionCardViewInputHandler::OnPointerEnter(Engine::UI::PointerEventData& /*eventData*/) {
  _SetHovered(true);
}

void SuggestionCardViewInputHandler::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
  _SetHovered(false);
}

// The flag follows the pointer even when no event goes out, so Hovered() can be true over a card
// that is not interactable.
void SuggestionCardViewInputHandler::_SetHovered(bool hovered) {
  m_Hovered = hovered;
  SuggestionCardView* card = m_CardView.get();
  if (card != nullptr && card->Interactable()) OnSuggestionCardHovered.Invoke(card, hovered);
}

}  // namespace Vesko::View
