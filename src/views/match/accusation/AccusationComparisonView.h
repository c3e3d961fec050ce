#pragma once
// The envelope beside the accused cards: when a player accuses, it slides
// the envelope in, lays the three solution cards out of it and, when this
// device may see the solution, turns them over one by one, announcing for
// each category whether the accusation got it right (the request view
// marks the accused card). This device may see the solution when the
// accusation is right, when the accuser is this device's player, or when
// every player is out of a match that is not single player. On the shared
// board of a local-play match a wrong accusation by a human first waits
// for the accusing phone to show its result, then passes that on to the
// other phones, and reveals nothing. Timings from EnvelopeFeedbackSettings.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardSet.h"
#include "views/base/BaseView.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class SolutionCardView;

class AccusationComparisonView : public Engine::Cloneable<AccusationComparisonView, BaseView> {
public:
  static constexpr const char* kLogChannel = "AccusationComparisonView";
  static constexpr const char* kEnvelopeSound = "SFX_EnvelopeReveal";
  static constexpr const char* kCardsSound = "SFX_CardsReveal";
  // Solution cards are shown at this multiple of their template's size.
  static constexpr float kCardScale = 1.2f;

  AccusationComparisonView() = default;
  AccusationComparisonView(const AccusationComparisonView& other);

  // The envelope's rectangle and the parent of the solution cards.
  void SetParts(Engine::UI::RectTransform* envelope, Engine::Transform* cardContainer);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // One solution card per card of the set, in bit order, made by the view
  // factory under the card container, face down with that card back, at
  // 1.2 times unit scale. Cards still held from an earlier show are
  // disposed of first.
  void FEEDBACK_Setup(Data::GameCardSet cardSet, const std::string& cardBackId);
  // Disposes of every solution card.
  void FEEDBACK_Cleanup();
  // Where the card lands, in its parent's coordinates: with n cards and i
  // its index, (CardHorizontalOffset x (i + 2 - n), CardVerticalOffset, 0).
  // A card the view does not hold lands at index 0's place.
  Engine::Vector3 GetTargetPositionForCard(const SolutionCardView* cardView) const;

  const std::vector<Engine::Ref<SolutionCardView>>& SolutionCards() const { return m_SolutionCards; }

  // Whether this device turns the solution over after that accusation (the
  // current player is the accuser).
  bool RevealsSolution(Data::GameCardSet solution, Data::GameCardSet accusation) const;

  Feedback::FeedbackPtr _ShowSolutionCards(Data::GameCardSet solution, Data::GameCardSet accusation);
  Feedback::FeedbackPtr _HideSolutionCards();

private:
  // The card back of the first seat this device presents as a human; empty
  // (the default back) when there is none.
  std::string _LocalCardBack() const;
  // The local-play shared board's wait for the accusing phone and the
  // message on to the other phones; null where it does not apply.
  Feedback::FeedbackPtr _AccusationResultBarrier(Data::GameCardSet solution, Data::GameCardSet accusation) const;

  Engine::Ref<Engine::UI::RectTransform> m_EnvelopeRectTransform;
  Engine::Ref<Engine::Transform> m_CardContainer;
  std::vector<Engine::Ref<SolutionCardView>> m_SolutionCards;
};

}  // namespace Vesko::View
