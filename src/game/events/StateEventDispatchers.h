#pragma once
// The match's state group: a human seat state raises its dispatcher with
// (player id, true) when entered and (player id, false) when left, so that
// the views of that input show or hide themselves for that player.

#include <string>

#include "game/events/StateEventDispatcher.h"

namespace Vesko::Events::State {

class StateEventDispatchers {
public:
  StateEventDispatcher<std::string, bool> ConfirmReadyStateDispatcher;
  StateEventDispatcher<std::string, bool> MoveStateDispatcher;
  StateEventDispatcher<std::string, bool> PickAccusationStateDispatcher;
  StateEventDispatcher<std::string, bool> PickReadyOrFollowUpStateDispatcher;
  StateEventDispatcher<std::string, bool> PickSuggestionStateDispatcher;
  StateEventDispatcher<std::string, bool> PickSuggestionReplyStateDispatcher;
  StateEventDispatcher<std::string, bool> PickTurnEndOptionStateDispatcher;
  StateEventDispatcher<std::string, bool> RollDiceStateDispatcher;
  StateEventDispatcher<std::string, bool> ViriCardPickCardStateDispatcher;
  StateEventDispatcher<std::string, bool> ViriCardPickLocationStateDispatcher;
  StateEventDispatcher<std::string, bool> ViriCardPickPlayerStateDispatcher;
  StateEventDispatcher<std::string, bool> ViewViriCardsConsequenceStateDispatcher;
  StateEventDispatcher<std::string, bool> ViriCardRespondStateDispatcher;
  StateEventDispatcher<std::string, bool> CompareViriSheetStateDispatcher;
  StateEventDispatcher<std::string, bool> SendViriSheetNotesStateDispatcher;
  // The post-game screens: to the score screen and to the sheet comparison.
  StateEventDispatcher<> GotoScoreScreenDispatcher;
  StateEventDispatcher<> GoToCompareViriSheet;
};

}  // namespace Vesko::Events::State
