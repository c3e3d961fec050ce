#pragma once
// A card widget turned from face down to face up: half a rotation about its
// vertical axis, eased out, with the card's face following the rotation in
// every frame it changes. Its end leaves the card face up, also when
// skipped.

#include "engine/scene/Ref.h"
#include "presentation/steps/common/FeedbackRotate.h"

namespace Vesko::View {

class SuggestionCardView;

class FeedbackFlipCard : public Feedback::Common::FeedbackRotate {
public:
  FeedbackFlipCard(SuggestionCardView* card, float duration);

protected:
  void _ApplyStart() override;
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override;

private:
  void _Face();
  Engine::Ref<SuggestionCardView> m_Card;
};

}  // namespace Vesko::View
