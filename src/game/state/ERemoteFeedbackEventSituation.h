#pragma once
// The points of a local-play match where the shared screen and the companion
// devices wait for each other's presentation to catch up.

#include "engine/json/EnumInfo.h"

namespace Vesko::Network {

enum class ERemoteFeedbackEventSituation {
  ShuffleCard = 0,
  SawPlayerHand = 1,
  ShowDice = 2,
  PickEndTurnOption = 3,
  PickSuggestion = 4,
  PickSuggestionReply = 5,
  ShowSuggestionResult = 6,
  ShowAccusationResult = 7,
  EndCutsceneFinished = 8,
  ShowCompareViriSheet = 9,
  ShowGameScore = 10,
  ShowCaseFile = 11,
  ShowFollowUpQuestion = 12,
  DrawnViriCardPresentationFinished = 13,
};
ENGINE_ENUM(ERemoteFeedbackEventSituation, ByNumber, "Vesko.Network.ERemoteFeedbackEventSituation, Vesko", ShuffleCard,
            SawPlayerHand, ShowDice, PickEndTurnOption, PickSuggestion, PickSuggestionReply, ShowSuggestionResult,
            ShowAccusationResult, EndCutsceneFinished, ShowCompareViriSheet, ShowGameScore, ShowCaseFile,
            ShowFollowUpQuestion, DrawnViriCardPresentationFinished)

}  // namespace Vesko::Network
