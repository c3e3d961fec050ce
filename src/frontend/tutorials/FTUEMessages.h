#pragma once
// The tutorial's in-game messages, one class per step (the menu registry
// holds each one's layout under the class's name). The two companion
// suggestion messages, which follow the viri sheet's mode, are in
// FTUECompanionMessages.h.

#include "frontend/tutorials/FTUEMsgInGame.h"

namespace Vesko {

#define VESKO_FTUE_MESSAGE(ClassName, confirms)                \
  class ClassName : public FTUEMsgInGame {                     \
  public:                                                      \
    static constexpr const char* kMenuName = #ClassName;       \
    ClassName() : FTUEMsgInGame(confirms) {}                   \
  };

// Confirmations: the match waits for the button.
VESKO_FTUE_MESSAGE(FTUEStoryline, true)
VESKO_FTUE_MESSAGE(FTUEEnvelopeCards, true)
VESKO_FTUE_MESSAGE(FTUEGameObjective, true)
VESKO_FTUE_MESSAGE(FTUEPlayerCards, true)
VESKO_FTUE_MESSAGE(FTUEViriCardsDeck, true)
VESKO_FTUE_MESSAGE(FTUEVarnellKeyToken, true)
// Hints: they stay until the matching input.
VESKO_FTUE_MESSAGE(FTUEClassicMovement, false)
VESKO_FTUE_MESSAGE(FTUESuggestionStart, false)
VESKO_FTUE_MESSAGE(FTUESuggestionCards, false)
VESKO_FTUE_MESSAGE(FTUESuggestionSuggest, false)
VESKO_FTUE_MESSAGE(FTUEViriSheet, false)
VESKO_FTUE_MESSAGE(FTUEAccusationStart, false)
VESKO_FTUE_MESSAGE(FTUEShowingCard, false)
VESKO_FTUE_MESSAGE(FTUEViriCardsMovement, false)
VESKO_FTUE_MESSAGE(FTUEVarnellKeyMovement, false)
VESKO_FTUE_MESSAGE(FTUEVarnellKeySuggestion, false)
VESKO_FTUE_MESSAGE(FTUEVarnellKeyQuestion, false)
VESKO_FTUE_MESSAGE(FTUEAccusationStartCompanionApp, false)
VESKO_FTUE_MESSAGE(FTUEVarnellKeySuggestionCompanionApp, false)
VESKO_FTUE_MESSAGE(FTUEVarnellKeyQuestionCompanionApp, false)

#undef VESKO_FTUE_MESSAGE

}  // namespace Vesko
