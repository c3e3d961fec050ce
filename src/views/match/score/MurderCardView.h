#pragma once
// One solution card on the score sheet: the envelope's card of a category
// with a tick when the player had it right and a cross when not.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class SuggestionCardView;

class MurderCardView : public Engine::Cloneable<MurderCardView, Engine::Component> {
public:
  // With a card: the card view shows it with the card back; then the tick
  // when correct, the cross otherwise.
  void Setup(Logic::GameContext& gameContext, std::optional<Data::GameCardId> cardId, bool correct,
             const std::string& cardBackId);
  // Cleans up the card view and hides tick and cross.
  void Cleanup();
  // A step that makes the card view visible.
  Feedback::FeedbackPtr ConstructSetVisibleFeedback();

  bool TickShown() const;
  bool CrossShown() const;

  Engine::Ref<SuggestionCardView> m_Card;
  Engine::Ref<Engine::SceneObject> m_Tick;
  Engine::Ref<Engine::SceneObject> m_Cross;
};

}  // namespace Vesko::View
