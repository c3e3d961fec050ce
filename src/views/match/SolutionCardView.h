#pragma once
// A card of the envelope's solution: the card widget, laid out face down,
// that the accusation reveal turns over with its own flip step. The turn is
// a half rotation about the card's vertical axis, so the widget shows the
// face that the rotation turns to the viewer (the back first, then the
// front).

#include "game/feedback/IFeedback.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

class SolutionCardView : public Engine::Cloneable<SolutionCardView, SuggestionCardView> {
public:
  static constexpr float kFlipDuration = 0.1f;
  static constexpr const char* kFlipSound = "SFX_CardFlip";

  SolutionCardView() = default;
  SolutionCardView(const SolutionCardView& other) = default;

  // The card's initialisation, then face down: the envelope's cards start hidden.
  void Init(Logic::GameContext& gameContext) override;
  // Turns the card face down at once (half a turn about its vertical axis).
  void ShowBack();
  // The step that turns the face-down card face up over kFlipDuration
  // (eased out) with kFlipSound; its end leaves it face up, also when skipped.
  virtual Feedback::FeedbackPtr ConstructFlipCardFeedback();
};

}  // namespace Vesko::View
