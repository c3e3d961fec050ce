#pragma once
// A player's portrait at the head of a viri-sheet column, with its
// card-in-hand markers, as the viri-sheet steps see it; the viri sheet's
// work fills it in. Header only.

namespace Vesko::View {

class IPlayerPortraitView {
public:
  virtual ~IPlayerPortraitView() = default;

  // Turn one card-in-hand marker on or off.
  virtual void FEEDBACK_IncreaseNumberOfCardsInHand() = 0;
  virtual void FEEDBACK_ReduceNumberOfCardsInHand() = 0;
};

}  // namespace Vesko::View
