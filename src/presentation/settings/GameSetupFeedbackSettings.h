/*
 * Keeps the timings of the setup sequence, from cards sliding in to tokens travelling, as
 * independent fields with their defaults. Reflect hands each field to the archive under its key,
 * in either direction. Nothing is derived from anything else here, so changing one value leaves
 * the others as they are.
 */
#pragma once
// The deal: card slide-ins, shuffles, the solution, the hands and the tokens.
// CardFlipDuration is also read from files that name it "FlipDuration".

#include "engine/assets/DataAsset.h"

namespace Vesko::Feedback::Settings {

class GameSetupFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.GameSetupFeedbackSettings, Vesko")

  float SlideInCardTravelDuration = 0.5f;
  float SlideInCardDelay = 0.1f;
  float SlideInPileDelay = 0.35f;
  // The only field here named neither as a duration nor as a delay, so do not scale it along with
  // the times when speeding up or slowing down the whole sequence.
  float SlideInCardSeparation = 2.0f;
  float CardFlipDuration = 0.25f;
  float ShufflePairSwapDuration = 0.35f;
  float ShufflePairSwapDelay = 0.1f;
  float ChooseSolutionCardTravelDuration = 0.75f;
  float ChooseSolutionPileDelay = 0.2f;
  float MergePilesDuration = 0.35f;
  float EnvelopeExitDuration = 0.35f;
  float EnvelopeSlideInDuration = 0.5f;
  float DealingCardTravelDuration = 0.1f;
  float PresentPlayerHandDuration = 0.5f;
  float PlayerHandCardHideDuration = 0.5f;
  float RemainingCardsHideDuration = 0.35f;
  float SlideOutDuration = 0.25f;
  float TokenSlideInDuration = 0.35f;
  float TokensSpreadDuration = 0.25f;
  float TokenTravelDuration = 0.35f;
  float TokenTravelDelay = 0.05f;

  void Reflect(Engine::Json::Archive& a) override {
    a("SlideInCardTravelDuration", SlideInCardTravelDuration);
    a("SlideInCardDelay", SlideInCardDelay);
    a("SlideInPileDelay", SlideInPileDelay);
    a("SlideInCardSeparation", SlideInCardSeparation);
    // Must stay ahead of the CardFlipDuration line: both fill the same field, so the later key
    // wins. A file with only FlipDuration 0.4 gives 0.4, one that also has CardFlipDuration 0.3
    // gives 0.3, and one with neither keeps 0.25. The reading guard keeps the old key out of
    // written files.
    if (a.IsReading()) a("FlipDuration", CardFlipDuration);  // its former name
    a("CardFlipDuration", CardFlipDuration);
    a("ShufflePairSwapDuration", ShufflePairSwapDuration);
    a("ShufflePairSwapDelay", ShufflePairSwapDelay);
    a("ChooseSolutionCardTravelDuration", ChooseSolutionCardTravelDuration);
    a("ChooseSolutionPileDelay", ChooseSolutionPileDelay);
    a("MergePilesDuration", MergePilesDuration);
    a("EnvelopeExitDuration", EnvelopeExitDuration);
    a("EnvelopeSlideInDuration", EnvelopeSlideInDuration);
    a("DealingCardTravelDuration", DealingCardTravelDuration);
    a("PresentPlayerHandDuration", PresentPlayerHandDuration);
    a("PlayerHandCardHideDuration", PlayerHandCardHideDuration);
    a("RemainingCardsHideDuration", RemainingCardsHideDuration);
    a("SlideOutDuration", SlideOutDuration);
    a("TokenSlideInDuration", TokenSlideInDuration);
    a("TokensSpreadDuration", TokensSpreadDuration);
    a("TokenTravelDuration", TokenTravelDuration);
    a("TokenTravelDelay", TokenTravelDelay);
  }
};

}  // namespace Vesko::Feedback::Settings
