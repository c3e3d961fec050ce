/*
 * Fills one solution card and marks it right or wrong. Setup initialises the nested card view
 * before handing it the card to show, and sets the two marks as opposites. Making the card visible
 * is left to a step that the caller plays within its own sequence.
 */
#include "views/match/score/MurderCardView.h"

#include "engine/scene/SceneObject.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

void MurderCardView::Setup(Logic::GameContext& gameContext, std::optional<Data::GameCardId> cardId, bool correct,
                           const std::string& cardBackId) {
  // Without a card id, deck or store the card view keeps what it had, yet the tick or cross below
  // is still set.
  if (SuggestionCardView* card = m_Card.get(); card && cardId) {
    const Data::GameData* gameData = gameContext.GetGameData();
    const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
    if (gameData && gameData->CardDeck() && store) {
      card->Init(gameContext);
      card->Setup(*store, *gameData->CardDeck(), *cardId, cardBackId);
    }
  }
  if (Engine::SceneObject* tick = m_Tick.get()) tick->SetActive(correct);
  if (Engine::SceneObject* cross = m_Cross.get()) cross->SetActive(!correct);
}

void MurderCardView::Cleanup() {
  // Setup initialises the card view only when it has something to show, so one without a game
  // context is skipped here.
  if (SuggestionCardView* card = m_Card.get(); card && card->GameContext()) card->Cleanup();
  if (Engine::SceneObject* tick = m_Tick.get()) tick->SetActive(false);
  if (Engine::SceneObject* cross = m_Cross.get()) cross->SetActive(false);
}

Feedback::FeedbackPtr MurderCardView::ConstructSetVisibleFeedback() {
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(m_Card.get(), true);
}

bool MurderCardView::TickShown() const { return m_Tick.get() && m_Tick->activeSelf(); }
bool MurderCardView::CrossShown() const { return m_Cross.get() && m_Cross->activeSelf(); }

}  // namespace Vesko::View
