/*
 * Defines scoped enums for the AI strategies and component families, and registers each one with
 * the JSON layer directly below its definition. The registration repeats the type name as text and
 * lists the members again by hand, so adding, renaming or removing a member means editing both
 * places. The numbers are written out, starting at 0 without gaps, so moving a line can't change a
 * member's value.
 */
#pragma once
// The names of the computer players' strategies and of their components.
// Each component member name is also the class name of the component the AI
// builds for it.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

// Default is 0, so a value-initialised EAIStrategy is Default. AIConfig holds a member name from
// here as text in its Name, so renaming a member also affects that content.
enum class EAIStrategy { Default = 0, Example_Easy = 1, Example_Medium = 2, Example_Hard = 3, Analysis = 4 };
ENGINE_ENUM(EAIStrategy, ByNumber, "Vesko.DataStore.EAIStrategy, Vesko", Default, Example_Easy, Example_Medium,
            Example_Hard, Analysis)

enum class EAIDeductionStrategy {
  // AIConfig keeps a list of these, where entry i goes with row i of the parameter table; the
  // number here is not the list position. A list of 7, 0 pairs row 0 with
  // PlayerLacksNotRespondedToCards and row 1 with CardInOneHandIsNotInAnotherHand.
  CardInOneHandIsNotInAnotherHand = 0,
  CardInLastPossibleHand = 1,
  PlayerHasCardsHeDoesNotLack = 2,
  PlayerLacksCardsNotInKnownHand = 3,
  CardInEnvelopeMustBeOnlyOneInCategory = 4,
  EnvelopeMustHaveOneCardInCategory = 5,
  PlayerHasOnlyCardNotLackingFromResponse = 6,
  PlayerLacksNotRespondedToCards = 7,
  PlayerOverlappingResponsesWithOtherPlayers = 8,
};
ENGINE_ENUM(EAIDeductionStrategy, ByNumber, "Vesko.DataStore.EAIDeductionStrategy, Vesko",
            CardInOneHandIsNotInAnotherHand, CardInLastPossibleHand, PlayerHasCardsHeDoesNotLack,
            PlayerLacksCardsNotInKnownHand, CardInEnvelopeMustBeOnlyOneInCategory, EnvelopeMustHaveOneCardInCategory,
            PlayerHasOnlyCardNotLackingFromResponse, PlayerLacksNotRespondedToCards,
            PlayerOverlappingResponsesWithOtherPlayers)

enum class EAIUtilityEvaluator { BasicUtilityEvaluation = 0, PrioritiseEnvelope = 1 };
ENGINE_ENUM(EAIUtilityEvaluator, ByNumber, "Vesko.DataStore.EAIUtilityEvaluator, Vesko", BasicUtilityEvaluation,
            PrioritiseEnvelope)

enum class EAIOutcomeEstimator {
  BasicOutcomeEstimator = 0,
  CardNumUnknownHandsOutcomeEstimator = 1,
  PlayerResponsesOutcomeEstimator = 2,
};
ENGINE_ENUM(EAIOutcomeEstimator, ByNumber, "Vesko.DataStore.EAIOutcomeEstimator, Vesko", BasicOutcomeEstimator,
            CardNumUnknownHandsOutcomeEstimator, PlayerResponsesOutcomeEstimator)

enum class EAIOutcomeEstimatorData {
  // Same names and numbers as EAIOutcomeEstimator but a separate type, so the compiler won't
  // convert between the two without a cast. A cast by number keeps the name just as long as both
  // lists stay equal; for example, 2 is PlayerResponsesOutcomeEstimator in each.
  BasicOutcomeEstimator = 0,
  CardNumUnknownHandsOutcomeEstimator = 1,
  PlayerResponsesOutcomeEstimator = 2,
};
ENGINE_ENUM(EAIOutcomeEstimatorData, ByNumber, "Vesko.DataStore.EAIOutcomeEstimatorData, Vesko",
            BasicOutcomeEstimator, CardNumUnknownHandsOutcomeEstimator, PlayerResponsesOutcomeEstimator)

enum class EAIReachabilityEstimator { RelativeHandDistanceReachabilityEstimator = 0 };
ENGINE_ENUM(EAIReachabilityEstimator, ByNumber, "Vesko.DataStore.EAIReachabilityEstimator, Vesko",
            RelativeHandDistanceReachabilityEstimator)

enum class EAISuggestionEvaluator {
  DefaultSuggestionEvaluator = 0,
  SimpleSuggestionEvaluator = 1,
  ReduceAlreadyMadeSuggestionEvaluator = 2,
};
ENGINE_ENUM(EAISuggestionEvaluator, ByNumber, "Vesko.DataStore.EAISuggestionEvaluator, Vesko",
            DefaultSuggestionEvaluator, SimpleSuggestionEvaluator, ReduceAlreadyMadeSuggestionEvaluator)

enum class EAISuggestionPicker { ScorePositionBasedSuggestionPicker = 0 };
ENGINE_ENUM(EAISuggestionPicker, ByNumber, "Vesko.DataStore.EAISuggestionPicker, Vesko",
            ScorePositionBasedSuggestionPicker)

enum class EAIResponsePicker { DefaultResponseSuggestionPicker = 0 };
ENGINE_ENUM(EAIResponsePicker, ByNumber, "Vesko.DataStore.EAIResponsePicker, Vesko", DefaultResponseSuggestionPicker)

enum class EAILocationPicker { DefaultLocationPicker = 0 };
ENGINE_ENUM(EAILocationPicker, ByNumber, "Vesko.DataStore.EAILocationPicker, Vesko", DefaultLocationPicker)

enum class EAIAccusationAnalysis { AccusationAnalysis = 0 };
ENGINE_ENUM(EAIAccusationAnalysis, ByNumber, "Vesko.DataStore.EAIAccusationAnalysis, Vesko", AccusationAnalysis)

}  // namespace Vesko::DataStore
